/*
 * Turns numbers, texts and dates into display text by pattern. FormatNumber and FormatText choose
 * a path by KindOf. Number patterns are parsed into a NumberPattern and filled from the value's
 * decimal digits, rounded half away from zero. Text patterns place the text's characters into "@"
 * and "&" placeholders. Date patterns write a calendar date, taken from a day count or read from
 * text by ReadDate. RoundToPattern gives the number a pattern would show.
 */
#include "common/Format.h"

#include <cmath>
#include <cstdio>
#include <regex>

#include "common/KavarinError.h"
#include "common/Numbers.h"
#include "common/TextCase.h"

namespace kv {

namespace {

// ---- number patterns ----

struct NumberPattern {
    std::string prefix, suffix;  // literal characters around the number
    int wholeZeros = 0;          // whole digits always shown
    bool grouping = false;
    bool hasPoint = false;
    int decimals = 0;            // decimal placeholders
    // For "0.0#", decimals is 2 and requiredDecimals 1, so trailing zeros are trimmed down to one
    // decimal.
    int requiredDecimals = 0;    // up to and including the last decimal "0"
};

// Only the span from the first to the last of "0", "#" and "." is read; the rest becomes prefix
// and suffix. "$#,##0.00 kg" gives prefix "$", suffix " kg", wholeZeros 1, grouping, decimals 2
// and requiredDecimals 2. A second point is ignored.
NumberPattern ParseNumberPattern(std::string_view pattern) {
    NumberPattern p;
    const auto first = pattern.find_first_of("0#.");
    // Without any placeholder the whole pattern is the prefix, so the rounded whole digits follow
    // it.
    if (first == std::string_view::npos) {
        p.prefix = std::string(pattern);
        return p;
    }
    const auto last = pattern.find_last_of("0#.");
    p.prefix = std::string(pattern.substr(0, first));
    p.suffix = std::string(pattern.substr(last + 1));
    for (std::size_t i = first; i <= last; ++i) {
        const char c = pattern[i];
        if (!p.hasPoint) {
            if (c == '0') ++p.wholeZeros;
            else if (c == ',') p.grouping = true;
            else if (c == '.') p.hasPoint = true;
        } else if (c == '0' || c == '#') {
            ++p.decimals;
            if (c == '0') p.requiredDecimals = p.decimals;
        }
    }
    return p;
}

// A comma goes before each digit whose remaining count is a multiple of three: "1234567" gives
// "1,234,567".
std::string GroupThousands(const std::string& whole) {
    std::string grouped;
    const std::size_t n = whole.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) grouped.push_back(',');
        grouped.push_back(whole[i]);
    }
    return grouped;
}

std::string ApplyNumberPattern(double value, std::string_view pattern) {
    const NumberPattern p = ParseNumberPattern(pattern);
    const DecimalDigits d = DecimalDigits::Of(value).Rounded(p.decimals, true);
    const int n = static_cast<int>(d.digits.size());
    // Digits past the stored ones, or before them for values below 1, read as '0'. 1200 is held as
    // "12" with pointPosition 4, and 0.005 as "5" with pointPosition -2.
    auto digitAt = [&](int index) { return index >= 0 && index < n ? d.digits[index] : '0'; };

    std::string whole;
    for (int i = 0; i < d.pointPosition; ++i) whole.push_back(digitAt(i));
    if (static_cast<int>(whole.size()) < p.wholeZeros)
        whole.insert(0, p.wholeZeros - whole.size(), '0');
    if (p.grouping) whole = GroupThousands(whole);

    std::string fraction;
    for (int j = 0; j < p.decimals; ++j) fraction.push_back(digitAt(d.pointPosition + j));
    // With "0.##", 2 gives "2." and 1.50 gives "1.5".
    while (static_cast<int>(fraction.size()) > p.requiredDecimals && fraction.back() == '0')
        fraction.pop_back();

    // The sign comes before the prefix: -3 with "$0.00" gives "-$3.00".
    std::string text = d.negative ? "-" : "";
    text += p.prefix + whole;
    if (p.hasPoint) text += "." + fraction;
    return text + p.suffix;
}

// ---- text patterns ----

std::string ApplyTextPattern(std::string_view text, std::string_view pattern) {
    const bool fromLeft = !pattern.empty() && pattern.front() == '!';
    if (fromLeft) pattern.remove_prefix(1);
    int placeholders = 0;
    for (char c : pattern)
        if (c == '@' || c == '&') ++placeholders;
    // A pattern without placeholders is appended to the text.
    if (placeholders == 0) return std::string(text) + std::string(pattern);

    const int length = static_cast<int>(text.size());
    // Characters beyond the placeholders are kept. Filling from the right, they go before the
    // first placeholder. Filling from the left, they go after the last.
    const int excess = length > placeholders ? length - placeholders : 0;
    // The text's character for placeholder k, or -1 when none is left.
    auto sourceOf = [&](int k) {
        // From the right, "ab" into "(@@@)" gives "( ab)". An "&" with no character left writes
        // nothing.
        int index = fromLeft ? k : length - placeholders + k;
        return index >= 0 && index < length ? index : -1;
    };
    std::string result;
    int k = 0;
    for (char c : pattern) {
        if (c != '@' && c != '&') {
            result.push_back(c);
            continue;
        }
        if (!fromLeft && k == 0 && excess > 0) result += text.substr(0, excess);
        const int index = sourceOf(k);
        if (index >= 0)
            result.push_back(text[index]);
        else if (c == '@')
            result.push_back(' ');
        if (fromLeft && k == placeholders - 1 && excess > 0) result += text.substr(placeholders);
        ++k;
    }
    return result;
}

// ---- dates ----

bool IsLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeapYear(y) ? 29 : days[m - 1];
}

// The month is checked before DaysInMonth indexes its table with it.
bool IsValidDate(const CalendarDate& d) {
    return d.year >= 100 && d.year <= 9999 && d.month >= 1 && d.month <= 12 && d.day >= 1 &&
           d.day <= DaysInMonth(d.year, d.month);
}

// The calendar date of a day count from 30 December 1899 (the time of day,
// the fraction, is dropped).
CalendarDate DateOfDayNumber(double dayNumber) {
    // NaN, infinities and day counts outside these bounds raise Overflow.
    if (!std::isfinite(dayNumber) || dayNumber < -657434.0 || dayNumber >= 2958466.0)
        RaiseError(err::Overflow, "Overflow");
    // Days from 1 January 1970 (day -25569), shifted to an era that begins on
    // 1 March of year 0, then split into era, year, month and day.
    const long long z = static_cast<long long>(std::trunc(dayNumber)) - 25569 + 719468;
    // Floor division for negative z. Day 0 traced: z 693899, era 4, doe 109511, yoe 299, doy 304,
    // mp 9. That gives day 30, month 12 and year 1899.
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long doe = z - era * 146097;
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    CalendarDate date;
    date.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    date.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // Months 1 and 2 belong to the following year, since this era counts years from March.
    date.year = static_cast<int>(yoe + era * 400 + (date.month <= 2 ? 1 : 0));
    return date;
}

std::string Padded(int value, int width) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%0*d", width, value);
    return buffer;
}

}  // namespace

std::optional<CalendarDate> ReadDate(std::string_view text) {
    static const std::regex iso(R"(^\s*(\d{4})[-/](\d{1,2})[-/](\d{1,2})(?:[T ].*)?\s*$)");
    // The backreference needs the same separator twice, so "3/7-2024" is rejected.
    static const std::regex us(R"(^\s*(\d{1,2})([-/])(\d{1,2})\2(\d{4}|\d{2})(?:\s.*)?\s*$)");
    const std::string s(text);
    std::smatch m;
    CalendarDate date;
    if (std::regex_match(s, m, iso)) {
        date = {std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3])};
    } else if (std::regex_match(s, m, us)) {
        date = {std::stoi(m[4]), std::stoi(m[1]), std::stoi(m[3])};
        // "1/2/29" reads as 2029 and "1/2/30" as 1930.
        if (m[4].length() == 2) date.year += date.year < 30 ? 2000 : 1900;
    } else {
        return std::nullopt;
    }
    // A form that matches but names no real day, such as "2/30/2024", gives none.
    if (!IsValidDate(date)) return std::nullopt;
    return date;
}

std::string FormatDate(const CalendarDate& date, std::string_view pattern) {
    std::string result;
    for (std::size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        if (!IsDateLetter(c)) {
            result.push_back(c);
            ++i;
            continue;
        }
        std::size_t run = 1;
        while (i + run < pattern.size() && (pattern[i + run] | 0x20) == (c | 0x20)) ++run;
        switch (c | 0x20) {
        // A run of three or more "d" or "m" letters is still written as two digits.
        case 'd': result += run == 1 ? std::to_string(date.day) : Padded(date.day, 2); break;
        case 'm': result += run == 1 ? std::to_string(date.month) : Padded(date.month, 2); break;
        // Only "y" reaches here. A run of three or more writes four digits, padded ("0100");
        // shorter runs write the last two.
        default: result += run >= 3 ? Padded(date.year, 4) : Padded(date.year % 100, 2); break;
        }
        i += run;
    }
    return result;
}

std::string FormatNumber(double value, std::string_view pattern) {
    switch (KindOf(pattern)) {
    case PatternKind::Empty:
    case PatternKind::GeneralNumber: return GeneralNumberText(value);
    case PatternKind::Standard: return ApplyNumberPattern(value, "#,##0.00");
    case PatternKind::YesNo: return value != 0.0 ? "Yes" : "No";
    case PatternKind::Text: return ApplyTextPattern(GeneralNumberText(value), pattern);
    case PatternKind::Date: return FormatDate(DateOfDayNumber(value), pattern);
    // A plain number pattern leaves the switch and is applied below.
    case PatternKind::Number: break;
    }
    return ApplyNumberPattern(value, pattern);
}

double RoundToPattern(double value, RoundingPattern pattern) {
    if (pattern.GeneralNumber()) return GeneralNumberValue(value);
    return RoundHalfAway(value, pattern.Places());
}

std::string FormatText(std::string_view text, std::string_view pattern) {
    const PatternKind kind = KindOf(pattern);
    if (kind == PatternKind::Empty) return std::string(text);
    if (kind == PatternKind::Text) return ApplyTextPattern(text, pattern);
    // Other texts fall through to the number reading below, so "1" with "Yes/No" gives "Yes".
    if (kind == PatternKind::YesNo) {
        const std::string trimmed = Trim(text);
        if (EqualsNoCase(trimmed, "True")) return "Yes";
        if (EqualsNoCase(trimmed, "False")) return "No";
    }
    if (kind == PatternKind::Date) {
        // Only a text that reads as a date: "2024" stays "2024".
        if (auto date = ReadDate(text)) return FormatDate(*date, pattern);
        return std::string(text);
    }
    // "Standard", "General Number" and number patterns land here. A text with thousands separators
    // is read too: "1,234.5" with "0.0" gives "1234.5".
    if (auto value = TryStrictValue(text)) return FormatNumber(*value, pattern);
    return std::string(text);
}

}  // namespace kv
