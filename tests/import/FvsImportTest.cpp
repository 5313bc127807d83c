// Importing one FVS stand into the project: species translated through the
// FVS translation table, dead trees, the tree class step, and the refusals.
#include "ImportFixture.h"
#include "FvsLines.h"
#include "support/QtPrinters.h"
#include "import/FvsTranslation.h"
#include "project/StorageError.h"
#include "support/AnotherTool.h"
#include "support/FileBytes.h"

namespace kv::test {
namespace {

// A short alias for the helper that formats one tree line in the column layout CurrentLayoutFile
// writes.
const auto TreeLine = FvsTreeLineText;

// Builds on the import fixture, which provides the project, the scripted window, the species
// catalogue, and counters for saves, grid refreshes and recalculation requests.
class FvsImportTest : public ImportFixture {
protected:
    // Imports one stand from the file in "fvsimport" mode into plot "7", translating species
    // through the given column of the translation table. Each call uses a fresh context.
    void Import(const QString& path, const QString& stand, const QString& column = "FVSIE") {
        ImportContext context = Context();
        ImportTreeList({path, "fvsimport", "7", column, stand, {}}, context);
    }
    QString CurrentLayoutFile(const QStringList& trees) {
        QStringList lines{FvsHeaderText("S1", "2020"),
                          "  TREE   TREE SP SP", " NUMBER  INDX CD NO", "-------- ---- -- --"};
        lines << trees;
        return WriteFile("stand.trl", lines.join("\n").toUtf8() + "\n");
    }
};

TEST_F(FvsImportTest, SampleStandIsImportedWithTranslatedSpecies) {
    project->Exec("UPDATE BoundaryUnit SET Notes = 'Earlier notes'");
    QFile::remove(dir.filePath(FvsTranslationFileName));  // written again when missing
    // A single scripted yes answers the confirmation question that comes before anything is
    // written.
    window.answers = {true};
    const QString firstRun = "Example_4  2004  (run 1, 05-09-2013 16:01:13)";
    Import(SamplePath("Example4DBS.trl.save"), firstRun);

    EXPECT_EQ(window.questions, QStringList{"16  FVS records ready for import.\nDo you wish to add them to the tree list? "});
    EXPECT_EQ(TreeCount(), 16);
    QSqlQuery species = project->Exec(
        "SELECT SpeciesCode, SpeciesText, COUNT(*) FROM EditTrees GROUP BY SpeciesCode ORDER BY SpeciesCode");
    QStringList found;
    while (species.next())
        found << species.value(0).toString() + " " + species.value(1).toString() + " " + species.value(2).toString();
    // Species are stored under the catalogue codes from the FVSIE column, and the 16 trees group
    // into three species.
    EXPECT_EQ(found, (QStringList{"PSME Douglas-fir 13", "THPL Cedar, Western Red 1", "TSHE Hemlock, Western 2"}));

    // The first row inserted is checked: plot "7" comes from the import argument, and the crown
    // ratio is stored as a fraction.
    QSqlQuery first = project->Exec(
        "SELECT PlotID, TreeNum, DBH, Height, CrownRatio, TreesPerAcre, TreeClass, CrownClass, CrownDia, "
        "CanopyNeedlesProportion, FuelBed1000HourProportion, CutProportion FROM EditTrees ORDER BY ID");
    ASSERT_TRUE(first.next());
    EXPECT_EQ(first.value(0).toString(), "7");
    EXPECT_EQ(first.value(1).toInt(), 16);
    EXPECT_EQ(first.value(2).toDouble(), 5);
    EXPECT_EQ(first.value(3).toDouble(), 35);
    EXPECT_DOUBLE_EQ(first.value(4).toDouble(), 0.16);
    EXPECT_EQ(first.value(5).toDouble(), 10);
    EXPECT_EQ(first.value(6).toInt(), 1);
    EXPECT_EQ(first.value(7).toString(), "D");
    EXPECT_TRUE(first.value(8).isNull());
    EXPECT_EQ(first.value(9).toDouble(), 1);
    EXPECT_EQ(first.value(10).toDouble(), 1);
    EXPECT_EQ(first.value(11).toDouble(), 0);

    // The area takes the name "FVS " plus the stand entry. The file's stand notes are appended
    // after the earlier notes instead of replacing them.
    EXPECT_EQ(AreaValue("Name").toString(), "FVS " + firstRun);
    EXPECT_TRUE(AreaValue("Notes").toString().startsWith("Earlier notes  COMPLETE TREE LIST -- STAND: Example_4"));
    EXPECT_EQ(AreaValue("TakenBy").toString(), "Forest Vegetation Simulator");
    ASSERT_TRUE(window.area);
    EXPECT_EQ(window.area->name.value_or(""), "FVS " + firstRun);
    EXPECT_FALSE(window.area->organization);
    // One import refreshes the grid once, saves once and asks for one recalculation.
    EXPECT_EQ(window.gridRefreshes, 1);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(window.calcNeeded, 1);
    EXPECT_TRUE(window.messages.isEmpty());
}

// The sample holds two FVS runs of one stand: each of the four tables is an
// entry, imported alone; a 2004 table gives its 16 trees once each, with the
// stand's 160 trees per acre, not doubled by the other run.
TEST_F(FvsImportTest, EachRunOfTheSampleIsItsOwnEntry) {
    ImportContext context = Context();
    // "FVSScan" mode only lists the stand entries of the file; nothing is imported and no question
    // is asked.
    const QStringList entries =
        ImportTreeList({SamplePath("Example4DBS.trl.save"), "FVSScan", "FVSIE", "", "", {}}, context).stands;
    ASSERT_EQ(entries.size(), 4);
    EXPECT_TRUE(window.messages.isEmpty());
    const QList<int> trees{16, 48, 16, 48};
    for (int i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(entries[i].toStdString());
        // The trees are cleared between entries so each count reflects that entry alone.
        project->Exec("DELETE FROM EditTrees");
        window.answers = {true};
        Import(SamplePath("Example4DBS.trl.save"), entries[i]);
        // The confirmation question begins with the number of records, so its first word is the
        // entry's tree count.
        EXPECT_EQ(window.questions.last().section(' ', 0, 0).toInt(), trees[i]);
        EXPECT_EQ(TreeCount(), trees[i]);
        // Only the 16-tree tables are summed: 16 distinct trees whose densities add to 160 trees
        // per acre.
        if (trees[i] != 16) continue;
        // Summed by another tool: the program's connections sum nothing.
        ASSERT_TRUE(WorkWithAnotherTool(project->Path(), [](QSqlDatabase db) {
            QSqlQuery sums("SELECT COUNT(DISTINCT TreeNum), SUM(TreesPerAcre) FROM EditTrees", db);
            ASSERT_TRUE(sums.next());
            EXPECT_EQ(sums.value(0).toInt(), 16);
            EXPECT_DOUBLE_EQ(sums.value(1).toDouble(), 160);
        }));
    }
    // Each of the four imports saves once.
    EXPECT_EQ(saves, 4);
}

TEST_F(FvsImportTest, FileWithoutASupportedStandSaysSo) {
    ImportContext context = Context();
    const QString path = SamplePath("WSBW-A.trl.save");
    EXPECT_TRUE(ImportTreeList({path, "FVSScan", "", "", "", {}}, context).stands.isEmpty());
    ASSERT_EQ(window.messages.size(), 1);
    EXPECT_TRUE(window.messages[0].startsWith(path + " holds no FVS stand in the supported layout"));
    EXPECT_TRUE(window.messages[0].contains("\"-999\""));
    // Recalculation is still requested once even though nothing was imported.
    EXPECT_EQ(window.calcNeeded, 1);
    EXPECT_EQ(TreeCount(), 0);
}

TEST_F(FvsImportTest, DeadTreesUnknownCodesAndTheScenario) {
    // Scenario "Fire" maps class 2 to crown class "CD" with a needles proportion of 0.5; the first
    // and third trees carry class 2.
    window.scenario = "Fire";
    AddProjectClass("Fire", 2, "CD", 0.5);
    const QString path = CurrentLayoutFile({
        TreeLine("1", "DF", "2", "0.000", "4.5", "10.0", "40.0", "30"),   // dead, class in the scenario
        TreeLine("2", "XX", "3", "0.000", "0.000", "-1.0", "0.0", "45"),  // dead without density, unknown code
        TreeLine("3", "PP", "2", "12.000", "0.000", "12.34", "50.4", "60"),
    });
    window.answers = {true};
    // The stand is matched as "S1  2020" even though it is given in lower case here.
    Import(path, "s1  2020");

    QSqlQuery rows = project->Exec(
        "SELECT TreesPerAcre, CrownClass, CanopyNeedlesProportion, SpeciesCode, SpeciesText, DBH, Height, "
        "CrownRatio FROM EditTrees ORDER BY TreeNum");
    ASSERT_TRUE(rows.next());
    // The first tree has no live density, so its dead density of 4.5 is stored. Because it is
    // dead, its needles proportion is 0 instead of the scenario's 0.5.
    EXPECT_EQ(rows.value(0).toDouble(), 4.5);
    EXPECT_EQ(rows.value(1).toString(), "CD");
    EXPECT_EQ(rows.value(2).toDouble(), 0);
    ASSERT_TRUE(rows.next());
    // The second tree has neither live nor dead density and is stored with 1. The diameter -1.0 is
    // stored as 0, the height 0.0 as 1, and a crown ratio of 45 as 0.45. The unknown code keeps
    // its text after "Unknown Code:".
    EXPECT_EQ(rows.value(0).toDouble(), 1);
    EXPECT_EQ(rows.value(3).toString(), "UNK");
    EXPECT_EQ(rows.value(4).toString(), "Unknown Code: XX");
    EXPECT_EQ(rows.value(5).toDouble(), 0);
    EXPECT_EQ(rows.value(6).toDouble(), 1);
    EXPECT_DOUBLE_EQ(rows.value(7).toDouble(), 0.45);
    ASSERT_TRUE(rows.next());
    EXPECT_EQ(rows.value(1).toString(), "CD");
    EXPECT_EQ(rows.value(2).toDouble(), 0.5);
    EXPECT_EQ(rows.value(3).toString(), "PIPO");
    // The live third tree gets the scenario's proportion of 0.5, and its diameter 12.34 and height
    // 50.4 are stored as 12.3 and 50.
    EXPECT_DOUBLE_EQ(rows.value(5).toDouble(), 12.3);
    EXPECT_EQ(rows.value(6).toDouble(), 50);

    ASSERT_EQ(window.messages.size(), 2);
    EXPECT_TRUE(window.messages[0].contains("this import file: \n\n3\n\n"));
    // The dead-tree notice lists both dead trees, 1 and 2, by tree number.
    EXPECT_EQ(window.messages[1],
              "FVS indicates the following trees are dead.\nFraction Remaining in Crown values for all \n"
              "size classes have been set to 0. Additional \nadjustments to these values needs to be \n"
              "done by the user. \n\nTree: 1\nTree: 2\n");
    EXPECT_EQ(saves, 1);
}

TEST_F(FvsImportTest, RefusedOrDeclinedImportsChangeNothing) {
    const QString good = CurrentLayoutFile({TreeLine("1", "DF", "1", "10.000", "0.000", "10.0", "40.0", "30")});
    // Declining the question leaves the project untouched.
    window.answers = {false};
    Import(good, "S1  2020");

    // A variant the translation table lacks stops before anything is written.
    window.answers = {true};
    Import(good, "S1  2020", "FVSZZ");
    ASSERT_EQ(window.messages.size(), 1);
    EXPECT_TRUE(window.messages[0].startsWith("Error reading record 0, import stopped\n5 - The FVS translation table of "));
    EXPECT_TRUE(window.messages[0].endsWith("has no column FVSZZ"));

    // A value FVS could not print, or one beyond the range of a double,
    // refuses the stand naming the file, the line and the value.
    const QString overflowed = CurrentLayoutFile({TreeLine("1", "DF", "1", "10.000", "0.000", "10.0", "40.0", "30"),
                                                  TreeLine("2", "DF", "1", "********", "0.000", "10.0", "40.0", "30"),
                                                  TreeLine("3", "DF", "1", "10.000", "1e999", "10.0", "40.0", "30")});
    // Two bad lines are both reported in one message, so the file is checked in full before the
    // stand is refused.
    Import(overflowed, "S1  2020");
    ASSERT_EQ(window.messages.size(), 2);
    EXPECT_EQ(window.messages[1], "The FVS tree list " + overflowed +
                                      " has tree lines that cannot be read:\n"
                                      "line 6: the live trees per acre \"********\" is not a number\n"
                                      "line 7: the dead trees per acre \"1e999\" is not a number\n"
                                      "Nothing has been imported.");

    EXPECT_EQ(window.questions.size(), 2);
    EXPECT_EQ(TreeCount(), 0);
    EXPECT_NE(AreaValue("Name").toString(), "FVS S1  2020");
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(window.calcNeeded, 0);
}

// Zero records, or trees without a plot identifier: the user is told why,
// and nothing is written or saved.
TEST_F(FvsImportTest, NoTreesOrNoPlotIdentifierImportNothing) {
    // Two yes answers are ready but neither is used, because both imports stop before the
    // question.
    window.answers = {true, true};
    const QString sample = SamplePath("Example4DBS.trl.save");
    Import(sample, "Elsewhere  1999");
    ImportContext context = Context();
    // A plot identifier of only spaces counts as missing. The message gives the stand's line range
    // in the file.
    ImportTreeList({sample, "fvsimport", "  ", "FVSIE", "Example_4  2004  (run 1, 05-09-2013 16:01:13)", {}}, context);
    EXPECT_EQ(window.messages,
              (QStringList{"The FVS tree list " + sample +
                               " holds no tree of the stand \"Elsewhere  1999\".\nNothing has been imported.",
                           "The trees of the stand \"Example_4  2004  (run 1, 05-09-2013 16:01:13)\" (lines 7 to "
                           "22 of " + sample + ") need a plot identifier: type it into \"Plot ID\".\nNothing has "
                           "been imported."}));
    EXPECT_TRUE(window.questions.isEmpty());
    EXPECT_EQ(TreeCount(), 0);
    EXPECT_NE(AreaValue("Name").toString(), "FVS Elsewhere  1999");
    EXPECT_EQ(saves, 0);
}

// A translation table refused for what it declares stops the import before
// anything is written; the message names the table once and says that it
// was left as it was, which it is.
TEST_F(FvsImportTest, ARefusedTranslationTableIsNamedOnceAndLeftAsItWas) {
    const QString table = dir.filePath(FvsTranslationFileName);
    // The translation table is rewritten so it declares a view, which the program refuses to open.
    ASSERT_TRUE(WriteWithAnotherTool(table, "CREATE VIEW species AS SELECT * FROM FVSTranslate"));
    // The bytes are kept so the file can be shown byte-for-byte unchanged after the refusal.
    const QByteArray before = FileBytes(table);
    window.answers = {true};
    Import(CurrentLayoutFile({TreeLine("1", "DF", "1", "10.000", "0.000", "10.0", "40.0", "30")}), "S1  2020");
    ASSERT_EQ(window.messages.size(), 1);
    EXPECT_EQ(window.messages[0],
              QString("Error reading record 0, import stopped\n%1 - %2 cannot be opened: it carries SQL of its own, "
                      "which would run on the data without your knowing (view \"species\"). A Kavarin file holds "
                      "only tables and their indexes.\nThe file was left as it was.")
                  .arg(err::StoredSql)
                  .arg(table));
    EXPECT_EQ(TreeCount(), 0);
    EXPECT_EQ(FileBytes(table), before);
}

TEST_F(FvsImportTest, TranslationTableOfEveryVariant) {
    // The table is read directly, without an import, to check every variant column.
    const FvsTranslateTable table = FvsTranslateTable::Read(dir.filePath(FvsTranslationFileName));
    const QStringList variants = table.Variants();
    EXPECT_EQ(variants.size(), 26);
    EXPECT_EQ(variants.first(), "AC");
    EXPECT_TRUE(variants.contains("IE") && variants.contains("BC"));
    struct Case {
        QString code, column, expected;
    };
    // Codes and column names match regardless of case. "FD" translates only in the FVSBC column. A
    // code whose target is missing from the species catalogue becomes "UNK", just like an unknown
    // code.
    const Case cases[] = {
        {"DF", "FVSIE", "PSME"}, {"df", "fvsie", "PSME"}, {"WH", "FVSIE", "TSHE"}, {"PP", "FVSIE", "PIPO"},
        {"FD", "FVSBC", "PSME"},  // the provincial code set
        {"FD", "FVSIE", "UNK"},   {"ZZ", "FVSIE", "UNK"},
        {"OS", "FVSIE", "UNK"},   // a generic symbol the catalogue does not hold
    };
    for (const Case& c : cases)
        EXPECT_EQ(TranslateFvsSpecies(c.code, table, c.column, species), c.expected) << c.code.toStdString();
}

}  // namespace
}  // namespace kv::test
