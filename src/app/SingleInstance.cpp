#include "app/SingleInstance.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>

namespace kv {

namespace {
const char* const kLockFileName = ".kavarin.lock";
}

SingleInstance::SingleInstance(const QString& programFolder) : programFolder_(programFolder) {}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::Claim() {
    if (lock_) return lock_->isLocked() || lock_->tryLock(0);
    // The lock lives in the folder itself, so that every way of naming the
    // folder (a symbolic link, another temporary folder) meets the same lock.
    QDir().mkpath(programFolder_);
    const QString folder = QFileInfo(programFolder_).canonicalFilePath();
    lock_ = std::make_unique<QLockFile>(QDir(folder.isEmpty() ? programFolder_ : folder).filePath(kLockFileName));
    lock_->setStaleLockTime(0);  // a lock whose process has ended is taken over
    return lock_->tryLock(0);
}

}  // namespace kv
