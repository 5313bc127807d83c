#include "fire_run/SpreadLoading.h"

#include "common/Numbers.h"

namespace kv {

void LoadFuelMoistures(FireSpread& spread, const FireEnvironmentTexts& environment) {
    spread.FuelMoisture1Hour = LeadingValue(environment.txt1HrFM) / 100;
    spread.FuelMoisture10Hour = LeadingValue(environment.txt10hrFM) / 100;
    spread.FuelMoisture100Hour = LeadingValue(environment.txt100hrFM) / 100;
    spread.FuelMoistureHerb = LeadingValue(environment.txtHerbFM) / 100;
    spread.FuelMoistureWoody = LeadingValue(environment.txtWoodyFM) / 100;
}

void LoadSelectedFuelModel(FireSpread& spread, const FuelModelRowTexts& row, bool withHerbType) {
    spread.Loading1Hour = StrictValue(row[5]);
    spread.Loading10Hour = StrictValue(row[6]);
    spread.Loading100Hour = StrictValue(row[7]);
    spread.LoadingLiveHerb = StrictValue(row[8]);
    spread.LoadingLiveWoody = StrictValue(row[9]);
    spread.SurfaceToVolume1Hour = StrictValue(row[10]);
    spread.SurfaceToVolumeLiveHerb = StrictValue(row[11]);
    spread.SurfaceToVolumeLiveWoody = StrictValue(row[12]);
    spread.HeatContentDead = LeadingValue(row[14]);
    spread.HeatContentLiveHerb = StrictValue(row[15]);
    spread.HeatContentLiveWoody = StrictValue(row[16]);
    spread.BulkDensityDepth = StrictValue(row[4]);
    spread.MoistureOfExtinction = StrictValue(row[13]) / 100;
    if (withHerbType) spread.HerbType = StrictValue(row[18]);
}

void LoadSurfaceRun(FireSpread& spread, const FireEnvironmentTexts& environment, double midflameWind,
                    bool withHerbType) {
    LoadFuelMoistures(spread, environment);
    spread.WindSpeed = midflameWind;
    spread.Slope = LeadingValue(environment.cboSlope_1);
    LoadSelectedFuelModel(spread, *environment.selectedFuelModel, withHerbType);
    spread.Temp = LeadingValue(environment.txtTemp);
    spread.FireHours = LeadingValue(environment.txtHours);
}

void LoadFuelModel10Complex(FireSpread& spread, const FuelModelRowTexts& row) {
    spread.Loading1Hour = 3.00564;
    spread.Loading10Hour = 2.00376;
    spread.Loading100Hour = 5.0094;
    spread.LoadingLiveHerb = 0;
    spread.LoadingLiveWoody = 2.0038;
    spread.SurfaceToVolume1Hour = 2000;
    spread.SurfaceToVolumeLiveHerb = 0;
    spread.SurfaceToVolumeLiveWoody = 1500;
    spread.HeatContentDead = StrictValue(row[14]);
    spread.HeatContentLiveHerb = StrictValue(row[15]);
    spread.HeatContentLiveWoody = StrictValue(row[16]);
    spread.BulkDensityDepth = 1.0;
    spread.MoistureOfExtinction = 0.25;
}

}  // namespace kv
