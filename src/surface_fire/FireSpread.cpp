#include "surface_fire/FireSpread.h"

#include "common/VectorState.h"

namespace kv {

double FireSpread::Compute() {
    ClearUpperVectorState();
    namespace fv = fuel_value;
    namespace mv = moisture_value;
    MoistureValues moisture{};
    moisture[mv::OneHour] = FuelMoisture1Hour;
    moisture[mv::TenHour] = FuelMoisture10Hour;
    moisture[mv::HundredHour] = FuelMoisture100Hour;
    moisture[mv::LiveHerb] = FuelMoistureHerb;
    moisture[mv::LiveWoody] = FuelMoistureWoody;
    // A dynamic model moves herb to the dead cured-herb class.
    const double transferred = TransferredHerb(HerbType, FuelMoistureHerb, LoadingLiveHerb);
    FuelValues fuel{};
    fuel[fv::Loading1Hour] = Loading1Hour;
    fuel[fv::Loading10Hour] = Loading10Hour;
    fuel[fv::Loading100Hour] = Loading100Hour;
    fuel[fv::LoadingLiveHerb] = LoadingLiveHerb - transferred;
    fuel[fv::LoadingLiveWoody] = LoadingLiveWoody;
    fuel[fv::SurfaceToVolume1Hour] = SurfaceToVolume1Hour;
    fuel[fv::SurfaceToVolumeLiveHerb] = SurfaceToVolumeLiveHerb;
    fuel[fv::SurfaceToVolumeLiveWoody] = SurfaceToVolumeLiveWoody;
    fuel[fv::HeatContentDead] = HeatContentDead;
    fuel[fv::HeatContentLiveHerb] = HeatContentLiveHerb;
    fuel[fv::HeatContentLiveWoody] = HeatContentLiveWoody;
    fuel[fv::BulkDensityDepth] = BulkDensityDepth;
    fuel[fv::MoistureOfExtinction] = MoistureOfExtinction;
    // The terms of the fuel alone are worked out again only when the fuel changed.
    if (!bed_ || !bed_->PreparedFrom(fuel, transferred)) bed_.emplace(fuel, transferred);

    // Throws before anything is stored, so a failure leaves the outputs as they were.
    const SurfaceSpreadResults r = ComputeSurfaceSpread(*bed_, moisture, WindSpeed, Slope);

    RateOfSpread = r.RateOfSpread;
    SingleEllipseArea = 0;
    DoubleEllipseArea = 0;
    MaxWindSpeedMet = r.MaxWindSpeedMet;
    FireLineIntensity = r.FireLineIntensity;
    FlameLength = r.FlameLength;
    HeatPerUnitArea = r.HeatPerUnitArea;
    SurfToVol = 0;
    PackRatio = 0;
    EWind = r.EWind;
    rhob = r.rhob;
    sum3 = r.sum3;
    betaop = r.betaop;
    xi = r.xi;
    xir = r.xir;
    c = r.c;
    beta = r.beta;
    b = r.b;
    d = r.d;
    phis = r.phis;
    return 0;
}

void FireSpread::SetModel(const std::string& /*modelId*/) {}

}  // namespace kv
