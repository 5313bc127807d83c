#pragma once
// Reading and writing the main window's boxes the way the crown results do:
// numbers through the program's own patterns and readings, never the locale.
#include <string>

#include <QString>

class QComboBox;
class QLineEdit;

namespace kv {

QString Formatted(double value, const char* pattern);  // FormatNumber
QString Plain(double value);                           // PlainNumberText
double Leading(const QString& text);                   // LeadingValue
double Leading(const QLineEdit* box);
double Leading(const QComboBox* list);                 // of its text
double NumberValueOf(const QString& text);             // StrictValue, raises 13
QString FromStd(const std::string& text);

}  // namespace kv
