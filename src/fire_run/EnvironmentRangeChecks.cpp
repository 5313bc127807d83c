/*
 * Builds one list of range checks for the environment boxes and, when spotting is calculated, a
 * second list for the spotting boxes, then turns every failing check into its message in list
 * order.
 */
#include "fire_run/EnvironmentRangeChecks.h"

#include <vector>

namespace kv {

namespace {

struct RangeCheck {
    double value;
    double low;
    double high;
    const char* message;
    // A box left empty reads 0. Where 0 lies in the range, the box is
    // refused all the same, with this message in the place of the other.
    bool empty = false;
    // A check marked empty must carry this text, since it is copied into a std::string.
    const char* emptyMessage = nullptr;
};

void AppendFailures(const std::vector<RangeCheck>& checks, std::string& errors) {
    for (const RangeCheck& check : checks) {
        // The empty test comes first, so a missing temperature gives only its emptyMessage. The
        // range test is negated so that a NaN fails too; the bounds are inclusive, with 60 passing
        // and 60.5 failing for a 1-60 range.
        if (check.empty) errors += std::string(check.emptyMessage) + '\r';
        else if (!(check.value >= check.low && check.value <= check.high)) errors += std::string(check.message) + '\r';
    }
}

}  // namespace

std::string EnvironmentRangeErrors(const FireEnvironment& e, const SpottingInputs& s) {
    std::string errors;
    // Entries that give only four values take the defaults, so only the two temperature checks can
    // report an empty box.
    AppendFailures(
        {
            {e.referenceOneHourMoisture, 1, 60, "1 Hour Reference Fuel Moisture must be in range of 1-60% "},
            {e.oneHourMoisture, 1, 60, "1 Hour Fuel Moisture must be in range of 1-60% "},
            {e.tenHourMoisture, 1, 60, "10 Hour Fuel Moisture must be in range of 1-60% "},
            {e.hundredHourMoisture, 1, 60, "100 Hour Fuel Moisture must be in range of 1-60% "},
            {e.herbMoisture, 30, 300, "Herb Fuel Moisture must be in range of 30-300% "},
            {e.woodyMoisture, 30, 300, "Shrub Fuel Moisture must be in range of 30-300% "},
            {e.midflameWind, 0, 60, "Midflame Wind must be in range of 0-60 MPH "},
            {e.temperature, -40, 120, "Temperature must be in range of -40 to 120 f ", e.temperatureMissing,
             "Temperature must be entered, in range of -40 to 120 f "},
            {e.slope, 0, 604, "Slope must be in the range 0 to 604% "},
        },
        errors);
    // Spotting messages follow all the environment messages.
    if (s.calculate) {
        AppendFailures(
            {
                {s.temperature, -40, 120, "Spot Temperature must be in range of -40 to 120 f ", s.temperatureMissing,
                 "Spot Temperature must be entered, in range of -40 to 120 f "},
                {s.referenceOneHourMoisture, 1, 60,
                 "Spot Reference 1 Hour Fuel Moisture must be in range of 1 - 60% "},
                {s.oneHourMoisture, 1, 60, "Spot 1 Hour Fuel Moisture must be in range of 1 - 60% "},
                {s.twentyFootWind, 0, 80, "Spot Wind must be in range of 0 - 80 MPH "},
                {s.treeHeight, 0, 300, "Spot Tree Height must be in range of 0 - 300 feet "},
                {s.coverHeight, 0, 300, "Spot Mean Cover Height must be in range of 0 - 300 feet "},
                {s.dbh, 2, 40, "Spot DBH must be in range of 2 - 40 inches "},
                {s.torchingTrees, 1, 30, "Spot Torching Trees must be in range of 1 - 30 trees "},
            },
            errors);
    }
    // Callers get a single string; splitting it on '\r' recovers the separate messages.
    return errors;
}

}  // namespace kv
