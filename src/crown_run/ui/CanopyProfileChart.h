#pragma once
// Draws a plot's vertical canopy profile: the running-mean bulk density of
// every 1-ft layer as bars, the critical and the plot's own bulk density as
// lines and a red band above the critical density.
class QChartView;

namespace kv {

struct PlotProfile;

// `separateWindow` marks the large graph window's chart, whose bar series
// has its own label and whose series names stand under the plot.
void DrawPlotCanopyProfile(QChartView& view, const PlotProfile& profile, bool separateWindow);

}  // namespace kv
