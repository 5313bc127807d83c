#include "common/TextFile.h"

#include <fstream>
#include <random>
#include <sstream>
#include <system_error>

#include "common/KavarinError.h"

namespace kv {

std::string ReadTextFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) RaiseError(err::FileNotFound, "File not found: " + path.string());
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) RaiseError(err::FileAccess, "Cannot read the file " + path.string());
    return buffer.str();
}

void ReplaceTextFile(const std::filesystem::path& path, std::string_view content) {
    // A temporary name in the same folder, so that the rename cannot cross
    // file systems and replaces the old file in one step; the program's own
    // temporary naming, which the start-up clears when a run was killed.
    std::random_device random;
    std::filesystem::path temporary = path;
    std::string digits = std::to_string(random() % 1000000);
    temporary += ".kvtmp-" + std::string(6 - digits.size(), '0') + digits;
    auto discardTemporary = [&] {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
    };
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (out) out.write(content.data(), static_cast<std::streamsize>(content.size()));
        out.close();
        if (!out) {
            discardTemporary();
            RaiseError(err::FileAccess, "Cannot write the file " + path.string());
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        discardTemporary();
        RaiseError(err::FileAccess, "Cannot replace the file " + path.string() + ": " + error.message());
    }
}

}  // namespace kv
