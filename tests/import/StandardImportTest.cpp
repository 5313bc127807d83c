// A Standard import into the project: nothing is written unless the whole
// file is sound and the user agrees; a sound file is written in one piece.
#include "ImportFixture.h"

namespace kv::test {
namespace {

// Imports run against the fixture's project, with the window's scripted answers and the save count
// recording what the import did.
class StandardImportTest : public ImportFixture {
protected:
    // Each import gets a fresh context, with the mode "standard" and the other settings left
    // empty.
    void Import(const QString& path) {
        ImportContext context = Context();
        ImportTreeList({path, "standard", "", "", "", {}}, context);
    }
    // A tree record: plot, tree, species, class, crown class, then the rest sound.
    static QByteArray Tree(const char* plot, int tree, const char* species, int treeClass, const char* crownClass,
                           const char* dbh = "12.5") {
        // The two-argument arg fills %3 with the DBH and %4 with the species, keeping the file's
        // order of tree number, DBH, species; the five fractions are 0.9 so a scenario's value can
        // be told apart.
        return QString("2,%1,%2,%3,%4,80,10,0.4,25,%5,%6,0.9,0.9,0.9,0.9,0.9,0,1,1,1,1,1,0,0\r\n")
            .arg(plot)
            .arg(tree)
            .arg(dbh, species)
            .arg(treeClass)
            .arg(crownClass)
            .toUtf8();
    }
    // A tree in plot 9 that an import must leave in place.
    void AddExistingTree() {
        project->Exec("INSERT INTO EditTrees (PlotID, TreeNum, SpeciesCode) VALUES ('9', 1, 'PIPO')");
    }
    // A lower-case header and a slope written "12.50", to show it is stored as 12.5.
    const QByteArray head = "kv,std,03.01\r\n1,North Ridge,Forest Org,2024-05-01,12.50,J. Doe\r\n";
};

TEST_F(StandardImportTest, SoundFileIsAppendedAreaWrittenAndProjectSaved) {
    AddExistingTree();
    project->Exec("UPDATE BoundaryUnit SET Notes = 'Burned in 1988.\nRevisit in May.'");
    // The first tree's quoted plot, lower-case species and crown class, and empty DBH test the
    // import pass's clean-up; both trees are plot 1 tree 1.
    const QString path = WriteFile("trees.txt", head + Tree("\"1\"", 1, "psme", 1, "cd", "") + Tree("1", 1, "PIPO", 2, "S"));
    // The single answer agrees to the one question asked.
    window.answers = {true};
    Import(path);

    EXPECT_EQ(window.questions, QStringList{"2 records ready for import.\nDo you wish to add them to the tree list? "});
    EXPECT_EQ(TreeCount(), 3);  // the tree already there stays; a repeated number is not compared
    QSqlQuery first = project->Exec(
        "SELECT PlotID, DBH, SpeciesCode, SpeciesText, CrownClass, CanopyNeedlesProportion FROM EditTrees "
        "WHERE PlotID = '1' ORDER BY ID");
    ASSERT_TRUE(first.next());
    EXPECT_EQ(first.value(0).toString(), "1");
    EXPECT_EQ(first.value(1).toDouble(), 0);
    EXPECT_EQ(first.value(2).toString(), "PSME");
    EXPECT_EQ(first.value(3).toString(), "Douglas-fir");
    EXPECT_EQ(first.value(4).toString(), "CD");
    EXPECT_DOUBLE_EQ(first.value(5).toDouble(), 0.9);

    EXPECT_EQ(AreaValue("Name").toString(), "North Ridge");
    // The user's notes stay; the import adds its line below them.
    EXPECT_EQ(AreaValue("Notes").toString(), "Burned in 1988.\nRevisit in May.\nImported from file: " + path);
    EXPECT_EQ(AreaValue("TakenBy").toString(), "J. Doe");
    EXPECT_EQ(AreaValue("DateTaken").toString(), "2024-05-01");
    EXPECT_DOUBLE_EQ(AreaValue("Slope").toDouble(), 12.5);
    ASSERT_TRUE(window.area);
    EXPECT_EQ(window.area->organization.value_or(""), "Forest Org");
    // The window is handed the slope as the text "12.5", normalized from "12.50".
    EXPECT_EQ(window.area->slope.value_or(""), "12.5");
    // A sound import refreshes the grid, saves and marks the calculation once each.
    EXPECT_EQ(window.gridRefreshes, 1);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(window.calcNeeded, 1);
    EXPECT_TRUE(window.messages.isEmpty());
}

TEST_F(StandardImportTest, FileWithErrorsChangesNothingAndReportsEveryError) {
    const QString path = WriteFile("bad.txt", head + Tree("1", 1, "NOPE", 1, "D") + Tree("1", 2, "PSME", 1, "X", "a") + "\r\n");
    // Imported twice: first declining to view the errors, then agreeing, so only the second run
    // produces a report.
    for (bool view : {false, true}) {
        window.answers = {view};
        Import(path);
    }
    EXPECT_EQ(window.questions.first(),
              "You have errors in the import file and \nthe import has been terminated.  Do you\nview these errors?");
    ASSERT_EQ(window.reports.size(), 1);
    const QString report = window.reports.first();
    EXPECT_TRUE(report.startsWith("Error Report for Import File: " + path + ", Date: "));
    EXPECT_TRUE(report.endsWith("\n\nLine 3, Plot 1, Tree 1: Record Type 2 - Invalid Species Code"
                                "\nLine 4, Plot 1, Tree 2: Record Type 2 - DBH  not numeric"
                                "\nLine 4, Plot 1, Tree 2: Record Type 2 - Crown Class must be  D, CD , I, or S"
                                "\nLine 5: Incorrect number of data fields for record type 2"))
        << report.toStdString();
    // Neither run wrote trees or the area, saved or marked the calculation.
    EXPECT_EQ(TreeCount(), 0);
    EXPECT_NE(AreaValue("Name").toString(), "North Ridge");
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(window.calcNeeded, 0);
    EXPECT_FALSE(window.area);
}

TEST_F(StandardImportTest, RefusalsAndDeclinedQuestionChangeNothing) {
    // Only the first file reaches the question, and the "no" declines it; the other two are
    // refused with a message and ask nothing.
    window.answers = {false};
    Import(WriteFile("ok.txt", head + Tree("1", 1, "PSME", 1, "D")));
    Import(WriteFile("header.txt", " KV,STD,03.01\r\n1,a,b,c,1,d\r\n"));
    Import(WriteFile("area.txt", "KV,STD,03.01\r\n2,a,b,c,1,d\r\n"));
    EXPECT_EQ(window.messages, (QStringList{"The file is not a valid Kavarin Version 3 import file",
                                            "Analysis Area information not found (Record type 1)"}));
    EXPECT_EQ(TreeCount(), 0);
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(window.calcNeeded, 0);
}

TEST_F(StandardImportTest, AreaOnlyFileWritesTheAreaAndSaves) {
    window.answers = {true};
    // With no tree records the question is still asked, and a yes writes the area and saves.
    Import(WriteFile("area.txt", head));
    EXPECT_EQ(window.questions.first(), "0 records ready for import.\nDo you wish to add them to the tree list? ");
    EXPECT_EQ(AreaValue("Name").toString(), "North Ridge");
    EXPECT_EQ(TreeCount(), 0);
    EXPECT_EQ(saves, 1);
}

TEST_F(StandardImportTest, ReadErrorInTheImportPassLeavesTheProjectAsItWas) {
    AddExistingTree();
    // Field 3 is not checked in the check pass, so this record passes it and fails only in the
    // import pass.
    const QByteArray badTreeNumber = "2,1,seven,12,PSME,80,10,0.4,25,1,D,1,1,1,1,1,0,1,1,1,1,1,0,0\r\n";
    window.answers = {true};
    Import(WriteFile("trees.txt", head + Tree("1", 1, "PSME", 1, "D") + badTreeNumber));
    // The message names the record, the error's number and description, and the line and file;
    // nothing from the first record is kept, so only the existing tree remains.
    EXPECT_EQ(window.messages,
              QStringList{"Error reading record 2, import stopped\n13 - field 3 (the tree number) \"seven\" is not a "
                          "number (line 4 of " +
                          dir.filePath("trees.txt") + ")"});
    EXPECT_EQ(window.messageIcons.first(), MessageIcon::Critical);
    EXPECT_EQ(TreeCount(), 1);
    EXPECT_NE(AreaValue("Name").toString(), "North Ridge");
    EXPECT_FALSE(window.area);
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(window.calcNeeded, 0);

    window.messages.clear();
    // A missing file fails before any record, so record 0 is named.
    Import(dir.filePath("missing.txt"));
    ASSERT_EQ(window.messages.size(), 1);
    EXPECT_TRUE(window.messages.first().startsWith("Error reading record 0, import stopped\n53 - File not found: "));

    // A file cut short is named with what it lacks.
    window.messages.clear();
    Import(WriteFile("header.txt", "KV,STD,03.01\r\n"));
    EXPECT_EQ(window.messages, QStringList{"Error reading record 0, import stopped\n62 - " + dir.filePath("header.txt") +
                                           ": the file ends after line 1: line 2 must hold the analysis area record "
                                           "(record type 1)\nThe file was left as it was."});
}

// Without a BoundaryUnit row the import stops before writing trees or saving.
TEST_F(StandardImportTest, ProjectWithoutAnAreaRowIsNotWritten) {
    project->Exec("DELETE FROM BoundaryUnit");
    window.answers = {true};
    Import(WriteFile("trees.txt", head + Tree("1", 1, "PSME", 1, "D")));
    ASSERT_EQ(window.messages.size(), 1);
    EXPECT_TRUE(window.messages[0].startsWith("Error reading record 0, import stopped\n30102 - The project has no analysis area row"));
    EXPECT_EQ(TreeCount(), 0);
    EXPECT_EQ(saves, 0);
}

TEST_F(StandardImportTest, ScenarioInUseFillsFoundClassesAndListsMissingOnce) {
    // The scenario in use is named "Thinned", and its class 1 in the project carries stage "S "
    // and a 1000-hour fraction of 0.25.
    window.scenario = "Thinned";
    AddProjectClass("Thinned", 1, "S ", 0.25);
    window.answers = {true};
    Import(WriteFile("trees.txt", head + Tree("1", 1, "PSME", 1, "D") + Tree("1", 2, "PSME", 4, "I") +
                                      Tree("1", 3, "PSME", 4, "I")));
    // Tree 1 takes its crown class ("S ", blank kept) and fraction from class 1; trees of class 4,
    // which the scenario lacks, keep the file's "I" and 0.9.
    QSqlQuery rows = project->Exec("SELECT CrownClass, Canopy1000HourProportion FROM EditTrees ORDER BY TreeNum");
    ASSERT_TRUE(rows.next());
    EXPECT_EQ(rows.value(0).toString(), "S ");
    EXPECT_DOUBLE_EQ(rows.value(1).toDouble(), 0.25);
    ASSERT_TRUE(rows.next());
    EXPECT_EQ(rows.value(0).toString(), "I");
    EXPECT_DOUBLE_EQ(rows.value(1).toDouble(), 0.9);
    // Class 4 is listed once although two trees carry it.
    EXPECT_EQ(window.messages,
              QStringList{"The Tree Class Scenario table you used for this import file\n"
                          "does not contain the following Tree Class codes found in\nthis import file: \n\n4\n\n"
                          "You can define and apply the above codes in the Tree Class Scenario manager.\n"
                          "If desired, refer to the user guide."});
    EXPECT_EQ(saves, 1);
}

TEST_F(StandardImportTest, UnknownModeOnlyMarksTheCalculation) {
    ImportContext context = Context();
    // An unknown mode imports nothing, shows nothing and only marks the calculation.
    ImportTreeList({WriteFile("any.txt", "x"), "Other", "", "", "", {}}, context);
    EXPECT_EQ(window.calcNeeded, 1);
    EXPECT_TRUE(window.messages.isEmpty());
    // With a missing file the message is shown and the calculation is not marked again, so the
    // count stays 1.
    ImportTreeList({dir.filePath("missing.txt"), "Other", "", "", "", {}}, context);
    EXPECT_EQ(window.calcNeeded, 1);
    EXPECT_EQ(window.messages.size(), 1);
}

}  // namespace
}  // namespace kv::test
