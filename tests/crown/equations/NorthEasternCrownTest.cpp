// North-eastern crown equations with share tables, against the worked
// values, and the 1-inch DBH class.
#include <gtest/gtest.h>

#include "EquationTestSupport.h"
#include "common/KavarinError.h"
#include "crown/equations/EquationMath.h"
#include "crown/equations/NorthEasternCrown.h"

namespace kv {
namespace {
using namespace testing_support;

using Set = void (*)(const EquationTree&, CrownWeights&);

CrownWeights WeightsOf(Set set, double dbh, int height) {
    CrownWeights w{};
    set(TreeOf(dbh, height), w);
    return w;
}
double Sum(const CrownWeights& w) { return w[0] + w[1] + w[2] + w[3] + w[4]; }

TEST(OneInchClass, RoundsDbhPlusATenthHalfToEven) {
    EXPECT_EQ(OneInchClass(0.4), 0);
    EXPECT_EQ(OneInchClass(1.4), 2);
    EXPECT_EQ(OneInchClass(2.4), 2);
    EXPECT_EQ(OneInchClass(3.4), 4);
    EXPECT_EQ(OneInchClass(5.4), 6);
    EXPECT_EQ(OneInchClass(6.4), 6);
    EXPECT_EQ(OneInchClass(24.4), 24);
    EXPECT_EQ(OneInchClass(24.5), 25);
    EXPECT_EQ(OneInchClass(-3), -3);
}

TEST(NorthEasternCrown, HemlockAtTenInchesAndFiftyFeet) {
    CrownWeights w = WeightsOf(ComputeCrownTSCA, 10, 50);
    EXPECT_NEAR(Sum(w), 80.962, 0.0005);
    EXPECT_NEAR(Sum(w) - 18.1, 62.862, 0.0005);
    ExpectWeights(w, {25.908, 13.764, 17.812, 15.383, 8.096}, 0.0005);
}

TEST(NorthEasternCrown, RedSpruce) {
    CrownWeights w = WeightsOf(ComputeCrownPIRU, 7.3, 40);
    ExpectWeights(w, {24.067, 13.22, 12.881, 9.491, 8.135}, 0.0005);
    EXPECT_NEAR(Sum(w) - 21.9, 45.894, 0.0005);
    // 7.0 and 7.3 in take the same addend (class 7).
    EXPECT_EQ(kAddendPIRU.For(OneInchClass(7.0)), kAddendPIRU.For(OneInchClass(7.3)));
    // The small-tree branch: the addend dominates.
    CrownWeights small = WeightsOf(ComputeCrownPIRU, 3, 20);
    EXPECT_NEAR(Sum(small), 44.896, 0.0005);
    EXPECT_NEAR(Sum(small) - 24, 20.896, 0.0005);
}

TEST(NorthEasternCrown, WhitePineTakesTheClassForTheDbh) {
    ExpectWeights(WeightsOf(ComputeCrownPIST, 9.6, 50), WeightsOf(ComputeCrownPIST, 10.4, 50), 0);
    // Class 1: W = 1 whatever the height, F = 22.7 + 1.
    for (int h : {5, 40}) {
        CrownWeights w = WeightsOf(ComputeCrownPIST, 1.0, h);
        EXPECT_NEAR(w[0], 23.7 * 0.27, 1e-12);
        EXPECT_NEAR(w[3], 23.7 * 0.4, 1e-12);
    }
}

TEST(NorthEasternCrown, HeightsBeyondTheLimitsChangeNothing) {
    ExpectWeights(WeightsOf(ComputeCrownTSCA, 10, 80), WeightsOf(ComputeCrownTSCA, 10, 60), 0);
    ExpectWeights(WeightsOf(ComputeCrownTSCA, 10, 20), WeightsOf(ComputeCrownTSCA, 10, 30), 0);
    ExpectWeights(WeightsOf(ComputeCrownPIRU, 3, 45), WeightsOf(ComputeCrownPIRU, 3, 30), 0);
    ExpectWeights(WeightsOf(ComputeCrownTHOC2, 9, 90), WeightsOf(ComputeCrownTHOC2, 9, 60), 0);
    ExpectWeights(WeightsOf(ComputeCrownPIST, 9, 95), WeightsOf(ComputeCrownPIST, 9, 80), 0);
}

TEST(NorthEasternCrown, HemlockClassBoundaries) {
    CrownWeights c2 = WeightsOf(ComputeCrownTSCA, 2.4, 20);
    double F = Sum(c2);
    ExpectWeights(c2, {F * 0.26, F * 0.13, F * 0.13, F * 0.41, F * 0.07}, 1e-9);
    CrownWeights c4 = WeightsOf(ComputeCrownTSCA, 3.4, 20);
    F = Sum(c4);
    ExpectWeights(c4, {F * 0.18, F * 0.1, F * 0.1, F * 0.14, F * 0.48}, 1e-9);
}

// Mended: a class of 0 or less is a tree smaller than class 1 and takes the
// class-1 row, not the row of the largest trees (nor no weights at all).
TEST(NorthEasternCrown, ClassZeroTakesTheClassOneRow) {
    for (Set set : {ComputeCrownTSCA, ComputeCrownPIRU, ComputeCrownPIST, ComputeCrownTHOC2}) {
        ExpectWeights(WeightsOf(set, 0.3, 10), WeightsOf(set, 1.0, 10), 0);
    }
    CrownWeights tsca = WeightsOf(ComputeCrownTSCA, 0.3, 10);
    EXPECT_GT(tsca[0], 0);
    // BEPA keeps its own foliage equation; its branch shares are those of class 1.
    CrownWeights bepa = WeightsOf(ComputeCrownBEPA, 0.3, 10);
    EXPECT_NEAR(bepa[1], 1 * 0.09, 1e-12);
    EXPECT_NEAR(bepa[3], 1 * 0.86, 1e-12);
    EXPECT_EQ(bepa[4], 0);
}

TEST(NorthEasternCrown, PaperBirch) {
    CrownWeights w = WeightsOf(ComputeCrownBEPA, 8, 50);
    ExpectWeights(w, {13.389, 3.273, 15.054, 37.307, 9.818}, 0.0005);
    EXPECT_NEAR(w[1] + w[2] + w[3] + w[4], 65.451, 0.0005);
    CrownWeights big = WeightsOf(ComputeCrownBEPA, 25, 100);
    EXPECT_NEAR(big[0], 50.951, 0.0005);
    double T = Sum(big) - big[0];
    ExpectWeights(big, {big[0], T * 0.03, T * 0.15, T * 0.35, T * 0.47}, 1e-9);
    // Below 6 in the branch total follows the height alone.
    auto branch = [](int h) {
        CrownWeights b = WeightsOf(ComputeCrownBEPA, 4, h);
        return b[1] + b[2] + b[3] + b[4];
    };
    EXPECT_NEAR(branch(8), 0.5, 1e-12);
    EXPECT_NEAR(branch(9), 1, 1e-12);
    EXPECT_NEAR(branch(15), 1, 1e-12);
    EXPECT_NEAR(branch(16), 5, 1e-12);
    EXPECT_NEAR(branch(26), 5, 1e-12);
    EXPECT_NEAR(branch(27), 22, 1e-12);
}

TEST(NorthEasternCrown, NegativeDbh) {
    CrownWeights w{};
    EXPECT_THROW(ComputeCrownBEPA(TreeOf(-1, 10), w), KavarinError);
    // The others take their small-tree branch and the class-1 row.
    ExpectWeights(WeightsOf(ComputeCrownTHOC2, -1, 10), WeightsOf(ComputeCrownTHOC2, 1, 10), 0);
}

TEST(NorthEasternCrown, ShareTablesAsTranscribed) {
    struct Case {
        const char* name;
        const ClassWeightTable& table;
        int lastNumbered;
    };
    const Case cases[] = {{"PIRU", kSharesPIRU, 19},
                          {"TSCA", kSharesTSCA, 15},
                          {"PIST", kSharesPIST, 19},
                          {"THOC2", kSharesTHOC2, 15},
                          {"BEPA", kSharesBEPA, 15}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.table.LastNumberedClass(), c.lastNumbered);
        // Classes 1 and 2 share one row where a foliage column exists.
        if (std::string(c.name) != "BEPA") {
            EXPECT_EQ(c.table.Row(1), c.table.Row(2));
        }
        // Rows are used as they stand: several add up to 1.01 or 1.02.
        for (int k = 1; k <= c.lastNumbered + 1; ++k) {
            const ClassRow& r = c.table.Row(k);
            double s = r[0] + r[1] + r[2] + r[3] + r[4];
            EXPECT_GE(s, 0.995) << "class " << k;
            EXPECT_LE(s, 1.0205) << "class " << k;
        }
    }
    EXPECT_EQ(kAddendTSCA.For(0), 24.7);
    EXPECT_EQ(kAddendTSCA.For(10), 18.1);
    EXPECT_EQ(kAddendTHOC2.For(19), 9.4);
    EXPECT_EQ(kAddendPIST.For(25), 12.9);
}

}  // namespace
}  // namespace kv
