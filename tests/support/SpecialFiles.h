#pragma once
// Names that lead to something other than a regular file, as a user may hand
// them over: a named pipe, a socket, a folder, a device through a link and a
// link to a named pipe. A reader that opens a named pipe as a file waits
// until another program writes into it; PipeWriterLater is that program, so
// that such a reader goes on (reading nothing) and its test fails on what it
// reads rather than waiting for ever.
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "common/KavarinError.h"

namespace kv::test {

struct SpecialFile {
    std::string what;    // the case, for the test's trace
    std::string path;    // the name a reader is given
    std::string reason;  // what the refusal says after "<path> cannot be opened: "
    std::string pipe;    // the named pipe the name leads to; empty when none

    // The whole refusal that names it.
    std::string Said() const { return path + " cannot be opened: " + reason; }
};

// The text of the refusal `read` raises; empty when it raises none.
inline std::string Refusal(const std::function<void()>& read) {
    try {
        read();
    } catch (const KavarinError& e) {
        EXPECT_EQ(e.Number(), err::NotARegularFile) << e.Description();
        return e.Description();
    }
    return std::string();
}

// One name `fileName` of each kind, each in a folder of its own in `folder`.
inline std::vector<SpecialFile> MakeSpecialFiles(const std::filesystem::path& folder, const std::string& fileName) {
    namespace fs = std::filesystem;
    auto place = [&](const std::string& sub) {
        fs::create_directories(folder / sub);
        return (folder / sub / fileName).string();
    };
    std::vector<SpecialFile> files;

    const std::string pipe = place("pipe");
    EXPECT_EQ(::mkfifo(pipe.c_str(), 0600), 0) << std::strerror(errno);
    files.push_back({"a named pipe", pipe, "it is a named pipe, not a file.", pipe});

    const std::string socketPath = place("socket");
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    EXPECT_LT(socketPath.size(), sizeof address.sun_path) << socketPath;
    std::strncpy(address.sun_path, socketPath.c_str(), sizeof address.sun_path - 1);
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    EXPECT_EQ(::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0)
        << std::strerror(errno);
    ::close(listener);
    files.push_back({"a socket", socketPath, "it is a socket, not a file.", ""});

    const std::string subFolder = place("folder");
    fs::create_directories(subFolder);
    files.push_back({"a folder", subFolder, "it is a folder, not a file.", ""});

    const std::string device = place("device");
    fs::create_symlink("/dev/null", device);
    files.push_back({"a device through a link", device, "it is a link to /dev/null, a device, not to a file.", ""});

    const std::string linked = place("linked-pipe");
    const std::string linkedPipe = fs::weakly_canonical(folder / "linked-pipe").string() + "/pipe";
    EXPECT_EQ(::mkfifo(linkedPipe.c_str(), 0600), 0) << std::strerror(errno);
    fs::create_symlink(linkedPipe, linked);
    files.push_back({"a link to a named pipe", linked,
                     "it is a link to " + linkedPipe + ", a named pipe, not to a file.", linkedPipe});
    return files;
}

// From `delay` on, opens the write end of each named pipe of `files` that a
// reader holds open, and closes it at once, until it goes.
class PipeWriterLater {
public:
    explicit PipeWriterLater(const std::vector<SpecialFile>& files,
                             std::chrono::milliseconds delay = std::chrono::milliseconds(300)) {
        for (const SpecialFile& file : files)
            if (!file.pipe.empty()) pipes_.push_back(file.pipe);
        writer_ = std::thread([this, delay] {
            const auto start = std::chrono::steady_clock::now();
            while (!stop_) {
                if (std::chrono::steady_clock::now() - start >= delay)
                    for (const std::string& pipe : pipes_) {
                        // Opened only while a reader waits on it (no reader: ENXIO).
                        const int fd = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
                        if (fd >= 0) ::close(fd);
                    }
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        });
    }
    ~PipeWriterLater() {
        stop_ = true;
        writer_.join();
    }
    PipeWriterLater(const PipeWriterLater&) = delete;
    PipeWriterLater& operator=(const PipeWriterLater&) = delete;

private:
    std::vector<std::string> pipes_;
    std::atomic<bool> stop_{false};
    std::thread writer_;
};

}  // namespace kv::test
