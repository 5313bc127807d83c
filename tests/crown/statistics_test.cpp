/*
 * Covers ComputeStandardDeviation and ComputeStatistics on a BoundaryUnit whose plots carry
 * hand-set PlotOutput values. Means of loads come out in tons per acre, while the deviation and
 * standard error stay in the plot units. A percent error that was computed carries a 0.0001 mark,
 * so even a zero spread reads 0.0001, while a field with nothing to compute stays 0. Plots without
 * a canopy base height are left out of that statistic.
 */
#include <gtest/gtest.h>

#include "crown/AreaStatistics.h"
#include "crown/TestArea.h"

namespace kv {
namespace {

BoundaryUnit AreaOfPlots(const std::vector<PlotOutput>& plots) {
    BoundaryUnit unit;
    for (const PlotOutput& values : plots) {
        // Each plot is named by its position, starting at "1".
        bplot& plot = unit.Plots.Add(std::to_string(unit.Plots.Count() + 1));
        plot.PlotOutput = values;
    }
    return unit;
}

PlotOutput OneHourLoad(double load) {
    PlotOutput p;
    p.WeightNetCrownPerAcre1Hour = load;
    return p;
}

PlotOutput WithBaseHeight(double cbh) {
    PlotOutput p;
    p.CanopyBaseHeight = cbh;
    // −999 flags a plot without a canopy base height.
    p.CanopyHeightsCalculated = cbh != -999;
    return p;
}

TEST(AreaStatistics, SampleStandardDeviation) {
    // The mean is 5 and the squared deviations sum to 32. Dividing by n − 1 = 7 gives 4.571, whose
    // root is 2.1381. One value or none gives 0.
    EXPECT_NEAR(ComputeStandardDeviation({2, 4, 4, 4, 5, 5, 7, 9}), 2.1381, 5e-5);
    EXPECT_EQ(ComputeStandardDeviation({5}), 0);
    EXPECT_EQ(ComputeStandardDeviation({}), 0);
}

TEST(AreaStatistics, TwoPlotsOfDifferentLoads) {
    BoundaryUnit unit = AreaOfPlots({OneHourLoad(1000), OneHourLoad(3000)});
    ComputeStatistics(unit);
    const Statistics& s = unit.BoundaryUnitOutput.Statistics;
    // (1000 + 3000) / 2 = 2000 lb per acre, which is 1.0 ton.
    EXPECT_DOUBLE_EQ(s.Mean.WeightNetCrownPerAcre1Hour, 1.0);  // tons per acre
    // The sample deviation of 1000 and 3000 is √2,000,000 ≈ 1414.2136. The standard error is that
    // divided by √2, which is 1000.
    EXPECT_NEAR(s.StandDeviation.WeightNetCrownPerAcre1Hour, 1414.2136, 5e-5);
    EXPECT_NEAR(s.StandError.WeightNetCrownPerAcre1Hour, 1000, 1e-9);
    // 1000 / 2000 × 100 = 50, plus the 0.0001 computed mark.
    EXPECT_NEAR(s.PercentError.WeightNetCrownPerAcre1Hour, 50.0001, 1e-9);
    EXPECT_NEAR(s.PercentError.TotalWeightNetCrown, 50.0001, 1e-9);
    EXPECT_DOUBLE_EQ(s.Mean.TotalWeightNetCrown, 1.0);
    // Nothing to compute for the foliage: not marked as computed.
    EXPECT_EQ(s.PercentError.WeightNetCrownPerAcreFoliage, 0);
}

TEST(AreaStatistics, EqualPlotsGiveTheComputedMarkOnly) {
    BoundaryUnit unit = AreaOfPlots({OneHourLoad(2000), OneHourLoad(2000)});
    ComputeStatistics(unit);
    const Statistics& s = unit.BoundaryUnitOutput.Statistics;
    EXPECT_EQ(s.StandDeviation.WeightNetCrownPerAcre1Hour, 0);
    EXPECT_EQ(s.StandError.WeightNetCrownPerAcre1Hour, 0);
    EXPECT_DOUBLE_EQ(s.PercentError.WeightNetCrownPerAcre1Hour, 0.0001);
}

TEST(AreaStatistics, OnePlotClearsSpreadAndLeavesMeans) {
    BoundaryUnit unit = AreaOfPlots({OneHourLoad(1000)});
    Statistics& s = unit.BoundaryUnitOutput.Statistics;
    // Preset values show that a single plot zeroes the spread fields and leaves the means as they
    // were.
    s.StandDeviation.CanopyBulkDensity = 5;
    s.Mean.WeightNetCrownPerAcre1Hour = 7;
    ComputeStatistics(unit);
    EXPECT_EQ(s.StandDeviation.CanopyBulkDensity, 0);
    EXPECT_EQ(s.Mean.WeightNetCrownPerAcre1Hour, 7);
}

TEST(AreaStatistics, CanopyBaseHeightIsTakenOverThePlotsThatHaveOne) {
    BoundaryUnit unit = AreaOfPlots({WithBaseHeight(4), WithBaseHeight(-999), WithBaseHeight(8)});
    ComputeStatistics(unit);
    const Statistics& s = unit.BoundaryUnitOutput.Statistics;
    // Only 4 and 8 count: the mean is 6, the deviation √8 ≈ 2.8284, and the error 2.8284 / √2 = 2.
    EXPECT_DOUBLE_EQ(s.Mean.CanopyBaseHeight, 6);
    EXPECT_NEAR(s.StandDeviation.CanopyBaseHeight, 2.8284, 5e-5);
    EXPECT_NEAR(s.StandError.CanopyBaseHeight, 2, 1e-12);
    EXPECT_NEAR(s.PercentError.CanopyBaseHeight, 2.0 / 6 * 100 + 0.0001, 1e-9);

    BoundaryUnit none = AreaOfPlots({WithBaseHeight(-999), WithBaseHeight(-999)});
    ComputeStatistics(none);
    const Statistics& n = none.BoundaryUnitOutput.Statistics;
    EXPECT_EQ(n.Mean.CanopyBaseHeight, 0);
    EXPECT_EQ(n.StandDeviation.CanopyBaseHeight, 0);
    EXPECT_EQ(n.PercentError.CanopyBaseHeight, 0);
}

}  // namespace
}  // namespace kv
