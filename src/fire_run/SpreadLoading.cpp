/*
 * Copies environment and fuel model values into a spread calculator's inputs and converts
 * percentages to fractions. LoadSurfaceRun composes these loads, and the caller runs Compute
 * afterwards.
 */
#include "fire_run/SpreadLoading.h"

namespace kv {

void LoadFuelMoistures(FireSpread& spread, const FireEnvironment& environment) {
    // Each moisture is divided by 100, so 8% becomes 0.08.
    spread.FuelMoisture1Hour = environment.oneHourMoisture / 100;
    spread.FuelMoisture10Hour = environment.tenHourMoisture / 100;
    spread.FuelMoisture100Hour = environment.hundredHourMoisture / 100;
    spread.FuelMoistureHerb = environment.herbMoisture / 100;
    spread.FuelMoistureWoody = environment.woodyMoisture / 100;
}

void LoadFuelModel(FireSpread& spread, const FuelModel& m, bool withHerbType) {
    spread.Loading1Hour = m.Loading1Hour;
    spread.Loading10Hour = m.Loading10Hour;
    spread.Loading100Hour = m.Loading100Hour;
    spread.LoadingLiveHerb = m.LoadingLiveHerb;
    spread.LoadingLiveWoody = m.LoadingLiveWoody;
    spread.SurfaceToVolume1Hour = m.SurfaceToVolume1Hour;
    spread.SurfaceToVolumeLiveHerb = m.SurfaceToVolumeLiveHerb;
    spread.SurfaceToVolumeLiveWoody = m.SurfaceToVolumeLiveWoody;
    spread.HeatContentDead = m.HeatContentDead;
    spread.HeatContentLiveHerb = m.HeatContentLiveHerb;
    spread.HeatContentLiveWoody = m.HeatContentLiveWoody;
    spread.BulkDensityDepth = m.BulkDensityDepth;
    // Extinction moisture also arrives in percent, so 25 becomes 0.25, matching the moistures.
    spread.MoistureOfExtinction = m.MoistureOfExtinction / 100;
    // When this is false, the calculator keeps the herb type it already held.
    if (withHerbType) spread.HerbType = m.HerbType;
}

void LoadSurfaceRun(FireSpread& spread, const FireEnvironment& environment, const FuelModel& model,
                    double midflameWind, double hours, bool withHerbType) {
    LoadFuelMoistures(spread, environment);
    // The wind is taken as an argument, not from the environment, so each caller chooses the wind
    // that drives the run.
    spread.WindSpeed = midflameWind;
    spread.Slope = environment.slope;
    LoadFuelModel(spread, model, withHerbType);
    spread.Temp = environment.temperature;
    spread.FireHours = hours;
}

// Only the heat contents come from the model. Moistures, wind, slope, temperature and herb type
// stay as previously loaded.
void LoadFuelModel10Complex(FireSpread& spread, const FuelModel& model) {
    spread.Loading1Hour = 3.00564;
    spread.Loading10Hour = 2.00376;
    spread.Loading100Hour = 5.0094;
    spread.LoadingLiveHerb = 0;
    spread.LoadingLiveWoody = 2.0038;
    spread.SurfaceToVolume1Hour = 2000;
    spread.SurfaceToVolumeLiveHerb = 0;
    spread.SurfaceToVolumeLiveWoody = 1500;
    spread.HeatContentDead = model.HeatContentDead;
    spread.HeatContentLiveHerb = model.HeatContentLiveHerb;
    spread.HeatContentLiveWoody = model.HeatContentLiveWoody;
    spread.BulkDensityDepth = 1.0;
    spread.MoistureOfExtinction = 0.25;
}

}  // namespace kv
