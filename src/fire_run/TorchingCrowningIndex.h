#pragma once
// Torching and crowning indices (Scott and Reinhardt 2001): the 20-ft winds
// at which the surface fire reaches the critical intensity for crown fire
// initiation, and at which an active crown fire is sustained in the canopy.
// Both invert the wind factor of Rothermel's spread equation.

namespace kv {

class FireSpread;

// Marks an index that could not be computed.
constexpr double IndexNotComputed = -99;

struct TorchingCrowningInputs {
    const FireSpread* surface = nullptr;  // run on the selected fuel model
    const FireSpread* crown = nullptr;    // run on the fuel model 10 complex
    double windAdjustment = 0;        // midflame over 20-ft wind, fraction
    double criticalIntensity = 0;     // Btu/ft/s, for crown fire initiation
    double canopyBulkDensity = 0;     // lb/ft3, the density used
};

struct TorchingCrowningIndex {
    double torching = IndexNotComputed;  // mi/h at 20 ft
    double crowning = IndexNotComputed;  // mi/h at 20 ft
};

// Either index stays IndexNotComputed where the inputs leave it undefined: a
// wind adjustment that rounds to 0 at one decimal (torching), no canopy bulk
// density or a fuel model 10 complex that does not burn (crowning).
TorchingCrowningIndex ComputeTorchingCrowningIndex(const TorchingCrowningInputs& in);

}  // namespace kv
