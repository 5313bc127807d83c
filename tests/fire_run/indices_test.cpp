// Torching and crowning indices (Scott and Reinhardt 2001). The expected
// values come from an independent script that solves the forward Rothermel
// model by bisection for the wind at which the surface fire reaches the
// critical intensity (torching) and at which 3.34 x the fuel model 10 spread
// reaches Van Wagner's 3.0 / CBD m/min (crowning); the index inverts the
// model in closed form, so the two meet only when both are right.
#include <gtest/gtest.h>

#include <cmath>

#include "SpreadFixtures.h"
#include "fire_run/TorchingCrowningIndex.h"

namespace kv {
namespace {

using test::CrownComplex;
using test::FuelModel2;

// Van Wagner (1977): (0.010 CBH (460 + 25.9 FMC))^1.5 kW/m, here in ft and
// Btu/ft/s. CBH 10 ft, FMC 100 %: (0.003096 x 10 x 1316.1)^1.5 = 260.097.
constexpr double kCritical10ft = 260.0967;

TorchingCrowningIndex Indices(const FireSpread& surface, const FireSpread& crown, double waf,
                              double critical, double cbd) {
    TorchingCrowningInputs in{&surface, &crown, waf, critical, cbd};
    return ComputeTorchingCrowningIndex(in);
}

TEST(TorchingCrowningIndex, AgreesWithScottAndReinhardtSolvedByBisection) {
    // Fuel model 2 at 4/5/6 % dead, 60 % herb; CBD 0.006 lb/ft3 (0.0961 kg/m3).
    const FireSpread surface = FuelModel2(8);
    const FireSpread crown = CrownComplex(20);
    const TorchingCrowningIndex index = Indices(surface, crown, 0.4, kCritical10ft, 0.006);
    EXPECT_NEAR(index.torching, 9.14273, 0.005);  // bisection: 9.142735 mi/h
    // Bisection: 26.5373 mi/h with 88 ft/min to 1 mi/h; the index's
    // 54.683 ft/min per km/h and 0.62136 mi/km make that 26.5357.
    EXPECT_NEAR(index.crowning, 26.537, 0.005);
}

TEST(TorchingCrowningIndex, RoundTripReachesTheTargets) {
    const FireSpread surfaceAnyWind = FuelModel2(5, 20);
    const FireSpread crownAnyWind = CrownComplex(15, 20);
    const double cbd = 0.008;
    const TorchingCrowningIndex index = Indices(surfaceAnyWind, crownAnyWind, 0.3, kCritical10ft, cbd);
    ASSERT_GT(index.torching, 0);
    ASSERT_GT(index.crowning, 0);
    // At the torching index the surface fire has the critical intensity
    // (as shown, one decimal).
    const FireSpread torching = FuelModel2(0.3 * index.torching, 20);
    EXPECT_NEAR(torching.FireLineIntensity, 260.1, 260.1 * 0.001);
    // At the crowning index the crown fire spreads at 3.0 / CBD m/min.
    const FireSpread crowning = CrownComplex(index.crowning, 20);
    const double crownMetresPerMinute = 3.34 * crowning.RateOfSpread * 1.1 / 3.281;
    EXPECT_NEAR(crownMetresPerMinute, 3.0 / (cbd * 16.018483), 0.001 * crownMetresPerMinute);
}

TEST(TorchingCrowningIndex, TorchesWithoutWind) {
    const FireSpread crown = CrownComplex(20);
    // Fuel too wet to burn (dead 20 % over an extinction of 15 %).
    const FireSpread wet = FuelModel2(8, 0, {0.2, 0.2, 0.2, 0.6, 0.9});
    EXPECT_EQ(Indices(wet, crown, 0.4, kCritical10ft, 0.006).torching, 0.0);
    // No canopy base height: critical intensity 0.
    EXPECT_EQ(Indices(FuelModel2(8), crown, 0.4, 0, 0.006).torching, 0.0);
}

TEST(TorchingCrowningIndex, WindAdjustmentAndIntensityAsShown) {
    const FireSpread surface = FuelModel2(8);
    const FireSpread crown = CrownComplex(20);
    EXPECT_EQ(Indices(surface, crown, 0.44, kCritical10ft, 0.006).torching,
              Indices(surface, crown, 0.4, kCritical10ft, 0.006).torching);
    EXPECT_EQ(Indices(surface, crown, 0.46, kCritical10ft, 0.006).torching,
              Indices(surface, crown, 0.5, kCritical10ft, 0.006).torching);
    EXPECT_EQ(Indices(surface, crown, 0.4, 260.1, 0.006).torching,
              Indices(surface, crown, 0.4, 260.0967, 0.006).torching);
    // A factor that rounds to nothing leaves the torching index not computed.
    EXPECT_EQ(Indices(surface, crown, 0.04, kCritical10ft, 0.006).torching, IndexNotComputed);
}

TEST(TorchingCrowningIndex, CrowningNotComputedOrZero) {
    const FireSpread surface = FuelModel2(8);
    EXPECT_EQ(Indices(surface, CrownComplex(20), 0.4, kCritical10ft, 0).crowning, IndexNotComputed);
    // Fuel model 10 complex too wet to burn (dead 30 % over 25 %).
    const FireSpread wet = CrownComplex(20, 0, {0.3, 0.3, 0.3, 0.6, 0.9});
    EXPECT_EQ(Indices(surface, wet, 0.4, kCritical10ft, 0.006).crowning, IndexNotComputed);
    // A 604 % slope under dense canopy spreads fast enough without wind.
    EXPECT_EQ(Indices(surface, CrownComplex(20, 604), 0.4, kCritical10ft, 0.062).crowning, 0.0);
}

}  // namespace
}  // namespace kv
