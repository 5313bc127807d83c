/*
 * Takes a file's identity from stat, and resolves a symbolic link to the file it leads to.
 */
#include "project/FileIdentity.h"

#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>

namespace kv {

std::optional<FileIdentity> FileIdentity::Of(const QString& path) {
    struct stat status {};
    // stat follows links, so a link's identity is that of its final file. Any stat failure, not
    // only a missing file, gives nullopt.
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) return std::nullopt;
    return FileIdentity{static_cast<unsigned long long>(status.st_dev), static_cast<unsigned long long>(status.st_ino),
                        static_cast<long long>(status.st_size), static_cast<long long>(status.st_mtim.tv_sec),
                        static_cast<long long>(status.st_mtim.tv_nsec)};
}

QString FileNamedBy(const QString& path) {
    const QFileInfo info(path);
    if (!info.isSymLink()) return path;
    const QString target = info.canonicalFilePath();
    // canonicalFilePath is empty for a link that leads nowhere, so the path itself is kept.
    return target.isEmpty() ? path : target;
}

}  // namespace kv
