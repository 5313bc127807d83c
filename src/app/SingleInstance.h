#pragma once
// Tells whether another instance of the program already runs on this
// program folder.
#include <QString>
#include <memory>

class QLockFile;

namespace kv {

class SingleInstance {
public:
    explicit SingleInstance(const QString& programFolder);
    ~SingleInstance();

    // True when this is the only instance on the program folder, however the
    // folder is named; the claim lasts while the object lives. The lock is a
    // file in the folder (made when missing), found by the folder's canonical
    // path.
    bool Claim();

private:
    QString programFolder_;
    std::unique_ptr<QLockFile> lock_;
};

}  // namespace kv
