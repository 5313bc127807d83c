#pragma once
// What a file was when the program last read or wrote it: the file itself
// (device and inode, so a file renamed over it by another program counts as
// another file), its size and its modification time to the nanosecond.
#include <QString>
#include <optional>

namespace kv {

struct FileIdentity {
    unsigned long long device = 0;
    unsigned long long inode = 0;
    long long size = 0;
    long long modifiedSeconds = 0;
    long long modifiedNanoseconds = 0;

    bool operator==(const FileIdentity&) const = default;

    // None when there is no such file.
    static std::optional<FileIdentity> Of(const QString& path);
};

// The file `path` names: when it is a symbolic link, the file at the end of
// its links, so that a write replaces that file and the link stays; the path
// itself otherwise (also for a link that leads nowhere).
QString FileNamedBy(const QString& path);

}  // namespace kv
