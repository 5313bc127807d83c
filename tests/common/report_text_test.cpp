/*
 * Checks the report field formatters. FormatFixedNumber right-aligns a value, rounded to the given
 * decimals, in a field of whole + decimals + 1 characters. FormatLeftText and FormatRightText pad
 * text to a width, and FormatTwoDecimals rewrites numbers and numeric texts with two decimals. A
 * result longer than its field is returned whole, never cut.
 */
#include <gtest/gtest.h>

#include "common/KavarinError.h"
#include "common/ReportText.h"

namespace kv {
namespace {

TEST(FormatFixedNumber, RightAlignsTheRoundedValueInItsField) {
    // Width is whole + decimals + 1: {0.45, 5, 2} gives 8 characters and {12, 4, 0} gives 5. With
    // whole 0 no leading zero is written (".250"). -0.004 rounds to a zero written without its
    // sign.
    struct Case { double value; int whole; int decimals; const char* text; } cases[] = {
        {0.45, 5, 2, "    0.45"},
        {3.14159, 3, 2, "  3.14"},
        {12, 4, 0, "   12"},
        {99.5, 1, 0, "100"},           // longer than its 2 characters, not cut
        {-1.5, 2, 1, "-1.5"},
        {12.345, 3, 2, " 12.35"},     // half away from zero on the decimal value
        {-12.345, 3, 2, "-12.35"},
        {2.675, 1, 2, "2.68"},
        {0.25, 0, 3, ".250"},          // no digit required before the point
        {1.25, 0, 3, "1.250"},
        {4, 1, 0, " 4"},               // the tip diameter: "0" in 2 characters
        {2.5, 3, 0, "   3"},
        {0, 3, 0, "   0"},
        {123456.7, 2, 1, "123456.7"},  // a longer result is returned whole
        {-0.004, 2, 2, " 0.00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatFixedNumber(c.value, c.whole, c.decimals), c.text)
            << c.value << " " << c.whole << " " << c.decimals;
}

TEST(FormatFixedNumber, TextsThatHoldNoNumberPassUnchanged) {
    // A text that reads as a number, once trimmed, is formatted as that number; any other text is
    // right-aligned as it stands.
    EXPECT_EQ(FormatFixedNumber("12.5", 3, 1), " 12.5");
    EXPECT_EQ(FormatFixedNumber(" 0.45 ", 5, 2), "    0.45");
    EXPECT_EQ(FormatFixedNumber("N/C", 3, 1), "  N/C");
    EXPECT_EQ(FormatFixedNumber("", 2, 0), "   ");
    EXPECT_EQ(FormatFixedNumber("Not computed", 2, 0), "Not computed");
    // Each of these raises a KavarinError: whole and decimals both 0, or whole negative.
    EXPECT_THROW(FormatFixedNumber(1.0, 0, 0), KavarinError);
    EXPECT_THROW(FormatFixedNumber("N/C", 0, 0), KavarinError);
    EXPECT_THROW(FormatFixedNumber(1.0, -1, 2), KavarinError);
}

TEST(FormatText, LeftAndRightInAField) {
    EXPECT_EQ(FormatLeftText("", 4), "    ");
    EXPECT_EQ(FormatLeftText("ab", 4), "ab  ");
    EXPECT_EQ(FormatRightText("ab", 4), "  ab");
    EXPECT_EQ(FormatLeftText("PSME", 6), "PSME  ");
    EXPECT_EQ(FormatLeftText("", 3), "   ");
    EXPECT_EQ(FormatLeftText("Douglas-fir", 4), "Douglas-fir");
    EXPECT_EQ(FormatRightText("PSME", 6), "  PSME");
    EXPECT_EQ(FormatRightText("", 2), "  ");
    EXPECT_EQ(FormatRightText("Douglas-fir", 4), "Douglas-fir");
    // A width of 0 returns the text with no padding.
    EXPECT_EQ(FormatRightText("x", 0), "x");
}

TEST(FormatTwoDecimals, NumbersGetTwoDecimalsOtherTextsAreEmptied) {
    EXPECT_EQ(FormatTwoDecimals(3.0), "3.00");
    EXPECT_EQ(FormatTwoDecimals(3.456), "3.46");
    EXPECT_EQ(FormatTwoDecimals(0.5), "0.50");
    EXPECT_EQ(FormatTwoDecimals(-0.125), "-0.13");
    EXPECT_EQ(FormatTwoDecimals("3"), "3.00");
    EXPECT_EQ(FormatTwoDecimals("3.456"), "3.46");
    EXPECT_EQ(FormatTwoDecimals(" 12 "), "12.00");
    // "." comes back as it stands, while other texts that aren't numbers come back empty.
    EXPECT_EQ(FormatTwoDecimals("."), ".");
    EXPECT_EQ(FormatTwoDecimals("N/C"), "");
    EXPECT_EQ(FormatTwoDecimals(""), "");
    EXPECT_EQ(FormatTwoDecimals("3.4x"), "");
    // Rewriting an already rewritten text changes nothing.
    EXPECT_EQ(FormatTwoDecimals(FormatTwoDecimals("2.675")), "2.68");
}

}  // namespace
}  // namespace kv
