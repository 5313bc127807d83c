/*
 * Reads a whole file as UTF-8 and splits it at LF, removing a CR left at the end of a line; a
 * failed open raises FileNotFound with the path and the reason.
 */
#include "import/TextLines.h"

#include <QFile>

#include "common/KavarinError.h"
#include "project/OpenForReading.h"

namespace kv {

QStringList ReadTextLines(const QString& path) {
    QFile file(path);
    QString reason;
    if (!OpenForReading(file, reason))
        RaiseError(err::FileNotFound, QString("File not found: %1 (%2)").arg(path, reason).toStdString());
    QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    // Only the last empty piece is dropped: "a\n\n" gives "a" and "", and an empty file gives no
    // lines.
    if (lines.last().isEmpty()) lines.removeLast();
    for (QString& line : lines)
        if (line.endsWith('\r')) line.chop(1);
    return lines;
}

}  // namespace kv
