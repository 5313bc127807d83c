#pragma once
// The one pattern engine for numbers, texts and dates.
//
// Number patterns: "0" a digit always shown, "#" a digit shown only when
// significant, "." the decimal point, "," in the whole part groups thousands.
// The value is rounded half away from zero (on its 15-digit decimal value) to
// the pattern's decimals; whole digits beyond the pattern are all shown; a
// pattern whose decimals are all "#" keeps the point ("12."); a pattern
// without "0" shows nothing for 0; a negative number gets a leading "-".
// Characters that are no placeholder are written as they stand.
//
// Text patterns: "@" a character (a blank when the text is shorter), filled
// from the right; "!" in front fills from the left. A longer text is kept whole.
//
// Named patterns: "General Number" (the general number text), "Standard"
// ("#,##0.00"), "Yes/No" ("No" for 0, "Yes" otherwise).
//
// Date patterns: "d", "dd", "m", "mm", "yy", "yyyy" and separators, for
// example "mm/dd/yyyy"; the letters may be upper case.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "common/TextCase.h"

namespace kv {

enum class PatternKind { Empty, GeneralNumber, Standard, YesNo, Text, Number, Date };

constexpr bool IsDateLetter(char c) {
    c = LowerAscii(c);
    return c == 'd' || c == 'm' || c == 'y';
}

// What a pattern text is: a named pattern, a text, a number or a date pattern.
constexpr PatternKind KindOf(std::string_view pattern) {
    if (pattern.empty()) return PatternKind::Empty;
    if (EqualsNoCase(pattern, "General Number")) return PatternKind::GeneralNumber;
    if (EqualsNoCase(pattern, "Standard")) return PatternKind::Standard;
    if (EqualsNoCase(pattern, "Yes/No")) return PatternKind::YesNo;
    if (pattern.find_first_of("@&") != std::string_view::npos || pattern.front() == '!')
        return PatternKind::Text;
    if (pattern.find_first_of("0#") != std::string_view::npos) return PatternKind::Number;
    for (char c : pattern)
        if (IsDateLetter(c)) return PatternKind::Date;
    return PatternKind::Number;
}

// A number formatted with a pattern. A text pattern formats the general
// number text; a date pattern takes the number as a day count from 30 Dec 1899.
std::string FormatNumber(double value, std::string_view pattern);

// The rounding a display pattern stands for: to the decimals of a number
// pattern ("Standard" has two), or to the 15 significant digits of the
// general number text (every other pattern). A pattern written in the code is
// read when the program is compiled, so rounding to it costs no reading.
class RoundingPattern {
public:
    template <std::size_t N>
    consteval RoundingPattern(const char (&pattern)[N])  // NOLINT: a pattern literal reads as one
        : places_(PlacesOf(std::string_view(pattern, N - 1))) {}
    explicit constexpr RoundingPattern(std::string_view pattern) : places_(PlacesOf(pattern)) {}

    constexpr bool GeneralNumber() const { return places_ == kGeneralNumber; }
    constexpr int Places() const { return places_; }  // decimals of a number pattern

private:
    static constexpr int kGeneralNumber = -1;

    // The decimal placeholders ("0", "#") after the first point among the
    // placeholders, as the pattern engine counts them.
    static constexpr int PlacesOf(std::string_view pattern) {
        switch (KindOf(pattern)) {
        case PatternKind::Number: break;
        case PatternKind::Standard: return 2;
        default: return kGeneralNumber;
        }
        const auto first = pattern.find_first_of("0#.");
        if (first == std::string_view::npos) return 0;
        const auto last = pattern.find_last_of("0#.");
        int decimals = 0;
        bool afterPoint = false;
        for (auto i = first; i <= last; ++i) {
            if (pattern[i] == '.' && !afterPoint) afterPoint = true;
            else if (afterPoint && (pattern[i] == '0' || pattern[i] == '#')) ++decimals;
        }
        return decimals;
    }

    int places_;
};

// The number a value shows with a pattern, as a number: rounded half away
// from zero (on its 15-digit decimal value) to the pattern's decimals, as
// reading the formatted text back gives it (thousands separators aside);
// "General Number" and the other patterns take the value to 15 significant
// digits. For the steps of a computation that go on from a figure as it is shown.
double RoundToPattern(double value, RoundingPattern pattern);

// A text formatted with a pattern. A number pattern formats a text that reads
// as a number, a date pattern one that reads as a date; any other text is
// returned unchanged ("N/C" stays "N/C"); "Yes/No" also turns "True" and
// "False" into "Yes" and "No"; a text pattern formats any text.
std::string FormatText(std::string_view text, std::string_view pattern);

struct CalendarDate {
    int year = 0;
    int month = 0;
    int day = 0;
    bool operator==(const CalendarDate&) const = default;
};

// A date text in one of the forms "m/d/yyyy", "m/d/yy", "m-d-yyyy" or
// "yyyy-mm-dd" (a time after the date is ignored); none when the text is no
// valid calendar date. Two-digit years 00 to 29 are 2000 to 2029, 30 to 99
// are 1930 to 1999.
std::optional<CalendarDate> ReadDate(std::string_view text);

// A calendar date written with a date pattern ("mm/dd/yyyy" gives 03/07/2024).
std::string FormatDate(const CalendarDate& date, std::string_view pattern);

}  // namespace kv
