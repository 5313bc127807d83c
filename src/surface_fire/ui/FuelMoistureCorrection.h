#pragma once
// The daytime 1-hour fuel moisture correction table of the fire behaviour
// field tables (Rothermel 1983): a correction of 0 to 6 percentage points
// added to the reference moisture.
#include <array>

namespace kv {

// One row of the table: six time groups (0800-0900, 1000-1100, 1200-1300,
// 1400-1500, 1600-1700, 1800) of three sites (below, within 1000 ft, above).
using CorrectionRow = std::array<int, 18>;
const std::array<CorrectionRow, 33>& FuelMoistureCorrectionRows();

// The correction for the selected list positions of the assistant: month
// (0 January ... 11 December), exposure (0 unshaded, 1 shaded), time (0 for
// 0800 ... 10 for 1800), site (0 below, 1 within 1000 ft, 2 above), aspect
// (0 north, 1 east, 2 south, 3 west) and slope (0 for 0-30 %, 1 for 31 % +).
// A position outside its list (-1: nothing selected) gives 0.
int FMAdjustment(int Month, int Shaded, int TimeA, int Site, int Aspect, int Slope);

}  // namespace kv
