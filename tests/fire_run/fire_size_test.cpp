// Single-ellipse fire size, worked by hand.
#include <gtest/gtest.h>

#include "fire_run/FireSize.h"

namespace kv {
namespace {

TEST(SingleEllipseAcres, CalmAirGivesACircle) {
    // L = 2 x 2 h x 10 ch/h = 40 ch, W = 40 ch: pi x 20 x 20 x 0.1 = 125.6636 ac.
    EXPECT_NEAR(SingleEllipseAcres(0, 10, 2), 3.14159 * 20 * 20 * 0.1, 1e-9);
}

TEST(SingleEllipseAcres, WindStretchesTheEllipse) {
    // E 4 mi/h: LW 2, e = sqrt(3)/2 = 0.866025, backing 10 x 0.133975/1.866025
    // = 0.717968 ch/h; L = 10.717968 ch, W = 5.358984 ch;
    // A = 3.14159 x 5.358984 x 2.679492 x 0.1 = 4.511120 ac.
    EXPECT_NEAR(SingleEllipseAcres(4, 10, 1), 4.511120, 1e-5);
}

}  // namespace
}  // namespace kv
