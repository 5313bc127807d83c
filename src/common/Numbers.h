#pragma once
// Reading numbers from texts, whole-number conversions, rounding and the
// number texts written without a pattern. "." is always the decimal point,
// whatever decimal mark the C locale of the process has.
//
// Rounding works on the decimal value a user sees: the number is first taken
// to 15 significant digits, so 2.675 (held as 2.67499999...) rounds to 2.68.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/KavarinError.h"

namespace kv {

// The number formed by the leading characters of the text after every blank
// (space, tab, line break) is dropped: optional sign, digits, one ".",
// optional exponent. 0 when the text does not begin with a number
// ("12  - 0.0123" reads 12, "N/C" reads 0). A number beyond the range of a
// double raises Overflow; one below its smallest magnitude reads as 0.
double LeadingValue(std::string_view text);

// The whole text as a number (blanks around it allowed, commas between the
// digits of the whole part read as thousands separators: "1,234.5"); none
// when the text is not a number or lies beyond the range of a double.
std::optional<double> TryStrictValue(std::string_view text);
// As TryStrictValue; raises TypeMismatch ("Type mismatch") when the text is
// not a number and Overflow when it is one beyond the range of a double.
double StrictValue(std::string_view text);

// Rounded to the nearest whole number, an exact half to the even neighbour
// (2.5 gives 2, 3.5 gives 4); Overflow beyond the type's range and for
// NaN or infinity.
int16_t ToInt16(double value);
int32_t ToInt32(double value);

// Rounded to `places` decimals (negative places round to tens, hundreds...).
double RoundHalfEven(double value, int places = 0);
double RoundHalfAway(double value, int places = 0);

// The number the general number text of a value reads back as: the value
// taken to 15 significant digits.
double GeneralNumberValue(double value);

// The whole part of a number: the number rounded down (floor).
double WholePart(double value);

// Shortest decimal text with up to 15 significant digits, never in exponent
// form, "0" before the point of values below 1: "0.062", "12.5", "0", "-0.5".
std::string PlainNumberText(double value);

// The runtime's Str form: one blank in place of a plus sign, no "0" before the
// point, up to 15 significant digits, exponent form for very small or large
// values: 7 -> " 7", 0.1 * 3 -> " .3", -0.5 -> "-.5", 1e-5 -> " 1E-05".
std::string BlankLedNumberText(double value);

// Up to 15 significant digits, "0" before the point between -1 and 1, exponent
// form below 1E-04 and from 1E+15 on: "0.5", "12.5", "1E-05", "1.5E+20".
std::string GeneralNumberText(double value);

// The decimal digits of a number taken to 15 significant digits (the value a
// user sees). Shared by the rounding and the pattern engine.
struct DecimalDigits {
    bool negative = false;
    std::string digits;  // without leading or trailing zeros; empty for 0
    int pointPosition = 0;  // value = 0.digits x 10^pointPosition

    static DecimalDigits Of(double value);
    bool IsZero() const { return digits.empty(); }
    // Rounded to `places` decimals; an exact half goes away from zero or to
    // the even neighbour.
    DecimalDigits Rounded(int places, bool halfAway) const;
    double ToDouble() const;
};

}  // namespace kv
