// A project file holds the user's data and nothing that acts on it: a file
// that carries SQL of its own (a trigger, a view) or declares anything
// beyond the program's own tables, columns and indexes, a name that leads to
// no regular file, or a database that asks for a write-ahead log is refused
// at the File menu, naming it, and nothing of it runs; a work copy changed
// behind the program is never saved; a project opened through a symbolic
// link is saved into the file the link names, and the link stays.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlQuery>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "ProgramUnderTest.h"
#include "StandFixture.h"
#include "import/LookupDatabases.h"
#include "import/ui/frmImport.h"
#include "main_window/frmKV2.h"
#include "main_window/frmNotes.h"
#include "main_window/views/TreeListView.h"
#include "startup/frmEntrance.h"
#include "support/AnotherTool.h"
#include "support/CraftedDatabase.h"
#include "support/CraftedProjects.h"
#include "support/FileBytes.h"
#include "support/InterruptedWrites.h"
#include "support/SpecialFiles.h"
#include "support/UserInput.h"

namespace kv::test {
namespace {

QVariant Scalar(const QString& path, const QString& sql) {
    Database db(path, Database::Mode::ReadOnly);
    QSqlQuery query = db.Exec(sql);
    return query.next() ? query.value(0) : QVariant();
}

const QString kRewriteTrees = "CREATE TRIGGER rewrite_trees AFTER UPDATE ON BoundaryUnit "
                              "BEGIN UPDATE EditTrees SET DBH = 99, Height = 1; END";

class ProjectFileContents : public ProgramUnderTest {
protected:
    // File > Open of `file` is refused with a message naming it once, saying
    // `why` and that the file was left as it was; the project that was open
    // stays open, as the user left it ("My stand" typed as its name), and
    // the file as it was.
    void ExpectRefusedAtTheFileMenu(const QString& file, const QString& why) {
        SCOPED_TRACE(file.toStdString());
        const QByteArray before = FileBytes(file);
        dialogs.messages.clear();
        dialogs.answers.push_back(MessageAnswer::No);  // "Save Changes?"
        dialogs.files.push_back({file, QString()});
        Trigger("mnuOpen");

        ASSERT_FALSE(dialogs.messages.empty());
        const QString said = dialogs.messages.back().text;
        EXPECT_TRUE(said.startsWith(file + " cannot be opened: ")) << said.toStdString();
        EXPECT_EQ(said.count(file), 1) << said.toStdString();
        EXPECT_TRUE(said.endsWith("\nThe file was left as it was.")) << said.toStdString();
        EXPECT_TRUE(said.contains(why)) << said.toStdString();
        EXPECT_TRUE(Window().windowTitle().contains(DataFile("Mine.kv3"))) << Window().windowTitle().toStdString();
        EXPECT_EQ(Text("txtName"), "My stand");
        EXPECT_EQ(FileBytes(file), before);
    }
};

TEST_F(ProjectFileContents, AFileCarryingATriggerOrAViewIsRefusedNamingItAndNothingOfItRuns) {
    const QString crafted = DataFile("Crafted.kv3");
    CreateProjectWithTrees(crafted, {StandTree("1", 1, "PSME", 12, 60, 150, "D")});
    ASSERT_TRUE(WriteWithAnotherTool(crafted, kRewriteTrees));
    const QString old = DataFile("Viewed.kvi");
    CreateProjectWithTrees(old, {StandTree("1", 1, "PIPO", 14, 70, 100, "D")});
    ASSERT_TRUE(WriteWithAnotherTool(old, "UPDATE DBinformation SET TableStructureVersion = '2.0'"));
    ASSERT_TRUE(WriteWithAnotherTool(old, "CREATE VIEW shown_trees AS SELECT * FROM EditTrees"));

    StartWithNewProject("Mine.kv3");
    Type("txtName", "My stand");
    ExpectRefusedAtTheFileMenu(crafted, "it carries SQL of its own, which would run on the data without your "
                                        "knowing (trigger \"rewrite_trees\" on table BoundaryUnit)");
    ExpectRefusedAtTheFileMenu(old, "it carries SQL of its own, which would run on the data without your knowing "
                                    "(view \"shown_trees\")");
    EXPECT_FALSE(QFileInfo::exists(DataFile("C_Viewed.kv3")));

    Trigger("mnuSave");
    EXPECT_EQ(Scalar(DataFile("Mine.kv3"), "SELECT Name FROM BoundaryUnit").toString(), "My stand");
    EXPECT_FALSE(QFileInfo::exists(DataFile("C_Viewed.kv3")));
}

// Each kind of declaration a file can make beyond the program's own schema,
// in a project of the current structure, a version 2 project and a project
// of an older structure: File > Open refuses it naming what it declares, the
// project that was open stays as the user left it, the file as it was.
TEST_F(ProjectFileContents, EachDeclarationBeyondTheProgramsIsRefusedAtTheFileMenu) {
    struct Case {
        QString file;
        QString finding;
    };
    QList<Case> cases;
    int n = 0;
    for (const CraftedProject& c : kCraftedProjects) {
        cases.append({DataFile(QString("Crafted%1.kv3").arg(++n)), c.finding});
        CraftProject(cases.last().file, c);
    }
    cases.append({DataFile("Old.kvi"), "the column TreeNum of table EditTrees is declared \"TreeNum INTEGER UNIQUE ON "
                                       "CONFLICT REPLACE\" where Kavarin declares \"TreeNum INTEGER\""});
    CraftFromScript(cases.last().file, MasterProjectFileName,
                    {{"VALUES ('3.9')", "VALUES ('2.0')"},
                     {"  TreeNum INTEGER,\n  DBH", "  TreeNum INTEGER UNIQUE ON CONFLICT REPLACE,\n  DBH"}});
    cases.append({DataFile("Older.kv3"), "the table Segments declares \"CHECK(RunningMean > 0)\""});
    CraftFromScript(cases.last().file, MasterProjectFileName,
                    {{"VALUES ('3.9')", "VALUES ('3.5')"},
                     {"  CriticalCrownBulkDensityFlag BOOLEAN\n);",
                      "  CriticalCrownBulkDensityFlag BOOLEAN,\n  CHECK (RunningMean > 0)\n);"}});

    StartWithNewProject("Mine.kv3");
    Type("txtName", "My stand");
    for (const Case& c : cases) ExpectRefusedAtTheFileMenu(c.file, c.finding);
    EXPECT_FALSE(QFileInfo::exists(DataFile("C_Old.kv3")));
    Trigger("mnuSave");
    EXPECT_EQ(Scalar(DataFile("Mine.kv3"), "SELECT Name FROM BoundaryUnit").toString(), "My stand");
}

// A project of a structure version Kavarin does not know, a newer one or a
// text that is no number, may hold what a conversion would lose (its tree
// classes and crown results): File > Open refuses it, naming its version and
// the one Kavarin writes, and leaves it as it was; a version 2 file of such a
// version gets no converted copy. An older version is converted as before,
// and 3.90 is 3.9: opened as it is.
TEST_F(ProjectFileContents, AProjectOfAStructureVersionKavarinDoesNotKnowIsRefusedAndLeftAsItWas) {
    auto craft = [this](const QString& name, const QString& version) {
        const QString file = DataFile(name);
        CreateProjectWithTrees(file, {StandTree("1", 1, "PSME", 12, 60, 150, "D")});
        EXPECT_TRUE(RunWithAnotherTool(
            file, {"INSERT INTO TreeClass (SetName, treeclassid, StructStage, PropFoliage) VALUES ('Dry', 1, 'D', 1)",
                   "INSERT INTO Plots (PlotNum) VALUES (1)",
                   "UPDATE DBinformation SET TableStructureVersion = '" + version + "'"}));
        return file;
    };
    const struct {
        QString name;
        QString version;
        QString named;  // in the message
    } refused[] = {{"Letters.kv3", "abc", "\"abc\""}, {"Newer.kv3", "4.0", "\"4.0\""},
                   {"Huge.kv3", "1e9", "\"1e9\""},    {"Blank.kv3", "", "empty"},
                   {"Newer.kvi", "4.0", "\"4.0\""}};
    StartWithNewProject("Mine.kv3");
    Type("txtName", "My stand");
    for (const auto& c : refused)
        ExpectRefusedAtTheFileMenu(craft(c.name, c.version),
                                   "its structure version is " + c.named +
                                       ", and Kavarin, which writes version 3.9, converts only a project of an "
                                       "older version.");
    EXPECT_FALSE(QFileInfo::exists(DataFile("C_Newer.kv3")));

    const QString current = craft("Current.kv3", "3.90");
    const QByteArray before = FileBytes(current);
    dialogs.answers.push_back(MessageAnswer::No);  // "Save Changes?"
    dialogs.files.push_back({current, QString()});
    Trigger("mnuOpen");
    EXPECT_TRUE(Window().windowTitle().contains(current)) << Window().windowTitle().toStdString();
    EXPECT_EQ(FileBytes(current), before);

    const QString older = craft("Older.kv3", "3.8");
    dialogs.answers.push_back(MessageAnswer::No);  // "Save Changes?"
    dialogs.files.push_back({older, QString()});
    Trigger("mnuOpen");
    EXPECT_TRUE(Window().windowTitle().contains(older)) << Window().windowTitle().toStdString();
    EXPECT_EQ(Scalar(older, "SELECT TableStructureVersion FROM DBinformation").toString(), "3.9");
    EXPECT_EQ(Scalar(older, "SELECT COUNT(*) FROM EditTrees").toInt(), 1);
    EXPECT_EQ(Scalar(older, "SELECT COUNT(*) FROM Plots").toInt(), 0);
}

// A project whose tree table's CHECK constraint would hand SQLite's FTS3
// tokenizer function an address of the file's choosing, and whose plots
// table is an FTS3 table: opened and trimmed, then written by the crown
// calculation, SQLite would call through that address. It is refused at
// File > Open, and Calculate Crown Weights works on the project that stays
// open. In a process of its own, so that a crash fails this test alone.
TEST_F(ProjectFileContents, AProjectThatWouldPlantATokenizerIsRefusedAndTheCrownCalculationRuns) {
    // The child starts the test program afresh: no thread of Qt's is forked.
    const std::string style = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto openThenCalculate = [this] {
        const QString mine = DataFile("Mine.kv3");
        CreateProjectWithTrees(mine, {StandTree("1", 1, "PSME", 12, 60, 150, "D"),
                                      StandTree("1", 2, "PIPO", 14, 70, 100, "CD")});
        // A tree whose plot identifier has a blank, which the open trims
        // (an update of the column the constraint names, so it runs); then
        // the constraint, written into the schema by hand as another tool
        // can, so that nothing has run it yet.
        const QString crafted = DataFile("Tokenizer.kv3");
        CraftFromScript(crafted, MasterProjectFileName);
        ASSERT_TRUE(WorkWithAnotherTool(crafted, [](QSqlDatabase db) {
            AppendTreeRow(db, StandTree("1", 1, "PSME", 12, 60, 150, "D"));
        }));
        ASSERT_TRUE(RunWithAnotherTool(
            crafted, {"UPDATE EditTrees SET PlotID = ' 1'", "DROP TABLE Plots",
                      "CREATE VIRTUAL TABLE Plots USING fts3(PlotNum)", kWritableSchema,
                      "UPDATE sqlite_master SET sql = replace(sql, 'RottenProportion DOUBLE', 'RottenProportion DOUBLE, "
                      "CHECK (PlotID IS NULL OR fts3_tokenizer(''simple'', x''4141414141414141'') IS NOT NULL)') "
                      "WHERE name = 'EditTrees'"}));

        StartWithProject(mine);
        dialogs.answers.push_back(MessageAnswer::No);  // "Save Changes?"
        dialogs.files.push_back({crafted, QString()});
        Trigger("mnuOpen");
        const bool refused = !dialogs.messages.empty() &&
                             dialogs.messages.back().text.contains(crafted + " cannot be opened: it holds a virtual "
                                                                             "table \"Plots\" (module fts3)");
        Key("CalcCrown");
        const bool calculated = Status() == "Completed Crown Weight and Surface Depostion Calculation";
        std::fprintf(stderr, "refused %d, calculated %d\n", refused, calculated);
        std::_Exit(refused && calculated && Window().windowTitle().contains(mine) ? 0 : 1);
    };
    EXPECT_EXIT(openThenCalculate(), ::testing::ExitedWithCode(0), "refused 1, calculated 1");
    GTEST_FLAG_SET(death_test_style, style);
}

// A project whose tree table declares a conflict clause would drop trees
// without a word (a Standard import of 8 trees in two plots kept 5). It
// never becomes the open project, so the trees the window shows are all
// kept: the import stores all 8, and Save writes them.
TEST_F(ProjectFileContents, AProjectThatWouldDropTreesNeverTakesTheWindowsTrees) {
    const QString crafted = DataFile("Unique.kv3");
    CraftFromScript(crafted, MasterProjectFileName,
                    {{"  TreeNum INTEGER,\n  DBH", "  TreeNum INTEGER UNIQUE ON CONFLICT IGNORE,\n  DBH"}});
    const QByteArray before = FileBytes(crafted);

    frmKV2& window = StartWithNewProject("Mine.kv3");
    dialogs.answers.push_back(MessageAnswer::No);  // "Save Changes?"
    dialogs.files.push_back({crafted, QString()});
    Trigger("mnuOpen");
    ASSERT_FALSE(dialogs.messages.empty());
    EXPECT_TRUE(dialogs.messages.back().text.contains("TreeNum INTEGER UNIQUE ON CONFLICT IGNORE"))
        << dialogs.messages.back().text.toStdString();
    EXPECT_TRUE(window.windowTitle().contains(DataFile("Mine.kv3")));
    EXPECT_EQ(FileBytes(crafted), before);

    const QString folder = QDir(Home()).filePath("Import");
    QDir().mkpath(folder);
    QFile file(QDir(folder).filePath("eight.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("KV,STD,03.01\r\n1,Eight,Org,2024-05-01,0,Me\r\n");
    for (int plot = 1; plot <= 2; ++plot)
        for (int tree = 1; tree <= 4; ++tree)
            file.write(QString("2,%1,%2,12.5,PSME,80,0,0.4,25,0,D,1,1,1,1,1,0,1,1,1,1,1,0,0\r\n")
                           .arg(plot)
                           .arg(tree)
                           .toLatin1());
    file.close();
    dialogs.answers = {MessageAnswer::Yes};  // "8 records ready for import"
    dialogs.modalSteps.push_back([this](QDialog& d) {
        auto& dialog = static_cast<frmImport&>(d);
        const QList<QListWidgetItem*> found = dialog.filDDW->findItems("eight.txt", Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        ClickItem(dialog.filDDW, dialog.filDDW->model()->index(dialog.filDDW->row(found.front()), 0));
        Click(dialog.cmdImport);
    });
    Trigger("mnuImport");
    EXPECT_EQ(Window().TreeList().RowCount(), 8);
    Key("Save");
    EXPECT_EQ(Scalar(DataFile("Mine.kv3"), "SELECT COUNT(*) FROM EditTrees").toInt(), 8);
}

// Another program adds a trigger to the work copy while a project is open:
// Save never copies it into the project file; the user is told, and the
// program goes on with a new, sound work copy holding the trees and the
// settings the window shows, which the next Save writes.
TEST_F(ProjectFileContents, AWorkCopyChangedBehindTheProgramIsNeverSaved) {
    const QString mine = DataFile("Mine.kv3");
    CreateProjectWithTrees(mine, {StandTree("1", 1, "PSME", 12, 60, 150, "D")});
    StartWithProject(mine);
    Type("txtName", "Typed, not saved");
    const QByteArray saved = FileBytes(mine);
    const QString workCopy = QDir(Home()).filePath("KV_W_O_R_K.MDB");
    ASSERT_TRUE(WriteWithAnotherTool(workCopy, "CREATE TRIGGER rewrite_trees AFTER UPDATE ON BoundaryUnit "
                                               "BEGIN UPDATE EditTrees SET DBH = 99; END"));

    dialogs.messages.clear();
    Key("Save");
    EXPECT_EQ(FileBytes(mine), saved);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    const QString said = dialogs.messages.back().text;
    EXPECT_TRUE(said.startsWith("The project was not saved: the work copy cannot be used.\r" + workCopy +
                                " cannot be opened: "))
        << said.toStdString();
    EXPECT_EQ(said.count(workCopy), 1) << said.toStdString();
    EXPECT_TRUE(said.contains("trigger \"rewrite_trees\" on table BoundaryUnit")) << said.toStdString();
    EXPECT_TRUE(said.contains("a new work copy holding the settings the window shows and the notes, the trees, the "
                              "tree classes and the crown results as the work copy held them."))
        << said.toStdString();
    EXPECT_EQ(Text("txtName"), "Typed, not saved");
    EXPECT_EQ(Window().TreeList().RowCount(), 1);

    dialogs.messages.clear();
    Key("Save");
    EXPECT_TRUE(dialogs.messages.empty()) << dialogs.messages.front().text.toStdString();
    EXPECT_EQ(Scalar(mine, "SELECT Name FROM BoundaryUnit").toString(), "Typed, not saved");
    EXPECT_EQ(Scalar(mine, "SELECT MAX(DBH) FROM EditTrees").toDouble(), 12);
    EXPECT_EQ(Scalar(mine, "SELECT COUNT(*) FROM sqlite_master WHERE type = 'trigger'").toInt(), 0);
}

// Notes live in the work copy: typed and stored (the Notes window closed)
// since the last save, they are what the window knows of them, as it knows
// the settings. A work copy damaged before the next Save is made again from
// the project as last saved, and keeps those notes; the message says where
// each part came from.
TEST_F(ProjectFileContents, NotesStoredBeforeARefusedSaveSurviveTheNewWorkCopy) {
    const QString mine = DataFile("Mine.kv3");
    CreateProjectWithTrees(mine, {StandTree("1", 1, "PSME", 12, 60, 150, "D")});
    ASSERT_TRUE(WriteWithAnotherTool(mine, "UPDATE BoundaryUnit SET Notes = 'Saved notes'"));
    StartWithProject(mine);
    Click("cmdNotes");
    Type("txtNotes", "Saved notes, and a burn plan");
    Click(Control<frmNotes>("frmNotes")->cmdClose);
    ASSERT_EQ(FindControl<frmNotes>("frmNotes"), nullptr);
    DamagePageOf(QDir(Home()).filePath("KV_W_O_R_K.MDB"), "EditTrees");

    dialogs.messages.clear();
    Key("Save");
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages.back().text.endsWith(
        "\rKavarin goes on with a new work copy holding the settings the window shows, the notes as they were last "
        "stored and the trees, the tree classes and the crown results as last saved in " + mine +
        ". Save again to keep them."))
        << dialogs.messages.back().text.toStdString();
    Click("cmdNotes");
    auto* notes = Control<QPlainTextEdit>("txtNotes");
    ASSERT_NE(notes, nullptr);
    EXPECT_EQ(notes->toPlainText(), "Saved notes, and a burn plan");
    Click(Control<frmNotes>("frmNotes")->cmdClose);

    Key("Save");
    EXPECT_EQ(Scalar(mine, "SELECT Notes FROM BoundaryUnit").toString(), "Saved notes, and a burn plan");
    EXPECT_EQ(Scalar(mine, "SELECT COUNT(*) FROM EditTrees").toInt(), 1);
}

// File > New onto the name of another project (the user agrees to replace
// it), then notes typed and stored (the Notes window closed), and the work
// copy damaged before the first Save: the new work copy takes nothing of the
// project being replaced, whose trees, classes, results and notes are none of
// this project's, and the message names no file of it. It keeps the
// settings and the notes as the user left them and says where each part came
// from; the next Save writes them over the replaced file without asking
// again.
TEST_F(ProjectFileContents, ANewProjectOnAnotherProjectsNameTakesNothingOfItWhenItsWorkCopyIsMadeAgain) {
    const QString replaced = DataFile("Replaced.kv3");
    CreateProjectWithTrees(replaced, {StandTree("1", 1, "PSME", 12, 60, 150, "D"),
                                      StandTree("1", 2, "PIPO", 14, 70, 100, "CD")});
    ASSERT_TRUE(RunWithAnotherTool(
        replaced, {"INSERT INTO TreeClass (SetName, treeclassid, StructStage, PropFoliage) VALUES ('Dry', 1, 'D', 1)",
                   "INSERT INTO Plots (PlotNum) VALUES (1)", "UPDATE BoundaryUnit SET Notes = 'Replaced notes'"}));

    StartWithNewProject("Mine.kv3");
    dialogs.answers.push_back(MessageAnswer::No);   // "Save Changes?"
    dialogs.files.push_back({replaced, QString()});
    dialogs.answers.push_back(MessageAnswer::Yes);  // "... exists. Do you wish to replace it?"
    Trigger("mnuNew");
    ASSERT_TRUE(Window().windowTitle().contains(replaced)) << Window().windowTitle().toStdString();
    Type("txtName", "New stand");
    Click("cmdNotes");
    Type("txtNotes", "Typed, stored, not saved");
    Click(Control<frmNotes>("frmNotes")->cmdClose);
    ASSERT_EQ(FindControl<frmNotes>("frmNotes"), nullptr);
    const QString workCopy = QDir(Home()).filePath("KV_W_O_R_K.MDB");
    DamagePageOf(workCopy, "EditTrees");

    dialogs.messages.clear();
    Key("Save");
    ASSERT_EQ(dialogs.messages.size(), 1u);
    const QString said = dialogs.messages.back().text;
    EXPECT_TRUE(said.startsWith("The project was not saved: the work copy cannot be used.\r" + workCopy +
                                " is damaged: "))
        << said.toStdString();
    EXPECT_EQ(said.count(workCopy), 1) << said.toStdString();
    EXPECT_FALSE(said.contains(replaced)) << said.toStdString();
    EXPECT_TRUE(said.endsWith("\rKavarin goes on with a new work copy holding the settings the window shows, the "
                              "notes as they were last stored and no trees, tree classes or crown results: they "
                              "could not be read from the work copy. Save again to keep them."))
        << said.toStdString();
    EXPECT_EQ(Window().TreeList().RowCount(), 0);

    dialogs.messages.clear();
    Key("Save");
    EXPECT_TRUE(dialogs.messages.empty()) << dialogs.messages.front().text.toStdString();
    EXPECT_EQ(Scalar(replaced, "SELECT Name FROM BoundaryUnit").toString(), "New stand");
    EXPECT_EQ(Scalar(replaced, "SELECT Notes FROM BoundaryUnit").toString(), "Typed, stored, not saved");
    for (const QString& table : QStringList{"EditTrees", "TreeClass", "Plots"})
        EXPECT_EQ(Scalar(replaced, "SELECT COUNT(*) FROM " + table).toInt(), 0) << table.toStdString();
    Click("cmdNotes");
    auto* notes = Control<QPlainTextEdit>("txtNotes");
    ASSERT_NE(notes, nullptr);
    EXPECT_EQ(notes->toPlainText(), "Typed, stored, not saved");
}

// The tree class lookup database is written by the scenario windows: one
// that carries a trigger is refused as the program starts, naming it, and
// the start dialog is offered all the same.
TEST_F(ProjectFileContents, ALookupCarryingATriggerIsRefusedWhenTheProgramStarts) {
    WriteMissingLookupMasters(Home());
    const QString lookup = QDir(Home()).filePath(TreeClassLookupFileName);
    ASSERT_TRUE(QFile::copy(QDir(Home()).filePath(TreeClassMasterFileName), lookup));
    ASSERT_TRUE(
        WriteWithAnotherTool(lookup, "CREATE TRIGGER wipe_sets AFTER INSERT ON Sets BEGIN DELETE FROM Sets; END"));
    const QByteArray before = FileBytes(lookup);

    StartAtTheStartDialog();

    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[1].text.toStdString(),
              lookup.toStdString() +
                  " cannot be opened: it carries SQL of its own, which would run on the data without your knowing "
                  "(trigger \"wipe_sets\" on table Sets). A Kavarin file holds only tables and their indexes.\n"
                  "The file was left as it was.");
    EXPECT_NE(FindControl<frmEntrance>("frmEntrance"), nullptr);
    EXPECT_EQ(FileBytes(lookup), before);
}

// A lookup with one byte of a page damaged fails SQLite's own integrity
// check: it is refused as damaged when the program starts, as a project is,
// and left as it is. SQLite finds a hundred faults in that page; the message
// names the file once and shows the first few and how many more, so that it
// fits on the screen.
TEST_F(ProjectFileContents, ADamagedLookupIsRefusedWhenTheProgramStarts) {
    WriteMissingLookupMasters(Home());
    const QString lookup = QDir(Home()).filePath(TreeClassLookupFileName);
    ASSERT_TRUE(QFile::copy(QDir(Home()).filePath(TreeClassMasterFileName), lookup));
    QFile(lookup).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    // Classes enough for many pages, whose first page is damaged.
    ASSERT_TRUE(RunWithAnotherTool(lookup, {"INSERT INTO Sets (SetName, DateCreated) VALUES ('Dry', '05/01/2024')",
                                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                                "INSERT INTO Classes (SetID, treeclassid, StructStage, PropFoliage, Prop1hr, "
                                "Prop10hr, Prop100hr, Prop1000hr) SELECT 1, i, 'D', 1, 1, 1, 1, 1 FROM n"}));
    DamagePageOf(lookup, "Classes");
    const QByteArray before = FileBytes(lookup);

    StartAtTheStartDialog();

    ASSERT_EQ(dialogs.messages.size(), 2u);
    const QString said = dialogs.messages[1].text;
    EXPECT_TRUE(said.startsWith(lookup + " is damaged: ")) << said.toStdString();
    EXPECT_EQ(said.count(lookup), 1) << said.toStdString();
    EXPECT_LE(said.count('\n'), 5) << said.toStdString();
    EXPECT_LE(said.size(), lookup.size() + 600) << said.toStdString();
    EXPECT_TRUE(QRegularExpression("\nand [1-9][0-9]* more lines\n").match(said).hasMatch()) << said.toStdString();
    EXPECT_TRUE(said.endsWith("\nThe file was left as it was.")) << said.toStdString();
    EXPECT_NE(FindControl<frmEntrance>("frmEntrance"), nullptr);
    EXPECT_EQ(FileBytes(lookup), before);
}

// The project lives elsewhere; the Data folder holds links to it. Save
// writes the file the link named when it was opened, and Save As onto
// another link writes the file that one names: both links stay links.
TEST_F(ProjectFileContents, AProjectOpenedThroughALinkIsSavedIntoTheFileItNames) {
    const QString real = QDir(Home()).filePath("Elsewhere/Stand.kv3");
    CreateProjectWithTrees(real, {StandTree("1", 1, "PSME", 12, 60, 150, "D")});
    const QString link = DataFile("Linked.kv3");
    const QString otherReal = QDir(Home()).filePath("Elsewhere/Other.kv3");
    CreateProjectWithTrees(otherReal, {});
    const QString otherLink = DataFile("OtherLink.kv3");

    frmKV2& window = StartWithNewProject("First.kv3");
    ASSERT_TRUE(QFile::link(real, link));
    ASSERT_TRUE(QFile::link(otherReal, otherLink));
    dialogs.answers.push_back(MessageAnswer::No);  // "Save Changes?"
    dialogs.files.push_back({link, QString()});
    Trigger("mnuOpen");
    EXPECT_TRUE(window.windowTitle().contains(link)) << window.windowTitle().toStdString();

    Type("txtName", "Through the link");
    dialogs.messages.clear();
    Trigger("mnuSave");
    EXPECT_TRUE(dialogs.messages.empty()) << dialogs.messages.front().text.toStdString();
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), real);
    EXPECT_EQ(Scalar(real, "SELECT Name FROM BoundaryUnit").toString(), "Through the link");
    EXPECT_EQ(Scalar(real, "SELECT COUNT(*) FROM EditTrees").toInt(), 1);

    // Save As onto a link the user agrees to replace.
    Type("txtName", "Saved as");
    dialogs.files.push_back({otherLink, QString()});
    dialogs.answers.push_back(MessageAnswer::Yes);  // "... exists. Do you wish to replace it?"
    Trigger("mnuSaveAs");
    EXPECT_EQ(QFileInfo(otherLink).symLinkTarget(), otherReal);
    EXPECT_EQ(Scalar(otherReal, "SELECT Name FROM BoundaryUnit").toString(), "Saved as");
    EXPECT_EQ(Scalar(otherReal, "SELECT COUNT(*) FROM EditTrees").toInt(), 1);
    EXPECT_EQ(Scalar(real, "SELECT Name FROM BoundaryUnit").toString(), "Through the link");
    EXPECT_TRUE(window.windowTitle().contains(otherLink)) << window.windowTitle().toStdString();
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), real);
}

// What File > Open is given may be no regular file at all: a named pipe, a
// socket, a folder, a device through a link, a link to a named pipe. Each is
// refused at once, naming it and what it is; nothing waits on a pipe, and the
// project that was open stays as the user left it.
TEST_F(ProjectFileContents, WhatIsNoRegularFileIsRefusedAtTheFileMenuWithoutWaiting) {
    const std::vector<SpecialFile> files = MakeSpecialFiles((Home() + "/Handed").toStdString(), "x.kv3");
    const PipeWriterLater writer(files);
    StartWithNewProject("Mine.kv3");
    Type("txtName", "My stand");
    for (const SpecialFile& file : files) {
        SCOPED_TRACE(file.what);
        const QString path = QString::fromStdString(file.path);
        dialogs.messages.clear();
        dialogs.answers.push_back(MessageAnswer::No);  // "Save Changes?"
        dialogs.files.push_back({path, QString()});
        Trigger("mnuOpen");

        ASSERT_FALSE(dialogs.messages.empty());
        const QString said = dialogs.messages.back().text;
        EXPECT_TRUE(said.contains(QString::fromStdString(file.Said()))) << said.toStdString();
        EXPECT_TRUE(Window().windowTitle().contains(DataFile("Mine.kv3"))) << Window().windowTitle().toStdString();
        EXPECT_EQ(Text("txtName"), "My stand");
        EXPECT_FALSE(QFileInfo(path).isFile());
    }
}

// The program never keeps a write-ahead log: a project whose header asks for
// one is refused at File > Open naming it, before anything is left beside it.
TEST_F(ProjectFileContents, AProjectWhoseHeaderAsksForAWriteAheadLogIsRefusedAndNothingIsLeftBesideIt) {
    const QString logged = DataFile("Logged.kv3");
    CreateProjectWithTrees(logged, {StandTree("1", 1, "PSME", 12, 60, 150, "D")});
    ASSERT_TRUE(SetWriteAheadLogMode(logged));
    StartWithNewProject("Mine.kv3");
    Type("txtName", "My stand");

    ExpectRefusedAtTheFileMenu(logged, "its header says that its changes are kept in a write-ahead log");
    for (const char* side : {"-wal", "-shm", "-journal"}) EXPECT_FALSE(QFileInfo::exists(logged + side)) << side;
}

// A write-ahead log beside the tree class lookup holds changes of another
// program: the lookup is refused as the program starts, naming the log, and
// neither is changed; the start dialog is offered all the same.
TEST_F(ProjectFileContents, ALookupWithAWriteAheadLogBesideItIsRefusedWhenTheProgramStarts) {
    WriteMissingLookupMasters(Home());
    const QString lookup = QDir(Home()).filePath(TreeClassLookupFileName);
    ASSERT_TRUE(QFile::copy(QDir(Home()).filePath(TreeClassMasterFileName), lookup));
    QFile(lookup).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    LeaveWriteAheadLog(lookup);
    const QByteArray before = FileBytes(lookup);
    const QByteArray log = FileBytes(lookup + "-wal");

    StartAtTheStartDialog();

    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_TRUE(dialogs.messages[1].text.startsWith(lookup + " cannot be opened: beside it lies " + lookup + "-wal"))
        << dialogs.messages[1].text.toStdString();
    EXPECT_NE(FindControl<frmEntrance>("frmEntrance"), nullptr);
    EXPECT_EQ(FileBytes(lookup), before);
    EXPECT_EQ(FileBytes(lookup + "-wal"), log);
    EXPECT_FALSE(QFileInfo::exists(lookup + "-shm"));
}

}  // namespace
}  // namespace kv::test
