// Bole and top weights of cut trees: the worked conifer example, the choice
// of method and the rules every method goes through.
#include <gtest/gtest.h>

#include <cmath>

#include "EquationTestSupport.h"
#include "ScriptedPrompts.h"
#include "crown/equations/BoleAndTopMethods.h"
#include "crown/equations/StemFrustum.h"
#include "crown/equations/TopVolumeTables.h"
#include "crown/equations/WesternBoleAndTops.h"

namespace kv {
namespace {
using namespace testing_support;

// Builds a tree whose whole stem is cut and left, with every fuel-bed share at 1, so a test sees
// the full bole and top weights unless it lowers one share itself.
EquationTree CutTree(double dbh, int height) {
    EquationTree t = TreeOf(dbh, height);
    t.CutProportion = 1;
    t.BolesLeftProportion = 1;
    t.FuelBed10HourProportion = 1;
    t.FuelBed100HourProportion = 1;
    t.FuelBed1000HourProportion = 1;
    return t;
}

// Holds the three top classes and the bole as the computation writes them. TopSum lets a test
// check the total apart from its split.
struct Result {
    TopWeights tops{};
    double bole = 0;
    double TopSum() const { return tops[0] + tops[1] + tops[2]; }
};

// Passes the surrogate as both the species and the bole surrogate with one density and an empty
// crown. It uses silent prompts unless a scripted set is given, so a test can read any notice the
// run shows.
Result Compute(const EquationTree& t, const std::string& surrogate, double density, int top = 4,
               bool fold = false, ComputationPrompts* prompts = nullptr) {
    SilentPrompts silent;
    Result r;
    ComputeBoleAndTops(t, {surrogate, density, surrogate}, top, fold, CrownWeights{},
                       prompts ? *prompts : silent, r.tops, r.bole);
    return r;
}

// The three classes add to the total: 0.120 + 4.729 + 7.183 = 12.032 lb.
TEST(BoleAndTops, PonderosaPineWorkedExample) {
    Result r = Compute(CutTree(20, 100), "PIPO", 25.0);
    EXPECT_NEAR(r.TopSum(), 12.032, 0.0005);
    EXPECT_NEAR(r.tops[0], 0.120, 0.0005);
    EXPECT_NEAR(r.tops[1], 4.729, 0.0005);
    EXPECT_NEAR(r.tops[2], 7.183, 0.0005);
    EXPECT_NEAR(StemFrustumVolume(20, 100), 105.646, 0.0005);
    // The whole stem weighs 25 x 105.646 x 1.209 ≈ 3193.16 lb, the same product the large-tree
    // test checks. The bole is that less the 12.032 lb of tops.
    EXPECT_NEAR(r.bole, 3181.13, 0.005);
    EXPECT_NEAR(r.bole + r.TopSum(), 3193.16, 0.005);
}

// With no cut share, neither the bole nor any top class gets weight.
TEST(BoleAndTops, NothingCutNothingWeighed) {
    EquationTree t = CutTree(20, 100);
    t.CutProportion = 0;
    Result r = Compute(t, "PIPO", 25);
    EXPECT_EQ(r.bole, 0);
    EXPECT_EQ(r.TopSum(), 0);
}

// Only the split of the top changes with the minimum top. At 3 in the third class is empty. At 5
// and 6 in the first two classes take 0.3% and 9.3% of the total.
TEST(BoleAndTops, TopSplitByMinimumTop) {
    for (int top : {3, 4, 5, 6}) {
        Result r = Compute(CutTree(20, 100), "PSME", 30.6, top);
        double T = r.TopSum();
        SCOPED_TRACE(top);
        if (top == 3) {
            EXPECT_NEAR(r.tops[0], 0.026 * T, 1e-9);
            EXPECT_EQ(r.tops[2], 0);
        } else if (top == 4) {
            EXPECT_NEAR(r.tops[1], 0.393 * T, 1e-9);
        } else {
            EXPECT_NEAR(r.tops[0], 0.003 * T, 1e-9);
            EXPECT_NEAR(r.tops[1], 0.093 * T, 1e-9);
        }
    }
}

// PITA reads row 3 of the tables, which is group four, at column 2 for the default 4-in top. Top
// and stem both carry density 31.8 and factor 1.114, and the bole is the stem less the top. A
// 5-in, 30-ft PITA weighs nothing at all.
TEST(BoleAndTops, SouthernPinesTakeTheConiferMethodOfGroupFour) {
    double x = kTopVolumeA[3][2] + kTopVolumeB[3][2] * std::log10(10.0) +
               kTopVolumeC[3][2] * std::log10(10.0) * std::log10(60.0);
    double T = 31.8 * std::pow(10, x) * 1.114;
    double S = 31.8 * StemFrustumVolume(10, 60) * 1.114;
    Result r = Compute(CutTree(10, 60), "PITA", 31.8);
    EXPECT_NEAR(r.TopSum(), T, 1e-9);
    EXPECT_NEAR(r.bole, S - T, 1e-9);
    Result small = Compute(CutTree(5, 30), "PITA", 31.8);
    EXPECT_EQ(small.bole, 0);
    EXPECT_EQ(small.TopSum(), 0);
}

// Every reachable cell of the top-volume tables (tops of 3 to 6 in, four
// groups) and every species' top factor, worked from the published values:
// T = density x 10^(A + B log D + C log D log H) x factor, at 15 in and 80 ft.
TEST(BoleAndTops, TopVolumeOfEveryGroupAndTop) {
    // One expected cell: the surrogate, its top, the table coefficients and the species' top
    // factor.
    struct Case {
        const char* surrogate;
        int top;
        double A, B, C, factor;
    };
    // Species of one group share A, B and C at a given top and differ only in factor, as ABGR,
    // PIEN, PIMO3 and ABLA do at 4 in.
    const Case cases[] = {
        {"PIPO", 3, 0.299133, -2.22255, 0.699746, 1.209},
        {"PIPO", 4, 0.842466, -2.13641, 0.5907, 1.209},
        {"PIPO", 5, 1.26403, -2.20809, 0.5898, 1.209},
        {"PIPO", 6, 1.80585, -2.68641, 0.719723, 1.209},
        {"PICO", 3, 0.376276, -2.49626, 0.779565, 1.114},
        {"PIAL", 4, 0.860507, -2.48286, 0.741235, 1.209},
        {"PIAL", 5, 1.29058, -2.52686, 0.720985, 1.209},
        {"PICO", 6, 1.86838, -2.97158, 0.810267, 1.114},
        {"LAOC", 3, 0.574917, -3.0534, 1.00746, 1.18},
        {"LAOC", 4, 1.20417, -3.35498, 1.06157, 1.18},
        {"LAOC", 5, 1.71647, -3.44297, 1.02285, 1.18},
        {"LAOC", 6, 2.11511, -3.43175, 0.958133, 1.18},
        {"THPL", 3, 0.2284, -2.13544, 0.68846, 1.173},
        {"ABGR", 4, 0.7769, -2.19153, 0.64755, 1.324},
        {"PIEN", 4, 0.7769, -2.19153, 0.64755, 1.267},
        {"PIMO3", 4, 0.7769, -2.19153, 0.64755, 1.232},
        {"ABLA", 4, 0.7769, -2.19153, 0.64755, 1.161},
        {"PSME", 5, 1.2797, -2.37428, 0.66145, 1.17},
        {"TSHE", 6, 1.69009, -2.58148, 0.70505, 1.2},
        {"PIEC2", 6, 1.69009, -2.58148, 0.70505, 1.114},
    };
    // 15 in and 80 ft lie inside the table limits, so the logarithms are used as they are.
    const double logD = std::log10(15.0), logH = std::log10(80.0);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.surrogate) + " top " + std::to_string(c.top));
        double T = 30 * std::pow(10, c.A + c.B * logD + c.C * logD * logH) * c.factor;
        EXPECT_NEAR(Compute(CutTree(15, 80), c.surrogate, 30, c.top).TopSum(), T, 1e-9);
    }
}

// At exactly 5 in the tree still counts as small, so there is no bole. All of W = 0.9361 x 5² +
// 1.08 = 24.4825 lb goes to the tops, with 0.4% and 11.8% in the first two classes. At 5.01 in the
// bole methods take over.
TEST(BoleAndTops, FiveInchesIsStillASmallTree) {
    Result at5 = Compute(CutTree(5.0, 40), "PIPO", 25);
    EXPECT_EQ(at5.bole, 0);
    double W = 0.9361 * 25 + 1.08;
    EXPECT_NEAR(at5.tops[0], 0.004 * W, 1e-12);
    EXPECT_NEAR(at5.tops[1], 0.118 * W, 1e-12);
    EXPECT_NEAR(at5.TopSum(), W, 1e-12);
    Result above = Compute(CutTree(5.01, 40), "PIPO", 25);
    EXPECT_GT(above.bole, 0);
}

// Folding must leave the top classes at 0 and add to the bole exactly what the unfolded run kept
// as tops. The 1000-hour share scales the third class: 0.25 x (12.032 − 0.120 − 4.729) = 0.25 x
// 7.183 ≈ 1.796 lb.
TEST(BoleAndTops, FoldedTopsGoIntoTheBoleAfterTheFuelBedShares) {
    EquationTree t = CutTree(20, 100);
    t.FuelBed10HourProportion = 0.5;
    t.FuelBed100HourProportion = 0.5;
    t.FuelBed1000HourProportion = 0.25;
    Result kept = Compute(t, "PIPO", 25);
    Result folded = Compute(t, "PIPO", 25, 4, true);
    EXPECT_EQ(folded.TopSum(), 0);
    EXPECT_NEAR(folded.bole, kept.bole + kept.TopSum(), 1e-9);
    EXPECT_NEAR(kept.tops[2], 0.25 * (12.032 - 0.120 - 4.729), 0.0005);
}

// A 30-in, 150-ft tree gets the same tops as a 24-in, 120-ft one (20 in for PICO). Its stem total
// still comes from the uncapped 30-by-150 frustum.
TEST(BoleAndTops, LargeTreesReadTheTopTablesAtTheirLimits) {
    // Top volume at D' = 24 (20 for PICO and PIAL) and H' = 120; frustum uncapped.
    Result big = Compute(CutTree(30, 150), "PIPO", 25);
    Result capped = Compute(CutTree(24, 120), "PIPO", 25);
    EXPECT_NEAR(big.TopSum(), capped.TopSum(), 1e-12);
    EXPECT_NEAR(big.bole + big.TopSum(), 25 * StemFrustumVolume(30, 150) * 1.209, 1e-9);
    EXPECT_NEAR(Compute(CutTree(30, 150), "PICO", 25).TopSum(),
                Compute(CutTree(20, 120), "PICO", 25).TopSum(), 1e-12);
    // A tall thin stem: D2 = -4.5 in, still a positive frustum.
    EXPECT_NEAR(StemFrustumVolume(6, 100), 0.001498 * 100 * 33.25, 1e-12);
}

// Subalpine fir applies different factors to the top (1.161) and to the whole stem (1.26).
TEST(BoleAndTops, SubalpineFirHasItsOwnTopAndBoleFactors) {
    EXPECT_EQ(TopFactor("ABLA"), 1.161);
    EXPECT_EQ(BoleFactor("ABLA"), 1.26);
    Result r = Compute(CutTree(20, 100), "ABLA", 20);
    // Row 3, column 2 again. Because log10(100) = 2, the product term is C x log D x 2.
    double x = kTopVolumeA[3][2] + kTopVolumeB[3][2] * std::log10(20.0) +
               kTopVolumeC[3][2] * std::log10(20.0) * 2;
    double T = 20 * std::pow(10, x) * 1.161;
    EXPECT_NEAR(r.TopSum(), T, 1e-9);
    EXPECT_NEAR(r.bole, 20 * StemFrustumVolume(20, 100) * 1.26 - T, 1e-9);
}

// Boles left at 0 removes only the bole, and the tops of 12.032 lb still count. With everything
// rotten, the stem total uses 18.7 lb/ft³. The tops stay at density 25, so the bole becomes 18.7 x
// 105.646 x 1.209 − 12.032.
TEST(BoleAndTops, BolesLeftAndRottenWood) {
    EquationTree none = CutTree(20, 100);
    none.BolesLeftProportion = 0;
    Result r = Compute(none, "PIPO", 25);
    EXPECT_EQ(r.bole, 0);
    EXPECT_NEAR(r.TopSum(), 12.032, 0.0005);  // the tops are still deposited
    EquationTree rotten = CutTree(20, 100);
    rotten.RottenProportion = 1;
    // Rotten wood weighs 18.7 lb/ft3 whatever the species; the top keeps the species' density.
    Result r1 = Compute(rotten, "PIPO", 25);
    EXPECT_NEAR(r1.bole + r1.TopSum(), 18.7 * StemFrustumVolume(20, 100) * 1.209, 1e-9);
    EXPECT_NEAR(r1.TopSum(), 12.032, 0.0005);
}

// Mended: the small-tree classes are half-open, (0,1], (1,2], ..., with no
// gaps; the "greater then 5" notice is shown only above 5 in.
TEST(BoleAndTops, SmallTreeClassesWithoutGaps) {
    // The prompts record every notice. None may appear for DBHs of 1.0005, 1 and 0.
    ScriptedPrompts prompts;
    // W takes D², so at 1.0005 in it is 0.9361 x 1.001 + 1.08. That DBH lies in the class above 1
    // in, whose shares are 3.2% and 82.6%.
    double W = 0.9361 * 1.0005 * 1.0005 + 1.08;
    Result gap = Compute(CutTree(1.0005, 10), "PIPO", 25, 4, false, &prompts);
    EXPECT_NEAR(gap.tops[0], 0.032 * W, 1e-12);
    EXPECT_NEAR(gap.tops[1], 0.826 * W, 1e-12);
    // Exactly 1 in stays in the first class: 7.8% of 0.9361 + 1.08 = 2.0161 lb.
    Result one = Compute(CutTree(1.0, 10), "PIPO", 25, 4, false, &prompts);
    EXPECT_NEAR(one.tops[0], 0.078 * (0.9361 + 1.08), 1e-12);
    Result zero = Compute(CutTree(0, 10), "PIPO", 25, 4, false, &prompts);
    EXPECT_EQ(zero.TopSum(), 0);
    EXPECT_TRUE(prompts.told.empty());
    TopWeights tops{};
    double bole = 0;
    // Called directly at 5.5 in, the small-tree method shows its notice once and weighs no tops.
    ComputeSmallTreeTops(CutTree(5.5, 10), "PIPO", tops, bole, prompts);
    ASSERT_EQ(prompts.told.size(), 1u);
    EXPECT_EQ(prompts.told[0], "KV-SmallTree DBH greater then 5");
    EXPECT_EQ(tops[0] + tops[1] + tops[2], 0);
}

// In each case 9 and 27 are D² and D³ at D = 3, and 20 is the height. PINE has no small-tree
// equation and weighs 0. At 3 in every surrogate puts 1.2% in the first class.
TEST(BoleAndTops, SmallTreeStemEquations) {
    struct Case {
        const char* surrogate;
        double expected;  // W at D = 3, H = 20
    };
    const Case cases[] = {
        {"PICO", 1.49 - 2.3876 * 3 + 2.2973 * 9},   {"PIAL", 1.49 - 2.3876 * 3 + 2.2973 * 9},
        {"LAOC", 0.6532 * 27 + 0.96},              {"PSME", 1.5907 * 9 + 0.74},
        {"ABGR", 0.8024 * 9 + 0.62 + 0.1724 * 27}, {"ABLA", 0.02692 * 9 * 20 + 0.28 + 0.1912 * 3 * 20},
        {"THPL", 0.3326 * 27 + 1.4364 * 3},        {"PIMO3", 0.5297 * 27 + 1.15},
        {"TSHE", 0.06819 * 9 * 20 + 0.8334 * 3 + 0.31},
        {"PIEN", std::exp(1.3803 * std::log(3.0) + 0.8381)},
        {"PINE", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.surrogate);
        Result r = Compute(CutTree(3, 20), c.surrogate, 25);
        EXPECT_NEAR(r.TopSum(), c.expected, 1e-9);
        EXPECT_NEAR(r.tops[0], 0.012 * c.expected, 1e-9);
    }
}

// Mended: the volume ratios are held within 0 and 1, so the tops never weigh
// more than the stem.
TEST(BoleAndTops, WesternHardwoodStem) {
    // Hardwood top volume is density x exp(2.501 ln D − 3.2751) x 1.24. R(x) is the volume ratio
    // left above an x-inch top. Each class takes the difference of R between its limits, 0–1, 1–3
    // and 3–5 in for a 5-in top. The bole is T x R(5) x the boles-left share of 0.5, and the
    // rotten share is ignored. With a 3-in top the third class is empty.
    double D = 10;
    double T = 40.5 * std::exp(2.501 * std::log(D) - 3.2751) * 1.24;
    auto R = [&](double x) { return 1 - 0.2792 * std::pow(x, 3.038) * std::pow(D, -2.603); };
    EquationTree t = CutTree(D, 50);
    t.BolesLeftProportion = 0.5;
    t.RottenProportion = 1;  // makes no difference to hardwoods
    Result r = Compute(t, "LIDE3", 40.5, 5);
    EXPECT_NEAR(r.tops[0], T * (1 - R(1)), 1e-9);
    EXPECT_NEAR(r.tops[1], T * (R(1) - R(3)), 1e-9);
    EXPECT_NEAR(r.tops[2], T * (R(3) - R(5)), 1e-9);
    EXPECT_NEAR(r.bole, T * R(5) * 0.5, 1e-9);
    EXPECT_EQ(Compute(CutTree(D, 50), "LIDE3", 40.5, 3).tops[2], 0);

    // A 2-in alder with a 6-in top has no bole. All of its T goes to the tops, and no class may go
    // negative.
    Result small = Compute(CutTree(2, 20), "ALRU2", 25.6, 6);
    double Tsmall = 25.6 * std::exp(2.4999 * std::log(2.0) - 2.9326) * 1.18;
    EXPECT_EQ(small.bole, 0);
    EXPECT_NEAR(small.TopSum(), Tsmall, 1e-12);
    for (double top : small.tops) EXPECT_GE(top, 0);
    // A 6-in top on a 2-in stem gives ratio 0, not a negative one. This keeps the classes from
    // adding up to more than the stem.
    EXPECT_EQ(HardwoodVolumeRatio(6, 2, 3.465, -3.269, -0.428), 0);
}

// QURU is not one of the western hardwoods. The method tells the user once and leaves the bole at
// 0.
TEST(BoleAndTops, InvalidHardwoodNotice) {
    ScriptedPrompts prompts;
    TopWeights tops{};
    double bole = 0;
    ComputeHardwoodBoleAndTops(CutTree(10, 50), "QURU", 30, 4, tops, bole, prompts);
    ASSERT_EQ(prompts.told.size(), 1u);
    EXPECT_EQ(prompts.told[0], "Invalid Hardwood Species");
    EXPECT_EQ(bole, 0);
}

// Row g−1 of each table belongs to group g, and column top−2 belongs to that top: LAOC at 5 in is
// B[2][3], and PICO at 6 in is C[1][4]. This is borne out by the every-cell test.
TEST(BoleAndTops, TopVolumeTablesAsTranscribed) {
    EXPECT_EQ(TopVolumeGroup("PIPO"), 1);
    EXPECT_EQ(TopVolumeGroup("PIAL"), 2);
    EXPECT_EQ(TopVolumeGroup("LAOC"), 3);
    EXPECT_EQ(TopVolumeGroup("PITA"), 4);
    EXPECT_EQ(kTopVolumeA[0][0], -0.460586);
    EXPECT_EQ(kTopVolumeA[3][6], 2.45281);
    EXPECT_EQ(kTopVolumeB[2][3], -3.44297);
    EXPECT_EQ(kTopVolumeC[1][4], 0.810267);
    EXPECT_EQ(kTopVolumeC[3][0], 0.634);
    // B is negative and C positive in every cell: the top shrinks with DBH
    // only through the product term.
    for (int g = 0; g < 4; ++g)
        for (int d = 0; d < 7; ++d) {
            // Each group row has seven columns, and all 28 cells are checked.
            EXPECT_LT(kTopVolumeB[g][d], 0);
            EXPECT_GT(kTopVolumeC[g][d], 0);
        }
    EXPECT_EQ(TopFactor("THPL"), 1.173);
    EXPECT_EQ(TopFactor("PINE"), 1.114);
}

}  // namespace
}  // namespace kv
