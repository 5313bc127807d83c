/*
 * Thin QString wrappers over the shared std::string number and text formatters, so the reports can
 * work in QString throughout while the formatting itself stays in one place.
 */
#include "reports/ReportNumbers.h"

#include "common/Numbers.h"
#include "common/ReportText.h"

namespace kv::report {

QString Fixed(double value, int integerDigits, int decimals) {
    return QString::fromStdString(FormatFixedNumber(value, integerDigits, decimals));
}

QString Fixed(const QString& text, int integerDigits, int decimals) {
    // The text reaches the formatter as UTF-8 through toStdString, and fromStdString reads the
    // result back as UTF-8.
    return QString::fromStdString(FormatFixedNumber(text.toStdString(), integerDigits, decimals));
}

// Padded by characters, not bytes, so that names beyond ASCII line up.
QString Left(const QString& text, int width) { return text.leftJustified(width, ' '); }

QString Right(const QString& text, int width) { return text.rightJustified(width, ' '); }

QString General(double value) { return QString::fromStdString(GeneralNumberText(value)); }

double ValueOf(const QString& text) { return LeadingValue(text.toStdString()); }

}  // namespace kv::report
