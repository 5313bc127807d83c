#pragma once
// The fire environment as numbers: what the environment page holds for the
// fire behaviour run, and the spotting and ignition inputs beside it.
#include <optional>

namespace kv {

// The frame "Fire Behavior Environment". Moistures in percent, winds in
// mi/h, the wind adjustment factor as a fraction, slope in percent,
// temperature in deg F.
struct FireEnvironment {
    double referenceOneHourMoisture = 0;  // only the moisture assistants start from it
    double oneHourMoisture = 0;
    double tenHourMoisture = 0;
    double hundredHourMoisture = 0;
    double herbMoisture = 0;
    double woodyMoisture = 0;
    double twentyFootWind = 0;
    double windAdjustment = 0;
    double midflameWind = 0;  // the product of the two, as the page shows it ("##0.00")
    double temperature = 0;
    double slope = 0;
    double foliarMoisture = 0;
    // The temperature box is empty: no temperature was entered (temperature
    // then reads 0), and the fire calculation command refuses the run.
    bool temperatureMissing = false;
};

// The midflame wind the environment page shows for a 20-ft wind and a wind
// adjustment factor: their product rounded to two decimals.
double MidflameWindOf(double twentyFootWind, double windAdjustment);

enum class CanopyDownwind { Open = 0, Closed = 1 };

// The frame "Spotting and Probability of Ignition Environment".
struct SpottingInputs {
    bool calculate = false;               // chkCalcSpot
    double referenceOneHourMoisture = 0;  // only the moisture assistants start from it
    double oneHourMoisture = 0;           // %
    double temperature = 0;               // deg F
    double shading = 0;                   // %
    double twentyFootWind = 0;            // mi/h
    double treeHeight = 0;                // ft, of the torching trees
    double coverHeight = 0;               // ft, mean cover height downwind
    // The chosen item; none when none is chosen (it counts as open).
    std::optional<CanopyDownwind> canopyDownwind = CanopyDownwind::Open;
    int speciesGroup = 0;  // position in the spot species list, -1 for none
    double dbh = 0;        // in
    double torchingTrees = 0;
    bool temperatureMissing = false;  // the temperature box is empty, as above
};

}  // namespace kv
