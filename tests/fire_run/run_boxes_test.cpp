// What writing a box does besides setting its text, as the main window's
// change handlers do.
#include <gtest/gtest.h>

#include "fire_run/RunBoxes.h"

namespace kv {
namespace {

TEST(RunBoxes, CrownFractionShowsTwoDecimals) {
    RunBoxes boxes(std::map<std::string, std::string>{});
    const std::pair<const char*, const char*> cases[] = {
        {"0.004", "0.00"}, {".0", "0.00"}, {"1.0", "1.00"}, {"0.418333185471488", "0.42"},
        {"N/C", "N/C"},    {"abc", ""},
    };
    for (const auto& [written, shown] : cases) {
        boxes.SetText("txtCrownFractBurnt", written);
        EXPECT_EQ(boxes.Text("txtCrownFractBurnt"), shown) << written;
    }
}

TEST(RunBoxes, SurfaceResultsCopyIntoTheFiresBoxes) {
    RunBoxes boxes(std::map<std::string, std::string>{{"txtWS", "12"}});
    boxes.SetText("txtFLI_0", "253.5");
    boxes.SetText("txtFlameLen_0", "5.7");
    EXPECT_EQ(boxes.Text("txtFLI_1"), "253.5");
    EXPECT_EQ(boxes.Text("txtFlameLen_1"), "5.7");
    boxes.SetText("txtWSMet", "True");
    EXPECT_EQ(boxes.Text("txtWSMet"), "Yes");
    // Boxes not written read as the window holds them.
    EXPECT_EQ(boxes.Value("txtWS"), 12);
    EXPECT_EQ(boxes.Value("txtCanopyHeight_1"), 0);
    EXPECT_EQ(boxes.Writes().count("txtWS"), 0u);
}

}  // namespace
}  // namespace kv
