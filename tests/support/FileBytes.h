#pragma once
// A file's bytes as a test reads and writes them, with no program code in
// between.
#include <QByteArray>
#include <QFile>
#include <QString>

namespace kv::test {

// Empty when the file cannot be read.
inline QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces (or creates) the file; false when it could not be written whole.
inline bool WriteFileBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace kv::test
