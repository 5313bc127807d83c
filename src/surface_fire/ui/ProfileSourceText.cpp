#include "surface_fire/ui/ProfileSourceText.h"

#include "surface_fire/BuiltInFuelModelSets.h"

namespace kv {

namespace {

// A project keeps only the line of a built-in model ("4 - Chaparral"), as
// it keeps a file's name: the line tells the two apart.
bool IsBuiltInModelLine(const QString& line) {
    const std::string text = line.toStdString();
    for (const auto* set : {&FuelModels1982(), &FuelModels2005(), &MasterFuelModels()})
        for (const FuelModelRecord& model : *set)
            if (model.Id + " - " + model.Description == text) return true;
    return false;
}

}  // namespace

QString ProfileSourceDescription(const SurfaceProfileSource& source) {
    if (source.none) return "None";
    if (IsBuiltInModelLine(source.file)) return "FBPS: " + source.file;
    return "Area: " + source.area + ", File: " + source.file;
}

}  // namespace kv
