#pragma once
// Results of one plot: sums of its tree records and its canopy values.
#include "model/Segments.h"

namespace kv {

class PlotOutput {
public:
    double SpottingStandHeight = 0;  // TPA-weighted mean height of the species not excluded
    double StandHeight = 0;          // TPA-weighted mean height of all trees
    bool CanopyHeightsCalculated = false;
    double WeightTopPerAcre10Hour = 0;
    double WeightTopPerAcre100Hour = 0;
    double WeightTopPerAcre1000Hour = 0;
    double WeightBolePerAcre1000Hour = 0;
    double CanopyBulkDensity = 0;     // lb/ft3
    double CanopyCeilingHeight = 0;   // ft; -999 when not determined
    double WeightCrownSurfacePerAcreBole = 0;  // never computed
    double CanopyBaseHeight = 0;      // ft; -999 when not determined
    double WeightCrownSurfacePerAcreFoliage = 0;
    double WeightCrownSurfacePerAcre1Hour = 0;
    double WeightCrownSurfacePerAcre10Hour = 0;
    double WeightCrownSurfacePerAcre1000Hour = 0;
    double WeightNetCrownPerAcre1Hour = 0;
    double WeightNetCrownPerAcre100Hour = 0;
    double WeightNetCrownPerAcreFoliage = 0;
    double WeightCrownSurfacePerAcre100Hour = 0;
    double WeightNetCrownPerAcre10Hour = 0;
    double WeightNetCrownPerAcre1000Hour = 0;
    double WeightNetPerAcre1HourSegment = 0;
    double WeightNetPerAcreFoliageSegment = 0;
    double BasalArea = 0;
    kv::Segments Segments;  // the plot's canopy layers
};

}  // namespace kv
