#pragma once
// What the fire behavior summary prints besides the fire run's request and
// result: the surface loads, the canopy values and the names of the choices
// as the main window shows them, and the tree effects in the list's order.
#include <QString>
#include <optional>
#include <vector>

#include "fire_run/TreeEffectsList.h"
#include "reports/ReportFrame.h"

namespace kv {

// One row of the surface fuels page's load table, t/ac (depth in ft).
struct SurfaceLoadRow {
    double withFoliage = 0;     // 0-3 in loading with foliage
    double withoutFoliage = 0;  // 0-3 in loading without foliage
    double depth = 0;           // fuel-bed bulk depth, ft
    double foliage = 0;
    double hour1 = 0;
    double hour10 = 0;
    double hour100 = 0;
    double hour1000 = 0;
};

// A canopy height as the canopy results show it.
struct ShownCanopyHeight {
    enum class Kind {
        Empty,          // no crown calculation has run
        Feet,           // a height, in whole feet
        NotApplicable,  // "N/A": the area has no canopy
        NotComputed,    // "N/C"
    };
    Kind kind = Kind::Empty;
    double feet = 0;

    static ShownCanopyHeight Of(double feet) { return {Kind::Feet, feet}; }
    // The box's text: the height, "N/A", "N/C" or nothing.
    QString Text() const;
};

struct FireSummaryInputs {
    ReportSite site;
    SurfaceLoadRow crownDeposits;  // crowns, boles and tops
    SurfaceLoadRow deadDownWoody;  // on the ground before deposition
    SurfaceLoadRow totals;         // after deposition
    QString fuelModelName;         // the chosen model as the fuel model list names it
    QString crownFireModel = "Fixed - Van Wagner";
    std::optional<double> canopyFuelForCrowning;  // t/ac; none when not calculated
    ShownCanopyHeight canopyBaseHeight;
    ShownCanopyHeight canopyCeilingHeight;
    double basalArea = 0;        // ft2/ac, as shown
    double areaBulkDensity = 0;  // lb/ft3, the area's as shown
    QString spotSpecies;         // the torching trees' species group as listed
    // The trees in the order the tree effects list shows them.
    std::vector<TreeEffect> treeEffects;
};

}  // namespace kv
