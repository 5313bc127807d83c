#pragma once
// Reads RTF back the way a word processor would, far enough to check what
// the report writer wrote: the groups must balance, every byte must be
// ASCII, and the text of the body comes back with its escapes undone.
#include <QByteArray>
#include <QList>
#include <cctype>
#include <QString>
#include <vector>

namespace kv::test {

struct RtfReading {
    bool wellFormed = false;
    QString error;
    QString text;  // body text; \par and \row as "\n", \cell and \tab as "\t"
    int rows = 0;
};

inline RtfReading ReadRtf(const QByteArray& rtf) {
    RtfReading out;
    if (!rtf.startsWith("{\\rtf1")) {
        out.error = "no RTF start";
        return out;
    }
    // Destinations whose contents are not body text.
    const QList<QByteArray> skipped = {"fonttbl", "colortbl", "pict", "header", "footer", "*"};
    std::vector<bool> skipping{false};
    int ucSkip = 0;
    for (int i = 0; i < rtf.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(rtf[i]);
        if (c > 127) {
            out.error = QString("non-ASCII byte at %1").arg(i);
            return out;
        }
        if (c == '{') {
            skipping.push_back(skipping.back());
        } else if (c == '}') {
            if (skipping.size() < 2) break;  // closes a group never opened
            skipping.pop_back();
            if (skipping.size() == 1) {
                out.wellFormed = rtf.mid(i + 1).trimmed().isEmpty();
                if (!out.wellFormed) out.error = "text after the document";
                return out;
            }
        } else if (c == '\\') {
            const char next = i + 1 < rtf.size() ? rtf[i + 1] : '\0';
            if (next == '\\' || next == '{' || next == '}') {
                if (!skipping.back()) out.text += QChar(next);
                ++i;
                continue;
            }
            if (next == '\'') {  // \'hh: one character by its code
                const QChar hex = QChar(QString::fromLatin1(rtf.mid(i + 2, 2)).toInt(nullptr, 16));
                if (!skipping.back()) {
                    if (ucSkip > 0) --ucSkip;
                    else out.text += hex;
                }
                i += 3;
                continue;
            }
            if (next == '*') {
                skipping.back() = true;
                ++i;
                continue;
            }
            int j = i + 1;
            while (j < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[j]))) ++j;
            const QByteArray word = rtf.mid(i + 1, j - i - 1);
            if (word.isEmpty()) {
                out.error = QString("bad control at %1").arg(i);
                return out;
            }
            int k = j;
            if (k < rtf.size() && (rtf[k] == '-' || std::isdigit(static_cast<unsigned char>(rtf[k])))) ++k;
            while (k < rtf.size() && std::isdigit(static_cast<unsigned char>(rtf[k]))) ++k;
            const QByteArray parameter = rtf.mid(j, k - j);
            if (k < rtf.size() && rtf[k] == ' ') ++k;
            i = k - 1;
            if (skipped.contains(word)) skipping.back() = true;
            if (skipping.back()) continue;
            if (word == "par" || word == "line") out.text += '\n';
            else if (word == "row") {
                out.text += '\n';
                ++out.rows;
            } else if (word == "cell" || word == "tab") out.text += '\t';
            else if (word == "u") {
                out.text += QChar(static_cast<char16_t>(parameter.toInt()));
                ucSkip = 1;
            }
        } else if (c == '\r' || c == '\n') {
            continue;
        } else if (!skipping.back()) {
            if (ucSkip > 0) --ucSkip;
            else out.text += QChar(c);
        }
    }
    out.error = "unbalanced groups";
    return out;
}

}  // namespace kv::test
