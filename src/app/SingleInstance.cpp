#include "app/SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLockFile>

namespace kv {

SingleInstance::SingleInstance(const QString& programFolder) {
    const QByteArray key = QCryptographicHash::hash(QDir::cleanPath(programFolder).toUtf8(),
                                                    QCryptographicHash::Sha1).toHex().left(16);
    lock_ = std::make_unique<QLockFile>(QDir::temp().filePath("kavarin-" + QString::fromLatin1(key) + ".lock"));
    lock_->setStaleLockTime(0);  // a lock whose process has ended is taken over
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::Claim() { return lock_->isLocked() || lock_->tryLock(0); }

}  // namespace kv
