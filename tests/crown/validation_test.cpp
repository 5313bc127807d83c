/*
 * Tests the tree checks of ValidateTree, the unit factor checks of ValidateBoundaryUnitFactors,
 * and the order of checks in Validate and Compute. Each check runs inside RaisedBy, which reports
 * the error number and description raised, or 0 when nothing is raised. Tree cases start from a
 * PSME tree that passes. Each case changes one or two fields, which pins both the accepted limits
 * and which check fires first. The DBH warning goes through scripted prompts, whose answers decide
 * whether validation stops.
 */
#include <gtest/gtest.h>

#include "crown/CrownComputation.h"
#include "crown/TestArea.h"
#include "crown/TreeSpeciesFacts.h"
#include "crown/Validation.h"
#include "model/TreeSpecies.h"

namespace kv {
namespace {

using testing::AddTree;
using testing::RaisedBy;
using testing::ScriptedPrompts;

class TreeCheck : public ::testing::Test {
protected:
    TreeSpecies species;
    ScriptedPrompts prompts;
    bplot plot;
    // Adds tree 3, a PSME that passes every check unchanged, to plot 7; the plot and tree numbers
    // appear in every expected message.
    tree& Tree() {
        plot.PlotNum = "7";
        tree& t = AddTree(plot, "PSME", 50, 0.5, 100);
        t.TreeNum = "3";
        return t;
    }
    testing::Raised Check(const tree& t) {
        return RaisedBy([&] {
            // The species facts are rebuilt on each call, so entries added to the catalogue inside
            // a test are seen.
            SpeciesFactsOfTrees facts(species, FindCrownEquations);
            ValidateTree(plot, t, facts.Of(t.SpeciesCode), prompts);
        });
    }
};

struct TreeRow {
    const char* name;
    std::function<void(tree&)> change;
    int32_t number;
    // A number of 0 with an empty description means the tree passed.
    const char* description;  // empty: the tree passes
};

TEST_F(TreeCheck, RowsOfTheTreeCheck) {
    // A species code matches with trailing blanks but not with a leading one. NTPA is spared the
    // height check only when the code matches that way. Crown classes match in either case and
    // with blanks around them, but only as a single code. Crown diameter 100 and height 200 pass,
    // canopy shares may reach 2, and deposit shares only 1. Descriptions are compared verbatim,
    // spacing included.
    const TreeRow rows[] = {
        {"NTPA height 0 passes", [](tree& t) { t.SpeciesCode = "NTPA"; t.Height = 0; }, 0, ""},
        {"blank-led NTPA is checked", [](tree& t) { t.SpeciesCode = " NTPA"; t.Height = 0; }, 30007,
         "Plot:7 Tree: 3, Height must be greater than 0 and less than 201"},
        {"empty species", [](tree& t) { t.SpeciesCode = ""; }, 30004, "Plot:7 Tree: 3, Species not specified"},
        {"lower-case code", [](tree& t) { t.SpeciesCode = "psme"; }, 30005,
         "Plot:7 Tree: 3, Invalid Species Code: psme"},
        {"trailing blanks pass", [](tree& t) { t.SpeciesCode = "PSME  "; }, 0, ""},
        {"crown ratio", [](tree& t) { t.CrownRatio = 1.1; }, 30003, "Plot:7 Tree: 3, Crown Ratio Out of Range"},
        {"cd passes", [](tree& t) { t.CrownClass = "cd"; }, 0, ""},
        {" I passes", [](tree& t) { t.CrownClass = " I "; }, 0, ""},
        {"C alone", [](tree& t) { t.CrownClass = "C"; }, 30006, "Plot:7 Tree: 3, Invalid Crown Class Code"},
        {"D,CD", [](tree& t) { t.CrownClass = "D,CD"; }, 30006, "Plot:7 Tree: 3, Invalid Crown Class Code"},
        {"blanks", [](tree& t) { t.CrownClass = "  "; }, 30006, "Plot:7 Tree: 3, Invalid Crown Class Code"},
        {"DC", [](tree& t) { t.CrownClass = "DC"; }, 30006, "Plot:7 Tree: 3, Invalid Crown Class Code"},
        {"X", [](tree& t) { t.CrownClass = "X"; }, 30006, "Plot:7 Tree: 3, Invalid Crown Class Code"},
        {"empty class", [](tree& t) { t.CrownClass = ""; }, 30006, "Plot:7 Tree: 3, Invalid Crown Class Code"},
        {"ratio is checked before class", [](tree& t) { t.CrownRatio = -0.1; t.CrownClass = "X"; }, 30003,
         "Plot:7 Tree: 3, Crown Ratio Out of Range"},
        {"species is checked before everything", [](tree& t) { t.SpeciesCode = "XXXX"; t.Height = 0; }, 30005,
         "Plot:7 Tree: 3, Invalid Species Code: XXXX"},
        {"crown dia 100", [](tree& t) { t.CrownDia = 100; }, 0, ""},
        {"crown dia 101", [](tree& t) { t.CrownDia = 101; }, 30007,
         "Plot:7 Tree: 3, Crown Dia must be greater than 0 and less than 100"},
        {"crown dia -1", [](tree& t) { t.CrownDia = -1; }, 30007,
         "Plot:7 Tree: 3, Crown Dia must be greater than 0 and less than 100"},
        {"height 200", [](tree& t) { t.Height = 200; }, 0, ""},
        {"height 201", [](tree& t) { t.Height = 201; }, 30007,
         "Plot:7 Tree: 3, Height must be greater than 0 and less than 201"},
        {"tpa 0", [](tree& t) { t.TreesPerAcre = 0; }, 30007, "Plot:7 Tree: 3, Trees per Acre must be greater than 0"},
        {"boles left", [](tree& t) { t.EditShares().BolesLeftProportion = 1.5; }, 30003,
         "Plot:7 Tree: 3Boles Left can't be greater than 1 "},
        {"cut", [](tree& t) { t.EditShares().CutProportion = 1.5; }, 30003, "Plot:7 Tree: 3 Cut Proportion can't be greater than 1 "},
        {"negative boles left", [](tree& t) { t.EditShares().BolesLeftProportion = -1; }, 30003,
         "Plot:7 Tree: 3Boles Left can't be less than 0 "},
        {"1000 hour deposit", [](tree& t) { t.EditShares().FuelBed1000HourProportion = 1.5; }, 30003,
         "Plot:7 Tree: 3 1000 Hour Deposited Proportion can't be greater than 1 "},
        {"height is checked before trees per acre", [](tree& t) { t.Height = 0; t.TreesPerAcre = 0; }, 30007,
         "Plot:7 Tree: 3, Height must be greater than 0 and less than 201"},
        {"negative cut", [](tree& t) { t.EditShares().CutProportion = -1; }, 30003,
         "Plot:7 Tree: 3 Cut Proportion can't be less than 0 "},
        {"negative rotten", [](tree& t) { t.EditShares().RottenProportion = -0.1; }, 30003,
         "Plot:7 Tree: 3 Rotten Proportion can't be less than 0 "},
        {"1 hour deposit", [](tree& t) { t.EditShares().FuelBed1HourProportion = 1.5; }, 30003,
         "Plot:7 Tree: 3 1 Hour Deposited Proportion can't be greater than 1 "},
        {"foliage deposit", [](tree& t) { t.EditShares().FuelBedNeedlesProportion = 1.5; }, 30003,
         "Plot:7 Tree: 3 Foliage Deposited Proportion can't be greater than 1 "},
        {"canopy 2 passes", [](tree& t) { t.EditShares().Canopy1000HourProportion = 2; }, 0, ""},
        {"canopy 2.5", [](tree& t) { t.EditShares().Canopy10HourProportion = 2.5; }, 30003,
         "Plot:7 Tree: 3 10 Hour Canopy Proportion can't be greater than 2 "},
        {"negative canopy", [](tree& t) { t.EditShares().CanopyNeedlesProportion = -1; }, 30003,
         "Plot:7 Tree: 3 Foliage Canopy Proportion can't be less than 0 "},
    };
    for (const TreeRow& row : rows) {
        // The tree list is reset before each row, so one row's changes never reach the next.
        plot.Trees = Trees();
        tree& t = Tree();
        row.change(t);
        auto raised = Check(t);
        EXPECT_EQ(raised.number, row.number) << row.name;
        EXPECT_EQ(raised.description, row.description) << row.name;
    }
}

TEST_F(TreeCheck, SurrogateWithoutDensityOrOutsideTheCatalogueIsRefused) {
    // ZERO's surrogate, NTPA, has no wood density above 0. LOST's surrogate, NOPE, is not in the
    // catalogue. Both cases give 30005.
    species.Add("ZERO", "Zero density", "NTPA", 20, "I", "ZERO", false);
    species.Add("LOST", "Lost surrogate", "NOPE", 20, "I", "LOST", false);
    tree& t = Tree();
    t.SpeciesCode = "ZERO";
    EXPECT_EQ(Check(t).number, 30005);
    EXPECT_EQ(Check(t).description, "Plot:7 Tree: 3, Surrogate NTPA of species ZERO has no wood density above 0");
    t.SpeciesCode = "LOST";
    EXPECT_EQ(Check(t).description, "Plot:7 Tree: 3, Surrogate NOPE of species LOST is not in the species list");
}

TEST_F(TreeCheck, DbhWarningAsksUntilAYes) {
    tree& t = Tree();
    t.DBH = 0.5;
    // The limits 0.5 and 99 themselves raise nothing and ask nothing.
    EXPECT_EQ(Check(t).number, 0);
    t.DBH = 99;
    EXPECT_EQ(Check(t).number, 0);
    EXPECT_TRUE(prompts.asked.empty());

    t.DBH = 0.4;
    // Answering No to the warning raises 9999 and stops validation.
    prompts.answers = {false};
    auto stopped = Check(t);
    EXPECT_EQ(stopped.number, 9999);
    EXPECT_EQ(stopped.description,
              "Compute KV:Possible Error: Plot:7 Tree: 3, DBH less than .5 or greater than 99");
    ASSERT_EQ(prompts.asked.size(), 1u);
    EXPECT_EQ(prompts.asked[0],
              "WARNING: DBH of less than .5 or greater than 99 detected.\r"
              "Do you wish to continue and ignore this message?\r"
              "Answering No will stop calculations.");

    prompts.answers = {true};
    // After a Yes, an out-of-range DBH (99.5) passes without asking again, so the count of
    // questions stays at 2.
    EXPECT_EQ(Check(t).number, 0);
    t.DBH = 99.5;
    EXPECT_EQ(Check(t).number, 0);
    EXPECT_EQ(prompts.asked.size(), 2u);  // not asked again after the Yes
}

TEST(FactorCheck, RangesAndTheMinimumTop) {
    struct Row {
        std::function<void(BoundaryUnit&)> change;
        const char* description;
    };
    const Row rows[] = {
        {[](BoundaryUnit& u) { u.CoDominantBiomassAdjust = 1.1; }, " Factor - Co-Dominant Adjust out of range"},
        {[](BoundaryUnit& u) { u.DominantBiomassAdjust = -0.1; }, " Factor - Dominant Adjust out of range"},
        {[](BoundaryUnit& u) { u.IntermediateBiomassAdjust = 2; }, " Factor - Intermediate Adjust out of range"},
        {[](BoundaryUnit& u) { u.SuppressedBiomassAdjust = 2; }, " Factor - Suppressed Adjust out of range"},
        {[](BoundaryUnit& u) { u.EastWest = 2; }, " Factor - Side must be East or West"},
        {[](BoundaryUnit& u) { u.CriticalBulkDensity = 2; }, " Factor - Critical Bulk Density out of range"},
        {[](BoundaryUnit& u) { u.Proportion1hourFuelsCrowningContribution = 1.5; },
         " Factor - 1 hour crowning proportion out of range"},
        {[](BoundaryUnit& u) { u.RunningAverageMeanWindow = 2.9; }, " Factor - Running mean window out of range"},
        {[](BoundaryUnit& u) { u.RunningAverageMeanWindow = 29.5; }, " Factor - Running mean window out of range"},
        {[](BoundaryUnit& u) { u.MinimumTopDIB = 2; }, " Min. Merch. Top out of range"},
        {[](BoundaryUnit& u) { u.MinimumTopDIB = 7; }, " Min. Merch. Top out of range"},
    };
    // Each unit starts with a valid minimum top of 4, so only the changed factor can fail.
    for (const Row& row : rows) {
        BoundaryUnit unit;
        unit.MinimumTopDIB = 4;
        row.change(unit);
        auto raised = RaisedBy([&] { ValidateBoundaryUnitFactors(unit); });
        EXPECT_EQ(raised.number, 30003) << row.description;
        EXPECT_EQ(raised.description, row.description);
    }
    // A minimum top of 0 or below is replaced by 4 and sets FoldTopsIntoBole, without raising.
    for (int16_t top : {0, -2}) {
        BoundaryUnit unit;
        unit.MinimumTopDIB = top;
        ValidateBoundaryUnitFactors(unit);
        EXPECT_EQ(unit.MinimumTopDIB, 4);
        EXPECT_TRUE(unit.FoldTopsIntoBole);
    }
    // A valid top of 3 or 6 clears FoldTopsIntoBole. The window is set to 3 or 29, the limits that
    // pass, which also shows 2.9 and 29.5 are the first values refused.
    for (int16_t top : {3, 6}) {
        BoundaryUnit unit;
        unit.MinimumTopDIB = top;
        unit.FoldTopsIntoBole = true;
        unit.RunningAverageMeanWindow = top == 3 ? 3 : 29;
        ValidateBoundaryUnitFactors(unit);
        EXPECT_FALSE(unit.FoldTopsIntoBole);
    }
}

// Validate checks the catalogue before the plots, while Compute checks the plots first. Once a
// plot exists, Compute reaches the catalogue check.
TEST(ValidateInputs, EmptyCatalogueComesBeforeMissingPlotsWhileComputeTestsPlotsFirst) {
    TreeSpecies empty{TreeSpecies::Empty{}};
    ScriptedPrompts prompts;
    BoundaryUnit unit;
    auto validated = RaisedBy([&] { unit.Validate(empty, prompts); });
    EXPECT_EQ(validated.number, 30010);
    EXPECT_EQ(validated.description, "Compute: , Tree Species Object Not Initilized");
    auto computed = RaisedBy([&] { unit.Compute(empty, prompts); });
    EXPECT_EQ(computed.number, 30001);
    EXPECT_EQ(computed.description, "Compute: , No Plots Entered");

    unit.Plots.Add("1");
    EXPECT_EQ(RaisedBy([&] { unit.Compute(empty, prompts); }).number, 30010);
}

TEST(ValidateInputs, WholeAreaPassesOrStopsAtTheFirstBadTree) {
    TreeSpecies species;
    ScriptedPrompts prompts;
    BoundaryUnit unit;
    bplot& first = unit.Plots.Add("A");
    AddTree(first, "PSME", 40, 0.5, 100);
    // When every check passes, Validate returns −1.
    EXPECT_EQ(unit.Validate(species, prompts), -1);

    bplot& empty = unit.Plots.Add("B");
    auto raised = RaisedBy([&] { unit.Validate(species, prompts); });
    EXPECT_EQ(raised.number, 30002);
    EXPECT_EQ(raised.description, "Compute: , Plot# B No Trees Entered");
    AddTree(empty, "XXXX", 40, 0.5, 100);
    EXPECT_EQ(RaisedBy([&] { unit.Validate(species, prompts); }).number, 30005);
    // Nothing was computed.
    EXPECT_EQ(first.Trees.Item(1).TreeOutput.BasalArea, 0);
}

}  // namespace
}  // namespace kv
