// The transcribed tables: entries worked by hand from the published tables
// (Rothermel 1983) as given, and the invariants every entry keeps.
#include <gtest/gtest.h>

#include <cmath>

#include "surface_fire/ui/CriticalBulkDensityTable.h"
#include "surface_fire/ui/FuelMoistureCorrection.h"
#include "surface_fire/ui/ReferenceFuelMoisture.h"

namespace kv {
namespace {

// ReferenceFuelMoisture takes temperature, then relative humidity. At 45 %, 29 F and 30 F give 8
// and 7, so a band starts at 30; 999 in both still gives 12. A temperature of 9 or 1000, or a
// humidity of -1 or 1000, gives no value.
TEST(ReferenceFuelMoistureTable, BandEdges) {
    struct Case { double temperature, humidity; int moisture; };
    for (const Case& c : std::initializer_list<Case>{
             {10, 44, 7}, {29, 45, 8}, {69, 5, 2}, {70, 9, 1}, {75, 30, 5}, {30, 45, 7},
             {10, 100, 14}, {30, 100, 13}, {50, 100, 13}, {70, 100, 13}, {90, 100, 13},
             {110, 100, 12}, {999, 999, 12}, {120, 0, 1}, {89, 84, 10}}) {
        EXPECT_EQ(ReferenceFuelMoisture(c.temperature, c.humidity), c.moisture)
            << c.temperature << " F, " << c.humidity << " %";
    }
    for (auto [temperature, humidity] : {std::pair{9.0, 30.0}, {1000.0, 30.0}, {75.0, -1.0}, {75.0, 1000.0}})
        EXPECT_FALSE(ReferenceFuelMoisture(temperature, humidity).has_value());
}

// Walks humidity in steps of 5 % and temperature in steps of 20 F from 10 to 110. Every entry lies
// in 1 to 14, never falls as humidity rises and never rises as temperature rises.
TEST(ReferenceFuelMoistureTable, DrierWhenHotterOrLessHumid) {
    for (int humidity = 0; humidity <= 100; humidity += 5) {
        for (int temperature = 10; temperature <= 110; temperature += 20) {
            const int here = *ReferenceFuelMoisture(temperature, humidity);
            EXPECT_GE(here, 1);
            EXPECT_LE(here, 14);
            if (humidity > 0) EXPECT_GE(here, *ReferenceFuelMoisture(temperature, humidity - 5));
            if (temperature > 10) EXPECT_LE(here, *ReferenceFuelMoisture(temperature - 20, humidity));
        }
    }
}

// The arguments are month, shading, time, site, aspect and slope, each a zero-based list position;
// each case is one cell read from the table.
TEST(FuelMoistureCorrectionTable, EntriesByHand) {
    enum { Jan, Feb, Mar, Apr, May, Jun, Jul, Aug, Sep, Oct, Nov, Dec };
    struct Case { int month, shaded, time, site, aspect, slope, correction; };
    for (const Case& c : std::initializer_list<Case>{
             {Aug, 0, 7, 1, 2, 0, 1},   // row 13, 1400-1500, within 1000 ft
             {May, 0, 0, 0, 0, 0, 2},   // row 17, first number
             {May, 0, 10, 2, 0, 0, 4},  // 1800 above
             {May, 0, 1, 0, 0, 0, 2},   // 0900 shares the first group
             {Jul, 0, 9, 1, 3, 1, 0},   // row 24, 1600-1700
             {Nov, 0, 4, 0, 1, 1, 2},   // row 4, 1200-1300
             {Aug, 0, 0, 0, 2, 0, 3},   // row 13, 0800 below
             {Feb, 1, 5, 2, 0, 0, 5},   // row 26, 1000-1100 above
             {Jun, 1, 10, 2, 3, 1, 5},  // row 33, 1800 above
         }) {
        EXPECT_EQ(FMAdjustment(c.month, c.shaded, c.time, c.site, c.aspect, c.slope), c.correction)
            << c.month << " " << c.shaded << " " << c.time << " " << c.site << " " << c.aspect;
    }
}

// Shaded in January, December or November, the result is 4 + site for every time, aspect and
// slope, so sites 0, 1 and 2 give 4, 5 and 6. In any month, shaded at time 3 and site 1, slopes 0
// and 1 give the same value.
TEST(FuelMoistureCorrectionTable, ShadedRowsIgnoreWhatTheTableIgnores) {
    for (int month : {0, 11, 10}) {
        for (int time = 0; time <= 10; ++time)
            for (int aspect = 0; aspect < 4; ++aspect)
                for (int site = 0; site < 3; ++site)
                    EXPECT_EQ(FMAdjustment(month, 1, time, site, aspect, aspect % 2), 4 + site);
    }
    for (int month = 0; month < 12; ++month)
        for (int aspect = 0; aspect < 4; ++aspect)
            EXPECT_EQ(FMAdjustment(month, 1, 3, 1, aspect, 0), FMAdjustment(month, 1, 3, 1, aspect, 1));
}

// Any argument outside its list gives 0, such as month 12, shading 2, site 3, aspect 4 or slope 2.
// The last case shows that aspect -1 still gives 0 in a shaded December, whose results otherwise
// do not depend on aspect.
TEST(FuelMoistureCorrectionTable, NoSelectionOrUnknownPositionGivesNone) {
    for (auto args : std::initializer_list<std::array<int, 6>>{
             {-1, 0, 7, 1, 2, 0}, {12, 0, 7, 1, 2, 0}, {7, -1, 7, 1, 2, 0}, {7, 2, 7, 1, 2, 0},
             {7, 0, -1, 1, 2, 0}, {7, 0, 7, 3, 2, 0}, {7, 0, 7, 1, 4, 0}, {7, 0, 7, 1, -1, 0},
             {7, 0, 7, 1, 2, 2}, {11, 1, 7, 1, -1, 0}}) {
        EXPECT_EQ(FMAdjustment(args[0], args[1], args[2], args[3], args[4], args[5]), 0);
    }
}

// Each row holds six groups of three site values. Within a group they never fall from first to
// third and stay within 0 to 6.
TEST(FuelMoistureCorrectionTable, EveryRowRisesFromBelowToAbove) {
    const auto& rows = FuelMoistureCorrectionRows();
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (int group = 0; group < 6; ++group) {
            const int* site = &rows[r][3 * group];
            EXPECT_LE(site[0], site[1]) << "row " << r + 1;
            EXPECT_LE(site[1], site[2]) << "row " << r + 1;
            EXPECT_GE(site[0], 0);
            EXPECT_LE(site[2], 6);
        }
    }
    EXPECT_EQ(rows[1], rows[24]);  // rows 2 and 25 hold the same numbers
}

// Rows rise strictly in all three units. The tolerances allow for rounding in the stored values:
// row 2 holds 0.0007 lb/ft3, and its acre-foot value must lie within 1 of 0.0007 × 43560 = 30.49.
TEST(CriticalBulkDensityTable, AscendingAndCloseToTheUnitFactors) {
    const auto& rows = CriticalBulkDensities();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i > 0) {
            EXPECT_GT(rows[i].kgPerM3, rows[i - 1].kgPerM3);
            EXPECT_GT(rows[i].lbsPerFt3, rows[i - 1].lbsPerFt3);
            EXPECT_GT(rows[i].lbsPerAcreFoot, rows[i - 1].lbsPerAcreFoot);
        }
        // Stored literals, a few rounded away from the exact conversion.
        EXPECT_NEAR(rows[i].lbsPerFt3, rows[i].kgPerM3 / 16.018, 2e-5) << i;
        EXPECT_NEAR(rows[i].lbsPerAcreFoot, rows[i].lbsPerFt3 * 43560, 1.0) << i;
    }
    EXPECT_DOUBLE_EQ(rows.front().kgPerM3, 0.005);
    EXPECT_DOUBLE_EQ(rows.back().kgPerM3, 0.300);
    EXPECT_DOUBLE_EQ(rows[2].lbsPerFt3, 0.0007);
    EXPECT_DOUBLE_EQ(rows[6].lbsPerAcreFoot, 82);
    EXPECT_DOUBLE_EQ(rows[8].lbsPerAcreFoot, 100);
}

}  // namespace
}  // namespace kv
