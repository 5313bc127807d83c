/*
 * Tests pattern formatting: '#' is an optional digit, '0' a forced one, ',' groups thousands and
 * '.' places the point; named patterns, '@' text placeholders and date patterns are also covered.
 * Rounding is half away from zero on the decimal value a user sees, not on the binary value below
 * it. FormatText formats a text only when the whole text reads as a number or a date, and
 * otherwise returns it unchanged. RoundingPattern and RoundToPattern give, as a number, the figure
 * a pattern would show.
 */
#include <gtest/gtest.h>

#include "common/Format.h"
#include "common/KavarinError.h"
#include "common/Numbers.h"

namespace kv {
namespace {

struct NumberCase {
    double value;
    const char* pattern;
    const char* text;
};

// Worked cases: 0 with "###" is empty because no digit is forced; 12 with "#####0.##" keeps the
// bare point, "12."; 1234.5 with "##0" shows all whole digits, "1235"; -0.004 rounds to zero and
// loses its sign; 999.995 carries across a group, "1,000.00"; 0.00004 with at most four decimals
// shows "0.0".
TEST(FormatNumber, WorkedExamples) {
    const NumberCase cases[] = {
        {0.00069, "###0.0###", "0.0007"},
        {0.0123, "#.0####", ".0123"},
        {12, "#####0.##", "12."},
        {24000 * 0.0005, "#####0.##", "12."},
        {0, "###", ""},
        {0.9 - 0.9, "###", ""},
        {0, "####.0", ".0"},
        {0.5, "#####.0", ".5"},
        {2.675, "0.00", "2.68"},   // the decimal value, not the binary one below it
        {1.005, "0.00", "1.01"},
        {0.05 * 3, "0.0", "0.2"},
        {10.05, "##0.0", "10.1"},
        {0.5, "####0.00", "0.50"},
        {3, "####0.00", "3.00"},
        {3.456, "####0.00", "3.46"},
        {2.5, "00000.00", "00002.50"},
        {2.5, "##0", "3"},        // half away from zero
        {-2.5, "##0", "-3"},
        {-1.25, "0.0", "-1.3"},
        {-0.5, "#####.0", "-.5"},
        {-0.004, "0.00", "0.00"},  // rounds to zero: no sign
        {-0.3, "###", ""},
        {1234.5, "##0", "1235"},   // whole digits beyond the pattern are all shown
        {0.25, ".000", ".250"},
        {1.5, ".000", "1.500"},
        {0.45, "0.00", "0.45"},
        {7, "0000", "0007"},
        {0.00004, "###0.0###", "0.0"},
        {0.00005, "###0.0###", "0.0001"},
        {1234567.891, "###,##0.00", "1,234,567.89"},
        {999.995, "###,##0.00", "1,000.00"},
        {-1234.5, "###,##0.00", "-1,234.50"},
        {1234.5, "###,###,###.##", "1,234.5"},
        {0, "###,###,###.##", "."},
        {123.4, "000000000.00", "000000123.40"},
        {0.0062, "0.######", "0.0062"},
        {1, "0.######", "1."},
        {3.25, "#.#", "3.3"},
        {1e20, "0.00", "100000000000000000000.00"},
        {0.5, "###0.0###", "0.5"},
        {1, "###0.0###", "1.0"},
        {0.123456, "###0.0###", "0.1235"},
        {0, "#.0####", ".0"},
        {2000 * 0.0005, "###0.00", "1.00"},
        {100 * 0.004, "###", ""},  // a probability that rounds to 0 % leaves the box empty
        {100 * 0.126, "###", "13"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatNumber(c.value, c.pattern), c.text) << c.value << " with " << c.pattern;
}

// Every number pattern the program uses, with a value that has whole digits
// beyond most patterns and one that is below 1.
TEST(FormatNumber, EveryPatternInUse) {
    // Every pattern gets 1234.5678 and 0.05. "#" and "###" show nothing for 0.05, "@@@" keeps a
    // text longer than its placeholders, and "Yes/No" says "Yes" for any nonzero value.
    struct Row { const char* pattern; const char* large; const char* small; } rows[] = {
        {"0", "1235", "0"},
        {"###0.0###", "1234.5678", "0.05"},
        {"0.00", "1234.57", "0.05"},
        {"####0.00", "1234.57", "0.05"},
        {"###0.00", "1234.57", "0.05"},
        {"#", "1235", ""},
        {"##0", "1235", "0"},
        {"#####0.0##", "1234.568", "0.05"},
        {"#####.0", "1234.6", ".1"},
        {"###", "1235", ""},
        {"000000.00", "001234.57", "000000.05"},
        {"##0.0", "1234.6", "0.1"},
        {"00000.00", "01234.57", "00000.05"},
        {"###0.0", "1234.6", "0.1"},
        {"####.0", "1234.6", ".1"},
        {"0000", "1235", "0000"},
        {"0.000", "1234.568", "0.050"},
        {"####0.0", "1234.6", "0.1"},
        {"0.0", "1234.6", "0.1"},
        {".0", "1234.6", ".1"},
        {"#0.00", "1234.57", "0.05"},
        {"###0.0000", "1234.5678", "0.0500"},
        {"0.0000", "1234.5678", "0.0500"},
        {"##0.00", "1234.57", "0.05"},
        {"000000000.00", "000001234.57", "000000000.05"},
        {"00000", "01235", "00000"},
        {"###,##0.00", "1,234.57", "0.05"},
        {"####0.0000", "1234.5678", "0.0500"},
        {"#####0.##", "1234.57", "0.05"},
        {"#.0####", "1234.5678", ".05"},
        {"0000000", "0001235", "0000000"},
        {"000000", "001235", "000000"},
        {"000.00", "1234.57", "000.05"},
        {".00", "1234.57", ".05"},
        {"#0.0", "1234.6", "0.1"},
        {"#0", "1235", "0"},
        {"###.0", "1234.6", ".1"},
        {"####0.000", "1234.568", "0.050"},
        {"####0", "1235", "0"},
        {"#####0.000", "1234.568", "0.050"},
        {"######0.0###", "1234.5678", "0.05"},
        {"0000000000", "0000001235", "0000000000"},
        {"000", "1235", "000"},
        {"0.######", "1234.5678", "0.05"},
        {"0.", "1235.", "0."},
        {".000", "1234.568", ".050"},
        {"#.#", "1234.6", ".1"},
        {"##0.0000", "1234.5678", "0.0500"},
        {"##0.0###", "1234.5678", "0.05"},
        {"##0.0##", "1234.568", "0.05"},
        {"###,###,###.##", "1,234.57", ".05"},
        {"####.00", "1234.57", ".05"},
        {"######0.0##", "1234.568", "0.05"},
        {"#####", "1235", ""},
        {"Standard", "1,234.57", "0.05"},
        {"General Number", "1234.5678", "0.05"},
        {"@@@", "1234.5678", "0.05"},
        {"Yes/No", "Yes", "Yes"},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(FormatNumber(1234.5678, r.pattern), r.large) << r.pattern;
        EXPECT_EQ(FormatNumber(0.05, r.pattern), r.small) << r.pattern;
    }
}

// "standard" in lower case is still recognised; "@@@" right-aligns 5 as "  5"; an empty pattern
// gives the general form, "0.5".
TEST(FormatNumber, NamedAndTextPatterns) {
    EXPECT_EQ(FormatNumber(0, "Yes/No"), "No");
    EXPECT_EQ(FormatNumber(-1, "Yes/No"), "Yes");
    EXPECT_EQ(FormatNumber(25, "General Number"), "25");
    EXPECT_EQ(FormatNumber(1500, "standard"), "1,500.00");
    EXPECT_EQ(FormatNumber(5, "@@@"), "  5");
    EXPECT_EQ(FormatNumber(0.5, ""), "0.5");
}

// Text is trimmed and may carry grouping commas or an exponent before it counts as a number;
// "N/C", "" and "." pass unchanged.
TEST(FormatText, NumericTextIsFormattedOtherTextPassesUnchanged) {
    struct Case { const char* text; const char* pattern; const char* result; } cases[] = {
        {"N/C", "###0.0###", "N/C"},
        {"N/A", "####0.00", "N/A"},
        {"", "####0.00", ""},
        {".", "####0.00", "."},
        {"abc", "###", "abc"},
        {"0.00069", "###0.0###", "0.0007"},
        {" 12 ", "##0", "12"},
        {"2.675", "0.00", "2.68"},
        {"1,234.5", "###,##0.00", "1,234.50"},
        {"1e-3", "0.000", "0.001"},
        {"N/C", "Standard", "N/C"},
        {"N/C", "", "N/C"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatText(c.text, c.pattern), c.result) << c.text << " with " << c.pattern;
    // The single-ellipse fire size is written twice: grouped, then with two decimals.
    EXPECT_EQ(FormatText(FormatNumber(1234.567, "###,###,###.##"), "###,##0.00"), "1,234.57");
    EXPECT_EQ(FormatText(FormatNumber(0.5, "###,###,###.##"), "###,##0.00"), "0.50");
}

// '@' right-aligns, e.g. "7" with "@@@" gives "  7"; a leading '!' left-aligns, "AB" with "!@@@@"
// gives "AB  "; literal characters such as the brackets stay in place.
TEST(FormatText, CharacterPlaceholders) {
    struct Case { const char* text; const char* pattern; const char* result; } cases[] = {
        {"12", "@@@", " 12"},
        {"7", "@@@", "  7"},
        {"", "@@@", "   "},
        {"ABCD", "@@@", "ABCD"},   // a longer text is kept whole
        {"5", "@@", " 5"},
        {"x", "@", "x"},
        {"AB", "@@@@", "  AB"},
        {"AB", "!@@@@", "AB  "},
        {"ABCDEF", "!@@@@", "ABCDEF"},
        {"N/C", "@@@@", " N/C"},
        {"12", "(@@@)", "( 12)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatText(c.text, c.pattern), c.result) << c.text << " with " << c.pattern;
}

// True and False are matched in any case, as are -1 and 0; "Yes" and "No" pass as they are and
// other text is left alone.
TEST(FormatText, YesNoTurnsTruthValuesIntoWords) {
    struct Case { const char* text; const char* result; } cases[] = {
        {"True", "Yes"}, {"False", "No"}, {"true", "Yes"}, {"FALSE", "No"}, {"-1", "Yes"},
        {"0", "No"}, {"Yes", "Yes"}, {"No", "No"}, {"maybe", "maybe"}, {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatText(c.text, "Yes/No"), c.result) << c.text;
}

// ISO dates, with or without a time, and month/day/year with '/' or '-' are read, but mixing the
// two separators is refused. Two-digit years go to 2024 for 24 and to 1985 for 85. An impossible
// day or a bare number is returned unchanged.
TEST(Dates, ReadAndWrittenAsMonthDayYear) {
    struct Case { const char* text; const char* result; } cases[] = {
        {"2024-03-07", "03/07/2024"},
        {"2024-03-07T10:20:00", "03/07/2024"},
        {"3/7/2024", "03/07/2024"},
        {"03/07/2024", "03/07/2024"},
        {" 3/7/2024 ", "03/07/2024"},
        {"3-7-2024", "03/07/2024"},
        {"3/7/24", "03/07/2024"},
        {"3/7/85", "03/07/1985"},
        {"2/29/2024", "02/29/2024"},
        {"2/29/2023", "2/29/2023"},  // no such day: unchanged
        {"13/1/2024", "13/1/2024"},
        {"3/7-2024", "3/7-2024"},
        {"2024", "2024"},  // a number is no date
        {"N/C", "N/C"},
        {"", ""},
        {" ", " "},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatText(c.text, "mm/dd/yyyy"), c.result) << c.text;
    EXPECT_EQ(FormatText("2024-03-07", "MM/DD/YYYY"), "03/07/2024");
    // Single letters drop the zero padding and "yy" writes two digits: "3/7/24".
    EXPECT_EQ(FormatText("2024-03-07", "m/d/yy"), "3/7/24");
    EXPECT_EQ(FormatDate({2026, 12, 1}, "mm/dd/yyyy"), "12/01/2026");
    // Day numbers count from 30 December 1899.
    EXPECT_EQ(FormatNumber(0, "mm/dd/yyyy"), "12/30/1899");
    EXPECT_EQ(FormatNumber(2, "mm/dd/yyyy"), "01/01/1900");
    EXPECT_EQ(FormatNumber(45000, "mm/dd/yyyy"), "03/15/2023");
    // The fractional part of a day number is dropped, so 45000.75 is the same day as 45000; -1
    // goes back one day and 1e9 throws.
    EXPECT_EQ(FormatNumber(45000.75, "mm/dd/yyyy"), "03/15/2023");
    EXPECT_EQ(FormatNumber(-1, "mm/dd/yyyy"), "12/29/1899");
    EXPECT_THROW(FormatNumber(1e9, "mm/dd/yyyy"), KavarinError);
    // Day and leap year are checked: 2000 was a leap year, 1900 was not.
    EXPECT_EQ(ReadDate("2024-02-30"), std::nullopt);
    EXPECT_EQ(ReadDate("2000-02-29"), (CalendarDate{2000, 2, 29}));
    EXPECT_EQ(ReadDate("1900-02-29"), std::nullopt);
}

// The figure a pattern shows, as a number: what reading the formatted text
// back gives.
TEST(RoundToPattern, GivesTheNumberThePatternShows) {
    struct Case {
        double value;
        const char* pattern;
        double shown;
    } const cases[] = {
        {2.675, "####0.00", 2.68},       // the decimal value a user sees, half away
        {0.418333185471488, "####0.00", 0.42},
        {0.004, "####0.00", 0},
        {-0.004, "###0.00", 0},
        {253.45, "#####.0", 253.5},
        {0.04, "####.0", 0},
        {55.861, "#####.0", 55.9},
        {73.6, "###", 74},
        {1234.5678, "###,##0.00", 1234.57},
        {1234.5678, "Standard", 1234.57},
        {0.1 + 0.2, "General Number", 0.3},
        {0.017455937499999999, "###0.0000", 0.0175},
    };
    for (const Case& c : cases) {
        // One RoundingPattern per case serves both the rounding and the read-back comparison.
        const RoundingPattern pattern(c.pattern);
        EXPECT_EQ(RoundToPattern(c.value, pattern), c.shown) << c.value << " " << c.pattern;
        // Without thousands separators the shown text reads back as the same number.
        if (std::string_view(c.pattern).find(',') == std::string_view::npos && std::string_view(c.pattern) != "Standard")
            EXPECT_EQ(RoundToPattern(c.value, pattern), LeadingValue(FormatNumber(c.value, c.pattern))) << c.pattern;
    }
}

// A pattern written in the code is read when the program is compiled, the
// same way as one read at run time.
TEST(RoundToPattern, ReadsAPatternLiteralAsAPatternText) {
    // These static_asserts need RoundingPattern to be readable at compile time. Places counts
    // digits after the point, ',' adds none, and "Standard" counts as two.
    static_assert(RoundingPattern("####0.00").Places() == 2);
    static_assert(RoundingPattern("#####.0").Places() == 1);
    static_assert(RoundingPattern("###,##0").Places() == 0);
    static_assert(RoundingPattern("Standard").Places() == 2);
    // General-number, '@' and date patterns all report GeneralNumber, which marks them as patterns
    // without fixed decimal places.
    EXPECT_TRUE(RoundingPattern("general number").GeneralNumber());
    EXPECT_TRUE(RoundingPattern("@@@").GeneralNumber());
    EXPECT_TRUE(RoundingPattern("mm/dd/yyyy").GeneralNumber());
    // A pattern built from a run-time string must round exactly as the literal does.
    EXPECT_EQ(RoundToPattern(2.675, "####0.00"), RoundToPattern(2.675, RoundingPattern(std::string("####0.00"))));
}

}  // namespace
}  // namespace kv
