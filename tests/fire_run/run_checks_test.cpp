// The run's input checks, the values it cannot compute, and what it does
// beyond the figures.
#include <gtest/gtest.h>

#include "RunFixtures.h"
#include "ScriptedPrompts.h"
#include "fire_run/FireBehaviorRun.h"

namespace kv {
namespace {

using test::DryStandInput;
using test::FireOnlyInput;

FireRunResult RunInput(const FireRunRequest& in) {
    test::ScriptedPrompts prompts;
    return CalculateFireBehavior(in, prompts);
}

TEST(FireRunChecks, RefusedInputsStopWithTheirMessage) {
    struct Case {
        const char* what;
        FireRunRequest in;
        const char* message;  // "" for a stop without message
    };
    std::vector<Case> cases;
    {
        FireRunRequest in = FireOnlyInput();
        in.canopy.manualBaseHeight = 20;
        in.canopy.manualCeilingHeight = 20;
        cases.push_back({"manual heights equal", in,
                         "Canopy Ceiling Height must be greater than Canopy Base Height"});
    }
    {
        // The override is held against the ceiling, whatever the adjusted
        // height used shows.
        FireRunRequest in = DryStandInput();
        in.canopy.overrideBaseHeight = true;
        in.canopy.adjustedBaseHeight = false;
        in.canopy.manualBaseHeight = 40;
        in.canopy.baseHeightUsed = 4;
        in.canopy.ceilingHeight = 35;
        cases.push_back({"override above the ceiling", in,
                         "Canopy Ceiling Height must be greater than Canopy Base Height (35)"});
        in.canopy.manualBaseHeight = 35;
        cases.push_back({"override at the ceiling", in,
                         "Canopy Ceiling Height must be greater than Canopy Base Height (35)"});
        in.canopy.ceilingHeight = std::nullopt;
        cases.push_back({"override under no ceiling", in,
                         "Canopy Ceiling Height must be greater than Canopy Base Height (N/C)"});
        in.canopy.ceilingHeight = 0;
        cases.push_back({"override under no canopy", in,
                         "Canopy Ceiling Height must be greater than Canopy Base Height (N/A)"});
    }
    {
        // The adjusted height used: a canopy base height of 30 ft adjusted
        // by 3 lies above the 60-ft ceiling.
        FireRunRequest in = DryStandInput();
        in.canopy.canopyBaseHeight = 30;
        in.canopy.baseHeightUsed = 90;
        in.canopy.manualBaseHeight = 10;
        in.canopy.ceilingHeight = 60;
        cases.push_back({"adjusted height above the ceiling", in,
                         "Canopy Ceiling Height must be greater than Canopy Base Height (60)"});
        in.canopy.baseHeightUsed = 60;
        cases.push_back({"adjusted height at the ceiling", in,
                         "Canopy Ceiling Height must be greater than Canopy Base Height (60)"});
    }
    {
        FireRunRequest in = DryStandInput();
        in.canopy.bulkDensityUsed = 0.07;
        cases.push_back({"dense canopy", in, "Bulk Density must not be greater than 0.062 #/ft3"});
    }
    for (double factor : {0.0, -0.1}) {
        FireRunRequest in = DryStandInput();
        in.environment.windAdjustment = factor;
        cases.push_back({"wind factor", in, "Wind Reduction Factor must be greater than zero"});
    }
    {
        FireRunRequest in = DryStandInput();
        in.canopy.manualBaseHeight.reset();
        cases.push_back({"no manual heights", in, ""});
    }
    {
        FireRunRequest in = FireOnlyInput();
        in.canopy.manualCeilingHeight.reset();
        cases.push_back({"no manual ceilings", in, ""});
    }
    {
        FireRunRequest in = DryStandInput();
        in.fuelModelListHasModels = false;
        cases.push_back({"no fuel models", in, ""});
    }
    for (const Case& c : cases) {
        const FireRunResult out = RunInput(c.in);
        EXPECT_FALSE(out.completed) << c.what;
        EXPECT_FALSE(out.failure) << c.what;
        if (*c.message) {
            ASSERT_EQ(out.status.size(), 1u) << c.what;
            EXPECT_EQ(out.status[0].kind, 1) << c.what;
            EXPECT_EQ(out.status[0].text, c.message) << c.what;
        } else {
            EXPECT_TRUE(out.status.empty()) << c.what;
        }
    }
}

TEST(FireRunChecks, AcceptedEdges) {
    // An override below the ceiling runs while the adjusted height lies above it.
    FireRunRequest below = DryStandInput();
    below.canopy.overrideBaseHeight = true;
    below.canopy.adjustedBaseHeight = false;
    below.canopy.manualBaseHeight = 10;
    below.canopy.baseHeightUsed = 90;
    // Heights not computed leave the crown fire steps without a canopy
    // layer: nothing to hold against the ceiling.
    FireRunRequest notComputed = DryStandInput();
    notComputed.canopy.baseHeightUsed = std::nullopt;
    notComputed.canopy.ceilingHeight = std::nullopt;
    FireRunRequest noCanopy = DryStandInput();
    noCanopy.canopy.baseHeightUsed = 0;
    noCanopy.canopy.ceilingHeight = 0;
    FireRunRequest limit = DryStandInput();
    limit.canopy.bulkDensityUsed = 0.062;
    FireRunRequest superUser = DryStandInput();
    superUser.canopy.bulkDensityUsed = 0.07;
    superUser.superUserMode = true;
    const std::pair<const char*, FireRunRequest> cases[] = {
        {"override below", below}, {"not computed", notComputed}, {"no canopy", noCanopy},
        {"density at the limit", limit}, {"super user", superUser}};
    for (const auto& [what, in] : cases) EXPECT_TRUE(RunInput(in).completed) << what;
}

TEST(FireRunChecks, NoAppliedFuelModelStopsTheRun) {
    FireRunRequest noSelection = DryStandInput();
    noSelection.fuelModel.reset();
    const FireRunResult out = RunInput(noSelection);
    EXPECT_EQ(out.failure, "Please Select Fuel Model");
    EXPECT_FALSE(out.completed);
    // The surface calculator was replaced before the failure.
    EXPECT_TRUE(out.surfaceFireSpread.has_value());
}

TEST(FireRun, NegativeCanopyIntensityIsReported) {
    // Ceiling not computed (0) under a base of 4 ft in an active crown fire:
    // (0.03 x 1 x -4 x 7744.8 + 521.107) x 32.0 x 1.1 / 60 = -239.52 Btu/ft/s.
    FireRunRequest in = DryStandInput();
    in.canopy.bulkDensityUsed = in.canopy.areaBulkDensity = 0.03;
    in.canopy.ceilingHeight = std::nullopt;
    const FireRunResult out = RunInput(in);
    ASSERT_EQ(out.notices.size(), 1u);
    EXPECT_EQ(out.notices[0].rfind("Canopy FLI is computed as -239.5", 0), 0u) << out.notices[0];
    EXPECT_NE(out.notices[0].find(" unable to compute Canopy Fire Flame Lenght"), std::string::npos);
    EXPECT_EQ(out.crown.canopyIntensity, 0);
    EXPECT_EQ(out.crown.canopyFlameLength, std::nullopt);
    EXPECT_EQ(out.crown.firePower, 0);
    EXPECT_EQ(out.scorchHeight, 0);
}

// In fire-only mode the ceiling is the one chosen by hand and the manual
// base height is in force: the canopy intensity of a crown fire is
// (CBD x CFB x (CCH - CBH) x 7744.8 + H) x R x 1.1 / 60 over that layer.
TEST(FireRun, FireOnlyCanopyIntensityTakesTheManualHeights) {
    FireRunRequest in = FireOnlyInput();
    in.canopy.bulkDensityUsed = 0.02;
    in.canopy.manualBaseHeight = 3;
    in.canopy.manualCeilingHeight = in.canopy.ceilingHeight = 70;
    const FireRunResult out = RunInput(in);
    ASSERT_TRUE(out.completed);
    EXPECT_TRUE(out.notices.empty());
    ASSERT_TRUE(IsActiveCrownFire(out.crown.fireType)) << FireTypeText(out.crown.fireType);
    const double expected = (0.02 * out.lastCrownFractionBurned * (70 - 3) * 7744.8 +
                             out.surface.heatPerUnitArea) *
                            out.crown.fireRateOfSpread * 1.1 / 60;
    EXPECT_NEAR(out.crown.canopyIntensity, expected, expected * 1e-9);
}

TEST(FireRun, FireOnlyModeSelectsTheMaximumDensityMethod) {
    FireRunRequest in = FireOnlyInput();
    in.canopy.bulkDensityUsed = 0.02;
    in.canopy.maxDensityMethod = false;
    in.canopy.areaBulkDensity = 0.0125;  // selecting the method sets 0.8 x 0.0125 as the density used
    const FireRunResult out = RunInput(in);
    ASSERT_TRUE(out.fireOnlyCanopy);
    EXPECT_EQ(out.fireOnlyCanopy->bulkDensityUsed, 0.01);
    EXPECT_EQ(out.fireOnlyCanopy->baseHeightUsed, 0);
    // The density put in use is the one the crown fire steps take.
    EXPECT_EQ(out.crown.rateOfActiveCrowning, 55.9);  // 0.55861 / 0.01
    // An area without density gives none.
    in.canopy.areaBulkDensity = 0;
    const FireRunResult none = RunInput(in);
    EXPECT_EQ(none.fireOnlyCanopy->bulkDensityUsed, 0);
    EXPECT_EQ(none.crown.rateOfActiveCrowning, std::nullopt);
}

TEST(FireRun, SuperUserSeesTheDiagnosticBoxes) {
    FireRunRequest in = DryStandInput();
    in.superUserMode = true;
    EXPECT_TRUE(RunInput(in).showDiagnostics);
    EXPECT_FALSE(RunInput(DryStandInput()).showDiagnostics);
}

TEST(FireRun, ClosedCanopyDownwindUsesTheFullCoverHeight) {
    // Albini (1979) by the script: 0.46 mi over half of 60 ft, 0.37 over 60 ft.
    FireRunRequest in = DryStandInput();
    in.spotting.canopyDownwind = CanopyDownwind::Closed;
    const FireRunResult out = RunInput(in);
    EXPECT_EQ(out.spotting->torchingTreesDistance, 0.37);
    EXPECT_EQ(out.spotting->surfaceFireDistance, 0.18);
}

// The probability is a whole percent: none at all for fuel that does not
// ignite (Qig 428.9 cal/g at 40 %, 0 deg F, full shade), at most 100.
TEST(FireRun, IgnitionIsWholePercentUpToCertainty) {
    struct Case {
        double moisture, temperature, shading, percent;
    } const cases[] = {{40, 0, 100, 0}, {1, 120, 0, 100}, {6, 80, 50, 56}};
    for (const Case& c : cases) {
        FireRunRequest in = DryStandInput();
        in.spotting.oneHourMoisture = c.moisture;
        in.spotting.temperature = c.temperature;
        in.spotting.shading = c.shading;
        const FireRunResult out = RunInput(in);
        ASSERT_TRUE(out.spotting) << c.moisture;
        EXPECT_EQ(out.spotting->ignitionProbability, c.percent) << c.moisture;
    }
}

TEST(FireRun, CrownRunTakesFourTenthsOfTheTwentyFootWind) {
    FireRunRequest in = DryStandInput();
    in.environment.twentyFootWind = 20;
    in.environment.windAdjustment = 0.3;
    EXPECT_EQ(RunInput(in).crownFireSpread.WindSpeed, 8);
}

TEST(FireRun, NoCriticalFlameLengthLeavesTheMarksBlank) {
    // A canopy base at the ground: critical intensity 0, flame length 0.
    FireRunRequest in = DryStandInput();
    in.canopy.baseHeightUsed = 0;
    const FireRunResult out = RunInput(in);
    EXPECT_EQ(out.crown.criticalIntensity, 0);
    EXPECT_EQ(out.crown.criticalFlameLength, 0);
    EXPECT_EQ(out.crown.flameLengthMark, CompareMark::NoCritical);
    EXPECT_EQ(out.crown.intensityMark, CompareMark::NoCritical);
    EXPECT_EQ(out.crown.transitionRatio, 0);
}

// The fuel model runs with the precision the fuel model list shows: loads
// and depth to two decimals.
TEST(FireRun, FuelModelRunsAsListed) {
    FireRunRequest listed = DryStandInput();
    FireRunRequest finer = DryStandInput();
    finer.fuelModel->Loading1Hour = 2.004;
    finer.fuelModel->BulkDensityDepth = 0.9951;
    EXPECT_EQ(RunInput(finer).surfaceFireSpread->RateOfSpread,
              RunInput(listed).surfaceFireSpread->RateOfSpread);
}

}  // namespace
}  // namespace kv
