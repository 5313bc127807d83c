// Southern pine crown weights against the worked values, and the branchwood
// share table.
#include <gtest/gtest.h>

#include "EquationTestSupport.h"
#include "common/KavarinError.h"
#include "crown/equations/SouthernPineCrown.h"

namespace kv {
namespace {
using namespace testing_support;

using Set = void (*)(const EquationTree&, CrownWeights&);

// Weights start zeroed, so any class the equation does not write stays 0.
CrownWeights WeightsOf(Set set, double dbh, int height) {
    CrownWeights w{};
    set(TreeOf(dbh, height), w);
    return w;
}

// Seven species at 10 in and 60 ft against the worked values, using the default tolerance of
// ExpectWeights; none of them has 1000-hr wood.
TEST(SouthernPineCrown, AllSevenAtTenInchesAndSixtyFeet) {
    struct Case {
        const char* name;
        Set set;
        CrownWeights expected;
    };
    const Case cases[] = {
        {"PITA", ComputeCrownPITA, {20.4452, 22.8607, 25.0910, 7.8061, 0}},
        {"PISE", ComputeCrownPISE, {24.1900, 27.2194, 29.8749, 9.2944, 0}},
        {"PICL", ComputeCrownPICL, {15.7884, 37.7405, 41.4225, 12.8870, 0}},
        {"PIEL", ComputeCrownPIEL, {21.7550, 21.1937, 23.2614, 7.2369, 0}},
        {"PIEC2", ComputeCrownPIEC2, {20.2105, 19.6643, 21.5828, 6.7147, 0}},
        {"PINE", ComputeCrownPINE, {26.6165, 27.5243, 30.2096, 9.3985, 0}},
        {"PIPA2", ComputeCrownPIPA2, {29.1752, 23.1729, 25.4337, 7.9127, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectWeights(WeightsOf(c.set, 10, 60), c.expected);
    }
}

// At 100 ft a 25-in PITA must equal both the worked values and, exactly, a 21-in tree, since the
// DBH is held at 21.
TEST(SouthernPineCrown, PitaIsCappedAtTwentyOneInches) {
    ExpectWeights(WeightsOf(ComputeCrownPITA, 25, 100), {109.7301, 138.6240, 181.6453, 157.7446, 0});
    ExpectWeights(WeightsOf(ComputeCrownPITA, 25, 100), WeightsOf(ComputeCrownPITA, 21, 100), 0);
}

TEST(SouthernPineCrown, SmallClasses) {
    // PIEC2 of class 2 takes the fixed 0.08 lb of 1-hr.
    ExpectWeights(WeightsOf(ComputeCrownPIEC2, 2, 20), {0.2296, 0.08, 0.0078, 0, 0});
    // PIEL of class 1: the negative 10-hr branchwood share stands as computed.
    CrownWeights piel = WeightsOf(ComputeCrownPIEL, 1, 10);
    EXPECT_DOUBLE_EQ(piel[0], 0.03);
    EXPECT_DOUBLE_EQ(piel[1], 0.03);
    EXPECT_NEAR(piel[2], -0.0110, 0.00005);
    // PINE of class 1 keeps negative 1-hr and 10-hr weights as well.
    CrownWeights pine = WeightsOf(ComputeCrownPINE, 1, 10);
    EXPECT_NEAR(pine[1], -0.1391, 0.00005);
    EXPECT_NEAR(pine[2], -0.1185, 0.00005);
    // The class-1 foliage of PITA, PISE and PICL is 0.5 lb; PIPA2 0.05 and 0.02.
    EXPECT_DOUBLE_EQ(WeightsOf(ComputeCrownPITA, 1, 10)[0], 0.5);
    EXPECT_DOUBLE_EQ(WeightsOf(ComputeCrownPISE, 1, 10)[0], 0.5);
    EXPECT_DOUBLE_EQ(WeightsOf(ComputeCrownPICL, 1, 10)[0], 0.5);
    // PIPA2 is checked for both foliage and 1-hr at class 1.
    CrownWeights pipa = WeightsOf(ComputeCrownPIPA2, 1, 10);
    EXPECT_DOUBLE_EQ(pipa[0], 0.05);
    EXPECT_DOUBLE_EQ(pipa[1], 0.02);
}

// Unlike OneInchClass, halves round upward: 0.5 gives 1, 2.5 gives 3, and 1.49 stays 1.
TEST(SouthernPineCrown, DbhClassRoundsHalvesUp) {
    EXPECT_EQ(SouthernDbhClass(0.5), 1);
    EXPECT_EQ(SouthernDbhClass(1.49), 1);
    EXPECT_EQ(SouthernDbhClass(1.5), 2);
    EXPECT_EQ(SouthernDbhClass(2.5), 3);
    EXPECT_EQ(SouthernDbhClass(20.5), 21);
}

// 0.3 rounds to class 0, which throws; -2 gives a negative class, which leaves the zeroed
// branchwood slots 1 to 3 untouched.
TEST(SouthernPineCrown, ClassZeroIsRefusedAndNegativeClassWritesNoBranchwood) {
    CrownWeights w{};
    EXPECT_THROW(ComputeCrownPITA(TreeOf(0.3, 10), w), KavarinError);
    CrownWeights neg = WeightsOf(ComputeCrownPINE, -2, 10);
    EXPECT_EQ(neg[1], 0);
    EXPECT_EQ(neg[2], 0);
    EXPECT_EQ(neg[3], 0);
}

// Row index k serves class k + 1, and its three branchwood shares must add to 1 within 1e-12.
TEST(SouthernPineCrown, ShareRowsAddUpToOne) {
    for (std::size_t k = 0; k < kSouthernBranchwoodShares.size(); ++k) {
        const auto& row = kSouthernBranchwoodShares[k];
        EXPECT_NEAR(row[0] + row[1] + row[2], 1.0, 1e-12) << "class " << k + 1;
    }
    // Classes from 31 on share the last row.
    CrownWeights at31{}, at40{};
    // Splitting 100 lb with class 31 puts 23, 35 and 42 into slots 1 to 3 and leaves foliage and
    // 1000-hr at 0.
    SplitSouthernBranchwood(at31, 100, 31);
    SplitSouthernBranchwood(at40, 100, 40);
    ExpectWeights(at31, {0, 23, 35, 42, 0}, 1e-9);
    // Class 40 must match class 31 exactly, showing the last row serves every class beyond it.
    ExpectWeights(at40, at31, 0);
}

}  // namespace
}  // namespace kv
