#include "common/InputFile.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/KavarinError.h"

namespace kv {

namespace {

std::string KindOf(mode_t mode) {
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    return "a special file";
}

[[noreturn]] void RefuseNotRegular(const std::string& path, mode_t mode) {
    struct stat link {};
    std::string what = "it is " + KindOf(mode) + ", not a file";
    if (::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
        char target[PATH_MAX];
        const std::string end = ::realpath(path.c_str(), target) ? std::string(target) : std::string();
        what = "it is a link to " + (end.empty() ? std::string() : end + ", ") + KindOf(mode) + ", not to a file";
    }
    RaiseError(err::NotARegularFile, path + " cannot be opened: " + what + ".");
}

}  // namespace

int OpenInputFile(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return -1;
    // Nothing that is no regular file is opened at all: opening a device may
    // act on it, and a socket cannot be opened.
    if (!S_ISREG(status.st_mode)) RefuseNotRegular(path, status.st_mode);
    int fd = -1;
    do {
        fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return -1;
    if (::fstat(fd, &status) != 0) {
        const int reason = errno;
        ::close(fd);
        errno = reason;
        return -1;
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(fd);
        RefuseNotRegular(path, status.st_mode);
    }
    // A regular file never makes a read wait; the descriptor reads as any
    // other from here.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}

}  // namespace kv
