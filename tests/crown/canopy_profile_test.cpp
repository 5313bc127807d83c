#include <gtest/gtest.h>

#include <cmath>

#include "crown/CanopyProfile.h"
#include "crown/TestArea.h"

namespace kv {
namespace {

using testing::AddTree;

// A plot whose trees carry the given per-foot foliage loads; the profile is
// built straight from them, as the driver does after its last tree.
bplot& PlotWithCrown(BoundaryUnit& unit, int16_t height, double crownBase, double perFoot) {
    bplot& plot = unit.Plots.Add(std::to_string(unit.Plots.Count() + 1));
    tree& t = AddTree(plot, "PSME", height, 0.5, 100);
    t.TreeOutput.CrownBaseHeight = crownBase;
    t.TreeOutput.WeightNetPerAcreFoliageSegment = perFoot;
    return plot;
}

TEST(CanopyProfile, TwentyFootTreeFillsItsCrownLayersAndCountsEmptyNeighbours) {
    BoundaryUnit unit;
    unit.RunningAveragemeanwindowCBD = 3;
    const double perFoot = 43.56;  // 0.001 lb/ft3 in each crown layer
    bplot& plot = PlotWithCrown(unit, 20, 10, perFoot);
    BuildCanopyProfile(unit, plot, 20, unit.BoundaryUnitOutput);

    const Segments& layers = plot.PlotOutput.Segments;
    ASSERT_EQ(layers.Count(), 20u);
    for (int l = 1; l <= 20; ++l) {
        EXPECT_EQ(layers.Item(l).SegmentNumber, l - 1);
        EXPECT_EQ(layers.Item(l).WeightPerAcreFoliageand1Hour, l <= 10 ? 0 : perFoot) << l;
    }
    // Layer 11: (0.001 + 0.001) / 3, layer 10 counting though empty.
    EXPECT_DOUBLE_EQ(layers.Item(11).RunningMean, 0.0007);
    // Layer 20: position 21 above the top counts in the divisor.
    EXPECT_DOUBLE_EQ(layers.Item(20).RunningMean, 0.0007);
    EXPECT_DOUBLE_EQ(layers.Item(15).RunningMean, 0.001);
    EXPECT_EQ(layers.Item(10).RunningMean, 0);
    // 0.0007 > 0.00069: flagged, so the base is layer 11's bottom.
    EXPECT_TRUE(layers.Item(11).CriticalCrownBulkDensityFlag);
    EXPECT_EQ(plot.PlotOutput.CanopyBaseHeight, 10);
    EXPECT_EQ(plot.PlotOutput.CanopyCeilingHeight, 20);
    EXPECT_TRUE(plot.PlotOutput.CanopyHeightsCalculated);
    EXPECT_EQ(unit.BoundaryUnitOutput.CountPlotHeightsCalculated, 1);
    EXPECT_DOUBLE_EQ(plot.PlotOutput.CanopyBulkDensity, 0.001);
    EXPECT_TRUE(layers.Item(15).MaxCrownBulkDensityFlag);
    EXPECT_FALSE(layers.Item(11).MaxCrownBulkDensityFlag);
}

TEST(CanopyProfile, RunningMeanDivisorsAndRounding) {
    // Layer 1 with window 3 averages layers 1 and 2 over 2 (position 0 not counted).
    EXPECT_DOUBLE_EQ(LayerRunningMean({0.002, 0.004, 0.006}, 1, 1), 0.003);
    // A layer holding nothing has no mean, whatever its neighbours hold.
    EXPECT_EQ(LayerRunningMean({0.002, 0, 0.006}, 2, 1), 0);
    // Four decimals, a half away from zero: 0.00065 -> 0.0007, 0.00064 -> 0.0006.
    EXPECT_DOUBLE_EQ(LayerRunningMean({0.00065}, 1, 0), 0.0007);
    EXPECT_DOUBLE_EQ(LayerRunningMean({0.00064}, 1, 0), 0.0006);
    // Even window 4 takes half-width 2: five positions.
    EXPECT_DOUBLE_EQ(LayerRunningMean({0.005, 0.005, 0.005, 0.005, 0.005}, 3, 2), 0.005);
}

TEST(CanopyProfile, CriticalDensityIsComparedAfterRounding) {
    for (auto [perFoot, flagged] : {std::pair{0.00066 * 43560, true}, {0.00064 * 43560, false}}) {
        BoundaryUnit unit;
        unit.RunningAverageMeanWindow = 1;  // half-width 0: the layer alone
        bplot& plot = PlotWithCrown(unit, 5, 0, perFoot);
        BuildCanopyProfile(unit, plot, 5, unit.BoundaryUnitOutput);
        EXPECT_EQ(plot.PlotOutput.Segments.Item(3).CriticalCrownBulkDensityFlag, flagged);
        EXPECT_EQ(plot.PlotOutput.CanopyHeightsCalculated, flagged);
    }
}

TEST(CanopyProfile, BulkDensityWindowOfOneTakesTheDensiestLayerRounded) {
    // Layers of 0.00123456 lb/ft3 (crown 3-5 ft) under one of twice that (5-8 ft).
    // A window below 1, or not a number, counts as 1.
    for (double window : {1.0, 0.0, -5.0, std::nan("")}) {
        BoundaryUnit unit;
        unit.RunningAveragemeanwindowCBD = window;
        bplot& plot = PlotWithCrown(unit, 5, 2, 0.00123456 * 43560);
        tree& upper = AddTree(plot, "PSME", 8, 0.5, 100);
        upper.TreeOutput.CrownBaseHeight = 5;
        upper.TreeOutput.WeightNetPerAcreFoliageSegment = 0.00246912 * 43560;
        BuildCanopyProfile(unit, plot, 8, unit.BoundaryUnitOutput);
        EXPECT_DOUBLE_EQ(plot.PlotOutput.CanopyBulkDensity, 0.0025) << window;
    }
    // A window far beyond any profile divides by its full width.
    BoundaryUnit wide;
    wide.RunningAveragemeanwindowCBD = 1e30;
    bplot& plot = PlotWithCrown(wide, 5, 0, 43560);
    BuildCanopyProfile(wide, plot, 5, wide.BoundaryUnitOutput);
    EXPECT_EQ(plot.PlotOutput.CanopyBulkDensity, 0);
}

TEST(CanopyProfile, PlotWithoutLayersHasNoHeightsButCountsInAreaDensity) {
    BoundaryUnit unit;
    bplot& empty = unit.Plots.Add("1");
    AddTree(empty, "NTPA", 0, 0, 0);
    BuildCanopyProfile(unit, empty, 0, unit.BoundaryUnitOutput);
    EXPECT_EQ(empty.PlotOutput.Segments.Count(), 0u);
    EXPECT_EQ(empty.PlotOutput.CanopyBaseHeight, -999);
    EXPECT_EQ(empty.PlotOutput.CanopyCeilingHeight, -999);
    EXPECT_FALSE(empty.PlotOutput.CanopyHeightsCalculated);

    bplot& low = PlotWithCrown(unit, 10, 0, 0.002 * 43560);
    BuildCanopyProfile(unit, low, 10, unit.BoundaryUnitOutput);
    EXPECT_EQ(low.PlotOutput.CanopyBaseHeight, 0);
    AddPlotCanopyToArea(empty.PlotOutput, unit.BoundaryUnitOutput);
    AddPlotCanopyToArea(low.PlotOutput, unit.BoundaryUnitOutput);
    FinishAreaCanopy(unit.BoundaryUnitOutput, 2);
    // The mean base height 0 is floored to 1 ft; the ceiling is not raised.
    EXPECT_EQ(unit.BoundaryUnitOutput.CanopyBaseHeight, 1);
    EXPECT_EQ(unit.BoundaryUnitOutput.CanopyCeilingHeight, 10);
    EXPECT_DOUBLE_EQ(unit.BoundaryUnitOutput.CanopyBulkDensity, 0.002 / 2);
}

TEST(CanopyProfile, AreaWithoutHeightsMarksThemMissing) {
    BoundaryUnitOutput area;
    PlotOutput p;
    p.CanopyBulkDensity = 0.0004;
    AddPlotCanopyToArea(p, area);
    FinishAreaCanopy(area, 1);
    EXPECT_EQ(area.CanopyBaseHeight, -999);
    EXPECT_EQ(area.CanopyCeilingHeight, -999);
    EXPECT_DOUBLE_EQ(area.CanopyBulkDensity, 0.0004);
}

TEST(CanopyProfile, AllZeroMeansFlagEveryLayerAsLargest) {
    BoundaryUnit unit;
    bplot& plot = PlotWithCrown(unit, 4, 0, 0);
    BuildCanopyProfile(unit, plot, 4, unit.BoundaryUnitOutput);
    for (const Segment& s : plot.PlotOutput.Segments) EXPECT_TRUE(s.MaxCrownBulkDensityFlag);
}

}  // namespace
}  // namespace kv
