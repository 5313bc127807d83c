#include "common/TextFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>
#include <system_error>

#include <unistd.h>

#include "common/InputFile.h"
#include "common/KavarinError.h"

namespace kv {

std::string ReadTextFile(const std::filesystem::path& path) {
    const int fd = OpenInputFile(path.string());
    if (fd < 0) RaiseError(err::FileNotFound, "File not found: " + path.string());
    std::string content;
    char chunk[1 << 16];
    for (;;) {
        const ssize_t count = ::read(fd, chunk, sizeof chunk);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) {
            ::close(fd);
            RaiseError(err::FileAccess, "Cannot read the file " + path.string());
        }
        if (count == 0) break;
        content.append(chunk, static_cast<std::size_t>(count));
    }
    ::close(fd);
    return content;
}

void ReplaceTextFile(const std::filesystem::path& path, std::string_view content) {
    // A temporary name in the same folder, so that the rename cannot cross
    // file systems and replaces the old file in one step; the program's own
    // temporary naming, which the start-up clears when a run was killed.
    std::random_device random;
    std::filesystem::path temporary = path;
    std::string digits = std::to_string(random() % 1000000);
    temporary += ".kvtmp-" + std::string(6 - digits.size(), '0') + digits;
    auto fail = [&](const std::string& what) {
        // The system's reason, as the failing call left it.
        const std::string reason = std::strerror(errno);
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        RaiseError(err::FileAccess, what + path.string() + ": " + reason);
    };
    // Every byte written, flushed and closed without an error before the
    // rename: a full disk shows as a short count, or only at the flush.
    std::FILE* out = std::fopen(temporary.c_str(), "wb");
    if (!out) {
        fail("Cannot write the file ");
        return;
    }
    const bool written = std::fwrite(content.data(), 1, content.size(), out) == content.size();
    const bool flushed = written && std::fflush(out) == 0;
    const bool closed = std::fclose(out) == 0;
    if (!written || !flushed || !closed) fail("Cannot write the file ");
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        const std::string reason = error.message();
        std::filesystem::remove(temporary, error);
        RaiseError(err::FileAccess, "Cannot replace the file " + path.string() + ": " + reason);
    }
}

}  // namespace kv
