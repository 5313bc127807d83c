// The rows of the tree effects list: each tree's shown values and the hidden
// fixed-width copies that make sorting the texts order the numbers.
#include <gtest/gtest.h>

#include "fire_run/TreeEffectsStand.h"
#include "main_window/views/FireResultTexts.h"

namespace kv {
namespace {

namespace col = tree_effects_column;
using test::TreeEffectsStand;

std::vector<TreeEffectsRowTexts> RowsOf(const std::vector<TreeEffect>& effects) {
    std::vector<TreeEffectsRowTexts> rows;
    for (const TreeEffect& e : effects) rows.push_back(TreeEffectsRowOf(e));
    return rows;
}

TEST_F(TreeEffectsStand, RowsShowEachTreeWithItsSortKeys) {
    prompts.answers = {true};
    const auto rows = RowsOf(ComputeTreeEffects(trees, 64.6447, lookup, prompts));
    ASSERT_EQ(rows.size(), 4u);
    const TreeEffectsRowTexts first{
        "1", "1", "10.0", "Douglas-fir", "100", "0.50", "40.000", "D", "58", "50",
        "000001", "010", "PSME", "0100", "000.50", "0000040", " D", "0058", "0050", "   1"};
    EXPECT_EQ(rows[0], first);
    EXPECT_EQ(rows[1][col::Species], "My pine");
    EXPECT_EQ(rows[1][col::CrownVolumeScorch], "100");
    EXPECT_EQ(rows[1][col::Mortality], "94");
    EXPECT_EQ(rows[2][col::TreesRemaining], "0.000");
    EXPECT_EQ(rows[2][col::FirstSortKey + 2], "ODD ");
    // A tree without crown: no crown volume, the mortality of its bark alone.
    EXPECT_EQ(rows[3][col::CrownVolumeScorch], "n/a");
    EXPECT_EQ(rows[3][col::Mortality], "63");
    EXPECT_EQ(rows[3][col::FirstSortKey + 8], "-0001");
}

TEST_F(TreeEffectsStand, ScorchNotComputedShowsNotComputed) {
    const auto rows = RowsOf(ComputeTreeEffects(trees, std::nullopt, lookup, prompts));
    for (int c : {col::Mortality, col::CrownVolumeScorch, col::FirstSortKey + 7, col::FirstSortKey + 8})
        EXPECT_EQ(rows[0][c], "N/C") << c;
}

// The hidden copies are the shown values at fixed width: "000000" for the
// tree number, "0000" for the height, "000.00" for the crown ratio, each
// rounded as its column shows it; a tree number that is no number stays.
TEST(TreeEffectsSort, HiddenCopiesKeepTheShownRounding) {
    struct Case {
        const char* treeNum;
        int16_t height;
        double crownRatio;
        const char* shownTree;
        const char* treeKey;
        const char* heightKey;
        const char* shownRatio;
        const char* ratioKey;
    } const cases[] = {
        {"7", 7, 0.455, "7", "000007", "0007", "0.46", "000.46"},
        {"12.6", 0, 1, "13", "000013", "0000", "1.00", "001.00"},
        {"1234567", 150, 0.004, "1234567", "1234567", "0150", "0.00", "000.00"},
        {"A7", 12345, 0.5, "A7", "A7", "12345", "0.50", "000.50"},
    };
    test::ScriptedPrompts prompts;
    for (const Case& c : cases) {
        const std::vector<TreeEffectsTree> one{
            {"1", c.treeNum, "PSME", 10, c.height, c.crownRatio, 10, 0, "D", 0}};
        const auto rows = RowsOf(ComputeTreeEffects(
            one, 10, [](const std::string&) { return std::optional<TreeEffectsSpecies>(); }, prompts));
        const auto& cells = rows.at(0);
        EXPECT_EQ(cells[col::TreeNo], c.shownTree) << c.treeNum;
        EXPECT_EQ(cells[col::FirstSortKey + 0], c.treeKey) << c.treeNum;
        EXPECT_EQ(cells[col::FirstSortKey + 3], c.heightKey) << c.treeNum;
        EXPECT_EQ(cells[col::CrownRatio], c.shownRatio) << c.treeNum;
        EXPECT_EQ(cells[col::FirstSortKey + 4], c.ratioKey) << c.treeNum;
    }
}

}  // namespace
}  // namespace kv
