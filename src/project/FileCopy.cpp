#include "project/FileCopy.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include "project/OpenForReading.h"
#include "project/StorageError.h"

namespace kv {

namespace {

QString SystemReason() { return QString::fromLocal8Bit(std::strerror(errno)); }

[[noreturn]] void WriteFailed(const QString& target, const QString& why) {
    RaiseStorageError(err::FileFailure, QString("Unable to write %1: %2").arg(target, why));
}

[[noreturn]] void CopyFailed(const QString& source, const QString& target, const QString& why) {
    RaiseStorageError(err::FileFailure, QString("Unable to copy %1 to %2: %3").arg(source, target, why));
}

// A rename is only kept over a power failure once the folder itself is on
// disk; a folder that cannot be synced is no reason to fail the write.
void SyncFolder(const QString& folder) {
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool HasName(int fd) {
    struct stat status {};
    return ::fstat(fd, &status) == 0 && status.st_nlink > 0;
}

// A descriptor of its own on the new temporary file `fd`, holding a lock on
// it until it is closed, however the process ends. The file may have no
// name yet (it gets one only before its rename), and none can take it away
// then. -1 when the clean-up of another run took a named file away before
// it was held: that run removes a file only while it holds the lock itself.
int HoldNewFile(int fd, const QString& target) {
    const bool named = HasName(fd);
    const int held = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (held < 0) WriteFailed(target, SystemReason());
    // On a file system without locks the file is written all the same.
    while (::flock(held, LOCK_EX) != 0 && errno == EINTR) {
    }
    if (named && !HasName(held)) {
        ::close(held);
        return -1;
    }
    return held;
}

}  // namespace

AtomicFile::AtomicFile(QString target, Durability durability)
    : target_(std::move(target)), durability_(durability) {
    // The rename needs only the folder to be writable: a file the user may
    // not write would be replaced all the same.
    if (::faccessat(AT_FDCWD, QFile::encodeName(target_).constData(), W_OK, AT_EACCESS) != 0 && errno != ENOENT)
        WriteFailed(target_, SystemReason());
    const QFileInfo info(target_);
    const QString pattern = info.absoluteDir().filePath(info.fileName() + TemporaryNameMark + "XXXXXX");
    for (int attempt = 1; holdDescriptor_ < 0; ++attempt) {
        if (attempt > 3)
            WriteFailed(target_, QStringLiteral("its temporary files were taken away as they were made"));
        file_ = std::make_unique<QTemporaryFile>(pattern);
        if (!file_->open()) WriteFailed(target_, file_->errorString());
        holdDescriptor_ = HoldNewFile(file_->handle(), target_);
        if (holdDescriptor_ < 0) file_->setAutoRemove(false);  // already gone; its name may be another's
    }
}

AtomicFile::~AtomicFile() {
    file_.reset();  // QTemporaryFile removes an uncommitted file
    if (holdDescriptor_ >= 0) ::close(holdDescriptor_);
}

QString AtomicFile::TemporaryPath() const { return file_->fileName(); }

// Straight to the descriptor: a full disk first shows as a short count, and
// only the write after it fails, with the system's reason in errno ("No space
// left on device"). Qt's own writing takes a short count without a reason.
void AtomicFile::Write(const QByteArray& bytes) {
    const char* data = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(file_->handle(), data, static_cast<size_t>(left));
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) WriteFailed(target_, SystemReason());
        if (written == 0) WriteFailed(target_, QStringLiteral("the system took no more bytes"));
        data += written;
        left -= written;
    }
}

void AtomicFile::Commit() {
    if (durability_ == Durability::OnDisk && ::fsync(file_->handle()) != 0) WriteFailed(target_, SystemReason());
    // A replaced file keeps its permissions; a new one gets the modes the
    // user's umask gives (the temporary file starts readable by its owner only).
    const QFileInfo old(target_);
    if (old.exists()) {
        file_->setPermissions(old.permissions());
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(file_->handle(), 0666 & ~mask);
    }
    const QString temporary = file_->fileName();
    // Modes a file system cannot keep are no reason to fail; a failed close is.
    file_->unsetError();
    file_->close();
    if (file_->error() != QFileDevice::NoError) WriteFailed(target_, file_->errorString());
    RenameOver(temporary, target_);
    file_->setAutoRemove(false);
    if (durability_ == Durability::OnDisk) SyncFolder(QFileInfo(target_).absolutePath());
}

bool RemoveUnlessBeingWritten(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    // Removed while this run holds it: a writer that gets hold of it later
    // sees it gone and makes another.
    bool removed = false;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) removed = QFile::remove(path);
    ::close(fd);
    return removed;
}

void RenameOver(const QString& from, const QString& to) {
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        RaiseStorageError(err::FileFailure, QString("Unable to rename %1 to %2: %3")
                                                .arg(from, to, SystemReason()));
}

void WriteFileAtomically(const QString& target, const QByteArray& bytes) {
    AtomicFile file(target);
    file.Write(bytes);
    file.Commit();
}

void AtomicFile::WriteRestOf(QFile& source) {
    constexpr qint64 chunk = 1 << 20;
    while (!source.atEnd()) {
        const QByteArray bytes = source.read(chunk);
        if (bytes.isEmpty() && source.error() != QFile::NoError)
            CopyFailed(source.fileName(), target_, source.errorString());
        Write(bytes);
    }
}

void CopyFileAtomically(const QString& source, const QString& target, const SaveStepHook& hook,
                        Durability durability) {
    QFile in(source);
    QString reason;
    if (!OpenForReading(in, reason)) CopyFailed(source, target, reason);
    AtomicFile out(target, durability);
    out.WriteRestOf(in);
    if (hook) hook(SaveStep::CopyWritten);
    out.Commit();
    if (hook) hook(SaveStep::CopyRenamed);
}

}  // namespace kv
