#pragma once
// The program's title and version (the version set once in the build from
// the project's version).
#include <string>

namespace kv {

// The title of every message box and of the About box.
inline constexpr const char* kApplicationTitle = "KV";

struct VersionNumbers {
    int major, minor, revision;
};

inline constexpr VersionNumbers kProgramVersion{KAVARIN_VERSION_MAJOR, KAVARIN_VERSION_MINOR, KAVARIN_VERSION_PATCH};

// "3.0.58": the three numbers as plain integers joined by ".".
inline std::string ProgramVersionText() {
    return std::to_string(kProgramVersion.major) + "." + std::to_string(kProgramVersion.minor) + "." +
           std::to_string(kProgramVersion.revision);
}

}  // namespace kv
