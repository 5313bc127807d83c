#pragma once
// What a crown calculation publishes, as numbers: the area's and a plot's
// canopy values, the bulk density the crown fire may use, the what-if list of
// canopy base heights with the base height used, the spotting defaults and
// the crown row of the surface-load table. The pages turn them into text.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kv {

class BoundaryUnit;
class BoundaryUnitOutput;
class bplot;

// A canopy height as the results show it: a height, "N/A" (none: the model's
// 0) or "N/C" (not computed: the model's -999).
struct ShownHeight {
    enum class State { Height, NotApplicable, NotComputed };
    State state = State::NotApplicable;
    double feet = 0;

    static ShownHeight FromModel(double feet);
    static ShownHeight NotApplicable() { return {}; }
    static ShownHeight NotComputed() { return {State::NotComputed, 0}; }
    bool IsHeight() const { return state == State::Height; }
    // The number a box showing it reads as: "N/A" and "N/C" read 0; a height
    // as shown in whole feet ("###").
    double ShownFeet() const;
};

// Canopy values of the area or of one plot.
struct CanopyValues {
    double standHeight = 0;   // ft, shown as its whole part
    double crowningFuel = 0;  // canopy fuel available for crowning, t/ac
    ShownHeight baseHeight;
    ShownHeight ceilingHeight;
    double bulkDensity = 0;   // lb/ft3
};

// The area's values as the canopy page shows them: a ceiling of "N/A" or
// "N/C" shows the base height the same way.
CanopyValues AreaCanopyValuesOf(const BoundaryUnit& unit);
CanopyValues PlotCanopyValuesOf(const bplot& plot, const BoundaryUnit& unit);

// Canopy fuel available for crowning, lb/ac: the foliage and the crowning
// share of the 1-hr crown fuel.
double AvailableCanopyFuel(const BoundaryUnit& unit);

// The area's density as the crown fire takes it: outside Super User Mode
// capped at 0.062 lb/ft3 (the user is told); in that mode as computed.
struct CrownFireDensity {
    double density = 0;  // lb/ft3
    bool capped = false;
};
constexpr double kCrownFireDensityCap = 0.062;  // lb/ft3
CrownFireDensity CrownFireDensityOf(double areaDensity, bool superUserMode);
std::string DensityCapMessage(double areaDensity);

// The bulk density used right after the run fills the canopy values: the
// area's density as shown ("###0.0000") times the adjustment factor, not capped.
double InitialDensityUsed(double areaDensity, double densityAdjustment);

// The canopy values used by the crown fire model from the restricted
// defaults: with the "Max Canopy Bulk Density" method the adjusted area
// density (as shown, 4 decimals) and the area's base height; otherwise the
// chosen layer's density and the base height raised by the layer's position.
struct CanopyUsed {
    double bulkDensity = 0;  // lb/ft3
    double baseHeight = 0;   // ft
};
CanopyUsed CanopyUsedOf(bool maxDensityMethod, double areaDensityShown, double densityAdjustment,
                        double baseHeightShown, std::optional<double> layerDensity, int layerPosition);

// Bulk density (lb/ft3) of `load` lb/ac spread from `bottom` to `top` ft, to 4
// decimals; a band of no thickness counts as 1 ft and moves `top` up by one.
// 0 for a negative input; raises Overflow for a band beyond the integer range.
double LayerBulkDensity(double load, int16_t bottom, int16_t& top);

// One entry of the what-if list: a base height and the density of the layer
// from it up to the ceiling.
struct WhatIfEntry {
    int16_t height = 0;     // ft
    double density = 0;     // lb/ft3, 4 decimals
    int32_t densityMillionths = 0;
    std::string Text() const;  // "  5  - 0.0077"
};

// The what-if list, the override heights and the base height used, as the
// run leaves them after the canopy values are shown.
struct BaseHeightChoice {
    std::vector<WhatIfEntry> whatIf;
    // The list holds only a "0" entry; it is selected when the ceiling is
    // "N/A" (so the values used are worked out again), not otherwise.
    bool zeroEntryOnly = false;
    bool zeroEntrySelected = false;
    // Entries of the override list: " 1", " 2", ... or "N/A".
    std::vector<std::string> overrideHeights;
    std::string overrideText;       // the override list's text afterwards
    std::string baseHeightUsed;     // a number, "N/A" or "N/C"
    bool choiceEnabled = true;      // the override list and the two options
    bool ceilingNotComputed = false;  // the adjusted option is chosen, no crown values yet
};
// `base` and `ceiling` as the area values show them; `storedOverride` is the
// override height kept with the project (0: none). Raises Overflow for
// heights beyond the 16-bit range.
// The adjustment factor is asked for only when the list has a height to adjust.
BaseHeightChoice BaseHeightChoiceOf(const ShownHeight& base, const ShownHeight& ceiling, double availableFuel,
                                    const std::function<double()>& baseHeightAdjustment, int16_t storedOverride);

// Spotting environment from the stand.
struct SpottingDefaults {
    double dbh = 0;  // in, whole
    // Cover and torching tree height, ft (rounded); none: "N/C".
    std::optional<double> coverHeight;
};
SpottingDefaults SpottingDefaultsOf(const BoundaryUnitOutput& area, double dbhSum, double tpaSum);

// The crown row of the surface-load table, t/ac, each load as shown with
// two decimals; the sums add the shown loads.
struct CrownSurfaceRow {
    double foliage = 0, oneHour = 0, tenHour = 0, hundredHour = 0, thousandHour = 0;
    double withFoliage = 0;     // 0 to 3 in, foliage included
    double withoutFoliage = 0;  // 0 to 3 in, without foliage
};
CrownSurfaceRow CrownSurfaceRowOf(const BoundaryUnitOutput& area);

}  // namespace kv
