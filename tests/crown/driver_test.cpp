/*
 * Checks ComputeCrownWeights, which walks each plot's trees and takes crown, bole and top weights
 * from the equation sets. It fills the tree, plot and area outputs, including the canopy layers
 * and stand heights. StandIn replaces the equation sets with fixed weights, so per-acre loads can
 * be worked by hand, and it records every surrogate code looked up. The Driver fixture holds the
 * species list, the scripted prompts and the analysis area that each test fills before Compute.
 * Later tests cover how a run stops or reports on an empty plot, missing equations or density, a
 * No answer, and an arithmetic failure inside the equations.
 */
#include <gtest/gtest.h>

#include "crown/CrownComputation.h"
#include "crown/TestArea.h"
#include "model/TreeSpecies.h"

namespace kv {
namespace {

using testing::AddTree;
using testing::RaisedBy;
using testing::ScriptedPrompts;

// Known weights per tree in place of the equation sets.
struct StandIn {
    // Fixed crown weights, read by the tests as foliage, then the 1-, 10-, 100- and 1000-hour
    // classes.
    CrownWeights crown{10, 20, 30, 40, 50};
    double bole = 200;
    // In the first test the first weight scales to the 10-hour top load and the third to the
    // 1000-hour one.
    TopWeights tops{1, 2, 3};
    std::vector<std::string> surrogatesAsked;
    // The surrogate code for which the crown lookup finds no equations.
    std::string withoutSet = "NOSET";

    CrownEquations equations = [this](const EquationTree&, const Species&, CrownEquationContext&,
                                      CrownWeights& w) { w = crown; };

    EquationSets Sets() {
        EquationSets sets;
        // Records each surrogate asked for and returns the address of the equations member, not a
        // copy. Replacing equations after Sets() therefore still changes what later trees call.
        sets.crown = [this](const std::string& surrogate) -> const CrownEquations* {
            surrogatesAsked.push_back(surrogate);
            return surrogate == withoutSet ? nullptr : &equations;
        };
        sets.boleAndTops = [this](const EquationTree& t, const BoleSpecies&, int, bool, const CrownWeights&,
                                  ComputationPrompts&, TopWeights& tp, double& b) {
            // Bole and top weights are given only to trees with a cut share; standing trees get
            // zeros.
            tp = t.CutProportion > 0 ? tops : TopWeights{0, 0, 0};
            b = t.CutProportion > 0 ? bole : 0;
        };
        return sets;
    }
};

class Driver : public ::testing::Test {
protected:
    TreeSpecies species;
    ScriptedPrompts prompts;
    BoundaryUnit unit;
    StandIn standIn;
    // Sets() is rebuilt on each call, so changes made to standIn before Compute take effect.
    void Compute() { ComputeCrownWeights(unit, species, prompts, standIn.Sets()); }
};

TEST_F(Driver, LoadsPerAcreOfACutTreeOnADenserSpecies) {
    // Density 35 on a surrogate of 25 scales woody loads by 1.4, not foliage.
    species.Add("ABCD", "Test pine", "PIPO", 35, "I", "ABCD", false);
    bplot& plot = unit.Plots.Add("1");
    // Crown class "CD" scales crown loads by 0.8, as CrownClassAdjustment shows below.
    tree& t = AddTree(plot, "ABCD", 40, 0.5, 100, 10, "CD");
    t.EditShares().CutProportion = 0.25;
    t.EditShares().FuelBedNeedlesProportion = t.EditShares().FuelBed1HourProportion = t.EditShares().FuelBed10HourProportion =
        t.EditShares().FuelBed100HourProportion = t.EditShares().FuelBed1000HourProportion = 0.5;
    Compute();

    const TreeOutput& out = t.TreeOutput;
    EXPECT_EQ(standIn.surrogatesAsked, std::vector<std::string>{"PIPO"});
    // Only the standing share counts: 1 - 0.25 = 0.75.
    EXPECT_NEAR(out.BasalArea, 40.905, 1e-9);  // 10^2 x 0.005454 x 100 x 0.75
    // Crown base is height times (1 - crown ratio): 40 x 0.5 = 20.
    EXPECT_EQ(out.CrownBaseHeight, 20);
    // net = 0.75 x 100 x CW x 0.8 (x 1.4 for woody classes)
    EXPECT_NEAR(out.WeightNetCrownPerAcreFoliage, 600, 1e-9);
    EXPECT_NEAR(out.WeightNetCrownPerAcre1Hour, 1680, 1e-9);
    EXPECT_NEAR(out.WeightNetCrownPerAcre10Hour, 2520, 1e-9);
    EXPECT_NEAR(out.WeightNetCrownPerAcre100Hour, 3360, 1e-9);
    EXPECT_NEAR(out.WeightNetCrownPerAcre1000Hour, 4200, 1e-9);
    // surface = 0.25 x 100 x CW x 0.8 x 0.5 (x 1.4)
    EXPECT_NEAR(out.Cut().WeightCrownSurfacePerAcreFoliage, 100, 1e-9);
    EXPECT_NEAR(out.Cut().WeightCrownSurfacePerAcre1Hour, 280, 1e-9);
    EXPECT_NEAR(out.Cut().WeightCrownSurfacePerAcre1000Hour, 700, 1e-9);
    // The bole takes neither the crown-class factor nor the fuel-bed share: 0.25 x 100 x 200 x 1.4
    // = 7000. Tops follow the same pattern: 0.25 x 100 x 1 x 1.4 = 35 and 0.25 x 100 x 3 x 1.4 =
    // 105.
    EXPECT_NEAR(out.Cut().WeightBolePerAcre1000Hour, 7000, 1e-9);
    EXPECT_NEAR(out.Cut().WeightTopPerAcre10Hour, 35, 1e-9);
    EXPECT_NEAR(out.Cut().WeightTopPerAcre1000Hour, 105, 1e-9);
    // Per foot of the 20-ft crown; half the 1-hr load counts for crowning.
    EXPECT_NEAR(out.WeightNetPerAcreFoliageSegment, 30, 1e-9);
    // 1680 / 20 = 84 per foot, halved to 42.
    EXPECT_NEAR(out.WeightNetPerAcre1HourSegment, 42, 1e-9);

    const PlotOutput& p = plot.PlotOutput;
    // One canopy layer per foot of the tallest tree.
    EXPECT_EQ(p.Segments.Count(), 40u);
    EXPECT_EQ(p.StandHeight, 40);
    EXPECT_EQ(p.SpottingStandHeight, 40);
    const BoundaryUnitOutput& a = unit.BoundaryUnitOutput;
    EXPECT_NEAR(a.WeightNetCrownPerAcre1Hour, 1680, 1e-9);
    EXPECT_NEAR(a.BasalArea, 40.905, 1e-9);
    EXPECT_EQ(unit.MinimumTopDIB, 4);  // never set: 4, with tops folded into boles
    EXPECT_TRUE(unit.FoldTopsIntoBole);
}

TEST_F(Driver, UncutAndWhollyCutTrees) {
    bplot& plot = unit.Plots.Add("1");
    tree& standing = AddTree(plot, "PIPO", 30, 0.5, 10);
    tree& felled = AddTree(plot, "PIPO", 30, 0.5, 10);
    felled.EditShares().CutProportion = 1;
    felled.EditShares().FuelBed1HourProportion = 1;
    Compute();
    EXPECT_GT(standing.TreeOutput.WeightNetCrownPerAcre1Hour, 0);
    EXPECT_EQ(standing.TreeOutput.Cut().WeightCrownSurfacePerAcre1Hour, 0);
    EXPECT_EQ(standing.TreeOutput.Cut().WeightBolePerAcre1000Hour, 0);
    // A wholly cut tree has no standing share, so it gets no standing crown load and no basal
    // area; its cut loads come in full.
    EXPECT_EQ(felled.TreeOutput.WeightNetCrownPerAcre1Hour, 0);
    EXPECT_EQ(felled.TreeOutput.BasalArea, 0);
    EXPECT_GT(felled.TreeOutput.Cut().WeightCrownSurfacePerAcre1Hour, 0);
    EXPECT_GT(felled.TreeOutput.Cut().WeightBolePerAcre1000Hour, 0);
}

TEST_F(Driver, NoTreesLinesAndExcludedSpeciesStayOutOfTheStandingCanopy) {
    bplot& plot = unit.Plots.Add("1");
    tree& none = AddTree(plot, "NTPA", 60, 0.5, 50);
    tree& hardwood = AddTree(plot, "ARME", 20, 0.5, 10);  // excluded species
    hardwood.EditShares().CutProportion = 0.5;
    hardwood.EditShares().FuelBed1HourProportion = 1;
    tree& pine = AddTree(plot, "PIPO", 40, 0.5, 10);
    Compute();

    // The NTPA line asks for no surrogate. ARME is still looked up, though it stays out of the
    // standing canopy.
    EXPECT_EQ(standIn.surrogatesAsked, (std::vector<std::string>{"ARME", "PIPO"}));
    EXPECT_EQ(none.TreeOutput.WeightNetCrownPerAcreFoliage, 0);
    EXPECT_GT(none.TreeOutput.BasalArea, 0);
    EXPECT_EQ(hardwood.TreeOutput.WeightNetPerAcreFoliageSegment, 0);
    const PlotOutput& p = plot.PlotOutput;
    EXPECT_EQ(p.WeightNetCrownPerAcreFoliage, pine.TreeOutput.WeightNetCrownPerAcreFoliage);
    // The excluded species' cut surface load still reaches the plot.
    EXPECT_EQ(p.WeightCrownSurfacePerAcre1Hour, hardwood.TreeOutput.Cut().WeightCrownSurfacePerAcre1Hour);
    EXPECT_EQ(p.Segments.Count(), 60u);  // the NTPA line's height still counts
    // Stand height is the trees-per-acre weighted mean over all three lines, the NTPA line
    // included: 3600 / 70.
    EXPECT_DOUBLE_EQ(p.StandHeight, (60 * 50 + 20 * 10 + 40 * 10) / 70.0);
    // Spotting stand height is 40 here, the pine's height, not that weighted mean.
    EXPECT_EQ(p.SpottingStandHeight, 40);
    EXPECT_TRUE(prompts.told.empty());
}

TEST_F(Driver, TreeWithoutLiveCrownAddsNothingToTheProfile) {
    bplot& plot = unit.Plots.Add("1");
    tree& bare = AddTree(plot, "PIPO", 30, 0, 100);
    Compute();
    // With crown ratio 0 the crown base sits at the full 30-ft height. A crown of zero length
    // spreads nothing over the layers, so no canopy base is found.
    EXPECT_EQ(bare.TreeOutput.CrownBaseHeight, 30);
    EXPECT_GT(bare.TreeOutput.WeightNetCrownPerAcreFoliage, 0);  // its crown load still counts
    EXPECT_EQ(bare.TreeOutput.WeightNetPerAcreFoliageSegment, 0);
    EXPECT_EQ(bare.TreeOutput.WeightNetPerAcre1HourSegment, 0);
    ASSERT_EQ(plot.PlotOutput.Segments.Count(), 30u);
    for (const Segment& layer : plot.PlotOutput.Segments) EXPECT_EQ(layer.WeightPerAcreFoliageand1Hour, 0);
    EXPECT_EQ(plot.PlotOutput.CanopyBaseHeight, -999);
    EXPECT_EQ(unit.BoundaryUnitOutput.CanopyBaseHeight, -999);
}

TEST_F(Driver, PlotOfOnlyNoTreesLinesCountsInEveryAreaMean) {
    AddTree(unit.Plots.Add("1"), "NTPA", 0, 0, 0);
    bplot& second = unit.Plots.Add("2");
    AddTree(second, "PIPO", 80, 0.5, 1000);
    Compute();
    const bplot& first = unit.Plots.Item(1);
    EXPECT_EQ(first.PlotOutput.StandHeight, 0);
    EXPECT_EQ(first.PlotOutput.SpottingStandHeight, 0);
    EXPECT_EQ(first.PlotOutput.CanopyBaseHeight, -999);
    // Both plots count in the area means: (0 + 80) / 2 = 40 for stand height, and half of plot 2's
    // load. Only plot 2 found canopy heights.
    EXPECT_EQ(unit.BoundaryUnitOutput.StandHeight, 40);
    EXPECT_NEAR(unit.BoundaryUnitOutput.WeightNetCrownPerAcre1Hour,
                second.PlotOutput.WeightNetCrownPerAcre1Hour / 2, 1e-9);
    EXPECT_EQ(unit.BoundaryUnitOutput.CountPlotHeightsCalculated, 1);
}

TEST_F(Driver, AreaStandHeightIsTheMeanOfPlotMeans) {
    AddTree(unit.Plots.Add("1"), "PIPO", 40, 0.5, 500);
    AddTree(unit.Plots.Add("2"), "PIPO", 80, 0.5, 1);
    Compute();
    // The area takes the plain mean of plot stand heights, (40 + 80) / 2, whatever the trees per
    // acre.
    EXPECT_EQ(unit.BoundaryUnitOutput.StandHeight, 60);
}

TEST_F(Driver, SurrogateWithoutEquationsIsToldForEveryTreeAndTheRunCompletes) {
    species.Add("ODD1", "Odd species", "PIPO", 25, "I", "ODD1", false);
    standIn.withoutSet = "PIPO";
    bplot& plot = unit.Plots.Add("1");
    AddTree(plot, "ODD1", 30, 0.5, 10);
    AddTree(plot, "PIPO", 30, 0.5, 10);
    Compute();
    // ODD1 and PIPO both map to the surrogate PIPO, which has no equations. Each tree brings its
    // own message and gets no load, and the run still completes.
    EXPECT_EQ(prompts.told, (std::vector<std::string>{"KV - Unknown Species Code: PIPO",
                                                      "KV - Unknown Species Code: PIPO"}));
    EXPECT_EQ(plot.PlotOutput.WeightNetCrownPerAcre1Hour, 0);
    EXPECT_EQ(unit.BoundaryUnitOutput.CanopyBaseHeight, -999);
}

TEST_F(Driver, StopsAtTheFirstFailureWithTheEarlierPlotsComputed) {
    AddTree(unit.Plots.Add("1"), "PIPO", 30, 0.5, 10);
    unit.Plots.Add("7");
    auto raised = RaisedBy([&] { Compute(); });
    // Plot 7 holds no tree line, so the run stops with 30002 and that plot's number, after plot 1
    // was already computed.
    EXPECT_EQ(raised.number, 30002);
    EXPECT_EQ(raised.description, "Compute: , Plot# 7 No Trees Entered");
    EXPECT_GT(unit.Plots.Item(1).PlotOutput.WeightNetCrownPerAcre1Hour, 0);
}

TEST_F(Driver, NoToTheDbhWarningStopsWithTheTreesBeforeComputed) {
    bplot& plot = unit.Plots.Add("1");
    tree& first = AddTree(plot, "PIPO", 30, 0.5, 10);
    tree& wide = AddTree(plot, "PIPO", 30, 0.5, 10, 120);
    // Answering No stops the run with 9999. The first tree keeps its loads, while the 120-inch
    // tree's stay 0.
    prompts.answers = {false};
    EXPECT_EQ(RaisedBy([&] { Compute(); }).number, 9999);
    EXPECT_GT(first.TreeOutput.WeightNetCrownPerAcre1Hour, 0);
    EXPECT_EQ(wide.TreeOutput.WeightNetCrownPerAcre1Hour, 0);
}

TEST_F(Driver, SurrogateWithoutDensityStopsTheRunNamingTheSpecies) {
    // The surrogate NTPA gives no usable density, so the run stops with 30005 and names the
    // species ZERO.
    species.Add("ZERO", "Zero density", "NTPA", 20, "I", "ZERO", false);
    AddTree(unit.Plots.Add("1"), "ZERO", 30, 0.5, 10);
    auto raised = RaisedBy([&] { Compute(); });
    EXPECT_EQ(raised.number, 30005);
    EXPECT_NE(raised.description.find("ZERO"), std::string::npos);
}

// A failure of the arithmetic in a tree's equations names the plot and the
// tree; the texts of the equations' own questions stay as they are.
TEST_F(Driver, AnArithmeticFailureOfATreeNamesItsPlotAndTree) {
    const struct {
        int32_t number;
        const char* raised;
        bool inBoleAndTops;
        const char* expected;
    } cases[] = {
        {6, "Overflow", false, "Plot:2 Tree: 1, Overflow"},
        {5, "Invalid procedure call or argument", true, "Plot:2 Tree: 1, Invalid procedure call or argument"},
        {9999, "Stopped by the user", false, "Stopped by the user"},
    };
    // A copy of the working equations, restored at the top of each case because a case may replace
    // them.
    const CrownEquations sound = standIn.equations;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.raised);
        BoundaryUnit area;
        AddTree(area.Plots.Add("1"), "PIPO", 30, 0.5, 10);
        AddTree(area.Plots.Add("2"), "PIPO", 30, 0.5, 10, 60);
        standIn.equations = sound;
        EquationSets sets = standIn.Sets();
        auto failOnWideTrees = [&c](double dbh) {
            if (dbh > 50) RaiseError(c.number, c.raised);
        };
        if (c.inBoleAndTops)
            sets.boleAndTops = [&](const EquationTree& t, const BoleSpecies&, int, bool, const CrownWeights&,
                                   ComputationPrompts&, TopWeights&, double&) { failOnWideTrees(t.DBH); };
        else
            standIn.equations = [&](const EquationTree& t, const Species&, CrownEquationContext&, CrownWeights&) {
                failOnWideTrees(t.DBH);
            };
        // The crown lookup hands out the address of standIn.equations, so a replacement made after
        // Sets() above is what this run calls.
        const auto raised = RaisedBy([&] { ComputeCrownWeights(area, species, prompts, sets); });
        // Numbers 6 and 5 come back prefixed with their plot and tree, while 9999 passes through
        // unchanged.
        EXPECT_EQ(raised.number, c.number);
        EXPECT_EQ(raised.description, c.expected);
    }
}

TEST(CrownClassAdjustment, TrimmedAnyCaseOrOne) {
    BoundaryUnit unit;
    // Codes are trimmed and matched in any case: CD gives 0.8, D 1.0, I 0.6, S 0.4, and anything
    // else 1.0.
    EXPECT_EQ(CrownClassAdjustment("cd", unit), 0.8);
    EXPECT_EQ(CrownClassAdjustment(" CD ", unit), 0.8);
    EXPECT_EQ(CrownClassAdjustment("d", unit), 1.0);
    EXPECT_EQ(CrownClassAdjustment("I", unit), 0.6);
    EXPECT_EQ(CrownClassAdjustment("s", unit), 0.4);
    EXPECT_EQ(CrownClassAdjustment("X", unit), 1.0);
    EXPECT_EQ(CrownClassAdjustment("", unit), 1.0);
}

}  // namespace
}  // namespace kv
