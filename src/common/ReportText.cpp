/*
 * Fixed-width report texts: a number goes through the pattern FixedPattern builds and FormatNumber
 * applies, then Padded right-aligns it; a text is padded directly. Padded never cuts a text, so a
 * result that is too long keeps its full length.
 */
#include "common/ReportText.h"

#include "common/Format.h"
#include "common/KavarinError.h"
#include "common/Numbers.h"

namespace kv {

namespace {

std::string FixedPattern(int32_t integerDigits, int32_t decimals) {
    if (integerDigits < 0 || decimals < 0 || (integerDigits == 0 && decimals == 0))
        RaiseError(err::InvalidArgument, "Invalid procedure call or argument");
    // Three integer digits and no decimals give "##0"; two and two give "#0.00".
    if (decimals == 0) return std::string(integerDigits - 1, '#') + "0";
    if (integerDigits == 0) return "." + std::string(decimals, '0');
    return std::string(integerDigits - 1, '#') + "0." + std::string(decimals, '0');
}

std::string Padded(std::string_view text, int32_t width, bool left) {
    const auto length = static_cast<int32_t>(text.size());
    if (length >= width) return std::string(text);
    const std::string blanks(static_cast<std::size_t>(width - length), ' ');
    return left ? std::string(text) + blanks : blanks + std::string(text);
}

}  // namespace

std::string FormatFixedNumber(double value, int32_t integerDigits, int32_t decimals, int16_t) {
    const std::string pattern = FixedPattern(integerDigits, decimals);
    // The field width counts the point: 3 integer digits and 2 decimals give 6 characters.
    return Padded(FormatNumber(value, pattern), integerDigits + decimals + 1, false);
}

std::string FormatFixedNumber(std::string_view text, int32_t integerDigits, int32_t decimals,
                              int16_t flag) {
    if (auto value = TryStrictValue(text)) return FormatFixedNumber(*value, integerDigits, decimals, flag);
    // Called for its check only, so bad arguments raise InvalidArgument even for a text.
    FixedPattern(integerDigits, decimals);  // the same arguments are refused
    return Padded(text, integerDigits + decimals + 1, false);
}

std::string FormatLeftText(std::string_view text, int32_t width) { return Padded(text, width, true); }

std::string FormatRightText(std::string_view text, int32_t width) { return Padded(text, width, false); }

std::string FormatTwoDecimals(double value) { return FormatNumber(value, "####0.00"); }

std::string FormatTwoDecimals(std::string_view text) {
    if (auto value = TryStrictValue(text)) return FormatTwoDecimals(*value);
    // A lone point, not yet a number, stays, so a field being typed keeps it.
    if (text == ".") return ".";
    return std::string();
}

}  // namespace kv
