#include "common/Numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <system_error>

#include "common/KavarinError.h"

namespace kv {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Length of the number at the start of `text` ([sign] digits [. digits]
// [exponent]); 0 when there is none. An exponent without digits is not part
// of the number.
std::size_t NumberLength(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
    }
    if (digits == 0) return 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        std::size_t expDigits = 0;
        while (j < text.size() && IsDigit(text[j])) ++j, ++expDigits;
        if (expDigits > 0) i = j;
    }
    return i;
}

// Whether a number text that lies outside the range of a double lies below
// it (it then reads as 0) rather than beyond it: the decimal exponent of its
// first significant digit is negative.
bool BelowTheRange(std::string_view number) {
    const std::size_t e = number.find_first_of("eE");
    const std::string_view mantissa = number.substr(0, e);
    long exponent = 0;
    if (e != std::string_view::npos) {
        std::string_view digits = number.substr(e + 1);
        const bool negative = !digits.empty() && digits.front() == '-';
        if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) digits.remove_prefix(1);
        if (std::from_chars(digits.data(), digits.data() + digits.size(), exponent).ec != std::errc())
            return negative;  // an exponent of more digits than a long holds decides alone
        if (negative) exponent = -exponent;
    }
    const std::size_t first = mantissa.find_first_of("123456789");
    if (first == std::string_view::npos) return true;
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const long magnitude = first < point ? static_cast<long>(point - first - 1)
                                         : -static_cast<long>(first - point);
    return magnitude + exponent < 0;
}

// The number text ([sign] digits [. digits] [exponent], already checked) as
// a double, always with "." as the decimal point whatever the C locale says
// (the window library sets it from the environment). Nullopt beyond the range
// of a double; a number below its smallest magnitude reads as 0.
std::optional<double> ParseNumber(std::string_view number) {
    if (!number.empty() && number.front() == '+') number.remove_prefix(1);
    double value = 0.0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        if (BelowTheRange(number)) return 0.0;
        return std::nullopt;
    }
    if (result.ec != std::errc() || !std::isfinite(value)) return std::nullopt;
    return value;
}

[[noreturn]] void RaiseOverflow() { RaiseError(err::Overflow, "Overflow"); }

std::string Zeros(int count) { return std::string(count > 0 ? count : 0, '0'); }

}  // namespace

double LeadingValue(std::string_view text) {
    std::string packed;
    packed.reserve(text.size());
    for (char c : text)
        if (!IsBlank(c)) packed.push_back(c);
    std::size_t length = NumberLength(packed);
    if (length == 0) return 0.0;
    auto value = ParseNumber(packed.substr(0, length));
    if (!value) RaiseOverflow();
    return *value;
}

namespace {
enum class StrictResult { Number, NotANumber, OutOfRange };

// Thousands separators between digits of the whole part ("1,234.5") are
// dropped; a comma anywhere else is left, so the text is not a number.
std::string WithoutGroupSeparators(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    bool inWholePart = true;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '.' || c == 'e' || c == 'E') inWholePart = false;
        if (c == ',' && inWholePart && i > 0 && IsDigit(text[i - 1]) && i + 1 < text.size() &&
            IsDigit(text[i + 1]))
            continue;
        result.push_back(c);
    }
    return result;
}

StrictResult ReadStrict(std::string_view text, double& value) {
    std::size_t first = 0, last = text.size();
    while (first < last && IsBlank(text[first])) ++first;
    while (last > first && IsBlank(text[last - 1])) --last;
    std::string core = WithoutGroupSeparators(text.substr(first, last - first));
    if (core.empty() || NumberLength(core) != core.size()) return StrictResult::NotANumber;
    auto parsed = ParseNumber(core);
    if (!parsed) return StrictResult::OutOfRange;
    value = *parsed;
    return StrictResult::Number;
}
}  // namespace

std::optional<double> TryStrictValue(std::string_view text) {
    double value = 0.0;
    if (ReadStrict(text, value) != StrictResult::Number) return std::nullopt;
    return value;
}

double StrictValue(std::string_view text) {
    double value = 0.0;
    switch (ReadStrict(text, value)) {
    case StrictResult::Number: return value;
    case StrictResult::OutOfRange: RaiseOverflow();
    case StrictResult::NotANumber: break;
    }
    RaiseError(err::TypeMismatch, "Type mismatch");
}

DecimalDigits DecimalDigits::Of(double value) {
    if (!std::isfinite(value)) RaiseOverflow();
    DecimalDigits result;
    if (value == 0.0) return result;
    result.negative = value < 0.0;
    char buffer[40];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer - 1, std::fabs(value),
                                   std::chars_format::scientific, 14).ptr;
    *end = '\0';
    // buffer: d.dddddddddddddde[+-]XX
    std::string digits;
    const char* p = buffer;
    for (; *p && *p != 'e'; ++p)
        if (IsDigit(*p)) digits.push_back(*p);
    int exponent = (*p == 'e') ? std::atoi(p + 1) : 0;
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    result.digits = std::move(digits);
    result.pointPosition = exponent + 1;
    if (result.digits.empty()) result.negative = false;
    return result;
}

DecimalDigits DecimalDigits::Rounded(int places, bool halfAway) const {
    const int n = static_cast<int>(digits.size());
    const int kept = pointPosition + places;
    if (IsZero() || kept >= n) return *this;
    DecimalDigits result;
    if (kept < 0) return result;
    const char dropped = digits[kept];
    const bool restNonZero = n > kept + 1;
    const bool lastKeptOdd = kept > 0 && ((digits[kept - 1] - '0') % 2 == 1);
    const bool up = dropped > '5' || (dropped == '5' && (restNonZero || halfAway || lastKeptOdd));
    std::string keptDigits = digits.substr(0, kept);
    int position = pointPosition;
    if (up) {
        int i = kept - 1;
        while (i >= 0 && keptDigits[i] == '9') keptDigits[i--] = '0';
        if (i < 0) {
            keptDigits.insert(keptDigits.begin(), '1');
            ++position;
        } else {
            ++keptDigits[i];
        }
    }
    while (!keptDigits.empty() && keptDigits.back() == '0') keptDigits.pop_back();
    if (keptDigits.empty()) return result;
    result.negative = negative;
    result.digits = std::move(keptDigits);
    result.pointPosition = position;
    return result;
}

double DecimalDigits::ToDouble() const {
    if (IsZero()) return 0.0;
    const std::string text = (negative ? "-0." : "0.") + digits + "e" + std::to_string(pointPosition);
    const auto value = ParseNumber(text);
    if (!value) RaiseOverflow();  // rounded up beyond the largest double
    return *value;
}

namespace {
double WholeNumberOf(double value, double low, double high) {
    double whole;
    const double below = std::floor(value);
    const double fraction = value - below;
    // Taking the value to 15 digits moves it by less than 1e-14 of itself, so
    // it can change the nearest whole number only for fractions near one half.
    if (std::isfinite(value) && std::fabs(fraction - 0.5) > std::fabs(value) * 1e-14)
        whole = fraction < 0.5 ? below : below + 1.0;
    else
        whole = DecimalDigits::Of(value).Rounded(0, false).ToDouble();
    if (whole < low || whole > high) RaiseOverflow();
    return whole;
}

// Plain decimal notation of the digits, "0" before the point below 1.
std::string PlainDigits(const DecimalDigits& d) {
    if (d.IsZero()) return "0";
    const int n = static_cast<int>(d.digits.size());
    std::string text = d.negative ? "-" : "";
    if (d.pointPosition <= 0)
        text += "0." + Zeros(-d.pointPosition) + d.digits;
    else if (d.pointPosition >= n)
        text += d.digits + Zeros(d.pointPosition - n);
    else
        text += d.digits.substr(0, d.pointPosition) + "." + d.digits.substr(d.pointPosition);
    return text;
}
}  // namespace

// Powers of ten that a double holds exactly.
constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Rounding to decimals in binary arithmetic: the scaled value's nearest whole
// number over the power of ten is the double nearest to the rounded decimal,
// as parsing its digits gives it. Taken only where the scaled value lies
// farther from a half than the 15-digit view of the value and the scaling
// can move it; otherwise none, and the decimal digits decide. Most roundings
// of a fire run take this path.
static std::optional<double> QuickRounded(double value, int places) {
    if (places < 0 || places > 22) return std::nullopt;
    const double scale = kExactPowersOfTen[places];
    const double scaled = std::fabs(value) * scale;
    // Beyond 15 whole digits the 15-digit view itself is the rounding.
    if (!(scaled < 1e15)) return std::nullopt;
    // With 15 whole digits the 15-digit view rounds at the same place; below
    // that it lies within half a unit of its 15th digit of the value.
    const double scalingError = scaled * 2.3e-16;
    const double margin = scaled >= 1e14 ? scalingError : scaled * 5e-15 + scalingError;
    const double whole = std::floor(scaled);
    const double fraction = scaled - whole;
    if (std::fabs(fraction - 0.5) <= margin) return std::nullopt;
    const double rounded = fraction < 0.5 ? whole : whole + 1;
    if (rounded == 0) return 0.0;
    return std::copysign(rounded / scale, value);
}

int16_t ToInt16(double value) { return static_cast<int16_t>(WholeNumberOf(value, -32768.0, 32767.0)); }

int32_t ToInt32(double value) {
    return static_cast<int32_t>(WholeNumberOf(value, -2147483648.0, 2147483647.0));
}

double RoundHalfEven(double value, int places) {
    if (const auto quick = QuickRounded(value, places)) return *quick;
    return DecimalDigits::Of(value).Rounded(places, false).ToDouble();
}

double RoundHalfAway(double value, int places) {
    if (const auto quick = QuickRounded(value, places)) return *quick;
    return DecimalDigits::Of(value).Rounded(places, true).ToDouble();
}

double GeneralNumberValue(double value) {
    if (value == 0) return 0.0;
    if (!std::isfinite(value)) return DecimalDigits::Of(value).ToDouble();  // raises Overflow
    // 15 significant digits are the decimals that leave 15 whole digits.
    const int places = 14 - static_cast<int>(std::floor(std::log10(std::fabs(value))));
    if (places >= 0 && places <= 22) {
        const double scaled = std::fabs(value) * kExactPowersOfTen[places];
        if (scaled >= 1e14 && scaled < 1e15)
            if (const auto quick = QuickRounded(value, places)) return *quick;
    }
    return DecimalDigits::Of(value).ToDouble();
}

double WholePart(double value) {
    if (!std::isfinite(value)) RaiseOverflow();
    return std::floor(value);
}

std::string PlainNumberText(double value) { return PlainDigits(DecimalDigits::Of(value)); }

std::string GeneralNumberText(double value) {
    DecimalDigits d = DecimalDigits::Of(value);
    const int exponent = d.pointPosition - 1;
    if (d.IsZero() || (exponent >= -4 && exponent < 15)) return PlainDigits(d);
    // d.ddd...E+XX with at least two exponent digits
    std::string text = d.negative ? "-" : "";
    text += d.digits.substr(0, 1);
    if (d.digits.size() > 1) text += "." + d.digits.substr(1);
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return text + buffer;
}

std::string BlankLedNumberText(double value) {
    std::string text = GeneralNumberText(value);
    if (text.rfind("0.", 0) == 0)
        text.erase(0, 1);
    else if (text.rfind("-0.", 0) == 0)
        text.erase(1, 1);
    if (text[0] != '-') text.insert(text.begin(), ' ');
    return text;
}

}  // namespace kv
