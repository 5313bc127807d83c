#include "project/FileCopy.h"

#include <QFile>
#include <QSaveFile>

#include "project/StorageError.h"

namespace kv {

namespace {
[[noreturn]] void CopyFailed(const QString& source, const QString& target, const QString& why) {
    RaiseStorageError(err::FileFailure,
                      QString("Unable to copy %1 to %2: %3").arg(source, target, why));
}
}  // namespace

void CopyFileAtomically(const QString& source, const QString& target, const SaveStepHook& hook) {
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) CopyFailed(source, target, in.errorString());
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly)) CopyFailed(source, target, out.errorString());
    constexpr qint64 chunk = 1 << 20;
    while (!in.atEnd()) {
        const QByteArray bytes = in.read(chunk);
        if (bytes.isEmpty() && in.error() != QFile::NoError) CopyFailed(source, target, in.errorString());
        if (out.write(bytes) != bytes.size()) CopyFailed(source, target, out.errorString());
    }
    if (hook) hook(SaveStep::CopyWritten);
    // An uncommitted QSaveFile removes its temporary file, so a failure up to
    // here leaves the target untouched.
    if (!out.commit()) CopyFailed(source, target, out.errorString());
    if (hook) hook(SaveStep::CopyRenamed);
}

}  // namespace kv
