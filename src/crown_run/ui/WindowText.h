#pragma once
// Number texts the way the crown results write and read them:
// numbers through the program's own patterns and readings, never the locale.
#include <string>

#include <QString>

namespace kv {

QString Formatted(double value, const char* pattern);  // FormatNumber
QString Plain(double value);                           // PlainNumberText
double Leading(const QString& text);                   // LeadingValue
double NumberValueOf(const QString& text);             // StrictValue, raises 13
QString FromStd(const std::string& text);

}  // namespace kv
