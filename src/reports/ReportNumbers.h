#pragma once
// The fixed-width number and text fields of the reports, as QStrings.
#include <QString>

namespace kv::report {

// A number rounded to `decimals`, right-aligned in integerDigits +
// decimals + 1 characters (FormatFixedNumber).
QString Fixed(double value, int integerDigits, int decimals);
// A text that holds a number is formatted as that number; any other text
// ("N/C") is right-aligned in the same field unchanged.
QString Fixed(const QString& text, int integerDigits, int decimals);
QString Left(const QString& text, int width);
QString Right(const QString& text, int width);
// The general number form: up to 15 significant digits, no leading blank.
QString General(double value);
// The number a printed field shows (its leading number; blanks ignored).
double ValueOf(const QString& text);

}  // namespace kv::report
