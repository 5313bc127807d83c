// The fire behaviour run on the window's texts. The expected texts were
// worked by an independent script: the run's steps emulated in
// Python on a dictionary of box texts, with its own Rothermel model, format
// patterns, and the indices found by bisection on the forward model.
#include <gtest/gtest.h>

#include <set>

#include "RunFixtures.h"
#include "ScriptedPrompts.h"
#include "common/Numbers.h"
#include "fire_run/FireBehaviorRun.h"

namespace kv {
namespace {

using test::DryStandInput;
using test::ScriptedPrompts;

struct ExpectedText {
    const char* control;
    const char* text;
};

// A text of 15 significant digits, compared as a number after its prefix
// within a relative tolerance: 1e-9 where the script and the program do the
// same arithmetic, 1e-5 for values that follow from the crowning index, which
// the script finds by bisection on the fuel model 10 complex while the index
// uses the rounded published constants of that complex (both differ by about
// 5e-6).
struct ExpectedNumber {
    const char* control;
    const char* prefix;
    double value;
    double tolerance = 1e-9;
};

void ExpectTexts(const FireRunOutput& out, std::initializer_list<ExpectedText> texts,
                 std::initializer_list<ExpectedNumber> numbers) {
    std::set<std::string> expected;
    for (const ExpectedText& e : texts) {
        EXPECT_EQ(out.Text(e.control), e.text) << e.control;
        expected.insert(e.control);
    }
    for (const ExpectedNumber& e : numbers) {
        const std::string text = out.Text(e.control);
        const std::string prefix = e.prefix;
        ASSERT_EQ(text.substr(0, prefix.size()), prefix) << e.control;
        EXPECT_NEAR(StrictValue(text.substr(prefix.size())), e.value, e.tolerance * e.value) << e.control;
        expected.insert(e.control);
    }
    for (const auto& [name, write] : out.controls) {
        if (write.text) {
            EXPECT_TRUE(expected.count(name)) << "unexpected text in " << name;
        }
    }
}

void ExpectColours(const FireRunOutput& out,
                   std::initializer_list<std::pair<const char*, RunColor>> fore,
                   std::initializer_list<std::pair<const char*, RunColor>> back) {
    for (const auto& [name, colour] : fore) {
        ASSERT_TRUE(out.controls.count(name)) << name;
        EXPECT_EQ(out.controls.at(name).foreColor, colour) << name;
    }
    for (const auto& [name, colour] : back) {
        ASSERT_TRUE(out.controls.count(name)) << name;
        EXPECT_EQ(out.controls.at(name).backColor, colour) << name;
    }
}

// A passive crown fire under the linear crown fraction burned (RMRS RP-29)
// in a three-tree stand.
TEST(FireBehaviorRun, ThreeTreeStandShowsEveryResult) {
    FireRunInput in = DryStandInput();
    in.trees = {
        {"1", "1", "PSME", 24, 130, 0.54, 20, 0, "D", 130 - 130 * 0.54},
        {"1", "2", "PIPO", 14.5, 90, 0.4, 45.5, 0.5, "CD", 54},
        {"2", "3", "ABGR", 6, 40, 0.3, 150, 0, "S", 28},
    };
    ScriptedPrompts prompts;
    const FireRunOutput out = CalculateFireBehavior(in, prompts);
    ASSERT_FALSE(out.failure) << *out.failure;
    EXPECT_TRUE(out.completed);
    ExpectTexts(out,
                {{"lblFl", ">"}, {"lblFli", ">"}, {"lblROS", "<"},
                 {"lblROSUsed", "ROS used: 28.8 (ch/hr)"},
                 {"txtAcresSE", "160.24"}, {"txtActRatio", "0.64"},
                 {"txtCanopyFireFlameLen", "23.0"}, {"txtCritCBD", "0.0175"},
                 {"txtCritCBH", "9.8"}, {"txtCriticalFLI", "65.8"},
                 {"txtCriticalFlameLen", "3.1"}, {"txtCrowingIndex", "18.3"},
                 {"txtCrownFractBurnt", "0.42"}, {"txtCrownROS", "28.8"},
                 {"txtFLI_0", "253.5"}, {"txtFLI_1", "253.5"}, {"txtFirePower", "9.56"},
                 {"txtFireROS", "28.8"}, {"txtFireType", "Passive Crown Fire"},
                 {"txtFlameLen_0", "5.7"}, {"txtFlameLen_1", "5.7"}, {"txtMaxROS", "32.0"},
                 {"txtProbIgnite", "74"}, {"txtROS", "26.5"},
                 {"txtRateOfActiveCrowning", "44.7"}, {"txtScorchHeight", "118.5"},
                 {"txtSpotDistSurf", "0.18"}, {"txtSpotDistTrees", "0.46"},
                 {"txtTCBDmetric", "0.2796"}, {"txtTorchingIndex", "4.5"},
                 {"txtTransRatio", "3.85"}, {"txtWSMet", "No"}, {"txtWindPower", "5.31"}},
                {{"txtHPUA", "", 521.107247960911},
                 {"txtCanopyFLI", "", 1233.12028576233, 1e-5},
                 {"txtROSInit", "ROS-Init: ", 6.88743233400609},
                 {"txtROSSA", "ROS-SA: ", 53.8552246881406, 1e-5}});
    EXPECT_NEAR(StrictValue(*out.controls.at("txtCrownFractBurnt").toolTip), 0.418333185471488, 1e-5);
    EXPECT_NEAR(out.lastCrownFractionBurned, 0.418333185471488, 1e-5);
    ExpectColours(out,
                  {{"lblFl", RunColor::RedText}, {"lblFli", RunColor::RedText},
                   {"lblROS", RunColor::Black}, {"txtFireType", RunColor::OrangeText},
                   {"txtFireROS", RunColor::OrangeText},
                   {"txtCanopyFireFlameLen", RunColor::OrangeText}},
                  {{"txtTransRatio", RunColor::LightOrange}, {"txtActRatio", RunColor::LightOrange},
                   {"txtFlameLen_1", RunColor::LightOrange}, {"txtFLI_1", RunColor::LightOrange},
                   {"txtCrownROS", RunColor::ButtonFace}});
    EXPECT_TRUE(out.status.empty());
    EXPECT_TRUE(out.messages.empty());

    // Scorch 118.52 ft: the tall Douglas-fir loses 97 % of its crown volume,
    // the others all of it (Ryan and Reinhardt 1988).
    ASSERT_TRUE(out.treeEffects);
    const std::vector<std::array<std::string, 20>> rows{
        {"1", "1", "24.0", "Douglas-fir", "130", "0.54", "20.000", "D", "89", "97",
         "000001", "024", "PSME", "0130", "000.54", "0000020", " D", "0089", "0097", "   1"},
        {"1", "2", "14.5", "ponderosa pine", "90", "0.40", "22.750", "CD", "97", "100",
         "000002", "015", "PIPO", "0090", "000.40", "0000023", "CD", "0097", "0100", "   1"},
        {"2", "3", "6.0", "grand fir", "40", "0.30", "150.000", "S", "100", "100",
         "000003", "006", "ABGR", "0040", "000.30", "0000150", " S", "0100", "0100", "   2"},
    };
    ASSERT_EQ(out.treeEffects->size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ((*out.treeEffects)[i].cells, rows[i]) << i;
}

// Fire-only mode with the exponential crown fraction burned (RMRS RP-4): an
// active crown fire, hours raised to 1, no tree effects.
TEST(FireBehaviorRun, FireOnlyModeShowsEveryResult) {
    FireRunInput in = DryStandInput();
    in.fireOnlyMode = true;
    in.optCalcCBH = false;
    in.optOverRideCBH = true;
    in.cboCCHPlayHasItems = true;
    in.cboCCHPlay = "50";
    in.txtCanopyHeight_0 = "N/C";
    in.txtCanopyHeight_1 = "50";  // the window shows the manual ceiling here
    in.txtAvgCBD = "";
    in.txtCBDUsed = "0.02";
    in.cboCFBMethodIndex = 1;
    in.chkCalcSpot = false;
    in.environment.txtHours = "0.5";
    ScriptedPrompts prompts;
    const FireRunOutput out = CalculateFireBehavior(in, prompts);
    ASSERT_FALSE(out.failure) << *out.failure;
    ExpectTexts(out,
                {{"lblFl", ">"}, {"lblFli", ">"}, {"lblROS", ">"},
                 {"lblROSUsed", "ROS used: 31.5 (ch/hr)"},
                 {"txtAcresSE", "39.64"}, {"txtActRatio", "1.13"},
                 {"txtCanopyFireFlameLen", "50.7"}, {"txtCritCBD", "N/C"},
                 {"txtCritCBH", "9.8"}, {"txtCriticalFLI", "65.8"},
                 {"txtCriticalFlameLen", "3.1"}, {"txtCrowingIndex", "N/C"},
                 {"txtCrownFractBurnt", "0.91"}, {"txtCrownROS", "31.5"},
                 {"txtFLI_0", "253.5"}, {"txtFLI_1", "253.5"}, {"txtFirePower", "31.30"},
                 {"txtFireROS", "31.5"}, {"txtFireType", "Active Crown Fire, Plume-dominated"},
                 {"txtFlameLen_0", "5.7"}, {"txtFlameLen_1", "5.7"}, {"txtHours", "1"},
                 {"txtMaxROS", "32.0"}, {"txtROS", "26.5"}, {"txtROSSA", "RP4 Method"},
                 {"txtRateOfActiveCrowning", "27.9"}, {"txtScorchHeight", "264.7"},
                 {"txtTCBDmetric", "0.0000"}, {"txtTorchingIndex", "4.5"},
                 {"txtTransRatio", "3.85"}, {"txtWSMet", "No"}, {"txtWindPower", "5.31"}},
                {{"txtHPUA", "", 521.107247960911},
                 {"txtCanopyFLI", "", 4037.9732250942},
                 {"txtROSInit", "RP4 Method: Rcrit: ", 6.87850098619329}});
    EXPECT_EQ(out.controls.at("txtCrownFractBurnt").toolTip, "0.91");
    EXPECT_NEAR(out.lastCrownFractionBurned, 0.9081905981199224, 1e-9);
    ExpectColours(out,
                  {{"lblROS", RunColor::RedText}, {"txtFireType", RunColor::RedText},
                   {"txtFireROS", RunColor::RedText}, {"txtCanopyFireFlameLen", RunColor::RedText}},
                  {{"txtTransRatio", RunColor::LightOrange}, {"txtActRatio", RunColor::LightRed},
                   {"txtFlameLen_1", RunColor::LightRed}, {"txtCrownROS", RunColor::LightRed},
                   {"txtFLI_1", RunColor::LightRed}});
    EXPECT_EQ(out.controls.at("optCalcCBH").selected, false);
    EXPECT_EQ(out.controls.at("optCBDMethod_0").selected, true);
    EXPECT_FALSE(out.treeEffects);
    EXPECT_TRUE(out.messages.empty());
}

}  // namespace
}  // namespace kv
