#include <gtest/gtest.h>

#include "common/Colors.h"

namespace kv {
namespace {

TEST(Colors, ValuesAreBlueGreenRed) {
    struct Case { int64_t value; RgbComponents rgb; } cases[] = {
        {0xFF0000, {0, 0, 255}},      // blue
        {255, {255, 0, 0}},           // red
        {0x800000, {0, 0, 128}},      // navy band
        {11776947, {179, 179, 179}},  // grey heading cells, &HB3B3B3
        {0xFFC0C0, {192, 192, 255}},  // the buttons' normal back colour
        {0xC0FFFF, {255, 255, 192}},  // the hover back colour
        {0x80FF, {255, 128, 0}},      // the hover text colour
        {16777215, {255, 255, 255}},
        {0, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ColorComponents(c.value), c.rgb) << c.value;
        EXPECT_EQ(ColorValue(c.rgb), c.value) << c.value;
    }
    EXPECT_EQ(RedOf(0x80FF), 255);
    EXPECT_EQ(GreenOf(0x80FF), 128);
    EXPECT_EQ(BlueOf(0xFF0000), 255);
    EXPECT_EQ(ColorValue(300, -5, 255), 0xFF00FF);
    static_assert(ColorValue(0, 0, 128) == 0x800000);
}

}  // namespace
}  // namespace kv
