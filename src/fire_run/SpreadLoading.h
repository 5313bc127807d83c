#pragma once
// Loading the surface spread calculator from the window's environment and the
// selected fuel model, for the runs of the fire behaviour command and the
// fire size update.
#include "fire_run/FireRunInput.h"
#include "surface_fire/FireSpread.h"

namespace kv {

// The five fuel moistures (boxes in %, calculator in fractions).
void LoadFuelMoistures(FireSpread& spread, const FireEnvironmentTexts& environment);

// Loads, SA/V, depth, extinction moisture and heat contents of the selected
// fuel model; the texts must be numbers (the dead heat content is read as its
// leading number). Herb type too when `withHerbType`.
void LoadSelectedFuelModel(FireSpread& spread, const FuelModelRowTexts& row, bool withHerbType);

// The run on the selected fuel model: moistures, the midflame wind given,
// slope, the fuel model, temperature and hours from the environment.
void LoadSurfaceRun(FireSpread& spread, const FireEnvironmentTexts& environment, double midflameWind,
                    bool withHerbType);

// The fixed fuel model 10 complex of crown fire spread (Rothermel 1991), with
// the heat contents of the selected fuel model.
void LoadFuelModel10Complex(FireSpread& spread, const FuelModelRowTexts& row);

}  // namespace kv
