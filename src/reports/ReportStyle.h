#pragma once
// Values every report shares.
#include <cstdint>

namespace kv {

// Back colour of heading cells (blue-green-red; a grey of 179 each).
constexpr uint32_t kHeadingGrey = 11776947;
// Pounds per acre to tons per acre.
constexpr double kTonsPerPound = 0.0005;

// A column of a report table: its caption (lines joined by carriage
// returns) and width in twips.
struct ReportColumn {
    const char* caption;
    int width;
};

}  // namespace kv
