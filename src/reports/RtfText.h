#pragma once
// Text as RTF: the characters RTF gives a meaning (\, { and }) escaped,
// tabs and line breaks as RTF controls, and every character outside ASCII
// as its Unicode number, so that any name survives in any word processor.
#include <QByteArray>
#include <QString>

namespace kv {

// Escapes \, { and } and writes non-ASCII characters as \uN\'3f; tabs and
// line breaks are left to RtfText.
QByteArray RtfEscape(const QString& text);

// RtfEscape, with tabs as \tab and line breaks (carriage returns, line
// feeds) as `lineBreak`.
QByteArray RtfText(const QString& text, const QByteArray& lineBreak = "\\line ");

}  // namespace kv
