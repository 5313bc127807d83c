#pragma once
// Rothermel's (1972) surface fire spread model with Albini's (1976)
// refinements, as the program computes it: fixed 10-h and 100-h SA/V (109 and
// 30 1/ft), no 1000-h class, fixed mineral content, and the transfer of live
// herb to dead cured herb for dynamic fuel models.
#include <array>

namespace kv {

// Positions in the fuel values handed to ComputeSurfaceSpread.
namespace fuel_value {
constexpr int Loading1Hour = 0;
constexpr int Loading10Hour = 1;
constexpr int Loading100Hour = 2;
constexpr int LoadingLiveHerb = 3;  // lowered by the herb transferred to dead
constexpr int LoadingLiveWoody = 4;
constexpr int SurfaceToVolume1Hour = 5;
constexpr int SurfaceToVolumeLiveHerb = 6;
constexpr int SurfaceToVolumeLiveWoody = 7;
constexpr int HeatContentDead = 8;
constexpr int HeatContentLiveHerb = 9;
constexpr int HeatContentLiveWoody = 10;
constexpr int BulkDensityDepth = 11;
constexpr int MoistureOfExtinction = 12;  // dead, as a fraction
constexpr int Count = 13;
}  // namespace fuel_value

// Positions in the moisture values (fractions).
namespace moisture_value {
constexpr int OneHour = 0;
constexpr int TenHour = 1;
constexpr int HundredHour = 2;
constexpr int LiveHerb = 3;
constexpr int LiveWoody = 4;
constexpr int Count = 5;
}  // namespace moisture_value

using FuelValues = std::array<double, fuel_value::Count>;
using MoistureValues = std::array<double, moisture_value::Count>;

// What one computation yields besides the rate of spread.
struct SurfaceSpreadResults {
    double RateOfSpread = 0;      // ch/h
    double FlameLength = 0;       // ft
    double FireLineIntensity = 0; // Btu/ft/s
    double HeatPerUnitArea = 0;   // Btu/ft2
    bool MaxWindSpeedMet = false; // effective wind capped at 0.9 I_R
    double EWind = 0;             // mi/h
    double rhob = 0;              // lb/ft3, oven-dry bulk density
    double sum3 = 0;              // Btu/lb, heat sink per unit bulk density
    double betaop = 0;            // optimum packing ratio
    double xi = 0;                // propagating flux ratio
    double b = 0;                 // wind factor exponent B
    double xir = 0;               // reaction intensity, Btu/ft2/min
    double c = 0;                 // wind factor coefficient C
    double beta = 0;              // packing ratio
    double phis = 0;              // slope factor
    double d = 0;                 // wind factor exponent E
};

// Computes one surface fire. `fuel` element LoadingLiveHerb comes back lowered
// by the transferred herb load; `herbType` comes back 1 when it was 0.
// `windSpeed` is at midflame (mi/h), `slope` in percent. `fireHours` is not
// used. Raises KavarinError (err::DivisionByZero, err::Overflow, or
// err::InvalidArgument for a power of a negative number) when the fuel complex
// leaves the arithmetic undefined (no depth, no surface area, no extinction
// moisture, live fuel without fine dead fuel, or a result beyond a double).
SurfaceSpreadResults ComputeSurfaceSpread(FuelValues& fuel, const MoistureValues& moisture,
                                          double windSpeed, double slope, double fireHours,
                                          double& herbType);

}  // namespace kv
