#pragma once
// The fixed table of canopy bulk densities offered as critical densities,
// in three units.
#include <array>

namespace kv {

struct CriticalBulkDensity {
    double kgPerM3;
    double lbsPerFt3;
    double lbsPerAcreFoot;
};

// 62 rows in ascending order, 0.005 to 0.300 kg/m3.
const std::array<CriticalBulkDensity, 62>& CriticalBulkDensities();

}  // namespace kv
