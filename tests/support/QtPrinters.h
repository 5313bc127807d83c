/*
 * Prints QString and QStringList as quoted text in gtest failure messages, for example { "a" "b" }
 * for a list.
 */
#pragma once
// Readable Qt texts in test failure messages.
#include <ostream>

#include <QString>
#include <QStringList>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QStringList& texts, std::ostream* out) {
    *out << '{';
    for (const QString& text : texts) *out << " \"" << text.toStdString() << '"';
    *out << " }";
}
QT_END_NAMESPACE
