#include "surface_fire/ui/FuelMoistureCorrection.h"

namespace kv {
namespace {

// Unshaded rows 0-23: month group x 8 + aspect x 2 + slope. Shaded: 24 for
// November to January, then 25 + aspect and 29 + aspect.
constexpr std::array<CorrectionRow, 33> kRows{{
    // Unshaded, November to January.
    {4, 5, 6, 3, 4, 5, 2, 3, 4, 2, 3, 4, 3, 4, 5, 4, 5, 6},
    {4, 5, 6, 4, 5, 6, 4, 5, 6, 4, 5, 6, 4, 5, 6, 4, 5, 6},
    {4, 5, 6, 3, 4, 4, 2, 3, 3, 2, 3, 3, 3, 4, 5, 4, 5, 6},
    {4, 5, 6, 2, 3, 4, 2, 2, 3, 3, 4, 4, 4, 5, 6, 4, 5, 6},
    {4, 5, 6, 3, 4, 5, 2, 3, 3, 2, 2, 3, 3, 4, 4, 4, 5, 6},
    {4, 5, 6, 2, 3, 3, 1, 1, 2, 1, 1, 2, 2, 3, 3, 4, 5, 6},
    {4, 5, 6, 3, 4, 5, 2, 3, 3, 2, 3, 3, 3, 4, 4, 4, 5, 6},
    {4, 5, 6, 4, 5, 6, 3, 4, 4, 2, 2, 3, 2, 3, 4, 4, 5, 6},
    // Unshaded, February to April and August to October.
    {3, 4, 5, 1, 2, 3, 1, 1, 2, 1, 1, 2, 1, 2, 3, 3, 4, 5},
    {3, 4, 5, 3, 3, 4, 2, 3, 4, 2, 3, 4, 3, 3, 4, 3, 4, 5},
    {3, 4, 5, 1, 2, 3, 1, 1, 1, 1, 1, 2, 1, 2, 3, 3, 4, 5},
    {3, 3, 4, 1, 1, 1, 1, 1, 1, 1, 2, 3, 3, 4, 5, 4, 5, 6},
    {3, 4, 5, 1, 2, 2, 1, 1, 1, 1, 1, 1, 1, 2, 3, 3, 4, 5},
    {3, 4, 5, 1, 2, 2, 0, 1, 1, 0, 1, 1, 1, 2, 2, 3, 4, 5},
    {3, 4, 5, 1, 2, 3, 1, 1, 1, 1, 1, 1, 1, 2, 3, 3, 4, 5},
    {4, 5, 6, 3, 4, 5, 1, 2, 3, 1, 1, 1, 1, 1, 1, 3, 3, 4},
    // Unshaded, May to July.
    {2, 3, 4, 1, 1, 1, 0, 0, 1, 0, 0, 1, 1, 1, 1, 2, 3, 4},
    {3, 4, 4, 1, 2, 2, 1, 1, 2, 1, 1, 2, 1, 2, 2, 3, 4, 4},
    {2, 2, 3, 1, 1, 1, 0, 0, 1, 0, 0, 1, 1, 1, 2, 3, 4, 4},
    {1, 2, 2, 0, 0, 1, 0, 0, 1, 1, 1, 2, 2, 3, 4, 4, 5, 6},
    {2, 3, 3, 1, 1, 1, 0, 0, 1, 0, 0, 1, 1, 1, 1, 2, 3, 3},
    {2, 3, 3, 1, 1, 2, 0, 1, 1, 0, 1, 1, 1, 1, 2, 2, 3, 3},
    {2, 3, 4, 1, 1, 2, 0, 0, 1, 0, 0, 1, 0, 1, 1, 2, 3, 3},
    {4, 5, 6, 2, 3, 4, 1, 1, 2, 0, 0, 1, 0, 0, 1, 1, 2, 2},
    // Shaded, November to January, any aspect.
    {4, 5, 6, 4, 5, 6, 4, 5, 6, 4, 5, 6, 4, 5, 6, 4, 5, 6},
    // Shaded, February to April and August to October.
    {4, 5, 6, 4, 5, 5, 3, 4, 5, 3, 4, 5, 4, 5, 5, 4, 5, 6},
    {4, 5, 6, 3, 4, 5, 3, 4, 5, 3, 4, 5, 4, 5, 6, 4, 5, 6},
    {4, 5, 6, 3, 4, 5, 3, 4, 5, 3, 4, 5, 3, 4, 5, 4, 5, 6},
    {4, 5, 6, 4, 5, 5, 3, 4, 5, 3, 4, 5, 3, 4, 5, 4, 5, 6},
    // Shaded, May to July.
    {4, 5, 5, 3, 4, 5, 3, 3, 4, 3, 3, 4, 3, 4, 5, 4, 5, 5},
    {4, 4, 5, 3, 4, 5, 3, 3, 4, 3, 4, 4, 3, 4, 5, 4, 5, 6},
    {4, 4, 5, 3, 4, 5, 3, 3, 4, 3, 3, 4, 3, 4, 5, 4, 5, 5},
    {4, 5, 6, 3, 4, 5, 3, 3, 4, 3, 3, 4, 3, 4, 5, 4, 4, 5},
}};

// 0 November to January, 1 February to April and August to October,
// 2 May to July; month number 1 to 12.
int MonthGroup(int month) {
    if (month == 11 || month == 12 || month == 1) return 0;
    if (month >= 5 && month <= 7) return 2;
    return 1;
}

}  // namespace

const std::array<CorrectionRow, 33>& FuelMoistureCorrectionRows() { return kRows; }

int FMAdjustment(int Month, int Shaded, int TimeA, int Site, int Aspect, int Slope) {
    const int month = Month + 1;
    if (month < 1 || month > 12 || (Shaded != 0 && Shaded != 1)) return 0;
    // A list without a selection gives no correction, even one the row ignores.
    if (TimeA < 0 || Site < 0 || Site > 2 || Aspect < 0 || Slope < 0) return 0;
    const int timeGroup = TimeA >= 10 ? 5 : TimeA / 2;
    const int group = MonthGroup(month);
    int row = 0;
    if (Shaded == 1) {
        if (group == 0) {
            row = 24;
        } else {
            if (Aspect < 0 || Aspect > 3) return 0;
            row = (group == 1 ? 25 : 29) + Aspect;
        }
    } else {
        if (Aspect < 0 || Aspect > 3 || (Slope != 0 && Slope != 1)) return 0;
        row = group * 8 + Aspect * 2 + Slope;
    }
    return kRows[row][3 * timeGroup + Site];
}

}  // namespace kv
