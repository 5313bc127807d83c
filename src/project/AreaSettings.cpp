/*
 * Holds the fixed lists of the crown factors page as function-local statics, built once on first
 * use and returned by reference, and formats adjustment factors for their lists.
 */
#include "project/AreaSettings.h"

#include <cmath>

#include "common/Format.h"
#include "common/Numbers.h"

namespace kv {

const QStringList& ActivityNames() {
    static const QStringList names = {"Composite",
                                      "High Lead Harvest, All Species",
                                      "Pre-commercial Thinning, Pines",
                                      "Pre-commercial Thinning, Others",
                                      "Ground Lead Harvest, Pines",
                                      "Ground Lead Harvest, Others"};
    return names;
}

const QStringList& PredominantSpeciesNames() {
    static const QStringList names = {"Composite", "Ponderosa Pine", "Western Redcedar",
                                      "Douglas-fir, Grand Fir, Lodgepole Pine, Larch & Spruce"};
    return names;
}

const QStringList& EquationSetNames() {
    static const QStringList names = {"Intermountain", "Northwest Pacific Coast"};
    return names;
}

const QList<int>& TipDiameters() {
    static const QList<int> diameters = {0, 4, 5, 6};
    return diameters;
}

QString AdjustmentText(double factor) {
    // The 1e-9 tolerance absorbs binary rounding: 0.7 * 10 gives 7.000000000000001, still a step
    // and shown as "0.700", while 0.85 gives 8.5, off a step by 0.5, so it goes to
    // PlainNumberText.
    const double tenths = factor * 10;
    if (std::abs(tenths - std::round(tenths)) < 1e-9)
        return QString::fromStdString(FormatNumber(factor, "0.000"));
    return QString::fromStdString(PlainNumberText(factor));
}

}  // namespace kv
