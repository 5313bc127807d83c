// The run's input checks, the values it cannot compute, and what it shows
// beyond the results.
#include <gtest/gtest.h>

#include "RunFixtures.h"
#include "ScriptedPrompts.h"
#include "fire_run/FireBehaviorRun.h"

namespace kv {
namespace {

using test::DryStandInput;

FireRunOutput RunInput(const FireRunInput& in) {
    test::ScriptedPrompts prompts;
    return CalculateFireBehavior(in, prompts);
}

FireRunInput FireOnlyInput() {
    FireRunInput in = DryStandInput();
    in.fireOnlyMode = true;
    in.optCalcCBH = false;
    in.optOverRideCBH = true;
    in.cboCCHPlayHasItems = true;
    in.cboCCHPlay = "50";
    in.txtCanopyHeight_0 = "N/C";
    in.txtCanopyHeight_1 = "50";  // the window shows the manual ceiling here
    in.txtAvgCBD = "";
    return in;
}

TEST(FireRunChecks, RefusedInputsStopWithTheirMessage) {
    struct Case {
        const char* what;
        FireRunInput in;
        const char* message;  // "" for a stop without message
    };
    std::vector<Case> cases;
    {
        FireRunInput in = FireOnlyInput();
        in.cboCBHPlay = "20";
        in.cboCCHPlay = "20";
        cases.push_back({"manual heights equal", in,
                         "Canopy Ceiling Height must be greater than Canopy Base Height"});
    }
    {
        FireRunInput in = DryStandInput();
        in.optOverRideCBH = true;
        in.optCalcCBH = false;
        in.txtCBHUsed = "40";
        in.txtCanopyHeight_1 = "35";
        cases.push_back({"override above the ceiling", in,
                         "Canopy Ceiling Height must be greater than Canopy Base Height (35)"});
    }
    {
        FireRunInput in = DryStandInput();
        in.txtCBDUsed = "0.07";
        cases.push_back({"dense canopy", in, "Bulk Density must not be greater than 0.062 #/ft3"});
    }
    for (const char* factor : {"0", "0.0", ""}) {
        FireRunInput in = DryStandInput();
        in.cboWindReduce = factor;
        cases.push_back({"wind factor", in, "Wind Reduction Factor must be greater than zero"});
    }
    {
        FireRunInput in = DryStandInput();
        in.cboCBHPlayHasItems = false;
        cases.push_back({"no manual heights", in, ""});
    }
    {
        FireRunInput in = FireOnlyInput();
        in.cboCCHPlayHasItems = false;
        cases.push_back({"no manual ceilings", in, ""});
    }
    {
        FireRunInput in = DryStandInput();
        in.environment.fuelModelListHasModels = false;
        cases.push_back({"no fuel models", in, ""});
    }
    for (const Case& c : cases) {
        const FireRunOutput out = RunInput(c.in);
        EXPECT_FALSE(out.completed) << c.what;
        EXPECT_TRUE(out.controls.empty()) << c.what;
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
    FireRunInput calc = DryStandInput();
    calc.txtCBHUsed = "40";
    calc.txtCanopyHeight_1 = "35";  // only the override is checked against the ceiling
    FireRunInput limit = DryStandInput();
    limit.txtCBDUsed = "0.062";
    FireRunInput superUser = DryStandInput();
    superUser.txtCBDUsed = "0.07";
    superUser.superUserMode = true;
    for (const FireRunInput& in : {calc, limit, superUser}) EXPECT_TRUE(RunInput(in).completed);
}

TEST(FireRunChecks, FailuresStopTheRunWithTheirReason) {
    FireRunInput noSelection = DryStandInput();
    noSelection.environment.selectedFuelModel.reset();
    EXPECT_EQ(RunInput(noSelection).failure, "Please Select Fuel Model");
    FireRunInput badWind = DryStandInput();
    badWind.txtWS = "fast";
    const FireRunOutput out = RunInput(badWind);
    EXPECT_EQ(out.failure, "Type mismatch");
    EXPECT_FALSE(out.completed);
    // The surface calculator was replaced before the failure.
    EXPECT_TRUE(out.surfaceFireSpread.has_value());
}

TEST(FireRun, NegativeCanopyIntensityIsReported) {
    // Ceiling not computed (0) under a base of 4 ft in an active crown fire:
    // (0.03 x 1 x -4 x 7744.8 + 521.107) x 32.0 x 1.1 / 60 = -239.52 Btu/ft/s.
    FireRunInput in = DryStandInput();
    in.txtCBDUsed = in.txtAvgCBD = "0.03";
    in.txtCanopyHeight_1 = "N/C";
    const FireRunOutput out = RunInput(in);
    ASSERT_EQ(out.messages.size(), 1u);
    EXPECT_EQ(out.messages[0].rfind("Canopy FLI is computed as -239.5", 0), 0u) << out.messages[0];
    EXPECT_NE(out.messages[0].find(" unable to compute Canopy Fire Flame Lenght"), std::string::npos);
    EXPECT_EQ(out.Text("txtCanopyFLI"), "0");
    EXPECT_EQ(out.Text("txtCanopyFireFlameLen"), "N/C");
    EXPECT_EQ(out.Text("txtFirePower"), "0.00");
    EXPECT_EQ(out.Text("txtScorchHeight"), "0.0");
}

// In fire-only mode the ceiling box shows the ceiling chosen by hand and the
// manual base height is in force: the canopy intensity of a crown fire is
// (CBD x CFB x (CCH - CBH) x 7744.8 + H) x R x 1.1 / 60 over that layer.
TEST(FireRun, FireOnlyCanopyIntensityTakesTheManualHeights) {
    FireRunInput in = FireOnlyInput();
    in.txtCBDUsed = "0.02";
    in.cboCBHPlay = "3";
    in.cboCCHPlay = in.txtCanopyHeight_1 = "70";
    const FireRunOutput out = RunInput(in);
    ASSERT_TRUE(out.completed);
    EXPECT_TRUE(out.messages.empty());
    ASSERT_EQ(out.Text("txtFireType").rfind("Active Crown Fire", 0), 0u) << out.Text("txtFireType");
    const double expected = (0.02 * out.lastCrownFractionBurned * (70 - 3) * 7744.8 +
                             std::stod(out.Text("txtHPUA"))) *
                            std::stod(out.Text("txtFireROS")) * 1.1 / 60;
    EXPECT_NEAR(std::stod(out.Text("txtCanopyFLI")), expected, expected * 1e-9);
}

TEST(FireRun, FireOnlyModeSelectsTheMaximumDensityMethod) {
    FireRunInput in = FireOnlyInput();
    in.txtCBDUsed = "0.02";
    in.optCBDMethod_0 = false;
    in.txtAvgCBD = "0.0125";  // its handler sets 0.8 x 0.0125 as the density used
    const FireRunOutput out = RunInput(in);
    EXPECT_EQ(out.controls.at("optCBDMethod_0").selected, true);
    EXPECT_EQ(out.controls.at("cboCanopyBaseHeightPlay").enabled, false);
    EXPECT_EQ(out.Text("txtCBDUsed"), "0.01");
    EXPECT_EQ(out.Text("txtCBHUsed"), "0");
    // 0.01 x 16.01848281 = 0.160185 kg/m3; the manual heights stay usable.
    EXPECT_EQ(out.Text("lblCBDkgFB"), "0.1602 (kg/m3)");
    EXPECT_EQ(out.controls.at("cboCBHPlay").enabled, true);
    EXPECT_EQ(out.controls.at("cboCCHPlay").enabled, true);
    // An area without density gives none: the manual heights are disabled.
    in.txtAvgCBD = "";
    const FireRunOutput none = RunInput(in);
    EXPECT_EQ(none.Text("txtCBDUsed"), "0");
    EXPECT_EQ(none.Text("lblCBDkgFB"), "0.0 (kg/m3)");
    EXPECT_EQ(none.controls.at("cboCBHPlay").enabled, false);
    EXPECT_EQ(none.controls.at("cboCCHPlay").enabled, false);
}

TEST(FireRun, SuperUserSeesTheDiagnosticBoxes) {
    FireRunInput in = DryStandInput();
    in.superUserMode = true;
    const FireRunOutput out = RunInput(in);
    for (const char* name : {"txtCanopyFLI", "txtHPUA", "txtROSSA", "txtROSInit"}) {
        EXPECT_EQ(out.controls.at(name).visible, true) << name;
    }
    EXPECT_FALSE(RunInput(DryStandInput()).controls.at("txtHPUA").visible);
}

TEST(FireRun, ClosedCanopyDownwindUsesTheFullCoverHeight) {
    // Albini (1979) by the script: 0.46 mi over half of 60 ft, 0.37 over 60 ft.
    FireRunInput in = DryStandInput();
    in.cboCanopyDownWindIndex = 1;
    EXPECT_EQ(RunInput(in).Text("txtSpotDistTrees"), "0.37");
    EXPECT_EQ(RunInput(in).Text("txtSpotDistSurf"), "0.18");
}

// The probability shows as whole percent: none at all for fuel that does not
// ignite (Qig 428.9 cal/g at 40 %, 0 deg F, full shade), at most 100.
TEST(FireRun, IgnitionShowsWholePercentUpToCertainty) {
    struct Case {
        const char *moisture, *temperature, *shading, *shown;
    } const cases[] = {{"40", "0", "100", ""}, {"1", "120", "0", "100"}, {"6", "80", "50", "56"}};
    for (const Case& c : cases) {
        FireRunInput in = DryStandInput();
        in.txt1HrFMSpotIgnite = c.moisture;
        in.txtTempSpotIgnite = c.temperature;
        in.cboShading = c.shading;
        const FireRunOutput out = RunInput(in);
        ASSERT_TRUE(out.controls.count("txtProbIgnite")) << c.moisture;
        EXPECT_EQ(out.Text("txtProbIgnite"), c.shown) << c.moisture;
    }
}

TEST(FireRun, CrownRunTakesFourTenthsOfTheTwentyFootWind) {
    FireRunInput in = DryStandInput();
    in.txtWS = "20";
    in.cboWindReduce = "0.3";
    EXPECT_EQ(RunInput(in).crownFireSpread.WindSpeed, 8);
}

TEST(FireRun, NoCriticalFlameLengthLeavesTheMarksBlank) {
    // A canopy base at the ground: critical intensity ".0", flame length "0.0".
    FireRunInput in = DryStandInput();
    in.txtCBHUsed = "0";
    const FireRunOutput out = RunInput(in);
    EXPECT_EQ(out.Text("txtCriticalFLI"), ".0");
    EXPECT_EQ(out.Text("txtCriticalFlameLen"), ".0");
    for (const char* mark : {"lblFl", "lblFli"}) {
        EXPECT_EQ(out.Text(mark), " ") << mark;
        EXPECT_EQ(out.controls.at(mark).foreColor, RunColor::Black) << mark;
    }
    EXPECT_EQ(out.Text("txtTransRatio"), "0.00");
}

}  // namespace
}  // namespace kv
