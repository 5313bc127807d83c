// Scoring fuel models against the surface fuel profile, worked by hand.
#include <gtest/gtest.h>

#include "surface_fire/FuelModelSuggestion.h"

namespace kv {
namespace {

constexpr int kTimber = 3;
const SuggestionWeights kInitial{};  // .1, .2, .7

TEST(FuelModelSuggestion, InitialWeightsAddUpAndOthersMayNot) {
    EXPECT_TRUE(WeightsAddUpToOne(kInitial));
    EXPECT_FALSE(WeightsAddUpToOne(SuggestionWeights{0.1, 0.2, 0.6}));
    EXPECT_DOUBLE_EQ(WeightTotal(SuggestionWeights{0.1, 0.2, 0.6}), 0.9);
    EXPECT_TRUE(WeightsAddUpToOne(SuggestionWeights{0.3, 0.3, 0.4}));
    EXPECT_TRUE(WeightsAddUpToOne(SuggestionWeights{0, 0, 1}));
}

// Profile: depth 1.0 ft, 1-hr 0.5, small 0.5 + 1.0 + 1.5 = 3.0 t/ac.
// Model: depth 1.5 ft, 1-hr 0.4, small 0.4 + 0.6 + 1.0 = 2.0 t/ac.
// D = |1.0 - 1.5| x 100 / 1.0 x .7 = 35; S = .1 x |3 - 2| x 100 / 3 = 3.333...;
// H = |0.5 - 0.4| x 100 / 0.5 x .2 = 4; score 42.333...
TEST(FuelModelSuggestion, WeightedPercentDifferences) {
    const SurfaceFuelBed profile{1.0, 0.5, 3.0};
    const SurfaceFuelBed model{1.5, 0.4, 2.0};
    const auto score = SuggestionScore(profile, model, kTimber, kTimber, kInitial);
    ASSERT_TRUE(score);
    EXPECT_NEAR(*score, 35 + 10.0 / 3 + 4, 1e-12);
}

TEST(FuelModelSuggestion, AnotherCarrierIsSetAside) {
    EXPECT_FALSE(SuggestionScore({1, 1, 1}, {1, 1, 1}, 1, kTimber, kInitial));
    EXPECT_FALSE(SuggestionScore({1, 1, 1}, {1, 1, 1}, 5, 4, kInitial));
}

// A model equal to a profile with a small load scores 1, not 0.
TEST(FuelModelSuggestion, SmallLoadTermIsAtLeastOne) {
    EXPECT_DOUBLE_EQ(*SuggestionScore({1.2, 0.7, 2.5}, {1.2, 0.7, 2.5}, kTimber, kTimber, kInitial), 1);
    // 2.5 against 2.49: S = .1 x 0.01 x 100 / 2.5 = 0.04, raised to 1.
    EXPECT_DOUBLE_EQ(*SuggestionScore({1.2, 0.7, 2.5}, {1.2, 0.7, 2.49}, kTimber, kTimber, kInitial), 1);
}

// Profile values of 0 count as 0.01, and then the small-load term has no floor.
TEST(FuelModelSuggestion, EmptyProfileValuesCountAsOneHundredth) {
    // Depth 0 against 2 ft: |0.01 - 2| x 10000 x .7 = 13930; the loads equal
    // the profile's, S raised to 1, H = 0.
    EXPECT_NEAR(*SuggestionScore({0, 0.5, 3}, {2, 0.5, 3}, kTimber, kTimber, kInitial), 13930 + 1, 1e-9);
    // All zero against all zero: 70 + 10 + 20, no floor applies.
    EXPECT_NEAR(*SuggestionScore({0, 0, 0}, {0, 0, 0}, kTimber, kTimber, kInitial), 100, 1e-9);
    EXPECT_NEAR(*SuggestionScore({-1, -1, -1}, {0, 0, 0}, kTimber, kTimber, kInitial), 100, 1e-9);
}

}  // namespace
}  // namespace kv
