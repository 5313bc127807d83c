// An analysis area mixing all seven equation families, cut trees and
// excluded species, computed end to end: the plot and area loads add up and
// the worked weights reach the per-acre loads.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "ScriptedPrompts.h"
#include "common/KavarinError.h"
#include "model/BoundaryUnit.h"
#include "model/TreeSpecies.h"

namespace kv {
namespace {
using namespace testing_support;

struct Line {
    const char* code;
    double dbh;
    int height;
    double tpa;
    double cut;
};

void AddLine(bplot& plot, const Line& l, int number) {
    plot.Trees.Add(std::to_string(number), l.dbh, l.code, static_cast<int16_t>(l.height), 10, 0.5,
                   l.tpa, 1, "D", 1, 1, 1, 1, 1, l.cut, 1, 1, 1, 1, 1, 1, 0);
}

// Loads of a tree or plot in a fixed order, for sums.
template <typename Output, typename CutLoads>
std::array<double, 14> Loads(const Output& o, const CutLoads& c) {
    return {o.WeightNetCrownPerAcreFoliage,     o.WeightNetCrownPerAcre1Hour,
            o.WeightNetCrownPerAcre10Hour,      o.WeightNetCrownPerAcre100Hour,
            o.WeightNetCrownPerAcre1000Hour,    c.WeightCrownSurfacePerAcreFoliage,
            c.WeightCrownSurfacePerAcre1Hour,   c.WeightCrownSurfacePerAcre10Hour,
            c.WeightCrownSurfacePerAcre100Hour, c.WeightCrownSurfacePerAcre1000Hour,
            c.WeightBolePerAcre1000Hour,        c.WeightTopPerAcre10Hour,
            c.WeightTopPerAcre100Hour,          c.WeightTopPerAcre1000Hour};
}
std::array<double, 14> Loads(const TreeOutput& o) { return Loads(o, o.Cut()); }
std::array<double, 14> Loads(const PlotOutput& o) { return Loads(o, o); }
std::array<double, 14> Loads(const BoundaryUnitOutput& o) { return Loads(o, o); }
constexpr int kFirstSurfaceLoad = 5;  // net loads come first

class MixedArea : public ::testing::Test {
protected:
    void SetUp() override {
        unit.MinimumTopDIB = 4;
        bplot& west = unit.Plots.Add("1");
        const std::vector<Line> westLines = {
            {"PIPO", 20, 100, 10, 0.5},  // western conifer, cut: the worked bole
            {"PIPO", 10, 50, 100, 0},    // western conifer, the worked crown
            {"ALRU2", 10, 50, 20, 0.3},  // western hardwood, excluded
            {"PITA", 10, 60, 30, 0},     // southern pine
            {"PIMO", 10, 20, 40, 0.25},  // pinyon
        };
        bplot& east = unit.Plots.Add("2");
        const std::vector<Line> eastLines = {
            {"TSCA", 10, 50, 50, 0.4},   // north-eastern equation
            {"PIRE", 10, 40, 60, 0},     // north-eastern conifer table
            {"QUAL", 12, 60, 15, 1},     // north-eastern hardwood table, excluded
            {"JUOS", 10, 20, 25, 0.2},   // juniper
        };
        for (std::size_t i = 0; i < westLines.size(); ++i) AddLine(west, westLines[i], int(i) + 1);
        for (std::size_t i = 0; i < eastLines.size(); ++i) AddLine(east, eastLines[i], int(i) + 1);
        unit.Compute(species, prompts);
    }

    TreeSpecies species;
    BoundaryUnit unit;
    ScriptedPrompts prompts;
};

TEST_F(MixedArea, ComputesWithoutNotices) {
    EXPECT_TRUE(prompts.told.empty());
    EXPECT_TRUE(prompts.asked.empty());
}

TEST_F(MixedArea, WorkedWeightsReachThePerAcreLoads) {
    const tree& cutPipo = unit.Plots.Item(1).Trees.Item(1);
    EXPECT_NEAR(cutPipo.TreeOutput.Cut().WeightBolePerAcre1000Hour, 0.5 * 3181.13 * 10, 0.05);
    EXPECT_NEAR(cutPipo.TreeOutput.Cut().WeightTopPerAcre10Hour, 0.5 * 0.120 * 10, 0.005);
    EXPECT_NEAR(cutPipo.TreeOutput.Cut().WeightTopPerAcre1000Hour, 0.5 * 7.183 * 10, 0.005);
    const tree& pipo = unit.Plots.Item(1).Trees.Item(2);
    EXPECT_NEAR(pipo.TreeOutput.WeightNetCrownPerAcreFoliage, 53.7534 * 100, 0.005);
    EXPECT_NEAR(pipo.TreeOutput.WeightNetCrownPerAcre1000Hour, 7.3790 * 100, 0.005);
    EXPECT_EQ(pipo.TreeOutput.Cut().WeightBolePerAcre1000Hour, 0);
    const tree& pire = unit.Plots.Item(2).Trees.Item(2);
    EXPECT_NEAR(pire.TreeOutput.WeightNetCrownPerAcre10Hour, 40.3 * 60, 1e-9);
    const tree& tsca = unit.Plots.Item(2).Trees.Item(1);
    EXPECT_NEAR(tsca.TreeOutput.WeightNetCrownPerAcreFoliage, 0.6 * 25.908 * 50, 0.02);
    // A wholly cut white oak: deposited crown and bole, nothing standing.
    const tree& qual = unit.Plots.Item(2).Trees.Item(3);
    EXPECT_EQ(qual.TreeOutput.WeightNetCrownPerAcreFoliage, 0);
    EXPECT_NEAR(qual.TreeOutput.Cut().WeightCrownSurfacePerAcreFoliage, 31 * 15, 1e-9);
    EXPECT_NEAR(qual.TreeOutput.Cut().WeightBolePerAcre1000Hour, 874 * 15, 1e-9);
}

TEST_F(MixedArea, PlotLoadsAreTheSumsOfTheirTrees) {
    for (const auto& plot : unit.Plots) {
        SCOPED_TRACE(plot.PlotNum);
        std::array<double, 14> sum{};
        for (const auto& t : plot.Trees) {
            const bool excluded = species.Item(t.SpeciesCode.str())->exclude;
            auto loads = Loads(t.TreeOutput);
            for (int i = 0; i < 14; ++i)
                if (i >= kFirstSurfaceLoad || !excluded) sum[i] += loads[i];
        }
        auto plotLoads = Loads(plot.PlotOutput);
        for (int i = 0; i < 14; ++i) EXPECT_NEAR(plotLoads[i], sum[i], 1e-9 * (1 + sum[i])) << i;
        for (double v : plotLoads) EXPECT_GE(v, 0);
    }
}

TEST_F(MixedArea, ExcludedSpeciesKeepOnlyTheirCutLoads) {
    const tree& alder = unit.Plots.Item(1).Trees.Item(3);
    ASSERT_TRUE(species.Item("ALRU2")->exclude);
    EXPECT_GT(alder.TreeOutput.WeightNetCrownPerAcreFoliage, 0);  // computed, not summed
    EXPECT_GT(alder.TreeOutput.Cut().WeightCrownSurfacePerAcre1Hour, 0);
    EXPECT_GT(alder.TreeOutput.Cut().WeightBolePerAcre1000Hour, 0);
    EXPECT_GT(alder.TreeOutput.Cut().WeightTopPerAcre10Hour, 0);
    double included = 0;
    for (int i : {1, 2, 4, 5}) included += unit.Plots.Item(1).Trees.Item(i).TreeOutput.WeightNetCrownPerAcreFoliage;
    EXPECT_NEAR(unit.Plots.Item(1).PlotOutput.WeightNetCrownPerAcreFoliage, included, 1e-9);
}

TEST_F(MixedArea, AreaLoadsAreThePlotMeans) {
    auto a = Loads(unit.BoundaryUnitOutput);
    auto p1 = Loads(unit.Plots.Item(1).PlotOutput);
    auto p2 = Loads(unit.Plots.Item(2).PlotOutput);
    for (int i = 0; i < 14; ++i) EXPECT_NEAR(a[i], (p1[i] + p2[i]) / 2, 1e-9 * (1 + a[i])) << i;
    // Woodland trees are cut but leave no tops.
    const tree& pinyon = unit.Plots.Item(1).Trees.Item(5);
    EXPECT_GT(pinyon.TreeOutput.Cut().WeightBolePerAcre1000Hour, 0);
    EXPECT_EQ(pinyon.TreeOutput.Cut().WeightTopPerAcre100Hour, 0);
}

// A tree of no DBH that the user keeps at the DBH warning: the tables weigh
// it as one of class 1; the ponderosa pine equations cannot weigh it, and the
// run stops there with the trees before it computed.
TEST(TreesOfNoDbh, KeptAtTheWarning) {
    TreeSpecies species;
    BoundaryUnit unit;
    unit.MinimumTopDIB = 4;
    bplot& plot = unit.Plots.Add("1");
    AddLine(plot, {"PIRE", 0, 3, 100, 0}, 1);
    AddLine(plot, {"PIPO", 0, 3, 100, 0}, 2);
    ScriptedPrompts prompts;
    prompts.answers = {true};
    try {
        unit.Compute(species, prompts);
        ADD_FAILURE() << "no error";
    } catch (const KavarinError& e) {
        EXPECT_EQ(e.Number(), err::InvalidArgument);
        EXPECT_NE(e.Description().find("PIPO"), std::string::npos) << e.Description();
    }
    EXPECT_EQ(prompts.asked.size(), 1u);  // the one DBH warning
    const tree& pire = plot.Trees.Item(1);
    EXPECT_NEAR(pire.TreeOutput.WeightNetCrownPerAcreFoliage, 0.5 * 100, 1e-9);
    EXPECT_NEAR(pire.TreeOutput.WeightNetCrownPerAcre100Hour, 0.9 * 100, 1e-9);
}

}  // namespace
}  // namespace kv
