/*
 * Finds the daytime reference 1-hour moisture by turning temperature and humidity into a column
 * and a row of a fixed 21 by 6 table. Inputs outside the table's range give no value.
 */
#include "surface_fire/ui/ReferenceFuelMoisture.h"

#include <array>

namespace kv {
namespace {

// Rows: humidity bands of 5 % from 0 (the last, 100 to 999); columns:
// temperature bands of 20 F from 10 (the last, 110 to 999).
constexpr std::array<std::array<int, 6>, 21> kTable{{
    {1, 1, 1, 1, 1, 1},       {2, 2, 2, 1, 1, 1},       {2, 2, 2, 2, 2, 2},
    {3, 3, 3, 2, 2, 2},       {4, 4, 4, 3, 3, 3},       {5, 5, 5, 4, 4, 4},
    {5, 5, 5, 5, 4, 4},       {6, 6, 6, 5, 5, 5},       {7, 7, 6, 6, 6, 6},
    {8, 7, 7, 7, 7, 7},       {8, 7, 7, 7, 7, 7},       {8, 8, 8, 8, 8, 8},
    {9, 9, 8, 8, 8, 8},       {9, 9, 9, 8, 8, 8},       {10, 10, 9, 9, 9, 9},
    {11, 10, 10, 10, 10, 10}, {12, 11, 11, 10, 10, 10}, {12, 12, 12, 11, 11, 11},
    {13, 13, 12, 12, 12, 12}, {13, 13, 12, 12, 12, 12}, {14, 13, 13, 13, 13, 12},
}};

}  // namespace

std::optional<int> ReferenceFuelMoisture(double temperature, double humidity) {
    // These are negated in-range tests rather than out-of-range tests, so a NaN input is also
    // refused, because every comparison with NaN is false.
    if (!(temperature >= 10 && temperature <= 999) || !(humidity >= 0 && humidity <= 999))
        return std::nullopt;
    // Truncation picks the band. For example, 85 F gives (85 - 10) / 20 = 3, the 70 to 89 column.
    // Every temperature from 110 up shares column 5.
    const int column = temperature >= 110 ? 5 : static_cast<int>(temperature - 10) / 20;
    // For example, 37 % gives row 7, and with 85 F the result is kTable[7][3] = 5. Every humidity
    // from 100 up shares row 20.
    const int row = humidity >= 100 ? 20 : static_cast<int>(humidity) / 5;
    return kTable[row][column];
}

}  // namespace kv
