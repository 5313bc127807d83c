// The fire type decision row by row, the two crown fraction burned methods
// and the values not computed. Expected texts from the independent Python
// working of the run's steps (see fire_run_test.cpp).
#include <gtest/gtest.h>

#include "RunFixtures.h"
#include "ScriptedPrompts.h"
#include "fire_run/FireBehaviorRun.h"

namespace kv {
namespace {

struct Canopy {
    const char* ws;
    const char* waf;
    const char* midflame;
    const char* cbh;
    const char* cbd;     // used
    const char* avgCbd;  // the area's, before adjustment
};

FireRunInput StandWith(const Canopy& c, int method = 0) {
    FireRunInput in = test::DryStandInput();
    in.txtWS = c.ws;
    in.cboWindReduce = c.waf;
    in.environment.txtMidFlameWind = c.midflame;
    in.txtCBHUsed = in.cboCBHPlay = in.txtCanopyHeight_0 = c.cbh;
    in.txtCBDUsed = c.cbd;
    in.txtAvgCBD = c.avgCbd;
    in.cboCFBMethodIndex = method;
    in.chkCalcSpot = false;
    return in;
}

FireRunOutput RunStand(const FireRunInput& in) {
    test::ScriptedPrompts prompts;
    FireRunOutput out = CalculateFireBehavior(in, prompts);
    EXPECT_FALSE(out.failure) << *out.failure;
    return out;
}

const char* kUnrealistic = "Surface rate of spread is greater than the maximum crown fire rate of spread.";

TEST(FireType, EachRowOfTheDecision) {
    struct Case {
        const char* row;
        Canopy canopy;
        int method;
        const char* type;
        const char* fireRos;
        const char* crownRos;
        const char* crownFraction;
        bool unrealistic;
        // The colours and the rate mark that follow from the type.
        RunColor typeColour;
        RunColor fireRosColour;
        RunColor crownRosBack;
        const char* rateMark;
    } const cases[] = {
        // Surface 104.7 ch/h at or above the maximum crown rate 63.2.
        {"2", {"20", "0.4", "8.00", "40", "0.01", "0.0125"}, 0,
         "Surface Fire (Note: Env. Conditions Appear Unrealistic)", "104.7", "N/C", "0.00", true,
         RunColor::GreenText, RunColor::GreenText, RunColor::LightGreen, ""},
        {"3", {"20", "0.4", "8.00", "4", "0.01", "0.0125"}, 0,
         "Passive Crown Fire (Note: Env. Conditions Appear Unrealistic)", "104.7", "N/C", "1.00", true,
         RunColor::OrangeText, RunColor::GreenText, RunColor::ButtonFace, ""},
        // No initiation (critical flame 5.8 > 5.7 ft): active crowning 18.6 <= 26.5.
        {"4", {"12", "0.3", "3.60", "10", "0.01", "0.03"}, 0, "Surface Fire, but conditional",
         "26.5", "26.5", "0.00", false, RunColor::GreenText, RunColor::GreenText, RunColor::LightGreen, ">"},
        {"5", {"12", "0.3", "3.60", "10", "0.01", "0.0125"}, 0, "Surface Fire", "26.5", "26.5",
         "0.00", false, RunColor::GreenText, RunColor::GreenText, RunColor::LightGreen, "<"},
        // Passive under RP-4 spreads at the surface rate, under RP-29 at the crown rate.
        {"6, RP-4", {"12", "0.3", "3.60", "4", "0.01", "0.0125"}, 1, "Passive Crown Fire", "26.5",
         "30.5", "0.73", false, RunColor::OrangeText, RunColor::GreenText, RunColor::ButtonFace, "<"},
        {"6, RP-29", {"12", "0.3", "3.60", "4", "0.01", "0.0125"}, 0, "Passive Crown Fire", "28.8",
         "28.8", "0.42", false, RunColor::OrangeText, RunColor::OrangeText, RunColor::ButtonFace, "<"},
        // A linear fraction of 2.95 shows 1.00.
        {"7", {"12", "0.3", "3.60", "4", "0.03", "0.03"}, 0, "Active Crown Fire, Plume-dominated",
         "32.0", "32.0", "1.00", false, RunColor::RedText, RunColor::RedText, RunColor::LightRed, ">"},
    };
    for (const Case& c : cases) {
        const FireRunOutput out = RunStand(StandWith(c.canopy, c.method));
        EXPECT_EQ(out.Text("txtFireType"), c.type) << c.row;
        EXPECT_EQ(out.Text("txtFireROS"), c.fireRos) << c.row;
        EXPECT_EQ(out.Text("txtCrownROS"), c.crownRos) << c.row;
        EXPECT_EQ(out.Text("txtCrownFractBurnt"), c.crownFraction) << c.row;
        EXPECT_EQ(!out.status.empty() && out.status[0].text == kUnrealistic, c.unrealistic) << c.row;
        EXPECT_EQ(out.controls.at("txtFireType").foreColor, c.typeColour) << c.row;
        EXPECT_EQ(out.controls.at("txtFireROS").foreColor, c.fireRosColour) << c.row;
        EXPECT_EQ(out.controls.at("txtCanopyFireFlameLen").foreColor, c.typeColour) << c.row;
        EXPECT_EQ(out.controls.at("txtCrownROS").backColor, c.crownRosBack) << c.row;
        EXPECT_EQ(out.Text("lblROS"), c.rateMark) << c.row;
    }
}

// Published criteria in the run's units:
// - Van Wagner (1977) initiation, (0.010 CBH (460 + 25.9 FMC))^1.5 kW/m: a
//   6 m base at 100 % foliar moisture gives 183^1.5 = 2475.6 kW/m, which is
//   715.2 Btu/ft/s (3.46146 kW/m each); 6 m is 19.685 ft.
// - Van Wagner (1977) active crowning, 3.0 / CBD m/min: 0.0125 lb/ft3 is
//   0.200231 kg/m3, so 14.983 m/min = 44.69 ch/h (20.1168 m each).
// - Rothermel (1991): crown fire spreads 3.34 times as fast as fuel model 10
//   at 0.4 of the 20-ft wind; the independent script gives 18.911 ch/h for
//   fuel model 10 at 8 mi/h midflame and these moistures: 63.16 ch/h.
TEST(CrownFireCriteria, AgreeWithPublishedCriteria) {
    FireRunInput in = StandWith({"20", "0.4", "8.00", "19.685", "0.01", "0.0125"});
    const FireRunOutput out = RunStand(in);
    EXPECT_NEAR(std::stod(out.Text("txtCriticalFLI")) * 3.46146, 2475.6, 2475.6 * 0.01);
    EXPECT_NEAR(std::stod(out.Text("txtRateOfActiveCrowning")), 44.69, 0.05);
    EXPECT_EQ(out.Text("txtMaxROS"), "63.2");
}

// Van Wagner (1977) for the base height in force, at 100 % foliar moisture:
// (0.003096 x 10 x 1316.1)^1.5 = 40.7465^1.5 = 260.097 Btu/ft/s for 10 ft.
TEST(CrownFireCriteria, CriticalIntensityTakesTheBaseHeightInForce) {
    struct Case {
        const char* what;
        bool maxDensityMethod;
        bool adjusted;   // optCalcCBH
        int layer;       // chosen bulk density layer, -1 for none
        const char* base;     // txtCanopyHeight(0)
        const char* shown;    // txtCriticalFLI; "" when the run leaves it
        const char* flame;    // txtCriticalFlameLen, 0.45 I^0.46
    } const cases[] = {
        {"adjusted base height 10 ft", true, true, -1, "4", "260.1", "5.8"},
        {"override base height 10 ft", true, false, -1, "4", "260.1", "5.8"},
        {"layer 6 above a base of 4 ft", false, true, 6, "4", "260.1", "5.8"},
        // No layer chosen over a base of 0 ft: a base of -1 ft has no
        // intensity: the box keeps the 77.7 it showed, 0.45 x 77.7^0.46 = 3.33.
        {"no layer chosen", false, true, -1, "0", "", "3.3"},
    };
    for (const Case& c : cases) {
        FireRunInput in = StandWith({"12", "0.3", "3.60", "4", "0.01", "0.0125"});
        in.optCBDMethod_0 = c.maxDensityMethod;
        in.optCalcCBH = c.adjusted;
        in.optOverRideCBH = !c.adjusted;
        in.txtCBHUsed = c.adjusted ? "10" : "4";
        in.cboCBHPlay = c.adjusted ? "4" : "10";
        in.cboCanopyBaseHeightPlayIndex = c.layer;
        in.txtCanopyHeight_0 = c.base;
        in.txtCriticalFLI = "77.7";
        const FireRunOutput out = RunStand(in);
        EXPECT_EQ(out.Text("txtCriticalFLI"), c.shown) << c.what;
        EXPECT_EQ(out.Text("txtCriticalFlameLen"), c.flame) << c.what;
    }
}

TEST(FireType, CanopyBaseHeightNotComputedGivesSurfaceFire) {
    FireRunInput in = StandWith({"12", "0.3", "3.60", "4", "0.01", "0.0125"});
    in.txtCBHUsed = "N/C";
    const FireRunOutput out = RunStand(in);
    EXPECT_EQ(out.Text("txtFireType"), "Surface Fire");
    EXPECT_EQ(out.Text("txtFireROS"), "26.5");
    for (const char* name : {"txtCriticalFlameLen", "txtCriticalFLI", "txtCrownFractBurnt",
                             "txtMaxROS", "txtCrownROS", "txtRateOfActiveCrowning"}) {
        EXPECT_EQ(out.Text(name), "N/C") << name;
    }
}

// Dead fuel at 30 %, above the extinction moisture of both fuel complexes:
// neither spreads. The maximum crown rate shows "N/C" and reads 0, so the
// surface rate 0 reaches it (row 2: the critical flame length 3.1 ft is above
// the surface one, 0); without a maximum there are no thresholds.
TEST(FireType, NoFuelModel10SpreadShowsNoCrownFire) {
    FireRunInput in = StandWith({"12", "0.3", "3.60", "4", "0.01", "0.0125"});
    in.environment.txt1HrFM = in.environment.txt10hrFM = in.environment.txt100hrFM = "30";
    in.chkCalcSpot = true;
    const FireRunOutput out = RunStand(in);
    EXPECT_EQ(out.Text("txtROS"), "0.0");
    EXPECT_EQ(out.Text("txtMaxROS"), "N/C");
    EXPECT_EQ(out.Text("txtFireType"), "Surface Fire (Note: Env. Conditions Appear Unrealistic)");
    ASSERT_EQ(out.status.size(), 1u);
    EXPECT_EQ(out.status[0].kind, 0);
    EXPECT_EQ(out.status[0].text, kUnrealistic);
    EXPECT_EQ(out.Text("txtCrownROS"), "N/C");
    EXPECT_EQ(out.Text("lblROS"), "");
    EXPECT_EQ(out.Text("txtCritCBD"), "N/C");
    EXPECT_EQ(out.Text("txtTCBDmetric"), "0.0000");
    EXPECT_EQ(out.Text("txtCritCBH"), "N/C");
    // The surface fire torches without wind; the fuel model 10 complex that
    // does not burn gives no crowning index.
    EXPECT_EQ(out.Text("txtTorchingIndex"), "0.0");
    EXPECT_EQ(out.Text("txtCrowingIndex"), "N/C");
    // No spread, no fire size; no intensity, no scorch and no firebrands from
    // the surface fire.
    EXPECT_EQ(out.Text("txtAcresSE"), "0.00");
    EXPECT_EQ(out.Text("txtScorchHeight"), "0.0");
    EXPECT_EQ(out.Text("txtSpotDistSurf"), "N/C");
}

// Bulk density used 0 with the adjusted base height: critical intensity "0",
// "Surface Fire", and seven crown boxes "N/C" with the marks blanked.
TEST(FireType, NoBulkDensityShowsNothingOfCrownFire) {
    const FireRunOutput out = RunStand(StandWith({"12", "0.3", "3.60", "4", "0", "0"}));
    EXPECT_EQ(out.Text("txtFireType"), "Surface Fire");
    for (const char* name : {"txtCriticalFlameLen", "txtCriticalFLI", "txtTorchingIndex",
                             "txtCrowingIndex", "txtCrownFractBurnt", "txtMaxROS", "txtCrownROS",
                             "txtRateOfActiveCrowning", "txtCritCBD", "txtCritCBH"}) {
        EXPECT_EQ(out.Text(name), "N/C") << name;
    }
    for (const char* name : {"lblFl", "lblFli", "lblROS"}) EXPECT_EQ(out.Text(name), "") << name;
    EXPECT_EQ(out.Text("txtTCBDmetric"), "0.0000");
    EXPECT_EQ(out.Text("txtCanopyFLI"), "253.5");
    EXPECT_EQ(out.Text("txtScorchHeight"), "38.7");
    EXPECT_EQ(out.Text("txtAcresSE"), "135.67");
}

TEST(CrownFractionBurned, ExponentialMethod) {
    const FireRunOutput out = RunStand(StandWith({"12", "0.3", "3.60", "4", "0.01", "0.0125"}, 1));
    EXPECT_EQ(out.Text("txtCrownFractBurnt"), "0.73");
    EXPECT_EQ(out.controls.at("txtCrownFractBurnt").toolTip, "0.73");
    EXPECT_EQ(out.Text("txtROSSA"), "RP4 Method");
    EXPECT_EQ(out.Text("txtCrowingIndex"), "N/C");
    EXPECT_EQ(out.Text("txtCritCBD"), "N/C");
    // Active crowning at or below the initiation rate burns the whole crown:
    // area density 0.2 gives 2.8 ch/h, below Rinit 6.88 ch/h.
    const FireRunOutput whole = RunStand(StandWith({"12", "0.3", "3.60", "4", "0.01", "0.2"}, 1));
    EXPECT_EQ(whole.Text("txtCrownFractBurnt"), "1.00");
    EXPECT_EQ(whole.lastCrownFractionBurned, 1.0);
}

TEST(CrownFractionBurned, LinearMethodBeyondOneShowsOne) {
    const FireRunOutput out = RunStand(StandWith({"12", "0.3", "3.60", "4", "0.03", "0.03"}));
    EXPECT_EQ(out.Text("txtCrownFractBurnt"), "1.00");
    EXPECT_NEAR(std::stod(*out.controls.at("txtCrownFractBurnt").toolTip), 2.94785253946609, 1e-4);
    EXPECT_EQ(out.lastCrownFractionBurned, 1.0);
}

}  // namespace
}  // namespace kv
