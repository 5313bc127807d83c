// Probability of ignition, Schroeder (1969) as tabled by Rothermel (1983),
// worked by an independent script from the published equations.
#include <gtest/gtest.h>

#include "fire_run/IgnitionProbability.h"

namespace kv {
namespace {

TEST(IgnitionProbability, AgreesWithWorkedValues) {
    struct Case {
        double M, T, S, expected;
    } const cases[] = {
        {6, 80, 50, 0.557207},   // Qig 181.02 cal/g, +19 deg F for 50 % shade
        {6, 80, 10, 0.568564},   // +24 deg F
        {6, 80, 11, 0.557207},   // +19 deg F from 11 %
        {6, 80, 51, 0.541761},   // +12 deg F from 51 %
        {10, 70, 100, 0.276937}, // +5 deg F under full shade
        {4, 90, 30, 0.763674},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(ComputeIgnitionProbability(c.M, c.T, c.S), c.expected, 0.000005)
            << c.M << " % " << c.T << " F " << c.S << " %";
    }
}

TEST(IgnitionProbability, WetOrColdFuelDoesNotIgnite) {
    // Qig 428.9 cal/g, above 400.
    EXPECT_EQ(ComputeIgnitionProbability(40, 0, 100), 0.0);
}

// Mended: hot, dry fuel carried the curve past certainty (2 % at 90 deg F
// gives 1.0208, 1 % at 120 deg F 1.2842 by the script); it stops at 1.
TEST(IgnitionProbability, NeverExceedsCertainty) {
    EXPECT_EQ(ComputeIgnitionProbability(2, 90, 0), 1.0);
    EXPECT_EQ(ComputeIgnitionProbability(1, 120, 0), 1.0);
}

}  // namespace
}  // namespace kv
