#pragma once
// A file system that is really full: a tmpfs of a few kilobytes, mounted in
// a mount namespace of the test process's own (it goes when the process
// ends). Mounting needs root; elsewhere Mount() says why it cannot, and the
// test skips. FileSizeLimit.h gives the same short writes without privilege.
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace kv::test {

class SmallFileSystem {
public:
    // Mounts a tmpfs of `bytes`; the reason when it cannot.
    std::optional<QString> Mount(qint64 bytes) {
        if (geteuid() != 0) return QString("mounting a small file system needs root");
        if (unshare(CLONE_NEWNS) != 0) return Failure("unshare");
        // Nothing mounted here reaches the rest of the machine.
        if (mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return Failure("make / private");
        const QByteArray options = "size=" + QByteArray::number(bytes);
        if (mount("tmpfs", QFile::encodeName(folder_.path()).constData(), "tmpfs", 0, options.constData()) != 0)
            return Failure("mount tmpfs");
        mounted_ = true;
        return std::nullopt;
    }
    ~SmallFileSystem() {
        if (mounted_) umount2(QFile::encodeName(folder_.path()).constData(), MNT_DETACH);
    }
    QString Path() const { return folder_.path(); }
    QString FilePath(const QString& name) const { return QDir(folder_.path()).filePath(name); }

private:
    static QString Failure(const char* step) {
        return QString("%1 failed: %2").arg(step, QString::fromLocal8Bit(std::strerror(errno)));
    }
    QTemporaryDir folder_;
    bool mounted_ = false;
};

}  // namespace kv::test
