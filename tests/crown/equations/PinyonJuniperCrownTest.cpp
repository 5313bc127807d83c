// Pinyon and juniper crown weights against the worked values, and the
// diagnostic boxes of Super User Mode.
#include <gtest/gtest.h>

#include <cmath>

#include "EquationTestSupport.h"
#include "ScriptedPrompts.h"
#include "common/KavarinError.h"
#include "common/Numbers.h"
#include "crown/equations/PinyonJuniperCrown.h"

namespace kv {
namespace {
using namespace testing_support;

TEST(PinyonJuniperCrown, PinyonWorkedValues) {
    double D = 10 * 2.540005, Hm = 20 * 0.3048006;
    EXPECT_NEAR(D, 25.40005, 1e-12);
    EXPECT_NEAR(Hm, 6.096012, 1e-12);
    EXPECT_NEAR(PinyonStemDiameter(D), 31.478, 0.0005);
    EXPECT_NEAR(PinyonCrownDiameter(D, Hm), 4.811, 0.0005);
    SilentPrompts prompts;
    CrownWeights w{};
    ComputeCrownPIMO(TreeOf(10, 20), w, false, prompts);
    ExpectWeights(w, {86.59, 64.00, 62.72, 111.77, 0}, 0.005);
}

TEST(PinyonJuniperCrown, JuniperWorkedValues) {
    EXPECT_NEAR(JuniperCrownDiameter(10 * 2.540005, 20 * 0.3048006), 5.197, 0.0005);
    SilentPrompts prompts;
    CrownWeights w{};
    ComputeCrownJUOS(TreeOf(10, 20), w, false, prompts);
    ExpectWeights(w, {126.38, 35.25, 60.36, 104.56, 0}, 0.005);
}

// A tall thin tree whose crown diameter estimate is not above 0 uses 1 m, so
// every weight reduces to 2.205 exp(a ln X - b).
TEST(PinyonJuniperCrown, NonPositiveCrownDiameterBecomesOneMetre) {
    double D = 2 * 2.540005, Hm = 60 * 0.3048006;
    EXPECT_EQ(PinyonCrownDiameter(D, Hm), 1);
    EXPECT_EQ(JuniperCrownDiameter(D, Hm), 1);
    SilentPrompts prompts;
    CrownWeights p{}, j{};
    ComputeCrownPIMO(TreeOf(2, 60), p, false, prompts);
    ComputeCrownJUOS(TreeOf(2, 60), j, false, prompts);
    double dsh = 2.118 * std::pow(D, 0.8242) + 2.113 * std::pow(D, -0.2271);
    EXPECT_NEAR(p[0], 2.205 * std::exp(1.082 * std::log(dsh) - 2.434), 1e-12);
    EXPECT_NEAR(p[3], 2.205 * std::exp(2.46 * std::log(dsh) - 6.843), 1e-12);
    EXPECT_NEAR(j[0], 2.205 * std::exp(0.047 + 0.616 * std::log(D)), 1e-12);
    EXPECT_NEAR(j[1], 2.205 * std::exp(1.251 * std::log(D) - 3.388), 1e-12);
    EXPECT_EQ(p[4], 0);
    EXPECT_EQ(j[4], 0);
}

TEST(PinyonJuniperCrown, DiagnosticBoxesUntilNo) {
    ScriptedPrompts prompts;
    prompts.answers = {true, false};
    EquationTree t = TreeOf(10, 20);
    t.TreeNum = "7";
    CrownWeights w{};
    for (int i = 0; i < 3; ++i) ComputeCrownPIMO(t, w, true, prompts);
    ASSERT_EQ(prompts.asked.size(), 2u);  // the No stops further pinyon boxes
    EXPECT_EQ(prompts.asked[0].substr(0, 26), "Singleleaf Pinyon\rTree: 7\r");
    EXPECT_NE(prompts.asked[0].find("\r DBH(cm) = 25.40005\r Height(m) = 6.096012\r"),
              std::string::npos);
    EXPECT_NE(prompts.asked[0].find(" Continue to show this box? "), std::string::npos);
    // Juniper keeps its own box.
    ComputeCrownJUOS(t, w, true, prompts);
    ASSERT_EQ(prompts.asked.size(), 3u);
    EXPECT_EQ(prompts.asked[2].substr(0, 21), "Utah Juniper\rTree: 7\r");
    // Without Super User Mode nothing is shown and the weights are the same.
    ScriptedPrompts quiet;
    CrownWeights a{}, b{};
    ComputeCrownJUOS(t, a, false, quiet);
    ComputeCrownJUOS(t, b, true, prompts);
    EXPECT_TRUE(quiet.asked.empty());
    ExpectWeights(a, b, 0);
}

// The whole text of each box: one line per value, joined by a carriage
// return alone, numbers in their plain text.
TEST(PinyonJuniperCrown, DiagnosticBoxTexts) {
    const double D = 10 * 2.540005, Hm = 20 * 0.3048006;
    const double dsh = 2.118 * std::pow(D, 0.8242) + 2.113 * std::pow(D, -0.2271);
    const double pinyonCd = 1.53972 - 0.16046 * Hm + 0.18447 * D - 0.000676 * D * D;
    const double juniperCd = 2.13241 - 0.31559 * Hm + 0.22356 * D - 0.00107 * D * D;
    ScriptedPrompts prompts;
    EquationTree t = TreeOf(10, 20);
    t.TreeNum = "A7";
    CrownWeights w{};
    ComputeCrownPIMO(t, w, true, prompts);
    ComputeCrownJUOS(t, w, true, prompts);
    ASSERT_EQ(prompts.asked.size(), 2u);
    EXPECT_EQ(prompts.asked[0], "Singleleaf Pinyon\rTree: A7\r DSH(cm) = " + PlainNumberText(dsh) +
                                    "\r DBH(cm) = 25.40005\r Height(m) = 6.096012\r Crown Dia(m) = " +
                                    PlainNumberText(pinyonCd) + "\r Continue to show this box? ");
    EXPECT_EQ(prompts.asked[1], "Utah Juniper\rTree: A7\r DBH(cm) = 25.40005\r Height(m) = "
                                "6.096012\r Crown Dia(m) = " +
                                    PlainNumberText(juniperCd) + "\r Continue to show this box? ");
    // A crown diameter replaced by 1 m is shown as 1.
    ComputeCrownJUOS(TreeOf(2, 60), w, true, prompts);
    ASSERT_EQ(prompts.asked.size(), 3u);
    EXPECT_NE(prompts.asked[2].find("\r Crown Dia(m) = 1\r"), std::string::npos);
}

TEST(PinyonJuniperCrown, DbhOfZeroIsRefused) {
    SilentPrompts prompts;
    CrownWeights w{};
    EXPECT_THROW(ComputeCrownPIMO(TreeOf(0, 20), w, false, prompts), KavarinError);
    EXPECT_THROW(ComputeCrownJUOS(TreeOf(0, 20), w, false, prompts), KavarinError);
}

}  // namespace
}  // namespace kv
