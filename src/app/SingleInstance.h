#pragma once
// Tells whether another instance of the program already runs for this
// user's program folder.
#include <QString>
#include <memory>

class QLockFile;

namespace kv {

class SingleInstance {
public:
    // The lock is named after the program folder and kept in the temporary
    // folder, so that a refused second start creates nothing in the program
    // folder.
    explicit SingleInstance(const QString& programFolder);
    ~SingleInstance();

    // True when this is the only instance; the claim lasts while the object lives.
    bool Claim();

private:
    std::unique_ptr<QLockFile> lock_;
};

}  // namespace kv
