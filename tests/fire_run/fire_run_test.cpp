// The fire behaviour run. The expected figures were worked by an independent
// script: the run's steps emulated in Python on the figures as their boxes
// show them, with its own Rothermel model, format patterns, and the indices
// found by bisection on the forward model.
#include <gtest/gtest.h>

#include "RunFixtures.h"
#include "ScriptedPrompts.h"
#include "common/Numbers.h"
#include "fire_run/FireBehaviorRun.h"

namespace kv {
namespace {

using test::DryStandInput;
using test::ScriptedPrompts;

// Figures of 15 significant digits in the script compare within a relative
// tolerance: 1e-9 where the script and the program do the same arithmetic,
// 1e-5 for values that follow from the crowning index, which the script
// finds by bisection on the fuel model 10 complex while the index uses the
// rounded published constants of that complex (both differ by about 5e-6).
void ExpectNear(double actual, double expected, double tolerance, const char* what) {
    EXPECT_NEAR(actual, expected, tolerance * expected) << what;
}

// A passive crown fire under the linear crown fraction burned (RMRS RP-29)
// in a three-tree stand.
TEST(FireBehaviorRun, ThreeTreeStandGivesEveryResult) {
    FireRunRequest in = DryStandInput();
    in.trees = {
        {"1", "1", "PSME", 24, 130, 0.54, 20, 0, "D", 130 - 130 * 0.54},
        {"1", "2", "PIPO", 14.5, 90, 0.4, 45.5, 0.5, "CD", 54},
        {"2", "3", "ABGR", 6, 40, 0.3, 150, 0, "S", 28},
    };
    ScriptedPrompts prompts;
    const FireRunResult r = CalculateFireBehavior(in, prompts);
    ASSERT_FALSE(r.failure) << *r.failure;
    ASSERT_TRUE(r.completed);

    ExpectNear(r.surface.heatPerUnitArea, 521.107247960911, 1e-9, "heat per unit area");
    EXPECT_EQ(r.surface.rateOfSpread, 26.5);
    EXPECT_EQ(r.surface.firelineIntensity, 253.5);
    EXPECT_EQ(r.surface.flameLength, 5.7);
    EXPECT_FALSE(r.surface.windLimitMet);

    const CrownFireFigures& c = r.crown;
    EXPECT_EQ(c.maxRateOfSpread, 32.0);
    EXPECT_EQ(c.criticalIntensity, 65.8);
    EXPECT_EQ(c.criticalFlameLength, 3.1);
    EXPECT_EQ(c.rateOfActiveCrowning, 44.7);
    EXPECT_EQ(c.torchingIndex, 4.5);
    EXPECT_EQ(c.crowningIndex, 18.3);
    EXPECT_EQ(c.crownFractionBurned, 0.42);
    ASSERT_TRUE(c.computedCrownFraction);
    ExpectNear(*c.computedCrownFraction, 0.418333185471488, 1e-5, "crown fraction");
    ExpectNear(r.lastCrownFractionBurned, 0.418333185471488, 1e-5, "last crown fraction");
    ASSERT_TRUE(c.diagnostics);
    ExpectNear(c.diagnostics->initiationRate, 6.88743233400609, 1e-9, "initiation rate");
    ExpectNear(c.diagnostics->crowningWindRate.value_or(0), 53.8552246881406, 1e-5, "crowning-wind rate");
    EXPECT_EQ(c.crownRateOfSpread, 28.8);
    EXPECT_EQ(c.transitionRatio, 3.85);
    EXPECT_EQ(c.activeRatio, 0.64);
    EXPECT_EQ(c.fireType, FireType::Passive);
    EXPECT_EQ(c.fireRateOfSpread, 28.8);
    EXPECT_EQ(c.fireRateSource, FireRateSource::Crown);
    EXPECT_EQ(c.flameLengthMark, CompareMark::Exceeded);
    EXPECT_EQ(c.intensityMark, CompareMark::Exceeded);
    EXPECT_EQ(c.spreadRateMark, CompareMark::NotExceeded);
    ExpectNear(c.canopyIntensity, 1233.12028576233, 1e-5, "canopy intensity");
    EXPECT_EQ(c.canopyFlameLength, 23.0);
    EXPECT_EQ(c.firePower, 9.56);
    EXPECT_EQ(c.windPower, 5.31);
    EXPECT_EQ(c.thresholdBulkDensity, 0.0175);
    EXPECT_EQ(c.thresholdBulkDensityMetric, 0.2796);
    EXPECT_EQ(c.thresholdBaseHeight, 9.8);

    EXPECT_EQ(r.growth.hours, 2);
    EXPECT_FALSE(r.growth.hoursRaised);
    EXPECT_EQ(r.growth.acres, 160.24);
    ASSERT_TRUE(r.spotting);
    EXPECT_EQ(r.spotting->ignitionProbability, 74);
    EXPECT_EQ(r.spotting->torchingTreesDistance, 0.46);
    EXPECT_EQ(r.spotting->surfaceFireDistance, 0.18);
    EXPECT_EQ(r.scorchHeight, 118.5);
    EXPECT_FALSE(r.fireOnlyCanopy);
    EXPECT_FALSE(r.showDiagnostics);
    EXPECT_TRUE(r.status.empty());
    EXPECT_TRUE(r.notices.empty());

    // Scorch 118.52 ft: the tall Douglas-fir loses 97 % of its crown volume,
    // the others all of it (Ryan and Reinhardt 1988).
    ASSERT_TRUE(r.treeEffects);
    ASSERT_EQ(r.treeEffects->size(), 3u);
    const struct {
        const char* species;
        double remaining, mortality, volume;
    } expected[] = {{"Douglas-fir", 20, 89, 97}, {"ponderosa pine", 22.75, 97, 100}, {"grand fir", 150, 100, 100}};
    for (size_t i = 0; i < 3; ++i) {
        const TreeEffect& t = (*r.treeEffects)[i];
        EXPECT_EQ(t.speciesName, expected[i].species) << i;
        EXPECT_DOUBLE_EQ(t.treesRemaining, expected[i].remaining) << i;
        EXPECT_EQ(RoundHalfAway(t.probabilityOfMortality.value_or(-1), 0), expected[i].mortality) << i;
        EXPECT_EQ(RoundHalfAway(t.crownVolumeScorched.value_or(-1), 0), expected[i].volume) << i;
    }
}

// Fire-only mode with the exponential crown fraction burned (RMRS RP-4): an
// active crown fire, hours raised to 1, no tree effects.
TEST(FireBehaviorRun, FireOnlyModeGivesEveryResult) {
    FireRunRequest in = test::FireOnlyInput();
    in.canopy.bulkDensityUsed = 0.02;
    in.crownFractionMethod = CrownFractionMethod::Exponential;
    in.spotting.calculate = false;
    in.hours = 0.5;
    ScriptedPrompts prompts;
    const FireRunResult r = CalculateFireBehavior(in, prompts);
    ASSERT_FALSE(r.failure) << *r.failure;
    ASSERT_TRUE(r.completed);

    ExpectNear(r.surface.heatPerUnitArea, 521.107247960911, 1e-9, "heat per unit area");
    EXPECT_EQ(r.surface.rateOfSpread, 26.5);
    EXPECT_EQ(r.surface.firelineIntensity, 253.5);
    EXPECT_EQ(r.surface.flameLength, 5.7);
    const CrownFireFigures& c = r.crown;
    EXPECT_EQ(c.maxRateOfSpread, 32.0);
    EXPECT_EQ(c.criticalIntensity, 65.8);
    EXPECT_EQ(c.criticalFlameLength, 3.1);
    EXPECT_EQ(c.rateOfActiveCrowning, 27.9);
    EXPECT_EQ(c.torchingIndex, 4.5);
    EXPECT_EQ(c.crowningIndex, std::nullopt);
    EXPECT_EQ(c.crownFractionBurned, 0.91);
    EXPECT_NEAR(c.computedCrownFraction.value_or(0), 0.9081905981199224, 1e-9);
    EXPECT_NEAR(r.lastCrownFractionBurned, 0.9081905981199224, 1e-9);
    ASSERT_TRUE(c.diagnostics);
    EXPECT_EQ(c.diagnostics->method, CrownFractionMethod::Exponential);
    ExpectNear(c.diagnostics->initiationRate, 6.87850098619329, 1e-9, "initiation rate");
    EXPECT_EQ(c.crownRateOfSpread, 31.5);
    EXPECT_EQ(c.transitionRatio, 3.85);
    EXPECT_EQ(c.activeRatio, 1.13);
    EXPECT_EQ(c.fireType, FireType::ActivePlumeDominated);
    EXPECT_EQ(c.fireRateOfSpread, 31.5);
    EXPECT_EQ(c.flameLengthMark, CompareMark::Exceeded);
    EXPECT_EQ(c.intensityMark, CompareMark::Exceeded);
    EXPECT_EQ(c.spreadRateMark, CompareMark::Exceeded);
    ExpectNear(c.canopyIntensity, 4037.9732250942, 1e-9, "canopy intensity");
    EXPECT_EQ(c.canopyFlameLength, 50.7);
    EXPECT_EQ(c.firePower, 31.30);
    EXPECT_EQ(c.windPower, 5.31);
    EXPECT_EQ(c.thresholdBulkDensity, std::nullopt);
    EXPECT_EQ(c.thresholdBulkDensityMetric, 0);
    EXPECT_EQ(c.thresholdBaseHeight, 9.8);

    EXPECT_EQ(r.growth.hours, 1);
    EXPECT_TRUE(r.growth.hoursRaised);
    EXPECT_EQ(r.growth.acres, 39.64);
    EXPECT_EQ(r.scorchHeight, 264.7);
    EXPECT_FALSE(r.spotting);
    EXPECT_FALSE(r.treeEffects);
    ASSERT_TRUE(r.fireOnlyCanopy);  // the maximum density method was in use already
    EXPECT_FALSE(r.fireOnlyCanopy->bulkDensityUsed);
    EXPECT_TRUE(r.notices.empty());
}

}  // namespace
}  // namespace kv
