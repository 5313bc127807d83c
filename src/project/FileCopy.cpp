#include "project/FileCopy.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include "project/StorageError.h"

namespace kv {

namespace {

[[noreturn]] void WriteFailed(const QString& target, const QString& why) {
    RaiseStorageError(err::FileFailure, QString("Unable to write %1: %2").arg(target, why));
}

// A rename is only kept over a power failure once the folder itself is on
// disk; a folder that cannot be synced is no reason to fail the write.
void SyncFolder(const QString& folder) {
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

AtomicFile::AtomicFile(QString target) : target_(std::move(target)) {
    const QFileInfo info(target_);
    file_ = std::make_unique<QTemporaryFile>(
        info.absoluteDir().filePath(info.fileName() + TemporaryNameMark + "XXXXXX"));
    if (!file_->open()) WriteFailed(target_, file_->errorString());
}

AtomicFile::~AtomicFile() = default;  // QTemporaryFile removes an uncommitted file

QString AtomicFile::TemporaryPath() const { return file_->fileName(); }

void AtomicFile::Write(const QByteArray& bytes) {
    if (file_->write(bytes) != bytes.size()) WriteFailed(target_, file_->errorString());
}

void AtomicFile::Commit() {
    if (!file_->flush()) WriteFailed(target_, file_->errorString());
    if (::fsync(file_->handle()) != 0) WriteFailed(target_, QString::fromLocal8Bit(std::strerror(errno)));
    // A replaced file keeps its permissions; a new one is an ordinary file of
    // the user's (the temporary file starts readable by its owner only).
    const QFileInfo old(target_);
    file_->setPermissions(old.exists() ? old.permissions()
                                       : QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                             QFileDevice::ReadGroup | QFileDevice::ReadOther);
    const QString temporary = file_->fileName();
    file_->close();
    RenameOver(temporary, target_);
    file_->setAutoRemove(false);
    SyncFolder(QFileInfo(target_).absolutePath());
}

void RenameOver(const QString& from, const QString& to) {
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        RaiseStorageError(err::FileFailure, QString("Unable to rename %1 to %2: %3")
                                                .arg(from, to, QString::fromLocal8Bit(std::strerror(errno))));
}

void WriteFileAtomically(const QString& target, const QByteArray& bytes) {
    AtomicFile file(target);
    file.Write(bytes);
    file.Commit();
}

void CopyFileAtomically(const QString& source, const QString& target, const SaveStepHook& hook) {
    auto failed = [&](const QString& why) {
        RaiseStorageError(err::FileFailure, QString("Unable to copy %1 to %2: %3").arg(source, target, why));
    };
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) failed(in.errorString());
    AtomicFile out(target);
    constexpr qint64 chunk = 1 << 20;
    while (!in.atEnd()) {
        const QByteArray bytes = in.read(chunk);
        if (bytes.isEmpty() && in.error() != QFile::NoError) failed(in.errorString());
        out.Write(bytes);
    }
    if (hook) hook(SaveStep::CopyWritten);
    out.Commit();
    if (hook) hook(SaveStep::CopyRenamed);
}

}  // namespace kv
