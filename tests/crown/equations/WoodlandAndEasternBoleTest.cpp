// Bole weights of pinyon and juniper, and of the eastern hardwoods and
// softwoods.
#include <gtest/gtest.h>

#include <cmath>

#include "EquationTestSupport.h"
#include "ScriptedPrompts.h"
#include "crown/equations/BoleAndTopMethods.h"
#include "crown/equations/EasternBole.h"
#include "crown/equations/NorthEasternCrown.h"
#include "crown/equations/PinyonJuniperBole.h"
#include "crown/equations/PinyonJuniperCrown.h"
#include "crown/equations/StemFrustum.h"

namespace kv {
namespace {
using namespace testing_support;

// Cuts the whole tree and sets the 10-, 100- and 1000-hour fuel-bed shares to 1, so a bole weight
// scales only with BolesLeftProportion; tests pass 0.5 to halve it and 0 to clear it.
EquationTree CutTree(double dbh, int height, double bolesLeft = 1) {
    EquationTree t = TreeOf(dbh, height);
    t.CutProportion = 1;
    t.BolesLeftProportion = bolesLeft;
    t.FuelBed10HourProportion = t.FuelBed100HourProportion = t.FuelBed1000HourProportion = 1;
    return t;
}

// Passes the code as both species and surrogate, with a minimum top of 4, and returns only the
// bole. It also checks that the three top classes sum to zero, so every species sent through here
// must yield no tops.
double Bole(const EquationTree& t, const std::string& surrogate, double density,
            const CrownWeights& cw = {}) {
    SilentPrompts prompts;
    TopWeights tops{};
    double bole = 0;
    ComputeBoleAndTops(t, {surrogate, density, surrogate}, 4, true, cw, prompts, tops, bole);
    EXPECT_EQ(tops[0] + tops[1] + tops[2], 0);  // these species never have tops
    return bole;
}

TEST(PinyonJuniperBole, JuniperIsTheTreeLessItsCrown) {
    SilentPrompts prompts;
    CrownWeights cw{};
    EquationTree t = CutTree(10, 20, 0.5);
    ComputeCrownJUOS(t, cw, false, prompts);
    // D is the 10 in DBH in cm (10 × 2.540005) and 6.096012 is the 20 ft height in m. The crown is
    // taken from pounds to kilograms by dividing by 2.205. The bole is (total − crown) × boles
    // left 0.5, returned to pounds by × 2.205.
    double D = 25.40005, cd = JuniperCrownDiameter(D, 6.096012);
    double total = std::exp(0.845 * std::log(D) + 0.296 + 1.444 * std::log(cd));
    double crown = (cw[0] + cw[1] + cw[2] + cw[3]) / 2.205;
    EXPECT_NEAR(Bole(t, "JUOS", 30, cw), (total - crown) * 0.5 * 2.205, 1e-9);
    EXPECT_EQ(Bole(CutTree(10, 20, 0), "JUOS", 30, cw), 0);
    // A crown heavier than the whole tree leaves no bole.
    CrownWeights heavy{1e6, 0, 0, 0, 0};
    // The crown of 1e6 lb exceeds the whole-tree weight, and the bole is held at 0 instead of
    // going negative.
    EXPECT_EQ(Bole(t, "JUOS", 30, heavy), 0);
}

TEST(PinyonJuniperBole, TallThinJuniperUsesACrownOfOneMetre) {
    // Dcm 10 and Hm 15: the crown diameter polynomial is not above 0.
    EquationTree t = CutTree(10 / 2.540005, static_cast<int>(std::round(15 / 0.3048006)));
    // DBH is 10 cm back in cm. The height is rounded from 15 m to 49 ft, so Hm is about 14.94.
    double D = t.DBH * 2.540005;
    ASSERT_EQ(JuniperCrownDiameter(D, t.Height * 0.3048006), 1);
    // The crown diameter of 1 has log 0, so the crown term drops out of the whole-tree equation.
    double total = std::exp(0.845 * std::log(D) + 0.296);
    EXPECT_NEAR(Bole(t, "JUOS", 30), total * 2.205, 1e-9);
}

TEST(PinyonJuniperBole, PinyonStemEquation) {
    EquationTree t = CutTree(10, 20);
    double dsh = PinyonStemDiameter(25.40005);
    EXPECT_NEAR(Bole(t, "PIMO", 30),
                std::exp(2.159 * std::log(dsh) - 6.024 + 1.663 * std::log(6.096012)) * 2.205, 1e-9);
    // PIPO is neither pinyon nor juniper here, so ComputePinyonJuniperBole leaves the bole at 0.
    double bole = 0;
    ComputePinyonJuniperBole(t, CrownWeights{}, bole, "PIPO");
    EXPECT_EQ(bole, 0);
}

TEST(EasternBole, HardwoodStemEquations) {
    // Exactly 4.0 in gives 0 and 4.01 in gives the formula, so QURU needs a DBH strictly above 4.
    // The example is 0.158 × 4.01² (16.0801) × 60 − 28, times 0.8889, times boles left 0.5.
    EXPECT_EQ(Bole(CutTree(4.0, 60), "QURU", 39.3), 0);
    EXPECT_NEAR(Bole(CutTree(4.01, 60, 0.5), "QURU", 39.3),
                (0.158 * 16.0801 * 60 - 28) * 0.8889 * 0.5, 1e-9);
    EXPECT_EQ(Bole(CutTree(3.0, 60), "POTR5", 23.7), 0);
    // At height 1, 0.128 × 3.01² × 1 − 2 ≈ −0.84, and the negative stem weight is clamped to 0.
    EXPECT_EQ(Bole(CutTree(3.01, 1), "POTR5", 23.7), 0);
    EXPECT_NEAR(Bole(CutTree(10, 60), "ACRU", 33.7), (0.127 * 100 * 60 - 16.8) * 0.9074, 1e-9);
    EXPECT_NEAR(Bole(CutTree(10, 60), "BEPA", 34.3), (0.137 * 100 * 60 - 35.9) * 0.8727, 1e-9);
    EXPECT_NEAR(Bole(CutTree(10, 60), "POTR5", 23.7), (0.128 * 100 * 60 - 2) * 0.9211, 1e-9);
    // Rotten wood and density make no difference to the hardwoods.
    EquationTree rotten = CutTree(10, 60);
    rotten.RottenProportion = 1;
    EXPECT_EQ(Bole(rotten, "FAGR", 10), Bole(CutTree(10, 60), "FAGR", 39.9));
}

TEST(EasternBole, HardwoodStemTablesAtClassBoundaries) {
    // For LITU, 4.4 in gives nothing and 4.5 in already reaches class 5, halved by boles left 0.5.
    // In each pair here the step falls at the half inch, so the DBH rounds to the nearest class.
    // At 30 in LITU lies past its last listed class, 21.
    EXPECT_EQ(Bole(CutTree(4.4, 60), "LITU", 26.2), 0);
    EXPECT_EQ(Bole(CutTree(4.5, 60, 0.5), "LITU", 26.2), 21);
    EXPECT_EQ(Bole(CutTree(30, 60), "LITU", 26.2), 3348);
    // For QUAL, 24.5 in rounds to class 25, past the last listed class 24. CAXX at 15.5 in does
    // the same past its class 15.
    EXPECT_EQ(Bole(CutTree(24.4, 60), "QUAL", 42.4), 3149);
    EXPECT_EQ(Bole(CutTree(24.5, 60), "QUAL", 42.4), 3398);
    EXPECT_EQ(Bole(CutTree(15, 60), "CAXX", 39.9), 2043);
    EXPECT_EQ(Bole(CutTree(15.5, 60), "CAXX", 39.9), 2623);
}

TEST(EasternBole, SoftwoodFrustumLessTopDeduction) {
    // TSCA's deductions start at class 6, and 5.3 in rounds to class 5, which gives no bole. PIRU
    // at the same size yields the frustum weight less a 24.0 deduction.
    EXPECT_EQ(Bole(CutTree(5.3, 40), "TSCA", 25), 0);  // class 5, dispatch admits above 5 in
    double W = 25 * StemFrustumVolume(5.3, 40) * 1.267;
    EXPECT_NEAR(Bole(CutTree(5.3, 40), "PIRU", 25), W - 24.0, 1e-9);
    EXPECT_EQ(Bole(CutTree(3.2, 40), "PIBA2", 26.8), 0);  // class 3
    EXPECT_EQ(Bole(CutTree(3.0, 40), "PIRI", 32.4), 0);   // dispatch: not above 3 in
    EXPECT_NEAR(Bole(CutTree(12, 60), "PIST", 21.8),
                21.8 * StemFrustumVolume(12, 60) * 1.232 - 15.1, 1e-9);
    // Rotten wood weighs 18.7 lb/ft3 in the frustum.
    EquationTree rotten = CutTree(12, 60);
    rotten.RottenProportion = 1;
    EXPECT_NEAR(Bole(rotten, "THOC2", 19.3), 18.7 * StemFrustumVolume(12, 60) * 1.173 - 11.3, 1e-9);
    // A deduction above the stem weight leaves no bole.
    EXPECT_EQ(Bole(CutTree(4, 4), "PIMA", 28.7), 0);
}

TEST(EasternBole, SoftwoodStemEquations) {
    // The softwood equations are linear in D² × height: 0.154 × 100 × 60 + 10.3, times the species
    // factor 0.8913.
    EXPECT_NEAR(Bole(CutTree(10, 60), "PIRE", 28.7), (0.154 * 100 * 60 + 10.3) * 0.8913, 1e-9);
    EXPECT_NEAR(Bole(CutTree(10, 60, 0.5), "ABBA", 21.8), (0.127 * 100 * 60 + 14.3) * 0.9429 * 0.5,
                1e-9);
    EquationTree rotten = CutTree(10, 60);
    rotten.RottenProportion = 1;
    // For PIGL rot changes nothing, because the stem equation uses no density.
    EXPECT_NEAR(Bole(rotten, "PIGL", 25), (0.116 * 100 * 60 + 87.5) * 0.9167, 1e-9);
    EXPECT_EQ(Bole(CutTree(3.0, 60), "ABBA", 21.8), 0);
}

// Checks each table's first class and last listed class.
TEST(EasternBole, ClassTablesAsTranscribed) {
    struct Case {
        const char* name;
        const ClassValues& table;
        int first, last;
    };
    const Case cases[] = {
        {"LITU", kStemWeightLITU, 5, 21},      {"QUAL", kStemWeightQUAL, 5, 24},
        {"CAXX", kStemWeightCAXX, 5, 15},      {"PIBA2", kTopDeductionPIBA2, 4, 15},
        {"TSCA", kTopDeductionTSCA, 6, 19},    {"PIRU", kTopDeductionPIRU, 7, 19},
        {"PIRI", kTopDeductionPIRI, 4, 17},    {"PIMA", kTopDeductionPIMA, 4, 15},
        {"THOC2", kTopDeductionTHOC2, 7, 19},  {"PIST", kTopDeductionPIST, 6, 18},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.table.firstClass, c.first);
        EXPECT_EQ(c.table.LastListedClass(), c.last);
        // Stem weights grow and top deductions shrink with the class.
        bool stems = c.table.above > 1000;
        // The loop runs to last + 1, so the value past the last listed class must also follow the
        // table's trend.
        for (int k = c.first + 1; k <= c.last + 1; ++k) {
            if (stems)
                EXPECT_GT(*c.table.For(k), *c.table.For(k - 1)) << "class " << k;
            else
                EXPECT_LE(*c.table.For(k), *c.table.For(k - 1)) << "class " << k;
        }
    }
    // The deductions of four softwoods are the class addends of their crowns.
    for (int k = 0; k <= 25; ++k) {
        SCOPED_TRACE(k);
        // TSCA is compared only from class 6, where its listed deductions begin.
        if (k >= 6) {
            EXPECT_EQ(*kTopDeductionTSCA.For(k), kAddendTSCA.For(k));
        }
        EXPECT_EQ(*kTopDeductionPIRU.For(k), kAddendPIRU.For(k));
        EXPECT_EQ(*kTopDeductionTHOC2.For(k), kAddendTHOC2.For(k));
        EXPECT_EQ(*kTopDeductionPIST.For(k), kAddendPIST.For(k));
    }
}

}  // namespace
}  // namespace kv
