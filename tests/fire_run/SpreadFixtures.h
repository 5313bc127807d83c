/*
 * Builds FireSpread calculations for two fuel complexes: fuel model 2 and the fuel model 10 crown
 * complex. Each helper applies moistures from Moistures, sets loadings, surface-to-volume ratios,
 * heat content, depth and extinction moisture, then sets wind and slope. It calls Compute before
 * returning, so the results are ready for the caller.
 */
#pragma once
// Spread calculations on published fuel models for the tests.
#include "surface_fire/FireSpread.h"

namespace kv::test {

struct Moistures {
    // Moistures are fractions, not percentages: 0.04 means 4 %.
    double m1 = 0.04, m10 = 0.05, m100 = 0.06, herb = 0.6, woody = 0.9;
};

inline void SetMoistures(FireSpread& s, const Moistures& m) {
    s.FuelMoisture1Hour = m.m1;
    s.FuelMoisture10Hour = m.m10;
    s.FuelMoisture100Hour = m.m100;
    s.FuelMoistureHerb = m.herb;
    s.FuelMoistureWoody = m.woody;
}

// Anderson (1982) fuel model 2, timber grass and understory.
inline FireSpread FuelModel2(double midflameWind, double slope = 0, Moistures m = {}) {
    FireSpread s;
    SetMoistures(s, m);
    s.Loading1Hour = 2.0;
    s.Loading10Hour = 1.0;
    s.Loading100Hour = 0.5;
    s.LoadingLiveHerb = 0.5;
    s.SurfaceToVolume1Hour = 3000;
    s.SurfaceToVolumeLiveHerb = 1500;
    s.SurfaceToVolumeLiveWoody = 1500;
    s.HeatContentDead = s.HeatContentLiveHerb = s.HeatContentLiveWoody = 8000;
    s.BulkDensityDepth = 1.0;
    // Extinction moisture is also a fraction, to match the moisture inputs.
    s.MoistureOfExtinction = 0.15;
    s.HerbType = 1;
    s.WindSpeed = midflameWind;
    s.Slope = slope;
    s.Compute();
    return s;
}

// The fuel model 10 complex of crown fire spread at 0.4 of the 20-ft wind.
inline FireSpread CrownComplex(double twentyFootWind, double slope = 0, Moistures m = {}) {
    FireSpread s;
    SetMoistures(s, m);
    s.Loading1Hour = 3.00564;
    s.Loading10Hour = 2.00376;
    s.Loading100Hour = 5.0094;
    s.LoadingLiveWoody = 2.0038;
    s.SurfaceToVolume1Hour = 2000;
    s.SurfaceToVolumeLiveWoody = 1500;
    s.HeatContentDead = s.HeatContentLiveHerb = s.HeatContentLiveWoody = 8000;
    s.BulkDensityDepth = 1.0;
    s.MoistureOfExtinction = 0.25;
    // A 20-ft wind of 20 gives a WindSpeed of 8.
    s.WindSpeed = 0.4 * twentyFootWind;
    s.Slope = slope;
    s.Compute();
    return s;
}

}  // namespace kv::test
