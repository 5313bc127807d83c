#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "common/ShortText.h"

namespace kv {
namespace {

// Texts up to 15 characters are held in place, longer ones on the heap; a
// text reads back whole either way, through copies, moves and assignments,
// also from a part of itself.
TEST(ShortText, KeepsTextsOfEveryLength) {
    for (const std::string text : {"", "D", "PSME", "123456789012345", "1234567890123456",
                                   "a tree number written out at great length"}) {
        SCOPED_TRACE(text);
        ShortText held(text);
        EXPECT_EQ(held, text);
        EXPECT_EQ(held.size(), text.size());
        ShortText copy = held;
        ShortText moved = std::move(copy);
        EXPECT_EQ(moved, text);
        EXPECT_TRUE(copy.empty());
        ShortText assigned;
        assigned = held;
        held = "x";
        EXPECT_EQ(assigned, text);
        EXPECT_EQ(held, "x");
        if (text.empty()) continue;
        assigned = assigned.view().substr(1);
        EXPECT_EQ(assigned, text.substr(1));
    }
}

TEST(ShortText, ReadsAsAText) {
    const ShortText code("PIPO");
    EXPECT_EQ("Tree # " + code + ": ok", "Tree # PIPO: ok");
    EXPECT_TRUE(code == "PIPO" && "PIPO" == code && code == std::string("PIPO"));
    EXPECT_FALSE(code == "PIP");
    EXPECT_EQ(code.str(), "PIPO");
}

}  // namespace
}  // namespace kv
