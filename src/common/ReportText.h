#pragma once
// Fixed-width texts the reports, the run log and the result boxes share.
#include <cstdint>
#include <string>
#include <string_view>

namespace kv {

// The value with `decimals` decimals (halves away from zero), right-aligned
// in integerDigits + decimals + 1 characters; a longer result is returned
// whole. The pattern is "#..#0" without decimals, ".00.." without integer
// digits (0.25 with 0 and 3 gives ".250") and "#..#0.00.." otherwise.
// `flag` has no effect. Integer digits and decimals both 0, or either
// negative, raise InvalidArgument.
std::string FormatFixedNumber(double value, int32_t integerDigits, int32_t decimals, int16_t flag = 0);
// A text that holds a number is formatted as that number; any other text is
// right-aligned in the field unchanged.
std::string FormatFixedNumber(std::string_view text, int32_t integerDigits, int32_t decimals,
                              int16_t flag = 0);

// The text left-aligned (blanks on the right) or right-aligned (blanks on the
// left) in `width` characters; a longer text is returned whole.
std::string FormatLeftText(std::string_view text, int32_t width);
std::string FormatRightText(std::string_view text, int32_t width);

// A number with exactly two decimals and at least one whole digit
// ("####0.00": 3 -> "3.00", 3.456 -> "3.46"). A text that reads as a number
// is formatted so; "." (a number being typed) stays "."; any other text
// gives the empty text.
std::string FormatTwoDecimals(double value);
std::string FormatTwoDecimals(std::string_view text);

}  // namespace kv
