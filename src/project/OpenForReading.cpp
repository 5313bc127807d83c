/*
 * Opens the file through OpenInputFile's descriptor and hands that descriptor to QFile, so the
 * file that was checked is the one read.
 */
#include "project/OpenForReading.h"

#include <cerrno>
#include <cstring>

#include <unistd.h>

#include "common/InputFile.h"

namespace kv {

bool OpenForReading(QFile& file, QString& reason) {
    const int fd = OpenInputFile(QFile::encodeName(file.fileName()).toStdString());
    if (fd < 0) {
        reason = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    // QFile does not take the descriptor when this open fails, so it is closed here.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        reason = file.errorString();
        ::close(fd);
        return false;
    }
    return true;
}

}  // namespace kv
