/*
 * Checks the model's collections and value types through their public calls: the defaults a new
 * boundary unit holds, keyed lists of plots and layers that refuse empty or duplicate keys without
 * regard to case, trees that share one proportion record until one of them edits it, setters that
 * raise numbered errors naming the tree, and outputs that store negative or not-a-number results
 * as zero. ErrorNumberOf turns a thrown KavarinError into its number and description so that each
 * case compares plain values. Copies of outputs and layer lists are checked to keep their own
 * values after the source changes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "common/KavarinError.h"
#include "model/BoundaryUnit.h"
#include "model/TreeSpecies.h"

namespace kv {
namespace {

// Returns the Number of the KavarinError the action throws and copies its Description when a
// string is given; 0 when the action returns normally. Exceptions of other types are not caught
// here.
int ErrorNumberOf(const std::function<void()>& action, std::string* description = nullptr) {
    try {
        action();
    } catch (const KavarinError& e) {
        if (description) *description = e.Description();
        return e.Number();
    }
    return 0;
}

// A default-constructed area already holds these adjustment and density values; its outputs start
// at zero and its plot list empty.
TEST(BoundaryUnit, NewAreaHoldsTheComputationDefaults) {
    BoundaryUnit area;
    EXPECT_EQ(area.DominantBiomassAdjust, 1.0);
    EXPECT_EQ(area.CoDominantBiomassAdjust, 0.8);
    EXPECT_EQ(area.IntermediateBiomassAdjust, 0.6);
    EXPECT_EQ(area.SuppressedBiomassAdjust, 0.4);
    EXPECT_EQ(area.CriticalBulkDensity, 0.00069);
    EXPECT_EQ(area.RunningAverageMeanWindow, 3);
    EXPECT_EQ(area.Proportion1hourFuelsCrowningContribution, 0.5);
    EXPECT_EQ(area.EastWest, 0);
    EXPECT_EQ(area.MinimumTopDIB, 0);
    EXPECT_EQ(area.RunningAveragemeanwindowCBD, 0);
    EXPECT_EQ(area.Name, "");
    EXPECT_EQ(area.Plots.Count(), 0u);
    EXPECT_EQ(area.BoundaryUnitOutput.CountPlotHeightsCalculated, 0);
    EXPECT_EQ(area.BoundaryUnitOutput.CanopyBaseHeight, 0);
    EXPECT_EQ(BoundaryUnit::Revision(), "3.0.58");
}

TEST(Plots, EmptyIdentifierIsRefusedAndKeysIgnoreCase) {
    Plots plots;
    std::string text;
    // The empty identifier throws before anything is stored, so the count stays 0.
    EXPECT_EQ(ErrorNumberOf([&] { plots.Add("", ""); }, &text), err::PlotWithoutIdentifier);
    EXPECT_EQ(text, "No Plot ID specified");
    EXPECT_EQ(plots.Count(), 0u);

    // Add returns the stored plot, so the same object is reached by key and by its 1-based
    // position.
    bplot& three = plots.Add("3", "3");
    EXPECT_EQ(&plots.Item("3"), &three);
    EXPECT_EQ(&plots.Item(1), &three);
    EXPECT_EQ(ErrorNumberOf([&] { plots.Add("3", "3"); }), err::DuplicateKey);
    plots.Add("A", "A");
    // "a" collides with "A", so only two plots remain after the two refused adds.
    EXPECT_EQ(ErrorNumberOf([&] { plots.Add("a", "a"); }), err::DuplicateKey);
    EXPECT_EQ(plots.Count(), 2u);
}

TEST(Trees, AreReachedByPositionInTheOrderAdded) {
    Trees trees;
    auto add = [&](const char* number) {
        // Trees has no key here; trees are reached by 1-based position and iterated in the order
        // they were added.
        return &trees.Add(number, 10, "PSME", 50, 12.5, 0.5, 100, 3, "D", 1, 1, 1, 1, 1, 0, 0, 0,
                          0, 0, 0, 0, 0);
    };
    tree* first = add("1");
    tree* second = add("2");
    EXPECT_EQ(&trees.Item(2), second);
    std::vector<tree*> seen;
    for (tree& t : trees) seen.push_back(&t);
    EXPECT_EQ(seen, (std::vector<tree*>{first, second}));
    EXPECT_EQ(first->CrownDiaText(), "12.5");
    // Text that does not parse throws TypeMismatch and leaves 12.5 in place.
    EXPECT_EQ(ErrorNumberOf([&] { first->SetCrownDiaText("abc"); }), err::TypeMismatch);
    EXPECT_EQ(first->CrownDiaText(), "12.5");
    // The 3 passed to Add is read back through Shares(), not from a field of the tree.
    EXPECT_EQ(first->Shares().TreeClass, 3);
    EXPECT_EQ(tree().CrownDiaText(), "0");
}

// Trees added with the same shares hold them once; changing one tree's
// shares leaves the others as they were.
TEST(Trees, TreesOfEqualSharesKeepTheirOwnWhenOneChanges) {
    Trees trees;
    auto add = [&](double cut) {
        // Only the cut proportion varies, so the first two trees pass equal shares and the third
        // does not.
        return &trees.Add("1", 10, "PSME", 50, 12.5, 0.5, 100, 3, "D", 1, 1, 1, 1, 1, cut, 0.5, 0.5, 0.5, 0.5,
                          0.5, 0.2, 0.1);
    };
    tree* first = add(0.25);
    tree* second = add(0.25);
    tree* third = add(0);
    EXPECT_EQ(&first->Shares(), &second->Shares());
    EXPECT_NE(&first->Shares(), &third->Shares());
    // EditShares detaches the edited tree: second gets 0.75 while first keeps 0.25, and second
    // keeps its other proportions, such as 0.5 for the 10-hour fuel.
    second->EditShares().CutProportion = 0.75;
    // The copy starts on first's record; editing its rotten share leaves first at 0.1 and the
    // copy's cut at 0.25.
    tree copy = *first;
    copy.EditShares().RottenProportion = 0.9;
    EXPECT_EQ(first->Shares().CutProportion, 0.25);
    EXPECT_EQ(first->Shares().RottenProportion, 0.1);
    EXPECT_EQ(second->Shares().CutProportion, 0.75);
    EXPECT_EQ(second->Shares().FuelBed10HourProportion, 0.5);
    EXPECT_EQ(third->Shares().CutProportion, 0);
    EXPECT_EQ(copy.Shares().CutProportion, 0.25);
}

TEST(Tree, CrownRatioAndSpeciesCodeSetsNameTheTreeWhenTheyFail) {
    tree t;
    t.TreeNum = "3";
    // Text with blanks around the number is accepted.
    t.SetCrownRatio(std::string_view(" 0.45 "));
    t.SetSpeciesCode(std::string("PSME"));
    struct Row {
        const char* name;
        std::function<void()> set;
        int number;
        const char* description;
    };
    const Row rows[] = {
        {"text", [&] { t.SetCrownRatio(std::string_view("abc")); }, err::TypeMismatch, "Tree # 3: Type mismatch"},
        {"empty text", [&] { t.SetCrownRatio(std::string_view("")); }, err::TypeMismatch, "Tree # 3: Type mismatch"},
        {"beyond a double", [&] { t.SetCrownRatio(std::string_view("1e999")); }, err::Overflow, "Tree # 3: Overflow"},
        {"not a number", [&] { t.SetCrownRatio(std::nan("")); }, err::TypeMismatch, "Tree # 3: Type mismatch"},
        {"infinite", [&] { t.SetCrownRatio(HUGE_VAL); }, err::Overflow, "Tree # 3: Overflow"},
        {"no species", [&] { t.SetSpeciesCode(std::nullopt); }, 94, "Tree # 3: Invalid use of Null"},
    };
    // Each failed set raises a description that starts with "Tree # " and the tree number.
    for (const Row& row : rows) {
        std::string text;
        EXPECT_EQ(ErrorNumberOf(row.set, &text), row.number) << row.name;
        EXPECT_EQ(text, row.description) << row.name;
    }
    // The held values stay; ranges are the validation's business, so 1.5 is taken.
    EXPECT_EQ(t.CrownRatio, 0.45);
    EXPECT_EQ(t.SpeciesCode, "PSME");
    // Out-of-range and empty values are stored, unlike the nullopt code refused above.
    t.SetCrownRatio(1.5);
    t.SetSpeciesCode(std::string(""));
    EXPECT_EQ(t.CrownRatio, 1.5);
    EXPECT_EQ(t.SpeciesCode, "");
}

TEST(TreeOutput, NegativeAndNotANumberStoreAsZeroWhereResultsAreClamped) {
    TreeOutput out;
    out.CrownBaseHeight = -2.5;
    out.WeightNetCrownPerAcre1Hour = std::nan("");
    CutTreeLoads cut;
    cut.WeightBolePerAcre1000Hour = -2.5;
    cut.WeightCrownSurfacePerAcre1Hour = -2.5;
    // SetCut clamps field by field: the crown surface load becomes 0 while the bole load keeps
    // -2.5.
    out.SetCut(cut);
    EXPECT_EQ(out.CrownBaseHeight, 0);
    EXPECT_EQ(out.WeightNetCrownPerAcre1Hour, 0);
    EXPECT_EQ(out.Cut().WeightBolePerAcre1000Hour, -2.5);
    EXPECT_EQ(out.Cut().WeightCrownSurfacePerAcre1Hour, 0);
    PlotOutput plot;
    // A plot's canopy base height is stored as given, even -999.
    plot.CanopyBaseHeight = -999;
    EXPECT_EQ(plot.CanopyBaseHeight, -999);
}

TEST(TreeOutput, ACopyHoldsItsOwnCutLoadsAndGivenLayerValues) {
    TreeOutput out;
    out.BasalArea = 3;
    CutTreeLoads cut;
    cut.WeightTopPerAcre10Hour = 7;
    out.SetCut(cut);
    const TreeOutput copy = out;
    // Replacing the original's cut loads after the copy leaves the copy's 7.
    out.SetCut(CutTreeLoads{});
    EXPECT_EQ(copy.BasalArea, 3);
    EXPECT_EQ(copy.Cut().WeightTopPerAcre10Hour, 7);
    EXPECT_EQ(out.Cut().WeightTopPerAcre10Hour, 0);

    Segments layers;
    // Add takes crown base height, running mean, foliage and 1-hour bulk densities and weight, as
    // the checks below read them back.
    Segment& layer = layers.Add(12, 0.004, 0.002, 0.001, 350);
    layer.SegmentNumber = 4;
    const Segment layerCopy = layer;
    layer.SetCrownBaseHeight(0);
    EXPECT_EQ(layerCopy.SegmentNumber, 4);
    EXPECT_EQ(layerCopy.RunningMean, 0.004);
    EXPECT_EQ(layerCopy.CrownBaseHeight(), 12);
    EXPECT_EQ(layerCopy.BulkDensityFoliage(), 0.002);
    EXPECT_EQ(layerCopy.BulkDensity1Hour(), 0.001);
    EXPECT_EQ(layer.CrownBaseHeight(), 0);
}

TEST(Segments, AddSetsTheGivenValuesOnly) {
    Segments layers;
    Segment& s = layers.Add(0, 0.004, 0, 0, 350);
    EXPECT_EQ(s.RunningMean, 0.004);
    EXPECT_EQ(s.WeightPerAcreFoliageand1Hour, 350);
    EXPECT_EQ(s.SegmentNumber, 0);
    EXPECT_FALSE(s.CriticalCrownBulkDensityFlag || s.MaxCrownBulkDensityFlag);
    EXPECT_EQ(s.BulkDensityFoliageAnd1Hour, 0);
    // The optional last argument is a key; keys compare without case, so "K" is refused after "k".
    Segment& second = layers.Add(0, 0, 0, 0, 0, "k");
    layers.Add(0, 0, 0, 0, 0);
    EXPECT_EQ(ErrorNumberOf([&] { layers.Add(0, 0, 0, 0, 0, "K"); }), err::DuplicateKey);
    // Removing position 1 moves the later layers up, so the keyed layer becomes item 1 and its
    // reference stays valid.
    layers.Remove(1);
    EXPECT_EQ(&layers.Item(1), &second);
    EXPECT_EQ(layers.Count(), 2u);
}

TEST(Segments, LayersStayInPlaceAndCopiesAreIndependent) {
    Segments layers;
    Segment& first = layers.Add(0, 0, 0, 0, 1);
    // 250 layers are added, only the 100th keyed, to check that references survive growth.
    for (int l = 2; l <= 250; ++l) layers.Add(0, 0, 0, 0, l, l == 100 ? "hundred" : "");
    EXPECT_EQ(&layers.Item(1), &first);  // adding more never moves a layer
    Segment& hundred = layers.Item("HUNDRED");
    EXPECT_EQ(hundred.WeightPerAcreFoliageand1Hour, 100);
    // Removing position 50 moves layer 100 to position 99; key lookups still reach it.
    layers.Remove(50);
    EXPECT_EQ(&layers.Item("hundred"), &hundred);
    EXPECT_EQ(&layers.Item(99), &hundred);
    EXPECT_EQ(layers.Count(), 249u);

    PlotOutput plot;
    // The assignment copies the layers: editing the source afterwards leaves the plot's copy at 0,
    // with keys and order kept.
    plot.Segments = layers;
    layers.Item(1).RunningMean = 0.5;
    ASSERT_EQ(plot.Segments.Count(), 249u);
    EXPECT_EQ(plot.Segments.Item(1).RunningMean, 0);
    EXPECT_EQ(plot.Segments.Item("hundred").WeightPerAcreFoliageand1Hour, 100);
    EXPECT_EQ(plot.Segments.Item(249).WeightPerAcreFoliageand1Hour, 250);
}

}  // namespace
}  // namespace kv
