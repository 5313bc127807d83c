#pragma once
// Results of the analysis area: means over its plots and the area statistics.
#include <cstdint>

#include "model/Statistics.h"

namespace kv {

class BoundaryUnitOutput {
public:
    double StandHeight = 0;
    double SpottingStandHeight = 0;
    int32_t CountPlotHeightsCalculated = 0;
    double WeightTopPerAcre10Hour = 0;
    double WeightTopPerAcre100Hour = 0;
    double WeightTopPerAcre1000Hour = 0;
    double WeightBolePerAcre1000Hour = 0;
    double CanopyCeilingHeight = 0;  // -999 when no plot had its heights determined
    kv::Statistics Statistics;
    double WeightCrownSurfacePerAcreFoliage = 0;
    double WeightCrownSurfacePerAcre1Hour = 0;
    double WeightCrownSurfacePerAcre10Hour = 0;
    double WeightCrownSurfacePerAcre100Hour = 0;
    double WeightCrownSurfacePerAcre1000Hour = 0;
    double WeightNetCrownPerAcreFoliage = 0;
    double WeightNetCrownPerAcre1Hour = 0;
    double WeightNetCrownPerAcre10Hour = 0;
    double WeightNetCrownPerAcre100Hour = 0;
    double WeightNetCrownPerAcre1000Hour = 0;
    double CanopyBaseHeight = 0;     // -999 when no plot had its heights determined
    double CanopyBulkDensity = 0;
    double BasalArea = 0;
};

}  // namespace kv
