// The fire size for new hours, from the results of the last run.
#include <gtest/gtest.h>

#include "RunFixtures.h"
#include "ScriptedPrompts.h"
#include "fire_run/FireBehaviorRun.h"
#include "fire_run/FireSizeUpdate.h"

namespace kv {
namespace {

struct FireSizeFixture : ::testing::Test {
    FireRunInput in = test::DryStandInput();
    FireRunOutput last;
    void SetUp() override {
        test::ScriptedPrompts prompts;
        last = CalculateFireBehavior(in, prompts);
        ASSERT_TRUE(last.completed);
    }
};

TEST_F(FireSizeFixture, NewHoursResizeTheLastFire) {
    // The run's 2 hours at 28.8 ch/h with 3.6 mi/h effective wind gave 160.24 ac;
    // the area grows with the square of the hours: 4 x 160.2366 = 640.946 ac.
    in.environment.txtHours = "4";
    const auto update = UpdateFireSizeForHours(in.environment, last.Text("txtFireROS"),
                                               last.Text("txtFireType"), last.surfaceFireSpread,
                                               last.crownFireSpread);
    ASSERT_TRUE(update);
    EXPECT_EQ(update->txtAcresSE, "640.95");
    EXPECT_EQ(update->lblROSUsed, "ROS used: 28.8 (ch/hr)");
}

TEST_F(FireSizeFixture, CalmAirGrowsACircle) {
    // No effective wind: a circle of diameter 2 h R = 57.6 ch:
    // 3.14159 x 28.8^2 x 0.1 = 260.5760 ac.
    last.surfaceFireSpread->EWind = 0;
    in.environment.txtHours = "1";
    in.environment.txtMidFlameWind = "0";
    const auto update = UpdateFireSizeForHours(in.environment, "28.8", "Surface Fire",
                                               last.surfaceFireSpread, last.crownFireSpread);
    ASSERT_TRUE(update);
    EXPECT_EQ(update->txtAcresSE, "260.58");
}

TEST_F(FireSizeFixture, ActiveCrownFireUsesTheCrownRunsWind) {
    // Fuel model 10 at 4.8 mi/h: LW 2.2, e 0.890724, backing 1.66453 ch/h;
    // L 30.46453 ch, W 13.84751 ch, 3.14159 x 15.23226 x 6.92376 x 0.1 = 33.1326 ac.
    in.environment.txtHours = "1";
    const auto update = UpdateFireSizeForHours(in.environment, "28.8", "Active Crown Fire, Wind Driven",
                                               last.surfaceFireSpread, last.crownFireSpread);
    ASSERT_TRUE(update);
    EXPECT_EQ(update->txtAcresSE, "33.13");
}

TEST_F(FireSizeFixture, NothingToSizeLeavesTheSizeAsItWas) {
    std::optional<FireSpread> none;
    EXPECT_FALSE(UpdateFireSizeForHours(in.environment, "28.8", "Surface Fire", none, last.crownFireSpread));
    FireEnvironmentTexts noModel = in.environment;
    noModel.selectedFuelModel.reset();
    EXPECT_FALSE(UpdateFireSizeForHours(noModel, "28.8", "Surface Fire", last.surfaceFireSpread,
                                        last.crownFireSpread));
    in.environment.txtHours = "0";
    EXPECT_FALSE(UpdateFireSizeForHours(in.environment, "28.8", "Surface Fire", last.surfaceFireSpread,
                                        last.crownFireSpread));
    in.environment.txtHours = "2";
    EXPECT_FALSE(UpdateFireSizeForHours(in.environment, "N/C", "Surface Fire", last.surfaceFireSpread,
                                        last.crownFireSpread));
}

}  // namespace
}  // namespace kv
