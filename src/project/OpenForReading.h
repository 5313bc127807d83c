#pragma once
// A file from outside opened for reading as QFile, through the one open that
// refuses what is no regular file (common/InputFile.h).
#include <QFile>
#include <QString>

namespace kv {

// Opens `file` (its name set) for reading. Raises NotARegularFile naming it
// when it is a named pipe, socket, device or folder, also through a link;
// false when it cannot be opened, with the system's reason in `reason`.
bool OpenForReading(QFile& file, QString& reason);

}  // namespace kv
