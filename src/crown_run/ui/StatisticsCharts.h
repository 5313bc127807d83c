#pragma once
// The charts of the area's statistics: standard deviation, percent error
// and standard error of the eight statistic values, the composition of the
// canopy and surface loads, and the canopy/surface shares.
class QChartView;

namespace kv {

class BoundaryUnitOutput;

enum class StatisticChart { StandardDeviation, PercentError, StandardError };

// Eight bars, each shown with two decimals; loads in t/ac; the bulk density
// bar of the deviation and the error charts times 100.
void DrawStatisticChart(QChartView& view, StatisticChart which, const BoundaryUnitOutput& area);
// Two pies of the size classes, canopy and surface, in percent.
void DrawLoadingCompositionChart(QChartView& view, const BoundaryUnitOutput& area);
// Two bars: the canopy and the surface share of the whole load, in percent.
void DrawCanopySurfaceSharesChart(QChartView& view, const BoundaryUnitOutput& area);

}  // namespace kv
