#pragma once
// Reads an RTF file back with an RTF reader of its own (unrtf, installed by
// the setup script), to its text: what a word processor would show.
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QTextDocument>

namespace kv::test {

struct UnrtfReading {
    bool ran = false;
    QString error;
    QString text;  // blanks and line breaks collapsed to single blanks
};

// Blanks, tabs and line breaks of any length become one blank.
inline QString Collapsed(const QString& text) {
    static const QRegularExpression space("\\s+");
    return QString(text).replace(QChar(0xA0), ' ').replace(space, " ").trimmed();
}

inline UnrtfReading ReadWithUnrtf(const QString& path) {
    UnrtfReading out;
    QProcess unrtf;
    unrtf.start("unrtf", {"--html", path});
    if (!unrtf.waitForFinished(60000) || unrtf.exitStatus() != QProcess::NormalExit || unrtf.exitCode() != 0) {
        out.error = unrtf.errorString() + QString::fromLocal8Bit(unrtf.readAllStandardError());
        return out;
    }
    QTextDocument html;
    html.setHtml(QString::fromUtf8(unrtf.readAllStandardOutput()));
    out.ran = true;
    out.text = Collapsed(html.toPlainText());
    return out;
}

}  // namespace kv::test
