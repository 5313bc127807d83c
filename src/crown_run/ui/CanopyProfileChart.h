#pragma once
// The vertical canopy profile of one plot: the running-mean bulk density of
// every 1-ft layer as bars, the critical and the plot's own bulk density as
// lines and a red band above the critical density; the plot's canopy values
// go into the plot values frame of the main window.
#include <cstdint>

class QChartView;

namespace kv {

class BoundaryUnit;
class bplot;
class frmKV2;

// useMaximum 1 scales the chart for the whole area (largest plot density and
// most layers), any other value for this plot. separateWindow marks the large
// graph window's chart, whose bar series has its own label.
void ShowPlotCanopyProfile(frmKV2& window, const bplot& plot, double criticalBulkDensity,
                           const BoundaryUnit& unit, int16_t useMaximum, QChartView& chart,
                           bool separateWindow);

}  // namespace kv
