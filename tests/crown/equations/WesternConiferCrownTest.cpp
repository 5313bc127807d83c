// Western conifer crown weights against the worked values of the equation
// tables (Brown 1978), to four decimals.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numeric>

#include "common/KavarinError.h"
#include "crown/equations/WesternConiferCrown.h"
#include "EquationTestSupport.h"

namespace kv {
namespace {

using namespace testing_support;

using SetWithSide = void (*)(const EquationTree&, CrownWeights&, int);
using SetWithoutSide = void (*)(const EquationTree&, CrownWeights&);

CrownWeights WeightsOf(SetWithSide set, double dbh, int side) {
    CrownWeights w{};
    set(TreeOf(dbh), w, side);
    return w;
}
CrownWeights WeightsOf(SetWithoutSide set, double dbh) {
    CrownWeights w{};
    set(TreeOf(dbh), w);
    return w;
}

TEST(WesternConiferCrown, WorkedValuesWithSides) {
    struct Case {
        const char* name;
        SetWithSide set;
        double dbh;
        int side;
        CrownWeights expected;
    };
    const Case cases[] = {
        {"PIPO s0", ComputeCrownPIPO, 10, 0, {53.7534, 5.9802, 64.1369, 40.1181, 7.3790}},
        {"PIPO s1", ComputeCrownPIPO, 10, 1, {53.7534, 7.8734, 76.3499, 45.3912, 7.3790}},
        {"TSHE s0", ComputeCrownTSHE, 10, 0, {43.7945, 23.0564, 31.0407, 20.8280, 0}},
        {"TSHE s1", ComputeCrownTSHE, 10, 1, {41.8652, 23.0223, 32.6351, 19.9104, 0}},
        {"PSME s0", ComputeCrownPSME, 20, 0, {123.6235, 68.4738, 135.1922, 143.3727, 5.5979}},
        {"PSME s1", ComputeCrownPSME, 20, 1, {113.1162, 54.2292, 76.6173, 112.3175, 9.0134}},
        {"PICO s0 at 1 in", ComputeCrownPICO, 1, 0, {0.5443, 0.3169, 0.2689, 0, 0}},
        {"PICO s1 at 1 in", ComputeCrownPICO, 1, 1, {0.5443, 0.3169, 0.2689, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectWeights(WeightsOf(c.set, c.dbh, c.side), c.expected);
    }
}

TEST(WesternConiferCrown, WorkedValuesWithoutSide) {
    ExpectWeights(WeightsOf(ComputeCrownABLA, 20), {129.9588, 113.8747, 324.3408, 99.0676, 0});
    ExpectWeights(WeightsOf(ComputeCrownLAOC, 20), {34.4094, 50.9752, 77.4906, 63.7565, 9.8655});
    ExpectWeights(WeightsOf(ComputeCrownPIAL, 1), {0.5443, 0.3169, 0.2689, 0, 0});
}

TEST(WesternConiferCrown, WestsideBaseMeetsAtNinePointEight) {
    EXPECT_NEAR(WestsideDeadBranchwoodBase(9.8), 23.401192, 1e-9);
    EXPECT_NEAR(WestsideDeadBranchwoodBase(18), 28.292, 1e-9);
    EXPECT_NEAR(WestsideDeadBranchwoodBase(9.8 + 1e-9), 23.401192, 1e-6);
}

// PSME of 18 in on the coast: W = exp(0.0623 + 1.949 ln 18), Wd = B(18) = 28.292.
TEST(WesternConiferCrown, PsmeCoastAtEighteenInches) {
    CrownWeights w = WeightsOf(ComputeCrownPSME, 18, 1);
    double W = std::exp(0.0623 + 1.949 * std::log(18.0));
    EXPECT_NEAR(std::accumulate(w.begin(), w.end(), 0.0), W + 28.292, 1e-9);
}

// Classes add up to the live crown plus the dead branchwood, worked by hand
// from Table 1 and Table 3 for a few species and sides.
TEST(WesternConiferCrown, ClassesAddUpToLivePlusDead) {
    auto sum = [](const CrownWeights& w) { return std::accumulate(w.begin(), w.end(), 0.0); };
    double d = 12;
    EXPECT_NEAR(sum(WeightsOf(ComputeCrownTHPL, d, 0)),
                std::exp(0.8815 + 1.6389 * std::log(d)) + 0.01063 * d * d * d, 1e-9);
    EXPECT_NEAR(sum(WeightsOf(ComputeCrownPIEN, d, 0)),
                std::exp(1.0404 + 1.7096 * std::log(d)) + std::exp(-6.686 + 3.6172 * std::log(d)),
                1e-9);
    double B = 22.46 + 0.001 * d * d * d;
    EXPECT_NEAR(sum(WeightsOf(ComputeCrownABGR, d, 1)),
                std::exp(1.3094 + 1.6076 * std::log(d)) + B * (0.253 + 0.631 * std::log(d)), 1e-9);
    EXPECT_NEAR(sum(WeightsOf(ComputeCrownPIMO3, d, 1)),
                std::exp(0.7276 + 1.5497 * std::log(d)) + B * (0.992 - 0.211 * std::log(d)), 1e-9);
    // PIPO below 1.35 in: q1 above 1 makes the dead 10-hr term negative, the sum still holds.
    double s = 1.2;
    CrownWeights small = WeightsOf(ComputeCrownPIPO, s, 0);
    EXPECT_NEAR(sum(small), std::exp(0.268 + 2.074 * std::log(s)) + std::exp(-3.7398 + 2.8376 * std::log(s)),
                1e-9);
}

TEST(WesternConiferCrown, LargeTreeLimits) {
    auto sumLive = [](const CrownWeights& w) { return w[0] + w[1] + w[2] + w[3] + w[4]; };
    // PIPO at 34 in keeps its own equation; above, twice the large-tree crown.
    double at = std::exp(0.268 + 2.074 * std::log(34.0));
    double dead34 = std::exp(-3.7398 + 2.8376 * std::log(34.0));
    EXPECT_NEAR(sumLive(WeightsOf(ComputeCrownPIPO, 34, 0)), at + dead34, 1e-9);
    double above = 34.0001;
    double E = std::exp(0.0168 + 1.949 * std::log(above));
    EXPECT_NEAR(sumLive(WeightsOf(ComputeCrownPIPO, above, 0)), 2 * E + dead34, 1e-6);
    // PIPO between 31 and 40 in: p2 = p1 + 0.01 (1-hr live = 0.01 W plus dead).
    double d = 35;
    CrownWeights w = WeightsOf(ComputeCrownPIPO, d, 0);
    double W = 2 * std::exp(0.0168 + 1.949 * std::log(d));
    double Wd = dead34;
    EXPECT_NEAR(w[1], 0.01 * W + Wd * 0.004, 1e-9);
}

// Above their size limits several species take fixed live and dead shares in
// place of the share equations; worked from the tables for side 0.
TEST(WesternConiferCrown, FixedSharesOfTheLargestTrees) {
    auto E = [](double d) { return std::exp(0.0168 + 1.949 * std::log(d)); };
    struct Case {
        const char* name;
        SetWithSide set;
        double d, W, p1, p2, p3, Wd, q1, q2;
    };
    const double pipoW = 2 * E(45), abgrW = std::exp(1.3094 + 1.6076 * std::log(38.0));
    const double picoW = std::exp(0.1224 + 1.882 * std::log(31.0));
    const Case cases[] = {
        {"PIPO", ComputeCrownPIPO, 45, pipoW, 0.0833, 0.0933, 0.2848,
         std::exp(-3.7398 + 2.8376 * std::log(34.0)), 0.004, 0.06},
        {"ABGR", ComputeCrownABGR, 38, abgrW, 0.286, 0.378, 0.488, 0.38 * abgrW, 0.01,
         1.2623 * std::exp(-0.0347 * 38)},
        {"PIEN", ComputeCrownPIEN, 42, 1.24 * E(42), 0.158, 0.277, 0.423,
         std::exp(-6.686 + 3.6172 * std::log(23.0)), 1.4657 * std::pow(42.0, -0.6454),
         1 / (0.847 + 0.01678 * 42)},
        {"TSHE", ComputeCrownTSHE, 42, std::exp(0.3157 + 1.907 * std::log(42.0)), 0.125, 0.183,
         0.361, std::exp(-6.6768 + 3.3664 * std::log(21.0)), 0.005, 1 / (0.2772 + 0.06141 * 42)},
        {"PICO", ComputeCrownPICO, 31, picoW, 0.1432, 0.3375, 0.6388, 0.235 * picoW, 0.139, 0.226},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CrownWeights w = WeightsOf(c.set, c.d, 0);
        EXPECT_NEAR(w[0], c.W * c.p1, 1e-9);
        EXPECT_NEAR(w[1], c.W * (c.p2 - c.p1) + c.Wd * c.q1, 1e-9);
        EXPECT_NEAR(w[2], c.W * (c.p3 - c.p2) + c.Wd * (c.q2 - c.q1), 1e-9);
    }
    // PIPO keeps live 1000-hr wood: W - W p4 with p4 = 0.5606.
    EXPECT_NEAR(WeightsOf(ComputeCrownPIPO, 45, 0)[4], pipoW * (1 - 0.5606), 1e-9);
}

// Up to the limit where the last cumulative live share is held at 1 (and
// the dead shares leave nothing beyond 10-hr), the coarsest class is empty;
// just above it the share formula takes over.
TEST(WesternConiferCrown, CoarsestClassAtTheShareLimits) {
    struct Case {
        const char* name;
        std::function<CrownWeights(double)> weights;
        int position;  // 100-hr (index 3) or, with p4, 1000-hr (index 4)
        double emptyAt, filledAt;
    };
    auto side = [](SetWithSide set, int s) {
        return [set, s](double d) { return WeightsOf(set, d, s); };
    };
    auto plain = [](SetWithoutSide set) { return [set](double d) { return WeightsOf(set, d); }; };
    const Case cases[] = {
        {"PIMO3", side(ComputeCrownPIMO3, 0), 3, 3.9, 4.0},
        {"PICO", side(ComputeCrownPICO, 0), 3, 3.9, 4.0},
        {"PIAL", plain(ComputeCrownPIAL), 3, 3.9, 4.0},
        {"ABGR", side(ComputeCrownABGR, 0), 3, 2.9, 3.0},
        {"THPL", side(ComputeCrownTHPL, 0), 3, 2.9, 3.0},
        {"PIEN", side(ComputeCrownPIEN, 0), 3, 2.9, 3.0},
        {"TSHE", side(ComputeCrownTSHE, 0), 3, 2.9, 3.0},
        {"ABLA", plain(ComputeCrownABLA), 3, 2.9, 3.0},
        {"LAOC", plain(ComputeCrownLAOC), 4, 11, 11.1},
        {"PIPO", side(ComputeCrownPIPO, 0), 4, 6.5, 6.6},
        {"PSME s0", side(ComputeCrownPSME, 0), 4, 14.9, 15},
        {"PSME s1", side(ComputeCrownPSME, 1), 4, 10.9, 11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.weights(c.emptyAt)[c.position], 0, 1e-12);
        EXPECT_GT(c.weights(c.filledAt)[c.position], 0.001);
    }
}

TEST(WesternConiferCrown, DeadBranchwoodOnlyAboveOneInch) {
    // Just above 1 in PICO on the Intermountain side has Wd = (0.026 D - 0.025) W.
    double d = 1.01;
    CrownWeights w = WeightsOf(ComputeCrownPICO, d, 0);
    double W = std::exp(0.1224 + 1.882 * std::log(d));
    EXPECT_NEAR(w[0] + w[1] + w[2] + w[3], W + (0.026 * d - 0.025) * W, 1e-12);
}

TEST(WesternConiferCrown, DbhOfZeroOrLessIsRefused) {
    CrownWeights w{};
    EXPECT_THROW(ComputeCrownPIPO(TreeOf(0), w, 0), KavarinError);
    EXPECT_THROW(ComputeCrownLAOC(TreeOf(-1), w), KavarinError);
    // ABLA needs no logarithm at 1 in or less.
    CrownWeights abla = WeightsOf(ComputeCrownABLA, 0);
    EXPECT_NEAR(abla[0], 7.345 * 0.5966, 1e-12);
}

}  // namespace
}  // namespace kv
