#pragma once
// The crown factors of the analysis area as the crown calculation takes them.
#include <cstdint>
#include <string>

namespace kv {

struct AreaAssumptions {
    std::string Name;
    int16_t EastWest = 0;               // 0 "Intermountain", 1 "Northwest Pacific Coast"
    int16_t MinimumTopDIB = 4;          // in
    double CoDominantAdjust = 0.8;
    double IntermediateAdjust = 0.6;
    double SuppressedAdjust = 0.4;
    double CriticalBulkDensity = 0.00069;  // lb/ft3
    double CrownProportion = 0.5;       // share of the 1-hr crown fuel that crowns
    double RunningMean = 3;             // layers, for the canopy heights
    double RunningMeanCBD = 13;         // layers, for the bulk density
};

}  // namespace kv
