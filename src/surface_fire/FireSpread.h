#pragma once
// The surface fire spread calculator: a caller sets the inputs, calls Compute
// and reads the outputs. Every member is a plain value that stores what it is
// given; Compute overwrites all outputs, or none when it fails.
#include <optional>
#include <string>

#include "surface_fire/SurfaceSpread.h"

namespace kv {

class FireSpread {
public:
    // Spare values: set by no caller, read by no one.
    double TransitionRatio = 0;
    double ActiveRatio = 0;

    // Outputs of the last Compute, with the model's intermediate quantities.
    double rhob = 0;             // lb/ft3, oven-dry bulk density of the fuel bed
    double sum3 = 0;             // Btu/lb, heat sink per unit bulk density
    double HeatPerUnitArea = 0;  // Btu/ft2
    double xi = 0;               // propagating flux ratio
    double xir = 0;              // reaction intensity, Btu/ft2/min
    double phis = 0;             // slope factor
    double c = 0;                // wind factor coefficient C
    double beta = 0;             // packing ratio
    double betaop = 0;           // optimum packing ratio
    double d = 0;                // wind factor exponent E
    double b = 0;                // wind factor exponent B
    double DoubleEllipseArea = 0;  // always 0 after Compute
    double SingleEllipseArea = 0;  // always 0 after Compute

    double FireHours = 0;  // h; kept for the callers, not used by Compute
    double HerbType = 0;   // 1 static, 2 dynamic fuel model; 0 counts as 1
    double WindSpeedNA = 0;      // spare
    double WindSpeedAdjust = 0;  // spare
    double Temp = 0;             // deg F; kept for the callers
    bool MaxWindSpeedMet = false;  // effective wind was capped by the wind limit

    // Inputs: loads t/ac, SA/V 1/ft, heat contents Btu/lb, moistures and the
    // dead moisture of extinction as fractions, depth ft.
    double LoadingLiveHerb = 0;
    double FuelMoistureWoody = 0;
    double FuelMoistureHerb = 0;
    double FuelMoisture100Hour = 0;
    double FuelMoisture10Hour = 0;
    double FuelMoisture1Hour = 0;
    double MoistureOfExtinction = 0;
    double BulkDensityDepth = 0;
    double SurfToVol = 0;  // always 0 after Compute
    double PackRatio = 0;  // always 0 after Compute
    double HeatContentLiveWoody = 0;
    double HeatContentLiveHerb = 0;
    double HeatContentDead = 0;
    double SurfaceToVolumeLiveWoody = 0;
    double SurfaceToVolumeLiveHerb = 0;
    double SurfaceToVolume1Hour = 0;
    double LoadingLiveWoody = 0;
    double Loading1000Hour = 0;  // not read by Compute: there is no 1000-h class
    double Loading100Hour = 0;
    double Loading10Hour = 0;
    double Loading1Hour = 0;

    double WindSpeed = 0;  // mi/h at midflame height
    double EWind = 0;      // output: effective wind speed, mi/h
    double RateOfSpread = 0;       // output: ch/h
    double FireLineIntensity = 0;  // output: Btu/ft/s
    double FlameLength = 0;        // output: ft
    double Slope = 0;      // percent (rise over run times 100)

    // Runs the model on the current inputs; always returns 0. Computing the
    // same fuel again under other moistures, winds or slopes reuses the terms
    // of the fuel bed (see PreparedFuelBed). Raises
    // KavarinError when the fuel complex leaves the arithmetic undefined, and
    // then leaves every member as it was.
    double Compute();

    // Kept for callers of the older interface; does nothing.
    void SetModel(const std::string& modelId);

private:
    // The fuel bed of the last Compute, kept while the fuel stays the same.
    std::optional<PreparedFuelBed> bed_;
};

}  // namespace kv
