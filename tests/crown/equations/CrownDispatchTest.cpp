// The dispatch of the built-in catalogue's surrogates to their equation sets,
// and the bole and top weights read through the tree and the catalogue.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <set>

#include "EquationTestSupport.h"
#include "ScriptedPrompts.h"
#include "common/KavarinError.h"
#include "common/TextCase.h"
#include "crown/equations/BoleAndTopMethods.h"
#include "crown/equations/CrownEquations.h"
#include "crown/equations/NorthEasternConiferTables.h"
#include "crown/equations/NorthEasternCrown.h"
#include "crown/equations/NorthEasternHardwoodTables.h"
#include "crown/equations/PinyonJuniperCrown.h"
#include "crown/equations/SouthernPineCrown.h"
#include "crown/equations/WesternConiferCrown.h"
#include "crown/equations/WesternHardwoodCrown.h"
#include "model/TreeSpecies.h"
#include "model/tree.h"

namespace kv {
namespace {
using namespace testing_support;

// The crown equations of a surrogate run for a tree, as the computation runs
// them; false when the surrogate has none.
bool ComputeCrownBySurrogate(const std::string& surrogate, const tree& t, const Species& entry,
                             CrownEquationContext& context, CrownWeights& weights) {
    const std::string trimmed = Trim(surrogate);
    const CrownEquations* equations = FindCrownEquations(trimmed);
    if (!equations) return false;
    RunCrownEquations(*equations, trimmed, EquationTreeOf(t), entry, context, weights);
    return true;
}

// The bole and tops of a tree's cut part, with the bole species of its
// catalogue entry, as the computation weighs them.
void ComputeBoleAndTopWeights(const tree& t, TopWeights& tops, double& bole, const TreeSpecies& catalogue,
                              int minimumTop, bool foldTopsIntoBole, const CrownWeights& crownWeights,
                              ComputationPrompts& prompts) {
    const Species* entry = catalogue.Item(Trim(t.SpeciesCode));
    ASSERT_NE(entry, nullptr);
    ComputeBoleAndTops(EquationTreeOf(t), BoleSpeciesOf(*entry, catalogue), minimumTop, foldTopsIntoBole,
                       crownWeights, prompts, tops, bole);
}

tree TreeOfSpecies(const std::string& code, double dbh, int height) {
    tree t;
    t.SpeciesCode = code;
    t.DBH = dbh;
    t.Height = static_cast<int16_t>(height);
    t.TreeNum = "1";
    return t;
}

using Direct = std::function<void(const EquationTree&, CrownWeights&, int side)>;

// Each surrogate with the set it must reach, called directly.
std::map<std::string, Direct> ExpectedSets() {
    std::map<std::string, Direct> m;
    auto side = [](void (*f)(const EquationTree&, CrownWeights&, int)) {
        return Direct([f](const EquationTree& t, CrownWeights& w, int s) { f(t, w, s); });
    };
    auto plain = [](void (*f)(const EquationTree&, CrownWeights&)) {
        return Direct([f](const EquationTree& t, CrownWeights& w, int) { f(t, w); });
    };
    m["PIEN"] = side(ComputeCrownPIEN);
    m["ABGR"] = side(ComputeCrownABGR);
    m["PIMO3"] = side(ComputeCrownPIMO3);
    m["PICO"] = side(ComputeCrownPICO);
    m["PIPO"] = side(ComputeCrownPIPO);
    m["TSHE"] = side(ComputeCrownTSHE);
    m["THPL"] = side(ComputeCrownTHPL);
    m["PSME"] = side(ComputeCrownPSME);
    m["ABLA"] = plain(ComputeCrownABLA);
    m["LAOC"] = plain(ComputeCrownLAOC);
    m["PIAL"] = plain(ComputeCrownPIAL);
    for (const char* s : {"LIDE3", "ACMA3", "CACH6", "ALRU2", "ARME"}) {
        std::string code = s;
        m[code] = [code](const EquationTree& t, CrownWeights& w, int) {
            ComputeCrownWesternHardwood(t, code, w);
        };
    }
    m["PIPA2"] = plain(ComputeCrownPIPA2);
    m["PITA"] = plain(ComputeCrownPITA);
    m["PISE"] = plain(ComputeCrownPISE);
    m["PICL"] = plain(ComputeCrownPICL);
    m["PIEL"] = plain(ComputeCrownPIEL);
    m["PIEC2"] = plain(ComputeCrownPIEC2);
    m["PINE"] = plain(ComputeCrownPINE);
    m["BEPA"] = plain(ComputeCrownBEPA);
    m["PIRU"] = plain(ComputeCrownPIRU);
    m["TSCA"] = plain(ComputeCrownTSCA);
    m["PIST"] = plain(ComputeCrownPIST);
    m["THOC2"] = plain(ComputeCrownTHOC2);
    m["PIRI"] = plain(ComputeCrownPIRI);
    m["PIGL"] = plain(ComputeCrownPIGL);
    m["PIMA"] = plain(ComputeCrownPIMA);
    m["ABBA"] = plain(ComputeCrownABBA);
    m["PIRE"] = plain(ComputeCrownPIRE);
    m["PIBA2"] = plain(ComputeCrownPIBA2);
    m["QUAL"] = plain(ComputeCrownQUAL);
    m["QURU"] = plain(ComputeCrownQURU);
    m["LITU"] = plain(ComputeCrownLITU);
    m["PRSE"] = plain(ComputeCrownPRSE);
    m["CAXX"] = plain(ComputeCrownCAXX);
    m["ACRU"] = plain(ComputeCrownACRU);
    m["FAGR"] = plain(ComputeCrownFAGR);
    m["POTR5"] = plain(ComputeCrownPOTR5);
    m["PIMO"] = [](const EquationTree& t, CrownWeights& w, int) {
        SilentPrompts p;
        ComputeCrownPIMO(t, w, false, p);
    };
    m["JUOS"] = [](const EquationTree& t, CrownWeights& w, int) {
        SilentPrompts p;
        ComputeCrownJUOS(t, w, false, p);
    };
    return m;
}

TEST(CrownDispatch, EverySurrogateOfTheCatalogueReachesItsOwnSet) {
    TreeSpecies catalogue;
    SilentPrompts prompts;
    const auto expected = ExpectedSets();
    std::set<std::string> reached;
    for (const auto& entry : catalogue) {
        const std::string surrogate = Trim(entry.Surrogate);
        if (surrogate == "NTPA") continue;
        ASSERT_TRUE(expected.count(surrogate)) << entry.SpeciesCode;
        for (int side : {0, 1}) {
            // Two sizes: tables that share their small rows differ at the larger.
            for (double dbh : {3.3, 12.4}) {
                SCOPED_TRACE(entry.SpeciesCode + " side " + std::to_string(side));
                tree t = TreeOfSpecies(entry.SpeciesCode, dbh, 45);
                CrownEquationContext context{catalogue, side, false, prompts};
                CrownWeights got{};
                ASSERT_TRUE(ComputeCrownBySurrogate(surrogate, t, entry, context, got));
                CrownWeights want{};
                int used = (entry.SpeciesCode == "SEGI2" || entry.SpeciesCode == "SESE3") ? 1 : side;
                expected.at(surrogate)(TreeOf(dbh, 45), want, used);
                ExpectWeights(got, want, 0);
                EXPECT_GT(got[0] + got[1] + got[2] + got[3] + got[4], 0);
            }
        }
        reached.insert(surrogate);
    }
    EXPECT_EQ(reached.size(), 44u);  // every own-set surrogate of the catalogue
    for (const auto& [code, set] : expected) EXPECT_TRUE(HasCrownEquationSet(code)) << code;
}

TEST(CrownDispatch, NtpaAndUnknownSurrogatesHaveNoSet) {
    TreeSpecies catalogue;
    SilentPrompts prompts;
    CrownEquationContext context{catalogue, 0, false, prompts};
    CrownWeights w{1, 2, 3, 4, 5};
    tree t = TreeOfSpecies("NTPA", 10, 50);
    EXPECT_FALSE(ComputeCrownBySurrogate("NTPA", t, *catalogue.Item("NTPA"), context, w));
    EXPECT_FALSE(ComputeCrownBySurrogate("XYZ", t, *catalogue.Item("NTPA"), context, w));
    EXPECT_FALSE(ComputeCrownBySurrogate("pipo", t, *catalogue.Item("PIPO"), context, w));
    ExpectWeights(w, {1, 2, 3, 4, 5}, 0);
    EXPECT_FALSE(HasCrownEquationSet("NTPA"));
}

TEST(CrownDispatch, SequoiaAndRedwoodTakeTheCoastalDouglasFir) {
    TreeSpecies catalogue;
    SilentPrompts prompts;
    CrownEquationContext inland{catalogue, 0, false, prompts};
    for (const char* code : {"SEGI2", "SESE3"}) {
        CrownWeights got{}, coastal{};
        ComputeCrownBySurrogate("PSME", TreeOfSpecies(code, 20, 100), *catalogue.Item(code), inland, got);
        ComputeCrownPSME(TreeOf(20), coastal, 1);
        ExpectWeights(got, {113.1162, 54.2292, 76.6173, 112.3175, 9.0134});
        ExpectWeights(got, coastal, 0);
    }
    CrownWeights abma{};
    ComputeCrownBySurrogate("PSME", TreeOfSpecies("ABMA", 20, 100), *catalogue.Item("ABMA"), inland, abma);
    ExpectWeights(abma, {123.6235, 68.4738, 135.1922, 143.3727, 5.5979});
}

TEST(CrownDispatch, HardwoodSurrogateStoredWithBlanksTakesTheArmeSet) {
    TreeSpecies catalogue;
    catalogue.Add("ZZOAK", "Oak, padded", " LIDE3 ", 40, "I", "ZZOAK", false);
    SilentPrompts prompts;
    CrownEquationContext context{catalogue, 0, false, prompts};
    CrownWeights got{};
    ASSERT_TRUE(ComputeCrownBySurrogate(" LIDE3 ", TreeOfSpecies("ZZOAK", 10, 50),
                                        *catalogue.Item("ZZOAK"), context, got));
    ExpectWeights(got, {15.5399, 9.5306, 47.9742, 45.0338, 38.4267});
}

TEST(CrownDispatch, PinyonDiagnosticsThroughTheContext) {
    TreeSpecies catalogue;
    ScriptedPrompts prompts;
    prompts.answers = {false};
    CrownEquationContext context{catalogue, 0, true, prompts};
    CrownWeights w{};
    tree t = TreeOfSpecies("PIED", 10, 20);
    t.TreeNum = "12";
    ComputeCrownBySurrogate("PIMO", t, *catalogue.Item("PIED"), context, w);
    ComputeCrownBySurrogate("PIMO", t, *catalogue.Item("PIED"), context, w);
    ASSERT_EQ(prompts.asked.size(), 1u);
    EXPECT_NE(prompts.asked[0].find("Tree: 12\r"), std::string::npos);
}

tree CutTreeOfSpecies(const std::string& code, double dbh, int height) {
    tree t = TreeOfSpecies(code, dbh, height);
    t.EditShares().CutProportion = 0.5;
    t.EditShares().BolesLeftProportion = 1;
    t.EditShares().FuelBed10HourProportion = t.EditShares().FuelBed100HourProportion = t.EditShares().FuelBed1000HourProportion = 1;
    return t;
}

TEST(BoleAndTopWeights, ReadThroughTheTreeAndTheCatalogue) {
    TreeSpecies catalogue;
    SilentPrompts prompts;
    TopWeights tops{};
    double bole = 0;
    ComputeBoleAndTopWeights(CutTreeOfSpecies(" PIPO ", 20, 100), tops, bole, catalogue, 4, false,
                             CrownWeights{}, prompts);
    EXPECT_NEAR(bole, 3181.13, 0.005);
    EXPECT_NEAR(tops[0] + tops[1] + tops[2], 12.032, 0.0005);
    // The density is the tree's own species' (OTEM: 30 lb/ft3 on PIPO).
    double otemBole = 0;
    ComputeBoleAndTopWeights(CutTreeOfSpecies("OTEM", 20, 100), tops, otemBole, catalogue, 4,
                             false, CrownWeights{}, prompts);
    EXPECT_NEAR(otemBole, 3181.13 * 30 / 25, 0.01);
    // Folded tops come back as 0 and sit in the bole.
    ComputeBoleAndTopWeights(CutTreeOfSpecies("PIPO", 20, 100), tops, bole, catalogue, 4, true,
                             CrownWeights{}, prompts);
    EXPECT_NEAR(bole, 3181.13 + 12.032, 0.006);
    EXPECT_EQ(tops[0] + tops[1] + tops[2], 0);
    // Nothing cut: nothing weighed.
    tree standing = CutTreeOfSpecies("PIPO", 20, 100);
    standing.EditShares().CutProportion = 0;
    ComputeBoleAndTopWeights(standing, tops, bole, catalogue, 4, false, CrownWeights{}, prompts);
    EXPECT_EQ(bole, 0);
    // An NTPA line weighs nothing (density 0).
    ComputeBoleAndTopWeights(CutTreeOfSpecies("NTPA", 20, 100), tops, bole, catalogue, 4, false,
                             CrownWeights{}, prompts);
    EXPECT_EQ(bole, 0);
    EXPECT_EQ(tops[0] + tops[1] + tops[2], 0);
    // A twoneedle pinyon takes the pinyon stem equation, with no tops.
    ComputeBoleAndTopWeights(CutTreeOfSpecies("PIED", 10, 20), tops, bole, catalogue, 4, false,
                             CrownWeights{}, prompts);
    EXPECT_GT(bole, 0);
    EXPECT_EQ(tops[0] + tops[1] + tops[2], 0);
}

}  // namespace
}  // namespace kv

namespace kv {
namespace {
using namespace testing_support;

// Which sets can weigh a tree below 0.5 in, once the user has let it through
// the DBH warning. Sets that take the logarithm or a real power of the DBH
// cannot weigh a DBH of 0 and stop the run with an error naming the set; the
// southern pines have no branchwood class below 0.5 in. The table sets and
// the north-eastern equations weigh such a tree as one of class 1, and
// subalpine fir needs no logarithm below 1 in.
TEST(CrownDispatch, TreesBelowHalfAnInch) {
    const std::set<std::string> refuseZero = {
        "PIEN", "ABGR", "PIMO3", "PICO", "PIPO", "TSHE", "THPL", "PSME", "LAOC", "PIAL",
        "LIDE3", "ACMA3", "CACH6", "ALRU2", "ARME", "PIPA2", "PITA", "PISE", "PICL", "PIEL",
        "PIEC2", "PINE", "PIMO", "JUOS"};
    const std::set<std::string> refuseBelowHalf = {"PIPA2", "PITA", "PISE", "PICL",
                                                   "PIEL",  "PIEC2", "PINE"};
    TreeSpecies catalogue;
    SilentPrompts prompts;
    std::set<std::string> seen;
    for (const auto& entry : catalogue) {
        const std::string surrogate = Trim(entry.Surrogate);
        if (!HasCrownEquationSet(surrogate) || !seen.insert(surrogate).second) continue;
        for (double dbh : {0.0, 0.3}) {
            SCOPED_TRACE(surrogate + " at " + std::to_string(dbh));
            CrownEquationContext context{catalogue, 0, false, prompts};
            CrownWeights w{};
            tree t = TreeOfSpecies(entry.SpeciesCode, dbh, 30);
            const bool refused = (dbh == 0 ? refuseZero : refuseBelowHalf).count(surrogate) > 0;
            if (refused) {
                try {
                    ComputeCrownBySurrogate(surrogate, t, entry, context, w);
                    ADD_FAILURE() << "no error";
                } catch (const KavarinError& e) {
                    EXPECT_TRUE(e.Number() == err::InvalidArgument ||
                                e.Number() == err::SubscriptOutOfRange)
                        << e.Number();
                    EXPECT_FALSE(e.Description().empty());
                }
                continue;
            }
            ASSERT_TRUE(ComputeCrownBySurrogate(surrogate, t, entry, context, w));
            double sum = 0;
            for (double v : w) {
                EXPECT_TRUE(std::isfinite(v));
                sum += v;
            }
            EXPECT_GT(sum, 0);  // a kept tree is never weightless

            // Cut, a tree of no DBH leaves no bole and no tops: it is below
            // every bole method's threshold and has no small-tree class.
            if (dbh > 0) continue;
            tree cut = CutTreeOfSpecies(entry.SpeciesCode, dbh, 30);
            TopWeights tops{1, 1, 1};
            double bole = 1;
            ComputeBoleAndTopWeights(cut, tops, bole, catalogue, 4, false, w, prompts);
            EXPECT_EQ(bole, 0);
            EXPECT_EQ(tops[0] + tops[1] + tops[2], 0);
        }
    }
    EXPECT_EQ(seen.size(), 44u);
}

}  // namespace
}  // namespace kv
