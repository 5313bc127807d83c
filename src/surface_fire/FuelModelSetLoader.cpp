#include "surface_fire/FuelModelSetLoader.h"

#include <string_view>
#include <system_error>

#include "common/KavarinError.h"
#include "common/TextFile.h"
#include "surface_fire/BuiltInFuelModelSets.h"
#include "surface_fire/FuelModelSetFile.h"

namespace kv {
namespace {

constexpr const char* BuiltInSource = "the built-in fuel model sets";

// The merge file: the built-in lines without the one holding "[End]", then
// every line of the user's file, each line ended by CR LF.
std::string MergedSetText(std::string_view builtIn, std::string_view user) {
    std::string merged;
    for (std::string_view line : SetFileLines(builtIn))
        if (line.find(FuelModelSetEndField) == std::string_view::npos) (merged += line) += "\r\n";
    for (std::string_view line : SetFileLines(user)) (merged += line) += "\r\n";
    return merged;
}

// The built-in sets, then the user's sets and the user's end field. The same
// text is left in the program folder as the working set file (with the merge
// file it was copied from); the fields keep the file and line they came from,
// so that a message names the user's file rather than the working copy.
FuelModelSetFields WorkingSetFields(const std::filesystem::path& programFolder) {
    const std::filesystem::path user = programFolder / UserFuelModelFileName;
    const std::filesystem::path working = programFolder / WorkingFuelModelSetFileName;
    const std::filesystem::path merge = programFolder / MergeFuelModelSetFileName;
    std::error_code ec;
    std::filesystem::remove(working, ec);
    std::filesystem::remove(merge, ec);

    const std::string& builtIn = BuiltInFuelModelSetText();
    FuelModelSetFields fields;
    if (std::filesystem::exists(user, ec)) {
        const std::string text = ReadTextFile(user);
        ReplaceTextFile(merge, MergedSetText(builtIn, text));
        std::filesystem::copy_file(merge, working, std::filesystem::copy_options::overwrite_existing, ec);
        if (ec) RaiseError(err::FileAccess, working.string() + ": the working set file cannot be written");
        fields.Append(BuiltInSource, builtIn, /*dropEndLines=*/true);
        fields.Append(user.string(), text);
    } else {
        ReplaceTextFile(working, builtIn);
        fields.Append(BuiltInSource, builtIn);
    }
    return fields;
}

// Every set name of the file; a line that cannot be taken apart is skipped.
std::vector<std::string> ListSets(FuelModelSetFields fields, const FuelModelSetRequest& request,
                                  const std::string& setName, bool& found, bool list) {
    std::vector<std::string> names;
    fields.SkipBadLines(true);
    while (fields.HasNext()) {
        const RecordField field = fields.Next();
        const std::string* text = FieldString(field);
        if (!text || !IsFuelModelSetHeader(*text)) continue;
        const std::optional<std::string> name = FuelModelSetHeaderName(*text);
        if (!name) continue;
        if (SameFuelModelSetName(*name, setName)) found = true;
        if (list && (request.SuperUserMode || !IsSuperUserFuelModelSetHeader(*text)))
            names.push_back(*name);
    }
    return names;
}

bool Shown(const FuelModelSetRequest& request, double category) {
    const int code = KnownFuelCategory(category);
    // No box filters an unknown category: better shown than silently hidden.
    return code == 0 || request.ShowCategory[static_cast<std::size_t>(code)];
}

void AddModel(FuelModels& models, const FuelModelRecord& r) {
    models.Add(r.Id, r.Description, r.Depth, r.Load1Hour, r.Load10Hour, r.Load100Hour,
               r.LoadLiveHerb, r.LoadLiveWoody, r.Sav1Hour, r.SavLiveHerb, r.SavLiveWoody,
               r.Extinction * 100, r.HeatDead, r.HeatLiveHerb, r.HeatLiveWoody, r.Category,
               r.HerbType, r.Id, r.Id);
}

struct LoadingPass {
    bool reachedSet = false;   // a header of the wanted set was read
    bool physicalEnd = false;  // ended at the end of the file
    std::string stopPlace;     // else where it stopped
    std::string stopField;
};

// Reads the models of every set of that name until "[End]", an empty field
// or the end of the file.
LoadingPass ReadWantedSets(FuelModelSetFields& fields, const FuelModelSetRequest& request,
                           const std::string& setName, FuelModels& models) {
    LoadingPass pass;
    while (true) {
        if (!fields.HasNext()) {
            pass.physicalEnd = true;
            return pass;
        }
        const RecordField field = fields.Next();
        if (IsEmptyField(field) || IsEndField(field)) {
            pass.stopPlace = fields.Place();
            pass.stopField = IsEndField(field) ? "the end field \"[End]\"" : "an empty field";
            return pass;
        }
        const std::string* text = FieldString(field);
        if (!text || !IsFuelModelSetHeader(*text)) continue;
        const std::optional<std::string> name = FuelModelSetHeaderName(*text);
        if (!name || !SameFuelModelSetName(*name, setName)) continue;

        pass.reachedSet = true;
        const std::string headerPlace = fields.Place();
        const std::optional<std::size_t> count = FuelModelSetHeaderCount(*text);
        if (!count)
            RaiseError(err::BadFileFormat,
                       headerPlace + ": the set header has no whole number of models after \",Count:\"");
        for (std::size_t i = 0; i < *count; ++i) {
            FuelModelRecord record;
            try {
                record = ReadFuelModelRecord(fields);
            } catch (const KavarinError& e) {
                RaiseError(e.Number(), e.Description() + " (model " + std::to_string(i + 1) + " of the " +
                                           std::to_string(*count) + " announced by the header at " +
                                           headerPlace + ")");
            }
            if (record.Category == 0) record.Category = 1;
            if (Shown(request, record.Category)) AddModel(models, record);
        }
        // The set must end where its header says.
        if (fields.HasNext()) {
            const RecordField& after = fields.Peek();
            const std::string* afterText = FieldString(after);
            const bool boundary = IsEmptyField(after) || IsEndField(after) ||
                                  (afterText && IsFuelModelSetHeader(*afterText));
            if (!boundary)
                RaiseError(err::BadFileFormat,
                           fields.NextPlace() + ": more model records follow than the " +
                               std::to_string(*count) + " announced by the header at " + headerPlace);
        }
    }
}

}  // namespace

FuelModelSetLoad LoadFuelModelSet(const FuelModelSetRequest& request) {
    FuelModelSetLoad load;
    load.Models = std::make_shared<FuelModels>();
    load.SetName = request.SetName;

    try {
        const FuelModelSetFields working = WorkingSetFields(request.ProgramFolder);

        // Listing pass.
        const bool list = request.RefillSetList && !request.ModelsOnly;
        std::vector<std::string> names = ListSets(working, request, load.SetName, load.Found, list);
        load.SetListRefilled = request.RefillSetList;
        load.SetList = request.RefillSetList ? std::move(names) : request.SetList;

        // Fallbacks: the stored default when it is listed, else "TMK Master".
        if (!load.Found) {
            load.SetName = request.StoredDefaultSetName;
            for (const std::string& entry : load.SetList)
                if (SameFuelModelSetName(entry, load.SetName)) load.Found = true;
            if (!load.Found) load.SetName = FallbackFuelModelSetName;
        }

        // Loading pass.
        FuelModelSetFields fields = working;
        const LoadingPass pass = ReadWantedSets(fields, request, load.SetName, *load.Models);
        if (load.Found && !pass.reachedSet)
            RaiseError(err::BadFileFormat, pass.stopPlace + ": " + pass.stopField +
                                               " ends the reading before the set");
        load.ShowNoSetWarning = pass.physicalEnd && !request.ModelsOnly && load.Models->Count() == 0;
    } catch (const KavarinError& e) {
        RaiseError(e.Number(), "The fuel model set \"" + load.SetName + "\" could not be loaded: " +
                                   e.Description());
    }

    if (!request.ModelsOnly) load.Rows = MakeFuelModelListRows(*load.Models);
    return load;
}

std::string NoFuelModelSetWarningText() {
    return "Warning - No fuel model sets were found that matched: \r"
           "     1. The set named in your file. \r"
           "     2. The set named as your Kavarin default. \r"
           "     3. The TMK Master set. \r"
           "You will not be able to run the fire behavior portion of \r"
           "Kavarin.  Please run Quorlin. ";
}

}  // namespace kv
