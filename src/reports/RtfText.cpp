#include "reports/RtfText.h"

namespace kv {

QByteArray RtfEscape(const QString& text) {
    QByteArray out;
    out.reserve(text.size());
    for (const QChar ch : text) {
        const char16_t unit = ch.unicode();
        if (unit == '\\' || unit == '{' || unit == '}') {
            out += '\\';
            out += static_cast<char>(unit);
        } else if (unit < 0x20 && unit != '\t' && unit != '\r' && unit != '\n') {
            continue;  // control characters have no place in a document
        } else if (unit < 0x80) {
            out += static_cast<char>(unit);
        } else {
            // \u takes a signed 16-bit number; the "?" that old readers
            // show instead is written as \'3f, since some readers skip a
            // plain character after \u once too often.
            out += "\\u" + QByteArray::number(static_cast<int16_t>(unit)) + "\\'3f";
        }
    }
    return out;
}

QByteArray RtfText(const QString& text, const QByteArray& lineBreak) {
    QByteArray out;
    const QByteArray escaped = RtfEscape(text);
    for (int i = 0; i < escaped.size(); ++i) {
        const char c = escaped[i];
        if (c == '\t') out += "\\tab ";
        else if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < escaped.size() && escaped[i + 1] == '\n') ++i;
            out += lineBreak;
        } else out += c;
    }
    return out;
}

}  // namespace kv
