// The tree effects list over an analysis area of the inventory model.
#include <gtest/gtest.h>

#include "ScriptedPrompts.h"
#include "fire_run/TreeEffectsSource.h"
#include "model/BoundaryUnit.h"
#include "model/TreeSpecies.h"

namespace kv {
namespace {

tree TreeOf(const std::string& number, const std::string& code, double dbh, int16_t height,
            double crownBase) {
    tree t;
    t.TreeNum = number;
    t.SpeciesCode = code;
    t.DBH = dbh;
    t.Height = height;
    t.CrownRatio = 1 - crownBase / height;
    t.TreesPerAcre = 10;
    t.CrownClass = "D";
    t.TreeOutput.CrownBaseHeight = crownBase;
    return t;
}

TEST(TreeEffectsSource, ListsEveryTreeOfTheAreaInOrder) {
    BoundaryUnit unit;
    unit.Plots.Add("7").Trees.Add(TreeOf("1", "PSME", 10, 100, 50));
    bplot& second = unit.Plots.Add("8");
    second.Trees.Add(TreeOf("2", "MYPI", 20, 60, 36));
    second.Trees.Add(TreeOf("3", "psme", 10, 100, 50));
    TreeSpecies catalogue;
    catalogue.Add("MYPI", "My pine", "PIPO", 25, "I", "MYPI", false);

    const auto trees = TreeEffectsTreesOf(unit);
    ASSERT_EQ(trees.size(), 3u);
    EXPECT_EQ(trees[1].plotNum, "8");
    EXPECT_EQ(trees[1].crownBaseHeight, 36);

    test::ScriptedPrompts prompts;
    const auto effects = ComputeTreeEffects(trees, 64.6447, TreeEffectsSpeciesOf(catalogue), prompts);
    ASSERT_EQ(effects.size(), 3u);
    EXPECT_EQ(effects[0].speciesName, "Douglas-fir");
    EXPECT_NEAR(effects[0].probabilityOfMortality.value_or(0), 58.087, 1e-3);  // PSME 10 in, CVS 50 %
    // The added species has the bark of its surrogate PIPO: no warning.
    EXPECT_EQ(effects[1].speciesName, "My pine");
    EXPECT_TRUE(prompts.asked.empty());
    // The catalogue ignores letter case; the bark factor takes its code.
    EXPECT_NEAR(effects[2].probabilityOfMortality.value_or(0), 58.087, 1e-3);
}

}  // namespace
}  // namespace kv
