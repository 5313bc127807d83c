#pragma once
// Whole text files read and replaced as bytes.
#include <filesystem>
#include <string>
#include <string_view>

namespace kv {

// The file's bytes; FileNotFound when it cannot be opened, NotARegularFile
// when it is no regular file (common/InputFile.h).
std::string ReadTextFile(const std::filesystem::path& path);

// Replaces (or creates) the file: writes a temporary file in the same folder
// and renames it over the old one once every byte is written, flushed and
// closed, so a failed write (a full disk) leaves the old file as it was.
// FileAccess, naming the file and the system's reason, when it cannot be
// written.
void ReplaceTextFile(const std::filesystem::path& path, std::string_view content);

}  // namespace kv
