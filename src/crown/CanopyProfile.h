#pragma once
// The vertical canopy profile of a plot in 1-ft layers, its running means,
// and the canopy base height, ceiling height and bulk density they give.
#include <cstddef>
#include <vector>

namespace kv {

class BoundaryUnit;
class BoundaryUnitOutput;
class bplot;
class PlotOutput;

// Running mean of layer c (1-based) over c-h .. c+h of the layer densities:
// positions below 1 are not counted, positions above the top are; 0 when the
// layer itself holds nothing. Rounded to four decimals, a half away from zero.
double LayerRunningMean(const std::vector<double>& densities, std::size_t c, int halfWidth);

// Builds the layers of a plot whose tallest tree is `tallest` ft, from the
// per-foot loads of its trees, and sets the plot's canopy values. A plot with
// canopy heights adds one to the area's CountPlotHeightsCalculated.
void BuildCanopyProfile(const BoundaryUnit& unit, bplot& plot, int tallest,
                        BoundaryUnitOutput& area);

// Adds a finished plot's canopy values into the area sums.
void AddPlotCanopyToArea(const PlotOutput& plot, BoundaryUnitOutput& area);

// Turns the area sums into the area's canopy values after the last plot.
void FinishAreaCanopy(BoundaryUnitOutput& area, std::size_t plotCount);

}  // namespace kv
