/*
 * Tests number reading and writing: LeadingValue reads whatever number a text begins with, while
 * StrictValue and TryStrictValue accept only a whole number text. Conversion to 16- and 32-bit
 * integers rounds half to even and raises Overflow out of range. Decimal rounding works half away
 * or half even, WholePart rounds down, and the plain, blank-led and general text forms are
 * compared. Further checks make sure none of this follows a locale's decimal comma and that the
 * binary rounding matches DecimalDigits.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <random>
#include <string>
#include <system_error>

#include <unistd.h>

#include "common/Format.h"
#include "common/KavarinError.h"
#include "common/Numbers.h"

namespace kv {
namespace {

// Returns the KavarinError number the call raises, or 0 when it returns normally; any other
// exception passes through.
int ErrorNumberOf(auto&& call) {
    try {
        call();
    } catch (const KavarinError& e) {
        return e.Number();
    }
    return 0;
}

// Leading blanks are skipped and inner spaces ignored ("1 2 3" gives 123). Reading stops at a
// second point ("1.2.3" gives 1.2), an unfinished exponent is dropped ("2e+" gives 2), and text
// with no number gives 0.
TEST(LeadingValue, ReadsTheNumberTheTextBeginsWith) {
    struct Case { const char* text; double value; } cases[] = {
        {"12  - 0.0123", 12}, {"N/C", 0}, {"", 0}, {"N/A", 0}, {"  3.5 ft", 3.5},
        {"-.5", -0.5}, {"+7", 7}, {"1 2 3", 123}, {"1.5e2x", 150}, {"2e", 2},
        {"2e+", 2}, {".", 0}, {"-", 0}, {"0.062", 0.062}, {"1.2.3", 1.2}, {"\t4\n", 4},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(LeadingValue(c.text), c.value) << c.text;
    EXPECT_EQ(ErrorNumberOf([] { LeadingValue("1e400"); }), err::Overflow);
    EXPECT_EQ(ErrorNumberOf([] { LeadingValue("1e99999999999999999999"); }), err::Overflow);
    // Below the smallest double is 0, not a failure.
    for (const char* tiny : {"1e-400", "-1e-400", "0.0001e-330", "1e-99999999999999999999", "0e999"})
        EXPECT_EQ(LeadingValue(tiny), 0.0) << tiny;
}

// Blanks around the number are allowed, as are ".5", "12." and grouping commas inside the whole
// part, but not a comma at either end or after the point. Any other refused text raises number 13,
// "Type mismatch", while a number too large raises Overflow instead.
TEST(StrictValue, ConvertsOnlyAWholeNumberText) {
    EXPECT_DOUBLE_EQ(StrictValue(" 12.5 "), 12.5);
    EXPECT_DOUBLE_EQ(StrictValue("-3e2"), -300);
    EXPECT_DOUBLE_EQ(StrictValue(".5"), 0.5);
    EXPECT_DOUBLE_EQ(StrictValue("12."), 12);
    EXPECT_DOUBLE_EQ(StrictValue("1,234.5"), 1234.5);  // as "###,##0.00" writes it
    for (const char* text : {"N/C", "", "  ", "12 ft", "1 2", ".", "-", "abc", "inf", "nan", "0x10",
                             ",5", "5,", "1.2,5"}) {
        EXPECT_FALSE(TryStrictValue(text).has_value()) << text;
        try {
            StrictValue(text);
            ADD_FAILURE() << "no failure for " << text;
        } catch (const KavarinError& e) {
            EXPECT_EQ(e.Number(), 13);
            EXPECT_EQ(e.Description(), "Type mismatch");
        }
    }
    EXPECT_FALSE(TryStrictValue("1e999").has_value());
    EXPECT_EQ(ErrorNumberOf([] { StrictValue("1e999"); }), err::Overflow);
    EXPECT_EQ(ErrorNumberOf([] { StrictValue("123456789e302"); }), err::Overflow);
    EXPECT_EQ(StrictValue(" 1e-400 "), 0.0);
}

// The window library takes the C locale from the environment; numbers are
// still read and written with "." under a locale whose decimal mark is ",".
bool SetCommaLocale(const std::filesystem::path& folder) {
    // Installed comma locales are tried first under their usual spellings.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"})
        if (std::setlocale(LC_ALL, name)) return true;
    // None installed: build one in a folder of this test's own from the
    // system's locale sources, when they are there.
    const std::string command = "localedef -i de_DE -f UTF-8 '" + (folder / "de_DE.UTF-8").string() +
                                "' >/dev/null 2>&1";
    std::filesystem::create_directories(folder);
    // A failed localedef is still accepted when the compiled locale is already in the folder.
    if (std::system(command.c_str()) != 0 && !std::filesystem::exists(folder / "de_DE.UTF-8"))
        return false;
    // LOCPATH makes setlocale look in the test's folder for the locale just built.
    setenv("LOCPATH", folder.c_str(), 1);
    return std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
}

TEST(NumberText, DoesNotFollowTheDecimalMarkOfTheLocale) {
    // The name is copied at once, because a later setlocale call may overwrite the text the
    // returned pointer shows.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    const auto folder = std::filesystem::temp_directory_path() /
                        ("kv_comma_locale_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                         "_" + std::to_string(getpid()));
    // The destructor restores the locale, clears LOCPATH and removes the folder even when the test
    // skips or an ASSERT ends it early.
    struct Restore {
        std::string locale;
        std::filesystem::path folder;
        ~Restore() {
            std::setlocale(LC_ALL, locale.c_str());
            unsetenv("LOCPATH");
            std::error_code ignored;
            std::filesystem::remove_all(folder, ignored);
        }
    } restore{previous, folder};
    if (!SetCommaLocale(folder)) GTEST_SKIP() << "no locale with a decimal comma can be set";
    // If the locale set does not really use a comma, the checks below would prove nothing.
    ASSERT_EQ(std::localeconv()->decimal_point, std::string(","));
    EXPECT_DOUBLE_EQ(LeadingValue("12.5 ft"), 12.5);
    EXPECT_DOUBLE_EQ(StrictValue("0.062"), 0.062);
    EXPECT_DOUBLE_EQ(StrictValue("1,234.5"), 1234.5);
    EXPECT_DOUBLE_EQ(RoundHalfEven(2.675, 2), 2.68);
    EXPECT_EQ(ToInt16(28.5), 28);
    EXPECT_EQ(PlainNumberText(0.062), "0.062");
    EXPECT_EQ(BlankLedNumberText(0.1 * 3), " .3");
    EXPECT_EQ(GeneralNumberText(1.5e20), "1.5E+20");
    EXPECT_EQ(FormatNumber(2.675, "0.00"), "2.68");
    EXPECT_EQ(FormatText("0.00069", "###0.0###"), "0.0007");
}

// Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4, -2.5 gives -2.
TEST(WholeNumbers, RoundHalfToEven) {
    struct Case { double value; int32_t whole; } cases[] = {
        {2.5, 2}, {3.5, 4}, {28.5, 28}, {29.5, 30}, {-2.5, -2}, {-3.5, -4}, {0.4, 0},
        {0.5, 0}, {1.5, 2}, {2.4999, 2}, {2.5001, 3}, {-0.5, 0}, {0.0, 0},
        // DBH + 0.1 for the 1-inch class: 0.4 -> 0, 1.4 -> 2, 2.4 -> 2, 3.4 -> 4
        {0.4 + 0.1, 0}, {1.4 + 0.1, 2}, {2.4 + 0.1, 2}, {3.4 + 0.1, 4},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToInt16(c.value), c.whole) << c.value;
        EXPECT_EQ(ToInt32(c.value), c.whole) << c.value;
    }
    // The product is a hair off 690 in binary, yet still gives 690.
    EXPECT_EQ(ToInt32(0.00069 * 1000000), 690);
    // Halves are judged on the value as a user sees it (15 digits), so results
    // of arithmetic that land a hair beside a half count as the half.
    EXPECT_EQ(ToInt16(3.4999999999999996), 4);
    EXPECT_EQ(ToInt16(2.5000000000000004), 2);
    EXPECT_EQ(ToInt32(0.1 * 3 * 5 + 1), 2);  // 2.5 after 15 digits
}

// 32767.4 still fits; 32767.5 rounds to the even 32768 and overflows, while -32768.5 rounds to the
// even -32768 and fits. NaN and either infinity also overflow.
TEST(WholeNumbers, FailBeyondTheTypesRange) {
    EXPECT_EQ(ToInt16(32767.0), 32767);
    EXPECT_EQ(ToInt16(32767.4), 32767);
    EXPECT_EQ(ToInt16(-32768.0), -32768);
    EXPECT_EQ(ToInt16(-32768.5), -32768);  // the half goes to the even neighbour
    for (double v : {32767.5, 32768.0, -32768.6, -40000.0, 1e10})
        EXPECT_EQ(ErrorNumberOf([v] { ToInt16(v); }), err::Overflow) << v;
    EXPECT_EQ(ToInt32(2147483647.0), 2147483647);
    EXPECT_EQ(ToInt32(-2147483648.0), std::numeric_limits<int32_t>::min());
    for (double v : {2147483647.5, 2147483648.0, -2147483649.0, 1e300})
        EXPECT_EQ(ErrorNumberOf([v] { ToInt32(v); }), err::Overflow) << v;
    const double bad[] = {std::numeric_limits<double>::quiet_NaN(),
                          std::numeric_limits<double>::infinity(),
                          -std::numeric_limits<double>::infinity()};
    for (double v : bad) {
        EXPECT_EQ(ErrorNumberOf([v] { ToInt16(v); }), err::Overflow);
        EXPECT_EQ(ErrorNumberOf([v] { ToInt32(v); }), err::Overflow);
    }
    try {
        ToInt16(40000);
    } catch (const KavarinError& e) {
        EXPECT_EQ(e.Description(), "Overflow");
    }
}

// Negative places round left of the point, so 1234.5678 at -2 gives 1200; 1e20 is unchanged, and
// NaN or the largest double overflows.
TEST(Rounding, WorksOnTheDecimalValueAUserSees) {
    // 2.675 and 1.005 are held just below the half in binary.
    EXPECT_DOUBLE_EQ(RoundHalfAway(2.675, 2), 2.68);
    EXPECT_DOUBLE_EQ(RoundHalfAway(1.005, 2), 1.01);
    EXPECT_DOUBLE_EQ(RoundHalfEven(2.675, 2), 2.68);
    EXPECT_DOUBLE_EQ(RoundHalfEven(2.665, 2), 2.66);
    EXPECT_DOUBLE_EQ(RoundHalfEven(0.125, 2), 0.12);
    EXPECT_DOUBLE_EQ(RoundHalfAway(0.125, 2), 0.13);
    EXPECT_DOUBLE_EQ(RoundHalfAway(-0.125, 2), -0.13);
    EXPECT_DOUBLE_EQ(RoundHalfEven(2.5), 2);
    EXPECT_DOUBLE_EQ(RoundHalfAway(2.5), 3);
    EXPECT_DOUBLE_EQ(RoundHalfAway(-2.5), -3);
    EXPECT_DOUBLE_EQ(RoundHalfEven(9.995, 2), 10.0);
    EXPECT_DOUBLE_EQ(RoundHalfAway(0.00069, 4), 0.0007);
    EXPECT_DOUBLE_EQ(RoundHalfAway(0.00004, 4), 0.0);
    EXPECT_DOUBLE_EQ(RoundHalfAway(0.00005, 4), 0.0001);
    EXPECT_DOUBLE_EQ(RoundHalfEven(1234.5678, -2), 1200);
    EXPECT_DOUBLE_EQ(RoundHalfEven(1e20, 2), 1e20);
    EXPECT_DOUBLE_EQ(RoundHalfEven(0.1 * 3, 15), 0.3);
    EXPECT_EQ(ErrorNumberOf([] { RoundHalfEven(std::nan("")); }), err::Overflow);
    EXPECT_EQ(ErrorNumberOf([] { RoundHalfAway(std::numeric_limits<double>::max()); }), err::Overflow);
}

// Rounding goes down, not toward zero: -0.5 gives -1.
TEST(Rounding, WholePartRoundsDown) {
    EXPECT_DOUBLE_EQ(WholePart(0.9), 0);
    EXPECT_DOUBLE_EQ(WholePart(12.99), 12);
    EXPECT_DOUBLE_EQ(WholePart(-0.5), -1);
}

// Values carry 15 significant digits, so 1/3 gives fifteen 3s and 123456789012345678 gives
// 123456789012346000; -0.0 prints as "0".
TEST(NumberText, PlainTextHasALeadingZeroAndNoExponent) {
    struct Case { double value; const char* text; } cases[] = {
        {0.062, "0.062"}, {12.5, "12.5"}, {0, "0"}, {-0.0, "0"}, {0.1 * 3, "0.3"},
        {-0.5, "-0.5"}, {105, "105"}, {1e-5, "0.00001"}, {123456789012345678.0, "123456789012346000"},
        {1.0 / 3, "0.333333333333333"}, {2.0 / 3, "0.666666666666667"}, {1e6, "1000000"},
    };
    for (const auto& c : cases) EXPECT_EQ(PlainNumberText(c.value), c.text) << c.value;
}

// Non-negative values start with a blank, the zero before the point is dropped, and exponents have
// at least two digits, as in " 1E-05".
TEST(NumberText, BlankLedTextIsTheRuntimeStrForm) {
    struct Case { double value; const char* text; } cases[] = {
        {0.1 * 3, " .3"}, {7, " 7"}, {-0.5, "-.5"}, {0.1, " .1"}, {1, " 1"}, {105, " 105"},
        {0, " 0"}, {-12.25, "-12.25"}, {1e-5, " 1E-05"}, {1e15, " 1E+15"}, {0.05 * 3, " .15"},
    };
    for (const auto& c : cases) EXPECT_EQ(BlankLedNumberText(c.value), c.text) << c.value;
}

// 0.0001 stays plain while 0.00001 switches to "1E-05"; 15 whole digits stay plain and 1e15
// switches to "1E+15".
TEST(NumberText, GeneralTextSwitchesToExponentForVerySmallOrLargeValues) {
    struct Case { double value; const char* text; } cases[] = {
        {0.5, "0.5"}, {-0.5, "-0.5"}, {12.5, "12.5"}, {0, "0"}, {0.0001, "0.0001"},
        {0.00012345, "0.00012345"}, {0.00001, "1E-05"}, {-0.0000123, "-1.23E-05"},
        {123456789012345.0, "123456789012345"}, {1e15, "1E+15"}, {1.5e20, "1.5E+20"},
        {1e100, "1E+100"}, {0.1 * 3, "0.3"}, {25, "25"}, {1500, "1500"}, {-999, "-999"},
    };
    for (const auto& c : cases) EXPECT_EQ(GeneralNumberText(c.value), c.text) << c.value;
}

// Rounding in binary arithmetic where it is safe must give the very double
// the decimal digits give: random values of every magnitude, values at
// decimal halves, and the figures of 15 significant digits.
TEST(Rounding, BinaryShortcutAgreesWithTheDecimalDigits) {
    // A fixed seed makes every run draw the same values.
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> mantissa(-10, 10);
    std::uniform_int_distribution<int> exponent(-12, 16);
    std::uniform_int_distribution<int> places(0, 6);
    for (int i = 0; i < 200000; ++i) {
        double value = mantissa(random) * std::pow(10.0, exponent(random));
        const int p = places(random);
        // Every fourth value sits on a decimal half of its rounding place.
        if (i % 4 == 0) value = (std::floor(value * std::pow(10.0, p)) + 0.5) / std::pow(10.0, p);
        const DecimalDigits digits = DecimalDigits::Of(value);
        // Rounded with true pairs with RoundHalfAway and with false with RoundHalfEven; the
        // ASSERTs stop at the first value that disagrees.
        ASSERT_EQ(RoundHalfAway(value, p), digits.Rounded(p, true).ToDouble()) << value << " " << p;
        ASSERT_EQ(RoundHalfEven(value, p), digits.Rounded(p, false).ToDouble()) << value << " " << p;
        ASSERT_EQ(GeneralNumberValue(value), digits.ToDouble()) << value;
        // The general text must read back to exactly the same double.
        ASSERT_EQ(GeneralNumberValue(value), StrictValue(GeneralNumberText(value))) << value;
    }
    EXPECT_EQ(GeneralNumberValue(0.1 + 0.2), 0.3);
    EXPECT_EQ(GeneralNumberValue(0.15 * 100), 15.0);
    EXPECT_EQ(GeneralNumberValue(0), 0.0);
}

}  // namespace
}  // namespace kv
