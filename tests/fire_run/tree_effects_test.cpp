// Scorch height (Van Wagner 1973), crown volume scorched and mortality (Ryan
// and Reinhardt 1988) worked by hand from the published equations, and the
// rows of the tree effects list.
#include <gtest/gtest.h>

#include <cmath>

#include "ScriptedPrompts.h"
#include "fire_run/BarkFactors.h"
#include "fire_run/ScorchHeight.h"
#include "TreeEffectsStand.h"
#include "fire_run/TreeEffectsList.h"
#include "fire_run/TreeMortality.h"

namespace kv {
namespace {

using test::ScriptedPrompts;

TEST(ScorchHeight, AgreesWithVanWagner) {
    // hs = I^(7/6) / sqrt(U^3 + I) x 63 / (140 - T):
    // 100^(7/6) = 215.443, sqrt(125 + 100) = 15, x 63/70 -> 12.927 ft.
    EXPECT_NEAR(*ComputeScorchHeight(70, 5, 100), 12.9266, 0.001);
    EXPECT_EQ(ScorchHeightText(ComputeScorchHeight(70, 5, 100)), "12.9");
    // 500^(7/6) = 1408.4, sqrt(508) = 22.539, x 63/50 -> 78.75 ft.
    EXPECT_NEAR(*ComputeScorchHeight(90, 2, 500), 78.7475, 0.001);
}

TEST(ScorchHeight, EdgeCases) {
    // An air of 0 deg F is a temperature like any other:
    // 215.443 / 15 x 63/140 -> 6.463 ft; at -40 deg F x 63/180 -> 5.027 ft.
    EXPECT_NEAR(*ComputeScorchHeight(0, 5, 100), 6.4633, 0.001);
    EXPECT_EQ(ScorchHeightText(ComputeScorchHeight(0, 5, 100)), "6.5");
    EXPECT_NEAR(*ComputeScorchHeight(-40, 5, 100), 5.0270, 0.001);
    EXPECT_EQ(*ComputeScorchHeight(70, 5, 0), 0.0);
    // At or above the lethal temperature of foliage the model has no answer.
    EXPECT_FALSE(ComputeScorchHeight(140, 5, 100));
    EXPECT_FALSE(ComputeScorchHeight(150, 5, 100));
    EXPECT_EQ(ScorchHeightText(std::nullopt), "N/C");
}

TEST(TreeMortality, AgreesWithRyanAndReinhardt) {
    // Pm = 100 / (1 + e^t), t = -1.941 + 6.316 (1 - e^-BT) - 0.000535 CVS^2.
    struct Case {
        const char* what;
        double hs, Ht, CL, BT;
        double cvs, pm;
    } const cases[] = {
        // PSME 10 in: BT 0.63; CL 50 of 100 ft scorched 14.6447 ft -> CVS 50;
        // t = -1.941 + 2.952149 - 1.3375 = -0.326351 -> 58.087 %.
        {"PSME 10 in, half the crown volume", 64.6447, 100, 50, 0.63, 50.0, 58.087},
        // PIPO 20 in: BT 1.26, scorch below the crown: t = 2.583442 -> 7.021 %.
        {"PIPO 20 in, below the crown", 30, 60, 24, 1.26, 0, 7.0212},
        // The same tree shorter than the scorch height: CVS 100 -> 94.084 %.
        {"PIPO 20 in, whole crown", 70, 60, 24, 1.26, 100, 94.0842},
        // No bark (NTPA): 87.446 % with no scorch.
        {"no bark", 5, 60, 24, 0, 0, 87.4462},
    };
    for (const Case& c : cases) {
        const TreeMortality m = ComputeTreeMortality(c.hs, c.Ht, c.CL, c.BT);
        EXPECT_NEAR(m.crownVolumeScorched, c.cvs, 0.01) << c.what;
        EXPECT_NEAR(m.probabilityOfMortality, c.pm, 0.001) << c.what;
    }
}

// Ryan and Reinhardt (1988), the worked example: Douglas-fir (PSME), 10 in,
// half the crown volume scorched. Bark 10 x 0.063 = 0.63 in;
// t = -1.941 + 6.316 x (1 - e^-0.63) - 0.000535 x 50^2
//   = -1.941 + 6.316 x 0.467408 - 1.3375 = -0.326350;
// Pm = 100 / (1 + e^t) = 100 / 1.721553 = 58.087 %, shown 58.
TEST(TreeMortality, DouglasFirTenInchesHalfScorchedIs58Percent) {
    ScriptedPrompts prompts;
    BarkWarningState warning;
    const double bark = BarkThickness(10, "PSME", warning, prompts);
    EXPECT_DOUBLE_EQ(bark, 0.63);
    // A 100 ft tree with a 50 ft crown scorched to 50 (2 - sqrt 2) / 2 ft
    // into its crown loses half its crown volume.
    const double hs = 50 + 50 * (1 - std::sqrt(0.5));
    const TreeMortality m = ComputeTreeMortality(hs, 100, 50, bark);
    EXPECT_NEAR(m.crownVolumeScorched, 50.0, 1e-9);
    EXPECT_NEAR(m.probabilityOfMortality, 58.1, 0.05);
    EXPECT_NEAR(m.probabilityOfMortality, 58.087, 0.001);
    const std::vector<TreeEffectsTree> psme{{"1", "1", "PSME", 10, 100, 0.5, 10, 0, "D", 50}};
    const auto trees = ComputeTreeEffects(
        psme, hs, [](const std::string&) { return std::optional<TreeEffectsSpecies>(); }, prompts);
    EXPECT_NEAR(trees.at(0).probabilityOfMortality.value_or(0), 58.087, 0.001);
    EXPECT_NEAR(trees.at(0).crownVolumeScorched.value_or(0), 50, 1e-9);
    EXPECT_TRUE(prompts.asked.empty());
}

TEST(TreeMortality, CrownLengthScorched) {
    EXPECT_EQ(ComputeTreeMortality(70, 60, 24, 1).crownLengthScorched, 24);  // taller scorch
    EXPECT_EQ(ComputeTreeMortality(40, 60, 24, 1).crownLengthScorched, 4);   // 40 - 36
    EXPECT_EQ(ComputeTreeMortality(30, 60, 24, 1).crownLengthScorched, 0);   // below the crown
}

TEST(BarkFactors, TableHoldsEveryCodeOnce) {
    EXPECT_EQ(BarkFactorCodeCount(), 102u);
    EXPECT_EQ(*BarkFactorOf("PSME"), 0.063);
    EXPECT_EQ(*BarkFactorOf("CHNO"), 0.022);
    EXPECT_EQ(*BarkFactorOf("SESE3"), 0.081);
    EXPECT_EQ(*BarkFactorOf("ABGR"), 0.046);
    EXPECT_FALSE(BarkFactorOf("psme"));  // case matters
    EXPECT_FALSE(BarkFactorOf("NTPA"));
}

TEST(BarkThickness, WarnsOncePerFillUntilSilenced) {
    ScriptedPrompts prompts;
    BarkWarningState warning;
    EXPECT_DOUBLE_EQ(BarkThickness(10, "PSME", warning, prompts), 0.63);
    EXPECT_EQ(BarkThickness(10, "NTPA", warning, prompts), 0.0);
    EXPECT_TRUE(prompts.asked.empty());

    prompts.answers = {false, true};
    EXPECT_DOUBLE_EQ(BarkThickness(10, "XXXX", warning, prompts), 0.4);
    EXPECT_EQ(prompts.asked.back(),
              "Could not find XXXX species code, using Other for bark thickness. \n"
              "Press Yes to ignore this warning or No to continue the warning.");
    BarkThickness(10, "YYYY", warning, prompts);  // No before: asks again, answered Yes
    BarkThickness(10, "ZZZZ", warning, prompts);  // silenced
    EXPECT_EQ(prompts.asked.size(), 2u);
}

using test::TreeEffectsStand;

TEST_F(TreeEffectsStand, EachTreeWithItsEffects) {
    prompts.answers = {true};
    const auto effects = ComputeTreeEffects(trees, 64.6447, lookup, prompts);
    ASSERT_EQ(effects.size(), 4u);
    const TreeEffect& psme = effects[0];
    EXPECT_EQ(psme.plotNum, "1");
    EXPECT_EQ(psme.treeNum, "1");
    EXPECT_EQ(psme.speciesCode, "PSME");
    EXPECT_EQ(psme.speciesName, "Douglas-fir");
    EXPECT_EQ(psme.height, 100);
    EXPECT_DOUBLE_EQ(psme.treesRemaining, 40);
    EXPECT_EQ(psme.crownClass, "D");
    EXPECT_NEAR(psme.crownVolumeScorched.value_or(0), 50, 1e-3);
    EXPECT_NEAR(psme.probabilityOfMortality.value_or(0), 58.087, 1e-3);
    // The added species takes the bark of PIPO (1.26 in); its scorch is
    // 64.6447 > 60 ft, the whole crown: 94.08 %.
    EXPECT_EQ(effects[1].speciesName, "My pine");
    EXPECT_EQ(effects[1].crownVolumeScorched, 100);
    EXPECT_NEAR(effects[1].probabilityOfMortality.value_or(0), 94.084, 1e-3);
    // A code without bark factor warns once; a tree cut entirely is listed.
    EXPECT_EQ(prompts.asked.size(), 1u);
    EXPECT_EQ(effects[2].treesRemaining, 0);
}

// Mended: a tree without crown showed the values of the tree listed before
// it. It now has its own: no crown volume and the mortality of its bark
// alone (PSME 4 in: BT 0.252, t = -1.941 + 6.316 x 0.222696 = -0.534458,
// 100 / (1 + e^t) = 63.05 %).
TEST_F(TreeEffectsStand, TreeWithoutCrownHasItsOwnValues) {
    const auto effects = ComputeTreeEffects(trees, 64.6447, lookup, prompts);
    EXPECT_EQ(effects[3].crownVolumeScorched, NoCrownVolume);
    EXPECT_NEAR(*effects[3].probabilityOfMortality, 63.052, 0.01);
}

TEST_F(TreeEffectsStand, ListStopsAtTreeWithoutSpeciesAndWarnsAfresh) {
    trees[2].speciesCode.clear();
    EXPECT_EQ(ComputeTreeEffects(trees, 10, lookup, prompts).size(), 2u);
    trees[2].speciesCode = "ODD";
    prompts.answers = {true, true};
    ComputeTreeEffects(trees, 10, lookup, prompts);
    ComputeTreeEffects(trees, 10, lookup, prompts);
    EXPECT_EQ(prompts.asked.size(), 2u);  // one warning in each list
}

TEST_F(TreeEffectsStand, ScorchNotComputedLeavesTheEffectsNotComputed) {
    const auto effects = ComputeTreeEffects(trees, std::nullopt, lookup, prompts);
    EXPECT_FALSE(effects[0].probabilityOfMortality);
    EXPECT_FALSE(effects[0].crownVolumeScorched);
}

}  // namespace
}  // namespace kv
