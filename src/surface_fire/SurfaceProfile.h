#pragma once
// The current surface fuel profile of the surface fuels page, with the
// source it was taken from.
#include <array>
#include <optional>

#include <QString>

namespace kv {

// Where the profile came from.
struct SurfaceProfileSource {
    bool none = true;  // no source: "None"
    QString area;      // the source's area name
    QString file;      // the file (for a built-in fuel model, its line) it came from
};

// The loads (t/ac) and fuel-bed depth (ft) by their box index: 1 depth, 2
// foliage, 3 1-hr, 4 10-hr, 5 100-hr, 6 1000-hr, 7 herb, 9 woody.
struct SurfaceProfile {
    std::array<std::optional<double>, 10> values;  // none: an empty box
    SurfaceProfileSource source;
};

}  // namespace kv
