// What a crown calculation publishes, worked from areas built by hand.
#include <gtest/gtest.h>

#include "common/KavarinError.h"
#include "crown_run/CanopyResults.h"
#include "crown_run/FuelbedDepth.h"
#include "crown_run/PlotProfile.h"
#include "model/BoundaryUnit.h"

namespace kv {
namespace {

using State = ShownHeight::State;

ShownHeight Feet(double feet) { return {State::Height, feet}; }
std::function<double()> Factor(double f) {
    return [f] { return f; };
}

TEST(LayerBulkDensity, LoadOverTheBandToFourDecimals) {
    struct Case { double load; int16_t bottom, top; double expected; int16_t topAfter; };
    // 1000 / (3 x 43560) = 0.00765..., 1000 / 43560 = 0.02296...
    for (const Case c : {Case{1000, 5, 8, 0.0077, 8}, Case{1000, 8, 8, 0.023, 9}, Case{-1, 5, 8, 0, 8},
                         Case{1000, 8, 5, -0.0077, 5}}) {
        int16_t top = c.top;
        EXPECT_DOUBLE_EQ(LayerBulkDensity(c.load, c.bottom, top), c.expected) << c.load << " " << c.bottom;
        EXPECT_EQ(top, c.topAfter);
    }
    int16_t top = 32767;
    EXPECT_THROW(LayerBulkDensity(1000, 32767, top), KavarinError);  // the 1-ft band leaves the range
}

TEST(FuelbedDepth, WorkedFromTheDepthFormula) {
    struct Case { int activity, species; double slope, load, expected; };
    // 0.728 x sqrt(1 / (0.289 x 11.64 x 1.13 x 0.48)) and the same with the
    // divisor doubled at 100 %; pines: 0.94 x sqrt(2.5 / (1.09 x 0.317 x 11.64 x 1.25 x 0.48)).
    for (const Case c : {Case{0, 0, 0, 1, 0.538947085059206}, Case{0, 0, 100, 1, 0.381093138546087},
                         Case{2, 1, 30, 2.5, 0.95676}, Case{0, 0, 0, 0, 0}}) {
        double depth = -1;
        ASSERT_TRUE(FuelbedDepth(DepthConstantsFor(c.activity, c.species), c.slope, c.load, depth));
        EXPECT_NEAR(depth, c.expected, 5e-6) << c.species << " " << c.slope;
    }
    double depth = 0;
    EXPECT_FALSE(FuelbedDepth(DepthConstantsFor(0, -1), 0, 1, depth));  // no predominant species
}

TEST(CanopyValues, HeightsAreShownAsTheAreaGivesThem) {
    BoundaryUnit unit;
    BoundaryUnitOutput& o = unit.BoundaryUnitOutput;
    o.StandHeight = 0.9;
    o.CanopyBaseHeight = -999;
    o.CanopyCeilingHeight = 30;
    o.WeightNetCrownPerAcreFoliage = 2000;
    o.WeightNetCrownPerAcre1Hour = 1000;  // half of it crowns
    CanopyValues v = AreaCanopyValuesOf(unit);
    EXPECT_EQ(v.baseHeight.state, State::NotComputed);
    EXPECT_EQ(v.ceilingHeight.feet, 30);
    EXPECT_DOUBLE_EQ(v.crowningFuel, 1.25);
    EXPECT_EQ(v.baseHeight.ShownFeet(), 0);  // "N/C" reads 0

    // Without a ceiling the base is shown the same way, whatever it was.
    o.CanopyBaseHeight = 12;
    o.CanopyCeilingHeight = 0;
    v = AreaCanopyValuesOf(unit);
    EXPECT_EQ(v.baseHeight.state, State::NotApplicable);
    EXPECT_EQ(v.ceilingHeight.state, State::NotApplicable);
    o.CanopyCeilingHeight = -999;
    EXPECT_EQ(AreaCanopyValuesOf(unit).baseHeight.state, State::NotComputed);
    EXPECT_EQ(Feet(40.5).ShownFeet(), 41);  // "###" rounds half away from zero
}

TEST(CrownFireDensity, CappedOutsideSuperUserModeOnly) {
    EXPECT_EQ(CrownFireDensityOf(0.07, false).density, 0.062);
    EXPECT_TRUE(CrownFireDensityOf(0.07, false).capped);
    EXPECT_EQ(CrownFireDensityOf(0.062, false).density, 0.062);
    EXPECT_FALSE(CrownFireDensityOf(0.062, false).capped);
    // Super User Mode takes the computed density (it used to keep the last one).
    EXPECT_EQ(CrownFireDensityOf(0.09, true).density, 0.09);
    EXPECT_FALSE(CrownFireDensityOf(0.09, true).capped);
    EXPECT_EQ(DensityCapMessage(0.07), "The calculated Canopy Bulk Density is 0.07 #/ft3.\rThis exceeds the "
                                       "allowable limit and will be set to 0.062 #/ft3.");
    // The uncapped density as shown, times the factor.
    EXPECT_DOUBLE_EQ(InitialDensityUsed(0.07, 1.5), 0.105);
    EXPECT_DOUBLE_EQ(InitialDensityUsed(0.012345, 1), 0.0123);
}

TEST(CanopyUsed, FromTheMethodTheDensityAndTheBaseHeight) {
    // 0.04567 shows as 0.0457; times 1.5.
    CanopyUsed u = CanopyUsedOf(true, 0.0457, 1.5, 12, std::nullopt, -1);
    EXPECT_DOUBLE_EQ(u.bulkDensity, 0.06855);
    EXPECT_EQ(u.baseHeight, 12);
    // The other methods: the chosen layer's density, the base raised by its position.
    u = CanopyUsedOf(false, 0.0457, 1.5, 12, 0.0115, 1);
    EXPECT_DOUBLE_EQ(u.bulkDensity, 0.0115);
    EXPECT_EQ(u.baseHeight, 13);
    EXPECT_EQ(CanopyUsedOf(false, 0.0457, 1.5, 12, std::nullopt, -1).bulkDensity, 0);
}

TEST(BaseHeightChoice, WhatIfListFromBaseToCeiling) {
    BaseHeightChoice c = BaseHeightChoiceOf(Feet(5), Feet(8), 1000, Factor(1.2), 0);
    ASSERT_EQ(c.whatIf.size(), 4u);
    const char* texts[] = {"  5  - 0.0077", "  6  - 0.0115", "  7  - 0.023", "  8  - 0.023"};
    const int32_t data[] = {7700, 11500, 23000, 23000};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(c.whatIf[i].Text(), texts[i]);
        EXPECT_EQ(c.whatIf[i].densityMillionths, data[i]);
    }
    ASSERT_EQ(c.overrideHeights.size(), 7u);
    EXPECT_EQ(c.overrideHeights.front(), " 1");
    EXPECT_EQ(c.baseHeightUsed, "6");  // 1.2 x 5
    EXPECT_EQ(c.overrideText, "6");
    EXPECT_TRUE(c.choiceEnabled);
    EXPECT_FALSE(c.zeroEntryOnly);

    // The stored override comes back when the list reaches it.
    EXPECT_EQ(BaseHeightChoiceOf(Feet(5), Feet(20), 1000, Factor(1), 12).overrideText, "12");
    EXPECT_EQ(BaseHeightChoiceOf(Feet(5), Feet(20), 1000, Factor(1), 30).overrideText, "5");
}

TEST(BaseHeightChoice, NoCeilingOrNoneComputed) {
    // "N/A": only "0" to choose, chosen; nothing to adjust, so no factor is read.
    BaseHeightChoice c = BaseHeightChoiceOf(ShownHeight::NotApplicable(), ShownHeight::NotApplicable(), 1000,
                                            [] () -> double { throw KavarinError(13, "not read"); }, 0);
    EXPECT_TRUE(c.zeroEntryOnly);
    EXPECT_TRUE(c.zeroEntrySelected);
    EXPECT_EQ(c.overrideHeights, std::vector<std::string>{"N/A"});
    EXPECT_EQ(c.baseHeightUsed, "N/A");
    EXPECT_FALSE(c.choiceEnabled);

    // "N/C": the adjusted height is chosen, the stored override not brought back.
    c = BaseHeightChoiceOf(ShownHeight::NotComputed(), ShownHeight::NotComputed(), 1000, Factor(1), 12);
    EXPECT_TRUE(c.zeroEntryOnly);
    EXPECT_FALSE(c.zeroEntrySelected);
    EXPECT_EQ(c.overrideHeights.size(), 100u);
    EXPECT_EQ(c.overrideText, "1");
    EXPECT_EQ(c.baseHeightUsed, "N/C");
    EXPECT_TRUE(c.ceilingNotComputed);
    EXPECT_TRUE(c.choiceEnabled);

    // A base of "N/C" under a computed ceiling starts the list at 0 ft.
    c = BaseHeightChoiceOf(ShownHeight::NotComputed(), Feet(20), 1000, Factor(1), 0);
    EXPECT_EQ(c.whatIf.front().Text().substr(0, 7), "  0  - ");
    EXPECT_EQ(c.baseHeightUsed, "N/A");
    EXPECT_FALSE(c.choiceEnabled);
}

TEST(SpottingDefaults, FromTheStand) {
    BoundaryUnitOutput o;
    struct Case { double dbhSum, tpaSum, ceiling, dbh; std::optional<double> cover; };
    // Mean 2.5 raised to 5; 55 capped at 40; no trees of species counted: 0.
    for (const Case c : {Case{500, 200, 40.5, 5, 40.0}, Case{550, 10, 41.5, 40, 42.0},
                         Case{0, 0, -999, 0, std::nullopt}}) {
        o.CanopyCeilingHeight = c.ceiling;
        const SpottingDefaults s = SpottingDefaultsOf(o, c.dbhSum, c.tpaSum);
        EXPECT_EQ(s.dbh, c.dbh);
        EXPECT_EQ(s.coverHeight, c.cover);
    }
}

TEST(CrownSurfaceRow, ShownLoadsAndTheirSums) {
    BoundaryUnitOutput o;
    o.WeightCrownSurfacePerAcreFoliage = 1000;  // 0.50 t/ac
    o.WeightCrownSurfacePerAcre1Hour = 500;
    o.WeightCrownSurfacePerAcre10Hour = 1000;
    o.WeightTopPerAcre10Hour = 1000;
    o.WeightTopPerAcre1000Hour = 2000;
    o.WeightBolePerAcre1000Hour = 4000;
    const CrownSurfaceRow r = CrownSurfaceRowOf(o);
    EXPECT_DOUBLE_EQ(r.foliage, 0.5);
    EXPECT_DOUBLE_EQ(r.tenHour, 1.0);
    EXPECT_DOUBLE_EQ(r.thousandHour, 3.0);
    EXPECT_DOUBLE_EQ(r.withFoliage, 1.75);
    EXPECT_DOUBLE_EQ(r.withoutFoliage, 1.25);
}

TEST(PlotProfile, ScaleAndBarsForThePlotOrTheArea) {
    BoundaryUnit unit;
    unit.RunningAveragemeanwindowCBD = 13;
    bplot& small = unit.Plots.Add("7", "7");
    small.PlotOutput.CanopyBulkDensity = 0.01234;
    for (int i = 0; i < 3; ++i) small.PlotOutput.Segments.Add(0, 0.001 * (i + 1), 0, 0, 0).SegmentNumber = i;
    bplot& big = unit.Plots.Add("8", "8");
    big.PlotOutput.CanopyBulkDensity = 0.02;
    for (int i = 0; i < 5; ++i) big.PlotOutput.Segments.Add(0, 0, 0, 0, 0).SegmentNumber = i;

    PlotProfile p = PlotProfileOf(unit, small, 0.00069, false);
    EXPECT_EQ(p.header, "Canopy Mean Window for CBH/CCH is 3 feet and for CBD is 13 feet");
    EXPECT_NEAR(6 * p.scaleStep, 0.01476, 1e-12);  // 0.0123 / 5 x 6
    ASSERT_EQ(p.bars.size(), 3u);
    EXPECT_EQ(p.bars[2], std::make_pair(2.0, 0.003));
    EXPECT_EQ(p.plotDensity, 0.01234);

    // The area's scale: the largest density and most layers plus one.
    p = PlotProfileOf(unit, small, 0.00069, true);
    EXPECT_NEAR(6 * p.scaleStep, 0.024, 1e-12);
    ASSERT_EQ(p.bars.size(), 6u);
    EXPECT_EQ(p.bars[5], std::make_pair(6.0, 0.0));  // past the plot's top, at its own number
}

}  // namespace
}  // namespace kv
