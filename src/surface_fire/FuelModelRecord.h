#pragma once
// One model record of a fuel model set file: 17 fields, in file order.
#include <string>

namespace kv {

struct FuelModelRecord {
    std::string Id;
    std::string Description;
    double Depth = 0;     // ft
    double Load1Hour = 0; // t/ac
    double Load10Hour = 0;
    double Load100Hour = 0;
    double LoadLiveHerb = 0;
    double LoadLiveWoody = 0;
    double Sav1Hour = 0;  // 1/ft
    double SavLiveHerb = 0;
    double SavLiveWoody = 0;
    double Extinction = 0;  // dead moisture of extinction, a fraction
    double HeatDead = 0;    // Btu/lb
    double HeatLiveHerb = 0;
    double HeatLiveWoody = 0;
    double Category = 0;    // 1 grass, 2 brush, 3 timber/litter, 4 slash
    double HerbType = 0;    // 1 static, 2 dynamic
};

constexpr int FuelModelRecordFieldCount = 17;

}  // namespace kv
