// North-eastern conifer and hardwood weight tables: rows at their class
// boundaries and invariants that catch a transcription slip.
#include <gtest/gtest.h>

#include "EquationTestSupport.h"
#include "crown/equations/NorthEasternConiferTables.h"
#include "crown/equations/NorthEasternHardwoodTables.h"

namespace kv {
namespace {
using namespace testing_support;

using Set = void (*)(const EquationTree&, CrownWeights&);

// Starts from zeroed weights so any class the equation leaves unwritten reads as 0; height
// defaults to 50 ft because the tables take only the DBH.
CrownWeights WeightsOf(Set set, double dbh, int height = 50) {
    CrownWeights w{};
    set(TreeOf(dbh, height), w);
    return w;
}

// With a tolerance of 0 every weight must equal the table entry exactly. The DBHs straddle class
// edges through OneInchClass: 1.4 and 2.4 both give class 2 and 3.4 gives class 4; PIMA at 15.4 is
// class 16 but at 15.3 is class 15; PIGL at 20.8 and 21.6 is class 21 and 22; PIRI at 30 lies past
// its last numbered class 15 and takes the closing row.
TEST(NorthEasternTables, ConiferRowsAtClassBoundaries) {
    ExpectWeights(WeightsOf(ComputeCrownPIRI, 1.4), {2.6, 0.4, 2.1, 4.3, 0.6}, 0);
    ExpectWeights(WeightsOf(ComputeCrownPIRI, 2.4), {2.6, 0.4, 2.1, 4.3, 0.6}, 0);
    ExpectWeights(WeightsOf(ComputeCrownPIRI, 3.4), {10.8, 1.2, 10.2, 10.2, 27.6}, 0);
    ExpectWeights(WeightsOf(ComputeCrownPIRI, 30), {84.2, 8.4, 143.1, 130.5, 54.7}, 0);
    ExpectWeights(WeightsOf(ComputeCrownPIMA, 15.4), {91.5, 58, 82.4, 67.1, 6.1}, 0);
    ExpectWeights(WeightsOf(ComputeCrownPIMA, 15.3), {87.7, 54.8, 72.6, 52.1, 6.9}, 0);
    ExpectWeights(WeightsOf(ComputeCrownPIGL, 20.8), {157, 113, 175.8, 182.1, 6.3}, 0);
    ExpectWeights(WeightsOf(ComputeCrownPIGL, 21.6), {163.4, 122.6, 190.7, 197.5, 6.8}, 0);
    ExpectWeights(WeightsOf(ComputeCrownABBA, 12), {82.6, 33, 68.4, 42.5, 9.4}, 0);
    ExpectWeights(WeightsOf(ComputeCrownPIBA2, 15), {96.8, 84.9, 102.7, 96.8, 13.8}, 0);
}

// The same DBH at two far-apart heights must give the identical row.
TEST(NorthEasternTables, HeightPlaysNoPart) {
    ExpectWeights(WeightsOf(ComputeCrownPIRE, 10, 40), {34.5, 4.6, 40.3, 26.5, 9.2}, 0);
    ExpectWeights(WeightsOf(ComputeCrownPIRE, 10, 90), {34.5, 4.6, 40.3, 26.5, 9.2}, 0);
    ExpectWeights(WeightsOf(ComputeCrownACRU, 8, 30), {13, 4.4, 20.2, 50.2, 13.2}, 0);
    ExpectWeights(WeightsOf(ComputeCrownACRU, 8, 70), {13, 4.4, 20.2, 50.2, 13.2}, 0);
}

TEST(NorthEasternTables, HardwoodRowsAtClassBoundaries) {
    ExpectWeights(WeightsOf(ComputeCrownQURU, 1.4), {1, 0.6, 1.2, 9.2, 0}, 0);
    ExpectWeights(WeightsOf(ComputeCrownQURU, 2.4), {1, 0.6, 1.2, 9.2, 0}, 0);
    ExpectWeights(WeightsOf(ComputeCrownQURU, 3.4), {4, 2.7, 12.1, 24.1, 28.1}, 0);
    ExpectWeights(WeightsOf(ComputeCrownQUAL, 30), {113.3, 25.2, 126.2, 277.3, 832.7}, 0);
    ExpectWeights(WeightsOf(ComputeCrownPRSE, 15.6), {66, 6.1, 30.6, 71.4, 95.9}, 0);
    ExpectWeights(WeightsOf(ComputeCrownPRSE, 15.3), {59, 5.4, 28.6, 66.2, 78.8}, 0);
    // QUAL row 16 holds 95.7 lb of 10-hr, not a value between its neighbours.
    EXPECT_EQ(WeightsOf(ComputeCrownQUAL, 16)[2], 95.7);
    ExpectWeights(WeightsOf(ComputeCrownLITU, 21), {42, 9.4, 56.2, 121.7, 280.8}, 0);
    ExpectWeights(WeightsOf(ComputeCrownFAGR, 17.6), {116, 37.2, 173.6, 372, 657}, 0);
    ExpectWeights(WeightsOf(ComputeCrownPOTR5, 19), {60, 50.9, 130, 310.8, 73.5}, 0);
    ExpectWeights(WeightsOf(ComputeCrownCAXX, 5), {5, 2.3, 9.5, 18, 15.3}, 0);
}

// Mended: class 0 and below take the class-1 row, not the closing row of the
// largest trees (and PIMA no longer leaves them without weights).
TEST(NorthEasternTables, ClassZeroTakesTheClassOneRow) {
    // Each of 0.3 (class 0) and -2 (class -2) must give the exact class-1 row of its table.
    ExpectWeights(WeightsOf(ComputeCrownPIRI, 0.3), {0.5, 0.1, 0.4, 0.9, 0.1}, 0);
    ExpectWeights(WeightsOf(ComputeCrownPIMA, 0.3), {0.3, 0.2, 0.1, 0.3, 0.1}, 0);
    ExpectWeights(WeightsOf(ComputeCrownQUAL, 0.3), {0.4, 0.1, 0.1, 1.4, 0}, 0);
    ExpectWeights(WeightsOf(ComputeCrownPOTR5, -2), {0.1, 0.1, 0.3, 0.5, 0}, 0);
}

// Each case pins a table's last numbered class and how many leading classes hold no 1000-hr wood.
TEST(NorthEasternTables, TablesAsTranscribed) {
    struct Case {
        const char* name;
        const ClassWeightTable& table;
        int lastNumbered;
        int zeroThousandHourClasses;  // hardwoods: no 1000-hr wood in the first classes
    };
    const Case cases[] = {
        {"PIRI", kWeightsPIRI, 15, 0},  {"PIGL", kWeightsPIGL, 21, 0},
        {"PIMA", kWeightsPIMA, 15, 0},  {"ABBA", kWeightsABBA, 15, 0},
        {"PIRE", kWeightsPIRE, 15, 0},  {"PIBA2", kWeightsPIBA2, 15, 0},
        {"QUAL", kWeightsQUAL, 24, 2},  {"QURU", kWeightsQURU, 24, 2},
        {"LITU", kWeightsLITU, 21, 2},  {"PRSE", kWeightsPRSE, 15, 2},
        {"CAXX", kWeightsCAXX, 15, 2},  {"ACRU", kWeightsACRU, 15, 2},
        {"FAGR", kWeightsFAGR, 17, 2},  {"POTR5", kWeightsPOTR5, 19, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Rows 1 through lastNumbered + 1 are read below, the extra one being the closing row for
        // the largest trees.
        EXPECT_EQ(c.table.LastNumberedClass(), c.lastNumbered);
        // A count of 0 runs no iterations, so the conifers are not checked here.
        for (int k = 1; k <= c.zeroThousandHourClasses; ++k) EXPECT_EQ(c.table.Row(k)[4], 0);
        if (c.zeroThousandHourClasses) {
            // The first class past the zero run must hold 1000-hr wood, so the count is exact
            // rather than a lower bound.
            EXPECT_GT(c.table.Row(c.zeroThousandHourClasses + 1)[4], 0);
        }
        // Foliage grows with the class in every table (a slipped digit shows).
        for (int k = 2; k <= c.lastNumbered + 1; ++k)
            EXPECT_GE(c.table.Row(k)[0], c.table.Row(k - 1)[0]) << "class " << k;
        // Every entry of every row, the closing row included, must be 0 or more.
        for (int k = 1; k <= c.lastNumbered + 1; ++k)
            for (double v : c.table.Row(k)) EXPECT_GE(v, 0) << "class " << k;
    }
}

}  // namespace
}  // namespace kv
