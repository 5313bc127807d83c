#pragma once
// Whole text files read and replaced as bytes.
#include <filesystem>
#include <string>
#include <string_view>

namespace kv {

// The file's bytes; FileNotFound when it cannot be opened.
std::string ReadTextFile(const std::filesystem::path& path);

// Replaces (or creates) the file: writes a temporary file in the same folder
// and renames it over the old one, so a failed write leaves the old file as it
// was. FileAccess when the file cannot be written.
void ReplaceTextFile(const std::filesystem::path& path, std::string_view content);

}  // namespace kv
