// The fire type decision row by row, the two crown fraction burned methods
// and the values not computed. Expected figures from the independent Python
// working of the run's steps (see fire_run_test.cpp).
#include <gtest/gtest.h>

#include "RunFixtures.h"
#include "ScriptedPrompts.h"
#include "fire_run/FireBehaviorRun.h"

namespace kv {
namespace {

struct Canopy {
    double ws;
    double waf;
    double midflame;
    double cbh;
    double cbd;     // used
    double avgCbd;  // the area's, before adjustment
};

FireRunRequest StandWith(const Canopy& c, CrownFractionMethod method = CrownFractionMethod::Linear) {
    FireRunRequest in = test::DryStandInput();
    in.environment.twentyFootWind = c.ws;
    in.environment.windAdjustment = c.waf;
    in.environment.midflameWind = c.midflame;
    in.canopy.baseHeightUsed = in.canopy.manualBaseHeight = c.cbh;
    in.canopy.canopyBaseHeight = c.cbh;
    in.canopy.bulkDensityUsed = c.cbd;
    in.canopy.areaBulkDensity = c.avgCbd;
    in.crownFractionMethod = method;
    in.spotting.calculate = false;
    return in;
}

FireRunResult RunStand(const FireRunRequest& in) {
    test::ScriptedPrompts prompts;
    FireRunResult out = CalculateFireBehavior(in, prompts);
    EXPECT_FALSE(out.failure) << *out.failure;
    return out;
}

const char* kUnrealistic = "Surface rate of spread is greater than the maximum crown fire rate of spread.";
constexpr auto kLinear = CrownFractionMethod::Linear;
constexpr auto kExponential = CrownFractionMethod::Exponential;

TEST(FireType, EachRowOfTheDecision) {
    struct Case {
        const char* row;
        Canopy canopy;
        CrownFractionMethod method;
        FireType type;
        double fireRos;
        FireRateSource source;
        std::optional<double> crownRos;
        double crownFraction;
        bool unrealistic;
        CompareMark rateMark;
    } const cases[] = {
        // Surface 104.7 ch/h at or above the maximum crown rate 63.2.
        {"2", {20, 0.4, 8.00, 40, 0.01, 0.0125}, kLinear, FireType::SurfaceUnrealistic, 104.7,
         FireRateSource::Surface, std::nullopt, 0, true, CompareMark::NotShown},
        {"3", {20, 0.4, 8.00, 4, 0.01, 0.0125}, kLinear, FireType::PassiveUnrealistic, 104.7,
         FireRateSource::Surface, std::nullopt, 1, true, CompareMark::NotShown},
        // No initiation (critical flame 5.8 > 5.7 ft): active crowning 18.6 <= 26.5.
        {"4", {12, 0.3, 3.60, 10, 0.01, 0.03}, kLinear, FireType::SurfaceConditional, 26.5,
         FireRateSource::Surface, 26.5, 0, false, CompareMark::Exceeded},
        {"5", {12, 0.3, 3.60, 10, 0.01, 0.0125}, kLinear, FireType::Surface, 26.5,
         FireRateSource::Surface, 26.5, 0, false, CompareMark::NotExceeded},
        // Passive under RP-4 spreads at the surface rate, under RP-29 at the crown rate.
        {"6, RP-4", {12, 0.3, 3.60, 4, 0.01, 0.0125}, kExponential, FireType::Passive, 26.5,
         FireRateSource::Surface, 30.5, 0.73, false, CompareMark::NotExceeded},
        {"6, RP-29", {12, 0.3, 3.60, 4, 0.01, 0.0125}, kLinear, FireType::Passive, 28.8,
         FireRateSource::Crown, 28.8, 0.42, false, CompareMark::NotExceeded},
        // A linear fraction of 2.95 is shown as 1.
        {"7", {12, 0.3, 3.60, 4, 0.03, 0.03}, kLinear, FireType::ActivePlumeDominated, 32.0,
         FireRateSource::Crown, 32.0, 1, false, CompareMark::Exceeded},
    };
    for (const Case& c : cases) {
        const FireRunResult out = RunStand(StandWith(c.canopy, c.method));
        EXPECT_EQ(out.crown.fireType, c.type) << c.row;
        EXPECT_EQ(out.crown.fireRateOfSpread, c.fireRos) << c.row;
        EXPECT_EQ(out.crown.fireRateSource, c.source) << c.row;
        EXPECT_EQ(out.crown.crownRateOfSpread, c.crownRos) << c.row;
        EXPECT_EQ(out.crown.crownFractionBurned, c.crownFraction) << c.row;
        EXPECT_EQ(!out.status.empty() && out.status[0].text == kUnrealistic, c.unrealistic) << c.row;
        EXPECT_EQ(out.crown.spreadRateMark, c.rateMark) << c.row;
    }
}

TEST(FireType, TextsAsShown) {
    EXPECT_STREQ(FireTypeText(FireType::Surface), "Surface Fire");
    EXPECT_STREQ(FireTypeText(FireType::SurfaceUnrealistic),
                 "Surface Fire (Note: Env. Conditions Appear Unrealistic)");
    EXPECT_STREQ(FireTypeText(FireType::PassiveUnrealistic),
                 "Passive Crown Fire (Note: Env. Conditions Appear Unrealistic)");
    EXPECT_STREQ(FireTypeText(FireType::SurfaceConditional), "Surface Fire, but conditional");
    EXPECT_STREQ(FireTypeText(FireType::Passive), "Passive Crown Fire");
    EXPECT_STREQ(FireTypeText(FireType::ActiveWindDriven), "Active Crown Fire, Wind Driven");
    EXPECT_STREQ(FireTypeText(FireType::ActivePlumeDominated), "Active Crown Fire, Plume-dominated");
}

// Published criteria in the run's units:
// - Van Wagner (1977) initiation, (0.010 CBH (460 + 25.9 FMC))^1.5 kW/m: a
//   6 m base at 100 % foliar moisture gives 183^1.5 = 2475.6 kW/m, which is
//   715.2 Btu/ft/s (3.46146 kW/m each); 6 m is 19.685 ft.
// - Van Wagner (1977) active crowning, 3.0 / CBD m/min: 0.0125 lb/ft3 is
//   0.200231 kg/m3, so 14.983 m/min = 44.69 ch/h (20.1168 m each).
// - Rothermel (1991): crown fire spreads 3.34 times as fast as fuel model 10
//   at 0.4 of the 20-ft wind; the independent script gives 18.911 ch/h for
//   fuel model 10 at 8 mi/h midflame and these moistures: 63.16 ch/h.
TEST(CrownFireCriteria, AgreeWithPublishedCriteria) {
    const FireRunResult out = RunStand(StandWith({20, 0.4, 8.00, 19.685, 0.01, 0.0125}));
    EXPECT_NEAR(out.crown.criticalIntensity.value_or(0) * 3.46146, 2475.6, 2475.6 * 0.01);
    EXPECT_NEAR(out.crown.rateOfActiveCrowning.value_or(0), 44.69, 0.05);
    EXPECT_EQ(out.crown.maxRateOfSpread, 63.2);
}

// Van Wagner (1977) for the base height in force, at 100 % foliar moisture:
// (0.003096 x 10 x 1316.1)^1.5 = 40.7465^1.5 = 260.097 Btu/ft/s for 10 ft.
TEST(CrownFireCriteria, CriticalIntensityTakesTheBaseHeightInForce) {
    struct Case {
        const char* what;
        bool maxDensityMethod;
        bool adjusted;  // optCalcCBH
        int layer;      // chosen bulk density layer, -1 for none
        double base;    // the area's base height
        double shown;   // critical intensity
        bool kept;      // the run left the intensity shown before
        double flame;   // critical flame length, 0.45 I^0.46
    } const cases[] = {
        {"adjusted base height 10 ft", true, true, -1, 4, 260.1, false, 5.8},
        {"override base height 10 ft", true, false, -1, 4, 260.1, false, 5.8},
        {"layer 6 above a base of 4 ft", false, true, 6, 4, 260.1, false, 5.8},
        // No layer chosen over a base of 0 ft: a base of -1 ft has no
        // intensity: the box keeps the 77.7 it showed, 0.45 x 77.7^0.46 = 3.33.
        {"no layer chosen", false, true, -1, 0, 77.7, true, 3.3},
    };
    for (const Case& c : cases) {
        FireRunRequest in = StandWith({12, 0.3, 3.60, 4, 0.01, 0.0125});
        in.canopy.maxDensityMethod = c.maxDensityMethod;
        in.canopy.adjustedBaseHeight = c.adjusted;
        in.canopy.overrideBaseHeight = !c.adjusted;
        in.canopy.baseHeightUsed = c.adjusted ? 10 : 4;
        in.canopy.manualBaseHeight = c.adjusted ? 4 : 10;
        in.canopy.densityLayer = c.layer;
        in.canopy.canopyBaseHeight = c.base;
        in.previousCriticalIntensity = 77.7;
        const FireRunResult out = RunStand(in);
        EXPECT_EQ(out.crown.criticalIntensity, c.shown) << c.what;
        EXPECT_EQ(out.crown.criticalIntensityKept, c.kept) << c.what;
        EXPECT_EQ(out.crown.criticalFlameLength, c.flame) << c.what;
    }
}

TEST(FireType, CanopyBaseHeightNotComputedGivesSurfaceFire) {
    FireRunRequest in = StandWith({12, 0.3, 3.60, 4, 0.01, 0.0125});
    in.canopy.baseHeightUsed = std::nullopt;
    const FireRunResult out = RunStand(in);
    EXPECT_EQ(out.crown.fireType, FireType::Surface);
    EXPECT_EQ(out.crown.fireRateOfSpread, 26.5);
    EXPECT_EQ(out.crown.criticalFlameLength, std::nullopt);
    EXPECT_EQ(out.crown.criticalIntensity, std::nullopt);
    EXPECT_EQ(out.crown.crownFractionBurned, std::nullopt);
    EXPECT_EQ(out.crown.maxRateOfSpread, std::nullopt);
    EXPECT_EQ(out.crown.crownRateOfSpread, std::nullopt);
    EXPECT_EQ(out.crown.rateOfActiveCrowning, std::nullopt);
}

// Dead fuel at 30 %, above the extinction moisture of both fuel complexes:
// neither spreads. The maximum crown rate is not computed and reads 0, so
// the surface rate 0 reaches it (row 2: the critical flame length 3.1 ft is
// above the surface one, 0); without a maximum there are no thresholds.
TEST(FireType, NoFuelModel10SpreadShowsNoCrownFire) {
    FireRunRequest in = StandWith({12, 0.3, 3.60, 4, 0.01, 0.0125});
    in.environment.oneHourMoisture = in.environment.tenHourMoisture = in.environment.hundredHourMoisture = 30;
    in.spotting.calculate = true;
    const FireRunResult out = RunStand(in);
    EXPECT_EQ(out.surface.rateOfSpread, 0);
    EXPECT_EQ(out.crown.maxRateOfSpread, std::nullopt);
    EXPECT_EQ(out.crown.fireType, FireType::SurfaceUnrealistic);
    ASSERT_EQ(out.status.size(), 1u);
    EXPECT_EQ(out.status[0].kind, 0);
    EXPECT_EQ(out.status[0].text, kUnrealistic);
    EXPECT_EQ(out.crown.crownRateOfSpread, std::nullopt);
    EXPECT_EQ(out.crown.spreadRateMark, CompareMark::NotShown);
    EXPECT_EQ(out.crown.thresholdBulkDensity, std::nullopt);
    EXPECT_EQ(out.crown.thresholdBulkDensityMetric, 0);
    EXPECT_EQ(out.crown.thresholdBaseHeight, std::nullopt);
    // The surface fire torches without wind; the fuel model 10 complex that
    // does not burn gives no crowning index.
    EXPECT_EQ(out.crown.torchingIndex, 0);
    EXPECT_EQ(out.crown.crowningIndex, std::nullopt);
    // No spread, no fire size; no intensity, no scorch and no firebrands from
    // the surface fire.
    EXPECT_EQ(out.growth.acres, 0);
    EXPECT_EQ(out.scorchHeight, 0);
    EXPECT_EQ(out.spotting->surfaceFireDistance, std::nullopt);
}

// Bulk density used 0 with the adjusted base height: "Surface Fire", and
// the crown figures not computed with the marks blanked.
TEST(FireType, NoBulkDensityShowsNothingOfCrownFire) {
    const FireRunResult out = RunStand(StandWith({12, 0.3, 3.60, 4, 0, 0}));
    const CrownFireFigures& c = out.crown;
    EXPECT_EQ(c.fireType, FireType::Surface);
    for (const auto& [name, figure] :
         std::initializer_list<std::pair<const char*, std::optional<double>>>{
             {"critical flame length", c.criticalFlameLength}, {"critical intensity", c.criticalIntensity},
             {"torching index", c.torchingIndex}, {"crowning index", c.crowningIndex},
             {"crown fraction", c.crownFractionBurned}, {"maximum rate", c.maxRateOfSpread},
             {"crown rate", c.crownRateOfSpread}, {"active crowning", c.rateOfActiveCrowning},
             {"threshold density", c.thresholdBulkDensity}, {"threshold base", c.thresholdBaseHeight}}) {
        EXPECT_EQ(figure, std::nullopt) << name;
    }
    for (CompareMark mark : {c.flameLengthMark, c.intensityMark, c.spreadRateMark})
        EXPECT_EQ(mark, CompareMark::NotShown);
    EXPECT_EQ(c.thresholdBulkDensityMetric, 0);
    EXPECT_EQ(c.canopyIntensity, 253.5);
    EXPECT_EQ(out.scorchHeight, 38.7);
    EXPECT_EQ(out.growth.acres, 135.67);
}

TEST(CrownFractionBurned, ExponentialMethod) {
    const FireRunResult out = RunStand(StandWith({12, 0.3, 3.60, 4, 0.01, 0.0125}, kExponential));
    EXPECT_EQ(out.crown.crownFractionBurned, 0.73);
    ASSERT_TRUE(out.crown.diagnostics);
    EXPECT_EQ(out.crown.diagnostics->method, kExponential);
    EXPECT_FALSE(out.crown.diagnostics->crowningWindRate);
    EXPECT_EQ(out.crown.crowningIndex, std::nullopt);
    EXPECT_EQ(out.crown.thresholdBulkDensity, std::nullopt);
    // Active crowning at or below the initiation rate burns the whole crown:
    // area density 0.2 gives 2.8 ch/h, below Rinit 6.88 ch/h.
    const FireRunResult whole = RunStand(StandWith({12, 0.3, 3.60, 4, 0.01, 0.2}, kExponential));
    EXPECT_EQ(whole.crown.crownFractionBurned, 1);
    EXPECT_EQ(whole.crown.computedCrownFraction, 1);
    EXPECT_EQ(whole.lastCrownFractionBurned, 1.0);
}

TEST(CrownFractionBurned, LinearMethodBeyondOneIsOne) {
    const FireRunResult out = RunStand(StandWith({12, 0.3, 3.60, 4, 0.03, 0.03}));
    EXPECT_EQ(out.crown.crownFractionBurned, 1);
    EXPECT_NEAR(out.crown.computedCrownFraction.value_or(0), 2.94785253946609, 1e-4);
    EXPECT_EQ(out.lastCrownFractionBurned, 1.0);
}

}  // namespace
}  // namespace kv
