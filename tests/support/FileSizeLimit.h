#pragma once
// Writes that come up short without privilege: while a FileSizeLimit lives,
// no file of the process may grow past a number of bytes (RLIMIT_FSIZE). A
// write across the limit comes up short and the next one fails with "File
// too large", as on a full disk they do with "No space left on device".
#include <signal.h>
#include <sys/resource.h>

namespace kv::test {

// While it lives, no file of the process may grow past `bytes`.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &before_);
        // A write past the limit then fails with EFBIG instead of ending the process.
        previousHandler_ = signal(SIGXFSZ, SIG_IGN);
        rlimit limit = before_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &before_);
        signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit before_{};
    sighandler_t previousHandler_ = SIG_DFL;
};

}  // namespace kv::test
