#pragma once
// One plot's vertical canopy profile as a chart draws it: the running-mean
// bulk density of every 1-ft layer, the critical and the plot's own bulk
// density, on a scale for the plot or for the whole area.
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace kv {

class BoundaryUnit;
class bplot;

struct PlotProfile {
    std::string plotNum;
    std::string header;          // "Canopy Mean Window for CBH/CCH is ..."
    double scaleStep = 0;        // r: the density axes run from 0 to 6 r in steps of r
    double criticalDensity = 0;  // lb/ft3, the line and the bottom of the band
    double plotDensity = 0;      // lb/ft3, the plot's own line
    std::size_t positions = 0;   // n: the lines run over X = 1 to n
    // (X, density): a layer at its SegmentNumber, a position past the plot's
    // top at its own number with no density.
    std::vector<std::pair<double, double>> bars;
};

// `useMaximum` scales for the area: the largest plot density and the most
// layers plus one; otherwise for the plot itself.
PlotProfile PlotProfileOf(const BoundaryUnit& unit, const bplot& plot, double criticalDensity, bool useMaximum);

}  // namespace kv
