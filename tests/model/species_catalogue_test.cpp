/*
 * Checks the built-in species catalogue and the import of additional species from a text file. The
 * first test pins the list's size, order, surrogate rules and sample lookups. The
 * AdditionalSpecies fixture writes a file into its own temporary folder per test and runs
 * ImportFile, turning a thrown KavarinError into a number and description. The import tests show
 * that good records are appended after the built-in ones, that each refused record is reported by
 * its line while the rest are still read, and that the original file is kept as a .bak while the
 * file itself is rewritten with only the records read. AdditionalSpeciesProblem is then checked
 * directly, case by case.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include "common/KavarinError.h"
#include "common/TextFile.h"
#include "model/AdditionalSpeciesFile.h"
#include "model/TreeSpecies.h"

namespace kv {
namespace {

// The built-in list holds 113 species, 45 of type "N" and 34 excluded; lookups by code ignore case
// and lookups by position are 1-based.
TEST(BuiltInSpecies, OrderCountAndLookups) {
    TreeSpecies catalogue;
    ASSERT_EQ(catalogue.Count(), 113u);
    std::vector<std::string> codes;
    int typeN = 0, excluded = 0, slashPines = 0;
    std::set<std::string> surrogatesUsed;
    for (const Species& s : catalogue) {
        codes.push_back(s.SpeciesCode);
        typeN += s.SType == "N";
        excluded += s.exclude;
        // Every surrogate is a species of type "N" in the list.
        const Species* surrogate = catalogue.Item(s.Surrogate);
        ASSERT_NE(surrogate, nullptr) << s.SpeciesCode;
        EXPECT_EQ(surrogate->SType, "N") << s.SpeciesCode;
        EXPECT_EQ(surrogate->SpeciesCode, s.Surrogate) << s.SpeciesCode;
        // "N" is its own surrogate, "NS" borrows another's; every density is positive but NTPA's.
        EXPECT_EQ(s.SType == "N", s.Surrogate == s.SpeciesCode) << s.SpeciesCode;
        EXPECT_EQ(s.PoundsPerCubicFeet > 0, s.SpeciesCode != "NTPA") << s.SpeciesCode;
        surrogatesUsed.insert(s.Surrogate);
        // Two species share the name "Pine, Slash", so names are not unique even though codes are.
        slashPines += s.SpeciesName == "Pine, Slash";
    }
    EXPECT_EQ(surrogatesUsed.size(), 45u);  // every "N" code serves as a surrogate
    EXPECT_EQ(slashPines, 2);
    EXPECT_EQ(typeN, 45);
    EXPECT_EQ(excluded, 34);
    EXPECT_EQ(std::vector<std::string>(codes.begin(), codes.begin() + 3),
              (std::vector<std::string>{"NTPA", "PSME", "PIEN"}));
    EXPECT_EQ(codes[111], "SCRXX");
    EXPECT_EQ(codes[112], "CRDO");

    const Species& sequoia = *catalogue.Item("SEGI2");
    EXPECT_EQ(sequoia.SpeciesName, "Sequoia, Giant");
    EXPECT_EQ(sequoia.Surrogate, "PSME");
    EXPECT_EQ(sequoia.PoundsPerCubicFeet, 25.0);
    EXPECT_EQ(sequoia.SType, "NS");
    EXPECT_FALSE(sequoia.exclude);
    // NTPA's name starts with a blank, and NTPA is the only species whose density is 0.
    EXPECT_EQ(catalogue.Item("NTPA")->SpeciesName, " No Trees");
    EXPECT_EQ(catalogue.Item("NTPA")->PoundsPerCubicFeet, 0);
    EXPECT_TRUE(catalogue.Item("NTPA")->exclude);
    EXPECT_EQ(catalogue.Item("PIMO")->SpeciesName, "Pinyon, Singleleaf");
    EXPECT_EQ(catalogue.Item("CRDO")->PoundsPerCubicFeet, 25.7);
    EXPECT_EQ(catalogue.Item("CRXX")->PoundsPerCubicFeet, 25.6);
    EXPECT_EQ(catalogue.Item("OTSKM")->Surrogate, "PICO");
    EXPECT_EQ(catalogue.Item("psme"), catalogue.Item("PSME"));
    EXPECT_EQ(catalogue.Item("XXXX"), nullptr);
    // Position 0 and 114 lie outside the 113 species and give null; position 2 is PSME, second in
    // order.
    EXPECT_EQ(catalogue.Item(0), nullptr);
    EXPECT_EQ(catalogue.Item(114), nullptr);
    EXPECT_EQ(catalogue.Item(2)->SpeciesCode, "PSME");
}

TEST(TreeSpecies, AddRefusesAnEmptyCodeOrName) {
    TreeSpecies catalogue;
    for (auto [code, name] : {std::pair{"", "Name"}, {"CODE", ""}}) {
        try {
            // The code is also passed as the sixth argument; either empty code or empty name
            // throws 30004 before anything is added.
            catalogue.Add(code, name, "PSME", 20, "I", code, false);
            ADD_FAILURE() << "accepted";
        } catch (const KavarinError& e) {
            EXPECT_EQ(e.Number(), 30004);
            EXPECT_EQ(e.Description(), "Species must be specified");
        }
    }
    EXPECT_EQ(catalogue.Count(), 113u);
}

class AdditionalSpecies : public ::testing::Test {
protected:
    std::filesystem::path folder;
    std::filesystem::path file;
    TreeSpecies catalogue;

    void SetUp() override {
        // The random seed and test name make a folder of its own for each test, so the file and
        // its .bak copies never meet another test's.
        folder = std::filesystem::temp_directory_path() /
                 ("kv_species_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                  "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
        file = folder / "addspecies3.txt";
    }
    // Removing the whole folder also takes the .bak files the import leaves beside the file.
    void TearDown() override { std::filesystem::remove_all(folder); }
    // Binary mode keeps the "\r\n" line ends exactly as written.
    void Write(const std::string& content) { std::ofstream(file, std::ios::binary) << content; }
    // Number and description of what the import raised; 0 when nothing.
    std::pair<int, std::string> Import() {
        try {
            // ImportFile fills the fixture's catalogue, and records read before a throw stay in
            // it.
            catalogue.ImportFile(file);
        } catch (const KavarinError& e) {
            return {e.Number(), e.Description()};
        }
        return {0, ""};
    }
};

TEST_F(AdditionalSpecies, EmptyFileAddsNothing) {
    Write("");
    // An empty file is no error and adds nothing.
    EXPECT_EQ(Import().first, 0);
    EXPECT_EQ(catalogue.Count(), 113u);
}

TEST_F(AdditionalSpecies, RecordIsAddedAfterTheBuiltInSpecies) {
    Write("\"ABCD\",\"Fir, my own\",\"ABGR\",24.3,#FALSE#\r\n\"EFGH\",\"Other\",\"PSME\",30,#TRUE#\r\n");
    EXPECT_EQ(Import().first, 0);
    ASSERT_EQ(catalogue.Count(), 115u);
    // The first added record takes position 114, right after the 113 built-in ones; the import
    // sets its SType to "I" and reads #TRUE# and #FALSE# as exclude.
    const Species& added = *catalogue.Item(114);
    EXPECT_EQ(added.SpeciesCode, "ABCD");
    EXPECT_EQ(added.SpeciesName, "Fir, my own");
    EXPECT_EQ(added.Surrogate, "ABGR");
    EXPECT_EQ(added.PoundsPerCubicFeet, 24.3);
    EXPECT_EQ(added.SType, "I");
    EXPECT_FALSE(added.exclude);
    EXPECT_TRUE(catalogue.Item("EFGH")->exclude);
}

TEST_F(AdditionalSpecies, CodesAlreadyTakenAreReportedAndTheRestRead) {
    const std::string content = "\"ABCD\",\"Mine\",\"ABGR\",24.3,#FALSE#\r\n\" PSME \",\"Again\",\"PSME\",30,#FALSE#\r\n"
                                "\"psme\",\"Lower\",\"PSME\",30,#FALSE#\r\n\"abcd\",\"Second\",\"ABGR\",25,#FALSE#\r\n";
    Write(content);
    // Error 30008 comes once, after every line is read; its description joins one message per
    // refused line, separated by "\r".
    auto [number, text] = Import();
    EXPECT_EQ(number, 30008);
    // " PSME " collides with PSME despite its blanks and lower-case "psme" does too, while the
    // message quotes each code as written; "abcd" collides with ABCD read two lines earlier.
    EXPECT_NE(text.find("line 2: the code  PSME  is already the code of Douglas-fir"), std::string::npos) << text;
    EXPECT_NE(text.find("\rline 3: the code psme is already the code of Douglas-fir"), std::string::npos);
    EXPECT_NE(text.find("\rline 4: the code abcd is already the code of Mine"), std::string::npos);
    EXPECT_EQ(catalogue.Count(), 114u);
    EXPECT_EQ(catalogue.Item("ABCD")->SpeciesName, "Mine");
    EXPECT_EQ(catalogue.Item("PSME")->SpeciesName, "Douglas-fir");
    // The original file is kept as the .bak, and the file is rewritten with the one record read.
    EXPECT_EQ(ReadTextFile(folder / "addspecies3.bak"), content);
    EXPECT_EQ(ReadTextFile(file), "\"ABCD\",\"Mine\",\"ABGR\",24.3,#FALSE#\r\n");
}

TEST_F(AdditionalSpecies, UnreadableRecordsAreReportedByLineAndTheRestRead) {
    const std::string content =
        "\"ABCD\",\"Good\",\"ABGR\",24.3,#FALSE#\r\n"
        "\r\n"
        "\"SHORT\",\"Only two\"\r\n"
        "\"BADD\",\"Bad density\",\"ABGR\",heavy,#FALSE#\r\n"
        "\"NSUR\",\"On a borrowed surrogate\",\"SEGI2\",25,#FALSE#\r\n"
        "\"NOTR\",\"On no trees\",\"NTPA\",25,#FALSE#\r\n"
        "\"EFGH\",\"Also good\",\"PIPO\",25,#TRUE#\r\n"
        "\"LOWR\",\"Surrogate in lower case\",\"pipo\",25,#FALSE#\r\n"
        "\"BLNK\",\"Surrogate with blanks\",\" PIPO \",25,#FALSE#\r\n"
        "\"ZERO\",\"No density\",\"PIPO\",0,#FALSE#\r\n"
        "\r\n";
    Write(content);
    auto [number, text] = Import();
    EXPECT_EQ(number, 30008);
    EXPECT_EQ(text.rfind("Problem reading additional species: line 3: File not correctly formatted", 0), 0u)
        << text;
    EXPECT_NE(text.find("\rline 4: "), std::string::npos);
    // A surrogate must be a type "N" species other than NTPA and written exactly as listed: SEGI2
    // is "NS", "pipo" differs in case, and " PIPO " keeps its blanks.
    EXPECT_NE(text.find("\rline 5: the surrogate SEGI2 of species NSUR has no crown weight equations"),
              std::string::npos);
    EXPECT_NE(text.find("\rline 6: the surrogate NTPA (No Trees) of species NOTR has no wood density"),
              std::string::npos);
    EXPECT_NE(text.find("\rline 8: the surrogate pipo of species LOWR must be written PIPO"), std::string::npos);
    EXPECT_NE(text.find("\rline 9: the surrogate  PIPO  of species BLNK is not in the species list"),
              std::string::npos);
    EXPECT_NE(text.find("\rline 10: the density of species ZERO is not above 0"), std::string::npos);
    EXPECT_EQ(text.find("line 2:"), std::string::npos);  // blank lines are skipped
    EXPECT_NE(text.find("kept as addspecies3.bak, and addspecies3.txt now holds the species that were read"),
              std::string::npos);
    // Only ABCD and EFGH are read, so the count grows from 113 to 115.
    EXPECT_EQ(catalogue.Count(), 115u);
    EXPECT_NE(catalogue.Item("ABCD"), nullptr);
    EXPECT_NE(catalogue.Item("EFGH"), nullptr);
    // Nothing is lost: the file as it was is kept, and the file itself now
    // holds what was read, so the next start reads it without a word.
    EXPECT_EQ(ReadTextFile(folder / "addspecies3.bak"), content);
    EXPECT_EQ(ReadTextFile(file),
              "\"ABCD\",\"Good\",\"ABGR\",24.3,#FALSE#\r\n\"EFGH\",\"Also good\",\"PIPO\",25,#TRUE#\r\n");
    TreeSpecies nextStart;
    // Called outside a try, so any error raised by the rewritten file would fail the test.
    nextStart.ImportFile(file);
    EXPECT_EQ(nextStart.Count(), 115u);

    // A later refusal keeps its own copy beside the first.
    Write("\"NOTR\",\"On no trees\",\"NTPA\",25,#FALSE#\r\n");
    TreeSpecies later;
    try {
        later.ImportFile(file);
        ADD_FAILURE() << "no problem reported";
    } catch (const KavarinError& e) {
        // The first .bak already exists, so this refusal keeps its copy under the name with "-2".
        EXPECT_NE(e.Description().find("kept as addspecies3-2.bak"), std::string::npos) << e.Description();
    }
    EXPECT_EQ(ReadTextFile(folder / "addspecies3.bak"), content);
    // Nothing in that file could be read, so the file is rewritten empty.
    EXPECT_EQ(ReadTextFile(file), "");
}

// The editor and the reader keep one rule.
TEST(AdditionalSpeciesRule, WhatCannotBeKept) {
    const TreeSpecies catalogue;
    struct Case {
        const char *code, *name, *surrogate;
        double density;
        const char* problem;  // empty: none
    };
    const Case cases[] = {
        {"ABC", "Mine", "PSME", 30, ""},
        {"ABC", " ", "PSME", 30, ""},
        {"ABC", "Mine", "NTPA", 30, "the surrogate NTPA (No Trees) of species ABC has no wood density to scale the weights by"},
        {"ABC", "Mine", "SEGI2", 30, "the surrogate SEGI2 of species ABC has no crown weight equations of its own (only a core species can be a surrogate)"},
        {"ABC", "Mine", "psme", 30, "the surrogate psme of species ABC must be written PSME"},
        {"ABC", "Mine", "NONE", 30, "the surrogate NONE of species ABC is not in the species list"},
        {"ABC", "Mine", "PSME", 0, "the density of species ABC is not above 0"},
        {"ABC", "Mine", "PSME", std::nan(""), "the density of species ABC is not above 0"},
        {"  ", "Mine", "PSME", 30, "the species has no code"},
        {"ABC", "", "PSME", 30, "species ABC has no name"},
    };
    // value_or("") compares a case with no problem against the empty string in the table.
    for (const Case& c : cases)
        EXPECT_EQ(AdditionalSpeciesProblem(catalogue, c.code, c.name, c.surrogate, c.density).value_or(""), c.problem)
            << c.surrogate;
}

TEST_F(AdditionalSpecies, MissingFileIsReportedNotCreated) {
    // No file is written in this test, so the import reads from a path that does not exist.
    auto [number, text] = Import();
    EXPECT_EQ(number, 30008);
    EXPECT_EQ(text.rfind("Problem reading additional species: ", 0), 0u);
    // A missing file is reported with 30008 and left missing, and the catalogue keeps its 113
    // species.
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(catalogue.Count(), 113u);
}

}  // namespace
}  // namespace kv
