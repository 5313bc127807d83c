#pragma once
// The area's whole canopy and surface loads (lb/ac), as the summary and the
// composition charts add them up.
#include "model/BoundaryUnitOutput.h"

namespace kv {

inline double CanopyTotal(const BoundaryUnitOutput& o) {
    return o.WeightNetCrownPerAcre100Hour + o.WeightNetCrownPerAcre10Hour + o.WeightNetCrownPerAcre1Hour +
           o.WeightNetCrownPerAcreFoliage + o.WeightNetCrownPerAcre1000Hour;
}

// Crown fuel deposited on the surface with the boles and tops of cut trees.
inline double SurfaceTotal(const BoundaryUnitOutput& o) {
    return o.WeightCrownSurfacePerAcre100Hour + o.WeightCrownSurfacePerAcre10Hour +
           o.WeightCrownSurfacePerAcre1Hour + o.WeightCrownSurfacePerAcreFoliage + o.WeightBolePerAcre1000Hour +
           o.WeightTopPerAcre10Hour + o.WeightTopPerAcre100Hour + o.WeightTopPerAcre1000Hour +
           o.WeightCrownSurfacePerAcre1000Hour;
}

}  // namespace kv
