/*
 * Bridges QString text and the program's std::string number formatting and parsing, converting
 * each way with QString::fromStdString and toStdString; the number rules all live in those
 * helpers.
 */
#include "crown_run/ui/WindowText.h"

#include "common/Format.h"
#include "common/Numbers.h"

namespace kv {

QString Formatted(double value, const char* pattern) {
    return QString::fromStdString(FormatNumber(value, pattern));
}
QString Plain(double value) { return QString::fromStdString(PlainNumberText(value)); }
double Leading(const QString& text) { return LeadingValue(text.toStdString()); }
double NumberValueOf(const QString& text) { return StrictValue(text.toStdString()); }
QString FromStd(const std::string& text) { return QString::fromStdString(text); }

}  // namespace kv
