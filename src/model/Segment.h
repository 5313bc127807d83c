#pragma once
// One 1-ft layer of a plot's canopy profile.

namespace kv {

class Segment {
public:
    double SegmentNumber = 0;  // height of the layer's lower edge, ft
    bool CriticalCrownBulkDensityFlag = false;  // running mean above the critical density
    bool MaxCrownBulkDensityFlag = false;       // running mean equals the plot's largest
    double BulkDensityFoliageAnd1Hour = 0;      // lb/ft3
    double WeightPerAcreFoliageand1Hour = 0;    // lb/acre inside the layer
    double BulkDensity1Hour = 0;
    double BulkDensityFoliage = 0;
    double RunningMean = 0;                     // lb/ft3
    double CrownBaseHeight = 0;
};

}  // namespace kv
