#pragma once
// A text file read as its lines (LF or CRLF ends; a last line end adds no
// empty line). A file that cannot be read raises "File not found" naming it.
#include <QString>
#include <QStringList>

namespace kv {

QStringList ReadTextLines(const QString& path);

}  // namespace kv
