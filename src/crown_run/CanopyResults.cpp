/*
 * Turns a boundary unit's crown outputs into the values, choice lists and texts the canopy screens
 * show. Model heights pass through ShownHeight, where 0 means not applicable and -999 means not
 * computed. Loads are pounds per acre, turned into tons at 0.0005. BaseHeightChoiceOf builds the
 * base-height what-if list through LayerBulkDensity, which divides a load by a layer's depth times
 * 43560 square feet, and sets the override list and texts from it.
 */
#include "crown_run/CanopyResults.h"

#include <algorithm>
#include <limits>

#include "common/Format.h"
#include "common/KavarinError.h"
#include "common/Numbers.h"
#include "model/BoundaryUnit.h"

namespace kv {

namespace {
constexpr double kNotComputed = -999;
constexpr double kTonsPerPound = 0.0005;

// A load in t/ac as the surface-load table shows it ("####0.00").
double ShownTons(double pounds) { return RoundHalfAway(pounds * kTonsPerPound, 2); }
}  // namespace

ShownHeight ShownHeight::FromModel(double feet) {
    // 0 is tested before -999, and any other value, negative ones included, counts as a height.
    if (feet == 0) return NotApplicable();
    if (feet == kNotComputed) return NotComputed();
    return {State::Height, feet};
}

// Non-heights show as 0, which is why callers test for a ceiling greater than 0.
double ShownHeight::ShownFeet() const { return IsHeight() ? RoundHalfAway(feet, 0) : 0; }

// Only the crowning share of the 1-hr fuel counts, plus all of the foliage. For example, 400 lb of
// 1-hr at 0.5 with 300 lb of foliage gives 500 lb.
double AvailableCanopyFuel(const BoundaryUnit& unit) {
    const BoundaryUnitOutput& o = unit.BoundaryUnitOutput;
    return o.WeightNetCrownPerAcre1Hour * unit.Proportion1hourFuelsCrowningContribution +
           o.WeightNetCrownPerAcreFoliage;
}

CanopyValues AreaCanopyValuesOf(const BoundaryUnit& unit) {
    const BoundaryUnitOutput& o = unit.BoundaryUnitOutput;
    CanopyValues v;
    v.standHeight = o.StandHeight;
    v.crowningFuel = AvailableCanopyFuel(unit) * kTonsPerPound;
    v.baseHeight = ShownHeight::FromModel(o.CanopyBaseHeight);
    v.ceilingHeight = ShownHeight::FromModel(o.CanopyCeilingHeight);
    // Without a ceiling there is no base either.
    if (!v.ceilingHeight.IsHeight()) v.baseHeight = v.ceilingHeight;
    v.bulkDensity = o.CanopyBulkDensity;
    return v;
}

CanopyValues PlotCanopyValuesOf(const bplot& plot, const BoundaryUnit& unit) {
    const PlotOutput& o = plot.PlotOutput;
    CanopyValues v;
    v.standHeight = o.StandHeight;
    // Unlike the area values, a plot keeps its base height even when its ceiling is not a height.
    v.crowningFuel = (unit.Proportion1hourFuelsCrowningContribution * o.WeightNetCrownPerAcre1Hour +
                      o.WeightNetCrownPerAcreFoliage) * kTonsPerPound;
    v.baseHeight = ShownHeight::FromModel(o.CanopyBaseHeight);
    v.ceilingHeight = ShownHeight::FromModel(o.CanopyCeilingHeight);
    v.bulkDensity = o.CanopyBulkDensity;
    return v;
}

CrownFireDensity CrownFireDensityOf(double areaDensity, bool superUserMode) {
    // The density is replaced only above the cap and outside super-user mode. The flag tells the
    // caller that it was replaced.
    if (areaDensity > kCrownFireDensityCap && !superUserMode) return {kCrownFireDensityCap, true};
    return {areaDensity, false};
}

std::string DensityCapMessage(double areaDensity) {
    return "The calculated Canopy Bulk Density is " + PlainNumberText(areaDensity) +
           " #/ft3.\rThis exceeds the allowable limit and will be set to 0.062 #/ft3.";
}

double InitialDensityUsed(double areaDensity, double densityAdjustment) {
    // The adjustment multiplies the four-decimal text of the density read back as a number, so
    // 0.12347 enters as 0.1235, not as the raw value.
    return densityAdjustment * LeadingValue(FormatNumber(areaDensity, "###0.0000"));
}

CanopyUsed CanopyUsedOf(bool maxDensityMethod, double areaDensityShown, double densityAdjustment,
                        double baseHeightShown, std::optional<double> layerDensity, int layerPosition) {
    // The max-density method scales the shown area density and keeps the base. Otherwise the layer
    // density is used as given (0 if none), and the base is raised by the layer position.
    if (maxDensityMethod)
        return {RoundHalfEven(densityAdjustment * areaDensityShown, 5), baseHeightShown};
    return {layerDensity.value_or(0), baseHeightShown + layerPosition};
}

double LayerBulkDensity(double load, int16_t bottom, int16_t& top) {
    // Negative inputs give 0. Equal top and bottom push top up by one so that the depth is never
    // zero; top is a reference, so the caller sees the widened value. Example: 100 lb from 10 to
    // 12 ft gives 100 / 87120, rounded to 0.0011.
    if (load < 0 || bottom < 0 || top < 0) return 0;
    if (top == bottom) {
        if (top == std::numeric_limits<int16_t>::max()) RaiseError(err::Overflow, "Overflow");
        ++top;
    }
    const long long area = (static_cast<long long>(top) - bottom) * 43560LL;
    if (area > std::numeric_limits<int32_t>::max() || area < std::numeric_limits<int32_t>::min())
        RaiseError(err::Overflow, "Overflow");
    return RoundHalfAway(load / static_cast<double>(area), 4);
}

std::string WhatIfEntry::Text() const {
    return FormatText(FormatNumber(height, "##0"), "@@@") + "  - " + PlainNumberText(density);
}

BaseHeightChoice BaseHeightChoiceOf(const ShownHeight& base, const ShownHeight& ceilingHeight,
                                    double availableFuel, const std::function<double()>& baseHeightAdjustment,
                                    int16_t storedOverride) {
    BaseHeightChoice c;
    c.ceilingNotComputed = ceilingHeight.state == ShownHeight::State::NotComputed;
    const double ceiling = ceilingHeight.ShownFeet();

    // The what-if list runs from the shown base to the shown ceiling inclusive, and every layer
    // reaches up to the ceiling. A base of 5 and a ceiling of 8 gives heights 5, 6, 7 and 8.
    if (ceiling > 0) {
        const int16_t first = ToInt16(base.ShownFeet());
        const int16_t last = ToInt16(ceiling);
        for (int h = first; h <= last; ++h) {
            // Reset on every pass because LayerBulkDensity widens top when h equals last.
            int16_t top = last;
            WhatIfEntry e;
            e.height = static_cast<int16_t>(h);
            e.density = LayerBulkDensity(availableFuel, e.height, top);
            e.densityMillionths = ToInt32(e.density * 1000000);
            c.whatIf.push_back(e);
        }
        // The override list offers 1 to ceiling - 1 ft.
        const int16_t overrides = ToInt16(ceiling - 1);
        for (int i = 1; i <= overrides; ++i) c.overrideHeights.push_back(BlankLedNumberText(i));
    } else if (!c.ceilingNotComputed) {
        c.overrideHeights = {"N/A"};
        c.zeroEntryOnly = true;
        c.zeroEntrySelected = true;
    }
    if (c.ceilingNotComputed) {
        // A not-computed ceiling adds 1 to 100 to the list, and the code below returns early with
        // "N/C".
        for (int i = 1; i <= 100; ++i) c.overrideHeights.push_back(BlankLedNumberText(i));
        c.overrideText = "1";
    }

    // The first entry gives the base height used, adjusted.
    double used = 0;
    if (!c.whatIf.empty()) {
        // baseHeightAdjustment is only called when there is at least one what-if entry.
        used = RoundHalfEven(baseHeightAdjustment() * c.whatIf.front().height, 5);
    } else if (!c.zeroEntryOnly) {
        c.zeroEntryOnly = true;  // added after the choice, not selected
    }
    c.baseHeightUsed = PlainNumberText(used);

    if (c.ceilingNotComputed) {
        c.baseHeightUsed = "N/C";
        c.choiceEnabled = true;
        return c;  // no stored override comes back
    }
    if (used == 0) {
        c.baseHeightUsed = "N/A";
        c.choiceEnabled = false;
    }
    // A stored override is kept when it is non-zero and storedOverride - 1 does not exceed the
    // list length. Otherwise the text falls back to the base height used.
    const bool storedFits = storedOverride != 0 &&
                            !(storedOverride - 1 > static_cast<int>(c.overrideHeights.size()));
    c.overrideText = storedFits ? PlainNumberText(storedOverride) : c.baseHeightUsed;
    return c;
}

SpottingDefaults SpottingDefaultsOf(const BoundaryUnitOutput& area, double dbhSum, double tpaSum) {
    SpottingDefaults s;
    // A positive TPA sum gives the mean DBH, such as 1200 / 100 = 12. A zero sum keeps dbhSum
    // unclamped, while a negative sum keeps dbhSum but still clamps it to 5 to 40.
    double m = tpaSum > 0 ? dbhSum / tpaSum : dbhSum;
    if (tpaSum != 0) m = std::clamp(m, 5.0, 40.0);
    s.dbh = WholePart(m);
    // The cover height keeps its default when the ceiling is -999.
    if (area.CanopyCeilingHeight != kNotComputed) s.coverHeight = RoundHalfEven(area.CanopyCeilingHeight);
    return s;
}

CrownSurfaceRow CrownSurfaceRowOf(const BoundaryUnitOutput& o) {
    CrownSurfaceRow r;
    r.foliage = ShownTons(o.WeightCrownSurfacePerAcreFoliage);
    r.oneHour = ShownTons(o.WeightCrownSurfacePerAcre1Hour);
    // Top weights join the crown-surface classes from 10-hr up, and the bole joins only the
    // 1000-hr class.
    r.tenHour = ShownTons(o.WeightCrownSurfacePerAcre10Hour + o.WeightTopPerAcre10Hour);
    r.hundredHour = ShownTons(o.WeightCrownSurfacePerAcre100Hour + o.WeightTopPerAcre100Hour);
    r.thousandHour =
        ShownTons(o.WeightTopPerAcre1000Hour + o.WeightBolePerAcre1000Hour + o.WeightCrownSurfacePerAcre1000Hour);
    // Only the with-foliage total is rounded again after adding the two-place values.
    r.withFoliage = RoundHalfAway(r.foliage + r.oneHour + r.tenHour + r.hundredHour, 2);
    r.withoutFoliage = r.oneHour + r.tenHour + r.hundredHour;
    return r;
}

}  // namespace kv
