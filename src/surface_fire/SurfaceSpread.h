#pragma once
// Rothermel's (1972) surface fire spread model with Albini's (1976)
// refinements, as the program computes it: fixed 10-h and 100-h SA/V (109 and
// 30 1/ft), no 1000-h class, fixed mineral content, and the transfer of live
// herb to dead cured herb for dynamic fuel models.
#include <array>
#include <cstdint>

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

// Herb load (t/ac) a dynamic model (herb type 2) moves from live herb to
// the dead cured-herb class at a herb moisture (a fraction); 0 for a static one.
double TransferredHerb(double herbType, double herbMoisture, double herbLoad);

// The terms of a fuel bed that depend on its fuel alone, worked out once and
// used for every moisture, wind and slope the bed burns under: the classes of
// the two categories with their weights, the category sums, and the powers
// and exponentials of the model. They are held as worked out: the computation
// checks each term where its arithmetic reaches it, so that a bed that leaves
// the arithmetic undefined fails with the error it always gave, after any
// failure of the moistures that comes first.
struct PreparedFuelBed {
    // `fuel` with its live herb load already lowered by `transferred`, the
    // herb load moved to the dead cured-herb class.
    PreparedFuelBed(const FuelValues& fuel, double transferred);
    // Whether the bed was prepared from these values, bit for bit.
    bool PreparedFrom(const FuelValues& fuel, double transferred) const;

    struct SizeClass {
        double load = 0;        // t/ac
        double sav = 0;         // 1/ft
        double heat = 0;        // Btu/lb
        int moisture = 0;       // position in the moisture values
        double weight = 0;      // f_ij, share of the category's surface area
        double sizeWeight = 0;  // g_ij, share of the class's size bin
        double fineDead = 0;    // exp(-138 / sav); 0 without surface area
        double fineLive = 0;    // exp(-500 / sav) of a live class; 0 without surface area
    };
    struct Category {
        int count = 0;  // classes in use
        SizeClass classes[4];
        double area = 0;  // A_i
        // Sums over the classes in use.
        double heat = 0, mineral = 0, sav = 0, netLoad = 0;
        double mineralPower = 0;  // mineral^0.19, when mineral is not 0
    };

    FuelValues fuel;
    double transferred = 0;
    Category categories[2];  // dead, live
    double totalArea = 0;                 // A_T
    double categoryWeight[2] = {0, 0};    // f_i = A_i / A_T
    double sigma = 0;                     // characteristic SA/V, 1/ft
    double rhob = 0, beta = 0;            // bulk density, packing ratio
    double sigmaPower8189 = 0, betaop = 0;
    double relativePacking = 0;
    double sigmaPower7913 = 0, a = 0;
    double sigmaPower15 = 0, gammaMaxDivisor = 0, gammaMax = 0;
    double packingPowerA = 0, expA = 0, gamma = 0;
    double sigmaPower05 = 0, xiExp = 0, xi = 0;
    double betaPower = 0;                 // beta^-0.3, of the slope factor
    double sigmaPower055 = 0, cExp = 0, c = 0;
    double sigmaPower054 = 0, b = 0;
    double eExp = 0, e = 0;
    double packingPowerMinusE = 0, packingPowerE = 0;
};

// Computes one surface fire on a prepared bed. `windSpeed` is at midflame
// (mi/h), `slope` in percent. Raises KavarinError (err::DivisionByZero,
// err::Overflow, or err::InvalidArgument for a power of a negative number)
// when the fuel complex leaves the arithmetic undefined (no depth, no surface
// area, no extinction moisture, live fuel without fine dead fuel, or a result
// beyond a double).
SurfaceSpreadResults ComputeSurfaceSpread(const PreparedFuelBed& bed, const MoistureValues& moisture,
                                          double windSpeed, double slope);

}  // namespace kv
