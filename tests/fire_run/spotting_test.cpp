// Spotting distances against Albini (1979) worked by an independent script:
// the published flame height, duration, lofting and distance equations,
// written in Python from the paper and run once (values pasted below).
#include <gtest/gtest.h>

#include "fire_run/SpottingDistance.h"

namespace kv {
namespace {

constexpr double kMiles = 0.00005;  // tolerance, mi

struct SpotCase {
    const char* what;
    double Hc, Ht;
    int k;
    double D, N, U;
    SpotSource source;
    double I;
    double expected;  // mi
};

TEST(SpottingDistance, AgreesWithAlbiniWorkedValues) {
    const SpotCase cases[] = {
        // Douglas-fir, 100 ft, 20 in, one tree, 20 mi/h, open cover 60 ft (halved):
        // zF 60.627 ft, tF 4.653 min, r >= 1, z 478.26 ft.
        {"Douglas-fir open cover", 30, 100, 1, 20, 1, 20, SpotSource::TorchingTrees, 0, 0.463254},
        {"Douglas-fir closed cover", 60, 100, 1, 20, 1, 20, SpotSource::TorchingTrees, 0, 0.366210},
        // Ponderosa pine, 60 ft, 12 in, five trees, 15 mi/h: zF 75.69, r < 1, tF 4.83.
        {"ponderosa pine group", 40, 60, 3, 12, 5, 15, SpotSource::TorchingTrees, 0, 0.350437},
        // Loblolly pine, 50 ft, 10 in, two trees, 10 mi/h: tF 3.36 < 3.5.
        {"loblolly pine", 30, 50, 8, 10, 2, 10, SpotSource::TorchingTrees, 0, 0.135376},
        // Surface fire 500 Btu/ft/s, 20 mi/h: z 135.95 ft, drift added.
        {"surface fire", 60, 0, 0, 0, 0, 20, SpotSource::SurfaceFire, 500, 0.239610},
        // Calm air is taken as 0.0001 mi/h for the surface fire.
        {"surface fire, calm", 30, 0, 0, 0, 0, 0, SpotSource::SurfaceFire, 100, 0.0000579},
    };
    for (const SpotCase& c : cases) {
        const auto d = ComputeSpottingDistance(c.Hc, c.Ht, c.k, c.D, c.N, c.U, c.source, c.I);
        ASSERT_TRUE(d.has_value()) << c.what;
        EXPECT_NEAR(*d, c.expected, kMiles) << c.what;
    }
}

TEST(SpottingDistance, TorchingTreesInCalmAirDoNotSpot) {
    EXPECT_EQ(*ComputeSpottingDistance(30, 100, 1, 20, 1, 0, SpotSource::TorchingTrees, 0), 0.0);
}

TEST(SpottingDistance, SourcesIgnoreEachOthersInputs) {
    const double trees = *ComputeSpottingDistance(30, 100, 1, 20, 1, 20, SpotSource::TorchingTrees, 0);
    EXPECT_EQ(*ComputeSpottingDistance(30, 100, 1, 20, 1, 20, SpotSource::TorchingTrees, 900), trees);
    const double surface = *ComputeSpottingDistance(60, 0, 0, 0, 0, 20, SpotSource::SurfaceFire, 500);
    EXPECT_EQ(*ComputeSpottingDistance(60, 120, 7, 30, 9, 20, SpotSource::SurfaceFire, 500), surface);
}

TEST(SpottingDistance, TallCoverKeepsTheCoverHeightGiven) {
    // z 478 ft gives a critical cover height of 17.4 ft: both covers exceed it,
    // so the distance follows the cover given.
    const double low = *ComputeSpottingDistance(30, 100, 1, 20, 1, 20, SpotSource::TorchingTrees, 0);
    const double high = *ComputeSpottingDistance(60, 100, 1, 20, 1, 20, SpotSource::TorchingTrees, 0);
    EXPECT_GT(low, high);
}

// Mended: a firebrand lofted to about a tenth of a tall cover made Albini's
// bracket negative (pond pine, 10 ft, 2 in, 300 ft cover: -0.00119 mi by the
// script); the distance is never negative.
TEST(SpottingDistance, IsNeverNegative) {
    EXPECT_EQ(*ComputeSpottingDistance(300, 10, 7, 2, 1, 20, SpotSource::TorchingTrees, 0), 0.0);
    EXPECT_NEAR(*ComputeSpottingDistance(200, 10, 7, 2, 1, 20, SpotSource::TorchingTrees, 0),
                0.0022854, kMiles);
}

TEST(SpottingDistance, UndefinedSourcesAreNotComputed) {
    // No flame (DBH 0), no species chosen, no surface intensity, no cover at all.
    EXPECT_FALSE(ComputeSpottingDistance(30, 100, 1, 0, 1, 20, SpotSource::TorchingTrees, 0));
    EXPECT_FALSE(ComputeSpottingDistance(30, 100, -1, 20, 1, 20, SpotSource::TorchingTrees, 0));
    EXPECT_FALSE(ComputeSpottingDistance(30, 0, 0, 0, 0, 20, SpotSource::SurfaceFire, 0));
    EXPECT_FALSE(ComputeSpottingDistance(0, 1, 7, 0.01, 1, 20, SpotSource::TorchingTrees, 0));
}

}  // namespace
}  // namespace kv
