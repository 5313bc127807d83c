#pragma once
// Loading the surface spread calculator from the fire environment and the
// applied fuel model, for the runs of the fire behaviour command and the
// fire size update.
#include "fire_run/FireEnvironment.h"
#include "surface_fire/FireSpread.h"
#include "surface_fire/FuelModel.h"

namespace kv {

// The five fuel moistures (percent in the environment, fractions in the calculator).
void LoadFuelMoistures(FireSpread& spread, const FireEnvironment& environment);

// Loads, SA/V, depth, extinction moisture and heat contents of a fuel model;
// its herb type too when `withHerbType`.
void LoadFuelModel(FireSpread& spread, const FuelModel& model, bool withHerbType);

// The run on the applied fuel model: moistures, the midflame wind given,
// slope, the fuel model, temperature and hours.
void LoadSurfaceRun(FireSpread& spread, const FireEnvironment& environment, const FuelModel& model,
                    double midflameWind, double hours, bool withHerbType);

// The fixed fuel model 10 complex of crown fire spread (Rothermel 1991), with
// the heat contents of the applied fuel model.
void LoadFuelModel10Complex(FireSpread& spread, const FuelModel& model);

}  // namespace kv
