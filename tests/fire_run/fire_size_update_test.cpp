// The fire size for new hours, from the results of the last run.
#include <gtest/gtest.h>

#include "RunFixtures.h"
#include "ScriptedPrompts.h"
#include "fire_run/FireBehaviorRun.h"
#include "fire_run/FireSizeUpdate.h"

namespace kv {
namespace {

struct FireSizeFixture : ::testing::Test {
    FireRunRequest in = test::DryStandInput();
    FireRunResult last;
    FireSizeInputs size;
    void SetUp() override {
        test::ScriptedPrompts prompts;
        last = CalculateFireBehavior(in, prompts);
        ASSERT_TRUE(last.completed);
        size.environment = in.environment;
        size.fuelModel = in.fuelModel;
        size.fireRate = last.crown.fireRateOfSpread;
        size.activeCrownFire = IsActiveCrownFire(last.crown.fireType);
    }
};

TEST_F(FireSizeFixture, NewHoursResizeTheLastFire) {
    // The run's 2 hours at 28.8 ch/h with 3.6 mi/h effective wind gave 160.24 ac;
    // the area grows with the square of the hours: 4 x 160.2366 = 640.946 ac.
    size.hours = 4;
    EXPECT_EQ(UpdateFireSizeForHours(size, last.surfaceFireSpread, last.crownFireSpread), 640.95);
    EXPECT_EQ(last.surfaceFireSpread->FireHours, 4);
}

TEST_F(FireSizeFixture, CalmAirGrowsACircle) {
    // No effective wind: a circle of diameter 2 h R = 57.6 ch:
    // 3.14159 x 28.8^2 x 0.1 = 260.5760 ac.
    last.surfaceFireSpread->EWind = 0;
    size.hours = 1;
    size.environment.midflameWind = 0;
    EXPECT_EQ(UpdateFireSizeForHours(size, last.surfaceFireSpread, last.crownFireSpread), 260.58);
}

TEST_F(FireSizeFixture, ActiveCrownFireUsesTheCrownRunsWind) {
    // Fuel model 10 at 4.8 mi/h: LW 2.2, e 0.890724, backing 1.66453 ch/h;
    // L 30.46453 ch, W 13.84751 ch, 3.14159 x 15.23226 x 6.92376 x 0.1 = 33.1326 ac.
    size.hours = 1;
    size.activeCrownFire = true;
    EXPECT_EQ(UpdateFireSizeForHours(size, last.surfaceFireSpread, last.crownFireSpread), 33.13);
}

TEST_F(FireSizeFixture, NothingToSizeLeavesTheSizeAsItWas) {
    size.hours = 2;
    std::optional<FireSpread> none;
    EXPECT_FALSE(UpdateFireSizeForHours(size, none, last.crownFireSpread));
    FireSizeInputs noModel = size;
    noModel.fuelModel.reset();
    EXPECT_FALSE(UpdateFireSizeForHours(noModel, last.surfaceFireSpread, last.crownFireSpread));
    FireSizeInputs noRun = size;
    noRun.fireRate.reset();
    EXPECT_FALSE(UpdateFireSizeForHours(noRun, last.surfaceFireSpread, last.crownFireSpread));
    for (std::optional<double> hours : {std::optional<double>(0), std::optional<double>()}) {
        size.hours = hours;
        EXPECT_FALSE(UpdateFireSizeForHours(size, last.surfaceFireSpread, last.crownFireSpread));
    }
}

}  // namespace
}  // namespace kv
