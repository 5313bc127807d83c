#include "crown/CanopyProfile.h"

#include <algorithm>
#include <cmath>

#include "common/Numbers.h"
#include "model/BoundaryUnit.h"

namespace kv {

namespace {

constexpr double kSquareFeetPerAcre = 43560;
constexpr double kNoHeight = -999;

// Half of a window in layers, whole part; a window below 1 (or not a number)
// counts as 1 so that the mean always has the layer itself in its divisor.
// The bulk density window is not checked, so a huge one is capped far above
// any profile rather than overflowing.
int HalfWidth(double window) {
    if (!(window >= 2)) return 0;
    return static_cast<int>(std::min(std::floor(window / 2), 1e6));
}

// Four decimals, a half away from zero, as the density is shown. Only a value
// close to a half needs the decimal rounding; elsewhere the nearest multiple
// of 0.0001 is the same and far cheaper (an area has ~10^5 layers).
double RoundToFourDecimals(double value) {
    const double scaled = value * 1e4;
    const double fraction = scaled - std::floor(scaled);
    if (std::fabs(fraction - 0.5) < 1e-6) return RoundHalfAway(value, 4);
    return std::round(scaled) / 1e4;
}

}  // namespace

double LayerRunningMean(const std::vector<double>& densities, std::size_t c, int halfWidth) {
    const std::size_t top = densities.size();
    if (!(densities[c - 1] > 0)) return 0;
    const std::size_t h = static_cast<std::size_t>(halfWidth);
    const std::size_t first = c > h ? c - h : 1;
    const std::size_t last = c + h;
    double sum = 0;
    for (std::size_t j = first; j <= std::min(last, top); ++j)
        if (densities[j - 1] > 0) sum += densities[j - 1];
    const double count = static_cast<double>(last - first + 1);
    return RoundToFourDecimals(sum / count);
}

void BuildCanopyProfile(const BoundaryUnit& unit, bplot& plot, int tallest,
                        BoundaryUnitOutput& area) {
    PlotOutput& out = plot.PlotOutput;
    const std::size_t n = static_cast<std::size_t>(std::max(0, tallest));
    std::vector<double> densities(n, 0.0);
    // Load of each layer: a crown adds its full per-foot load to every layer
    // it reaches into (bottom below the layer's top, top above its bottom).
    // Trees are taken in collection order, so each layer sums them in that order.
    std::vector<double> loads(n, 0.0);
    for (const tree& t : plot.Trees) {
        const TreeOutput& to = t.TreeOutput;
        const double foliage = to.WeightNetPerAcreFoliageSegment;
        const double oneHour = to.WeightNetPerAcre1HourSegment;
        if (foliage == 0 && oneHour == 0) continue;
        const double base = to.CrownBaseHeight;
        const std::size_t first = static_cast<std::size_t>(std::max(1.0, std::floor(base) + 1));
        const std::size_t last = std::min<std::size_t>(n, static_cast<std::size_t>(std::max(0, static_cast<int>(t.Height))));
        for (std::size_t l = first; l <= last; ++l) {
            loads[l - 1] += foliage;
            loads[l - 1] += oneHour;
        }
    }
    std::vector<Segment*> layers;
    layers.reserve(n);
    out.Segments.Reserve(out.Segments.Count() + n);
    for (std::size_t l = 1; l <= n; ++l) {
        Segment& layer = out.Segments.Add(0, 0, 0, 0, 0);
        layer.SegmentNumber = static_cast<int32_t>(l - 1);
        layer.WeightPerAcreFoliageand1Hour = loads[l - 1];
        layer.BulkDensityFoliageAnd1Hour = loads[l - 1] / kSquareFeetPerAcre;
        densities[l - 1] = layer.BulkDensityFoliageAnd1Hour;
        layers.push_back(&layer);
    }

    // Bulk density: the largest mean over its own window. Flags: the means over the other.
    const int densityHalf = HalfWidth(unit.RunningAveragemeanwindowCBD);
    const int flagHalf = HalfWidth(unit.RunningAverageMeanWindow);
    double best = 0;
    for (std::size_t c = 1; c <= n; ++c) best = std::max(best, LayerRunningMean(densities, c, densityHalf));
    double best2 = 0;
    for (std::size_t c = 1; c <= n; ++c) {
        layers[c - 1]->RunningMean = LayerRunningMean(densities, c, flagHalf);
        best2 = std::max(best2, layers[c - 1]->RunningMean);
    }
    for (Segment* layer : layers) {
        layer->MaxCrownBulkDensityFlag = layer->RunningMean == best2;
        layer->CriticalCrownBulkDensityFlag = layer->RunningMean > unit.CriticalBulkDensity;
    }

    auto lowest = std::find_if(layers.begin(), layers.end(),
                               [](const Segment* s) { return s->CriticalCrownBulkDensityFlag; });
    if (lowest == layers.end()) {
        out.CanopyBaseHeight = kNoHeight;
        out.CanopyCeilingHeight = kNoHeight;
        out.CanopyHeightsCalculated = false;
    } else {
        out.CanopyBaseHeight = (*lowest)->SegmentNumber;
        out.CanopyHeightsCalculated = true;
        area.CountPlotHeightsCalculated += 1;
        auto highest = std::find_if(layers.rbegin(), layers.rend(),
                                    [](const Segment* s) { return s->CriticalCrownBulkDensityFlag; });
        out.CanopyCeilingHeight = (*highest)->SegmentNumber + 1;
    }
    out.CanopyBulkDensity = best;
}

void AddPlotCanopyToArea(const PlotOutput& plot, BoundaryUnitOutput& area) {
    if (plot.CanopyHeightsCalculated) {
        area.CanopyBaseHeight += plot.CanopyBaseHeight;
        area.CanopyCeilingHeight += plot.CanopyCeilingHeight;
    }
    area.CanopyBulkDensity += plot.CanopyBulkDensity;
}

void FinishAreaCanopy(BoundaryUnitOutput& area, std::size_t plotCount) {
    const int k = area.CountPlotHeightsCalculated;
    if (k != 0) {
        area.CanopyBaseHeight = std::max(1.0, area.CanopyBaseHeight / k);
        area.CanopyCeilingHeight = area.CanopyCeilingHeight / k;
    } else {
        area.CanopyBaseHeight = kNoHeight;
        area.CanopyCeilingHeight = kNoHeight;
    }
    if (plotCount > 0) area.CanopyBulkDensity /= static_cast<double>(plotCount);
}

}  // namespace kv
