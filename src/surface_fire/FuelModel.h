#pragma once
// One surface fuel model of a fuel model set. Loads in t/ac, SA/V in 1/ft,
// heat contents in Btu/lb, depth in ft, and the dead moisture of extinction
// in percent (the set file holds it as a fraction).
#include <string>

namespace kv {

struct FuelModel {
    double HerbType = 0;  // 1 static, 2 dynamic
    std::string Key;      // the model's key in its collection
    double FuelCat = 0;   // 1 grass, 2 brush, 3 timber/litter, 4 slash
    std::string Description;
    std::string FuelModelID;
    double LoadingLiveHerb = 0;
    double MoistureOfExtinction = 0;  // percent: 25 means 25 %
    double BulkDensityDepth = 0;
    double HeatContentLiveWoody = 0;
    double HeatContentLiveHerb = 0;
    double HeatContentDead = 0;
    double SurfaceToVolumeLiveWoody = 0;
    double SurfaceToVolumeLiveHerb = 0;
    double SurfaceToVolume1Hour = 0;
    double LoadingLiveWoody = 0;
    double Loading1000Hour = 0;
    double Loading100Hour = 0;
    double Loading10Hour = 0;
    double Loading1Hour = 0;
};

// The model's total load as the fuel model list and the fuel model row of
// the surface fuels show it: the three dead classes and both live loads.
inline double TotalLoad(const FuelModel& m) {
    return m.Loading1Hour + m.Loading10Hour + m.Loading100Hour + m.LoadingLiveHerb + m.LoadingLiveWoody;
}

}  // namespace kv
