// Western hardwood crown weights against the worked values at 10 in.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "EquationTestSupport.h"
#include "common/KavarinError.h"
#include "crown/equations/WesternHardwoodCrown.h"

namespace kv {
namespace {
using namespace testing_support;

CrownWeights WeightsOf(const char* surrogate, double dbh) {
    CrownWeights w{};
    ComputeCrownWesternHardwood(TreeOf(dbh), surrogate, w);
    return w;
}

TEST(WesternHardwoodCrown, WorkedValuesAtTenInches) {
    struct Case {
        const char* surrogate;
        CrownWeights expected;
    };
    const Case cases[] = {
        {"LIDE3", {27.8977, 21.0324, 53.1269, 44.8834, 0.0668}},
        {"ALRU2", {14.9444, 16.7396, 33.9098, 42.8843, 7.9806}},
        {"CACH6", {19.3153, 18.0432, 36.6253, 29.2171, 2.2732}},
        {"ACMA3", {8.0320, 3.6402, 35.6064, 63.2883, 33.8362}},
        {"ARME", {15.5399, 9.5306, 47.9742, 45.0338, 38.4267}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.surrogate);
        ExpectWeights(WeightsOf(c.surrogate, 10), c.expected);
    }
}

// At exactly 2.1 in CACH6 keeps the l4 formula (above 1), so its 1000-hr
// live share is negative; the values stand as computed.
TEST(WesternHardwoodCrown, Cach6AtTheOddBoundary) {
    ExpectWeights(WeightsOf("CACH6", 2.1), {0.9504, 0.8786, 1.1906, 0.0605, -0.0605});
}

TEST(WesternHardwoodCrown, ClassesAddUpToLivePlusDead) {
    double d = 14;
    double W = std::exp(-1.329 + 2.6232 * std::log(d));
    double Wd = std::exp(-4.3788 + 2.6243 * std::log(d));
    CrownWeights w = WeightsOf("ALRU2", d);
    EXPECT_NEAR(std::accumulate(w.begin(), w.end(), 0.0), W + Wd, 1e-9);
}

// Below the limits where both the live share l4 and the dead share d3 are 1,
// nothing reaches the 1000-hr class; at the limit one of the two formulas
// takes over and the class is no longer empty.
TEST(WesternHardwoodCrown, ThousandHourClassAtItsLimits) {
    struct Case {
        const char* surrogate;
        double emptyBelow, filledAt;
    };
    const Case cases[] = {{"LIDE3", 7.8, 7.9},  // d3 = 1 below 7.9; l4 always 1
                          {"ALRU2", 6.0, 6.1},  // l4 = 1 below 6.1, d3 = 1 to 11
                          {"CACH6", 6.5, 6.6},  // l4 = 1 between 2.1 and 6.6, d3 to 8.5
                          {"ACMA3", 2.4, 2.5},  // d3 = 1 below 2.5, l4 to 4.8
                          {"ARME", 4.7, 4.8}};  // l4 = 1 below 4.8, d3 to 7.6
    for (const auto& c : cases) {
        SCOPED_TRACE(c.surrogate);
        EXPECT_EQ(WeightsOf(c.surrogate, c.emptyBelow)[4], 0);
        EXPECT_NE(WeightsOf(c.surrogate, c.filledAt)[4], 0);
    }
}

// The set is chosen from the stored surrogate: blanks around a code, or an
// unknown code, take the ARME set.
TEST(WesternHardwoodCrown, OtherTextsTakeTheArmeSet) {
    CrownWeights arme = WeightsOf("ARME", 10);
    ExpectWeights(WeightsOf(" LIDE3", 10), arme, 1e-12);
    ExpectWeights(WeightsOf("XYZ", 10), arme, 1e-12);
}

TEST(WesternHardwoodCrown, DbhOfZeroIsRefused) {
    CrownWeights w{};
    EXPECT_THROW(ComputeCrownWesternHardwood(TreeOf(0), "ALRU2", w), KavarinError);
}

}  // namespace
}  // namespace kv
