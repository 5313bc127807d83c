#include "import/TextLines.h"

#include <QFile>

#include "common/KavarinError.h"

namespace kv {

QStringList ReadTextLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        RaiseError(err::FileNotFound,
                   QString("File not found: %1 (%2)").arg(path, file.errorString()).toStdString());
    QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    if (lines.last().isEmpty()) lines.removeLast();
    for (QString& line : lines)
        if (line.endsWith('\r')) line.chop(1);
    return lines;
}

}  // namespace kv
