// New, Open, Save and Save As through the work copy, version-2 files and the
// file dialogs.
#include <functional>

#include <QFileInfo>
#include <QSettings>
#include <QSqlQuery>

#include "ProjectFixture.h"
#include "support/CraftedDatabase.h"
#include "project/ProgramFolder.h"
#include "project/ProjectDatabase.h"

namespace kv::test {
namespace {

using ProjectFilesTest = ProjectFixture;

// A new project lives only in the work copy until its first save, yet it is already current,
// captioned and bound to the tree grid.
TEST_F(ProjectFilesTest, NewProjectIsWrittenByItsFirstSaveAndListed) {
    const QString path = DataPath("Kavarin1.kv3");
    ASSERT_TRUE(files->NewProjectFile(path));
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_EQ(files->CurrentProjectFile(), path);
    EXPECT_EQ(window.caption, "KV3 EXE (" + path + ")  Ver. 3.0.58");
    EXPECT_EQ(window.loadedName, "Untitled");
    EXPECT_TRUE(window.bound);

    // Two trees and a new area name go into the work copy; the save must carry both into the file.
    AddTrees(2);
    window.areaName = "First stand";
    ASSERT_TRUE(files->SaveProjectFile());
    EXPECT_EQ(Scalar(path, "SELECT Name FROM BoundaryUnit").toString(), "First stand");
    EXPECT_EQ(Scalar(path, "SELECT COUNT(*) FROM EditTrees").toInt(), 2);
    EXPECT_TRUE(window.bound);
    // The recent-files list in the program folder begins with this project as a quoted line tagged
    // "kv3".
    EXPECT_TRUE(Bytes(Path("TMKFileList3.txt")).startsWith("\"kv3\",\"" + path.toUtf8() + "\","));
    // A successful new-and-save shows no message at all.
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(ProjectFilesTest, OpenLoadsTheProjectAndTrimsTreeTexts) {
    const QString path = DataPath("stand.kv3");
    // Zero trees, so the padded row inserted next is the only row in EditTrees.
    MakeSavedProject(path, "Stand B", 0);
    {
        // Written directly into the saved file, outside the program, so only the open can do the
        // trimming.
        Database db(path);
        db.Exec("INSERT INTO EditTrees (PlotID, TreeNum, SpeciesCode, CrownClass, SpeciesText) "
                "VALUES (' 7 ', 1, ' PSME', NULL, 'Douglas-fir  ')");
    }
    // Switching to another project first means the open must read the file from disk.
    ASSERT_TRUE(files->NewProjectFile(DataPath("other.kv3")));
    ASSERT_TRUE(files->OpenProjectFile(path));
    EXPECT_EQ(files->CurrentProjectFile(), path);
    EXPECT_EQ(window.loadedName, "Stand B");
    EXPECT_EQ(window.caption, "KV3 EXE (" + path + ")  Ver. 3.0.58");
    // Read through the program's connection, which is the work copy, so the trimmed values are the
    // ones the program uses.
    QSqlQuery row("SELECT PlotID, SpeciesCode, CrownClass, SpeciesText FROM EditTrees", files->ProjectConnection());
    ASSERT_TRUE(row.next());
    EXPECT_EQ(row.value(0).toString(), "7");
    EXPECT_EQ(row.value(1).toString(), "PSME");
    // A NULL CrownClass opens as empty text, not as NULL.
    EXPECT_FALSE(row.value(2).isNull());
    EXPECT_EQ(row.value(2).toString(), "");
    EXPECT_EQ(row.value(3).toString(), "Douglas-fir");
}

// The one cell that wants the trim may stand in any row and column of a
// table that is clean otherwise; blanks inside a text and other white space
// stay.
TEST_F(ProjectFilesTest, OpenTrimsTheOneCellThatWantsItWhereverItStands) {
    // Each case changes one cell of tree 4, the middle row of five, and says what that cell must
    // read after the open.
    struct Case {
        const char* column;
        const char* stored;  // SQL
        const char* opened;  // typeof and value after the open
    };
    // The last case stores a blob, which must come back as text.
    const Case cases[] = {{"PlotID", "' 7'", "text|7"},
                          {"SpeciesCode", "'PSME  '", "text|PSME"},
                          {"CrownClass", "NULL", "text|"},
                          {"SpeciesText", "X'44'", "text|D"}};
    const QString path = DataPath("stand.kv3");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        // Removing the file gives each case a fresh project, with no rows left from earlier cases.
        QFile::remove(path);
        MakeSavedProject(path, "Stand", 0);
        {
            Database db(path);
            // The five rows carry inner blanks, a leading tab and a comma, which the open must
            // leave alone.
            for (int tree = 1; tree <= 5; ++tree)
                db.Exec("INSERT INTO EditTrees (PlotID, TreeNum, SpeciesCode, CrownClass, SpeciesText) "
                        "VALUES ('P 1', ?, 'PSME', '\tD', 'Fir, Grand')",
                        {tree});
            // %2 goes in as raw SQL, so the NULL and blob literals are stored as such.
            db.Exec(QString("UPDATE EditTrees SET %1 = %2 WHERE TreeNum = 4").arg(c.column, c.stored));
        }
        // No new project in between: the open replaces the previous case's project directly.
        ASSERT_TRUE(files->OpenProjectFile(path));
        // Read by another tool: the program's connections ask for no types.
        ASSERT_TRUE(WorkWithAnotherTool(files->WorkCopyPath(), [&](QSqlDatabase db) {
            // typeof shows the storage class of the cell, so text and the trimmed value are
            // checked together.
            QSqlQuery row(QString("SELECT typeof(%1) || '|' || %1 FROM EditTrees WHERE TreeNum = 4").arg(c.column),
                          db);
            ASSERT_TRUE(row.next());
            EXPECT_EQ(row.value(0).toString().toStdString(), c.opened);
        }));
        // The four untouched rows must still match their exact original texts, proving the trim
        // changed only the one cell.
        QSqlQuery clean("SELECT COUNT(*) FROM EditTrees WHERE TreeNum <> 4 AND PlotID = 'P 1' AND "
                        "SpeciesCode = 'PSME' AND CrownClass = '\tD' AND SpeciesText = 'Fir, Grand'",
                        files->ProjectConnection());
        ASSERT_TRUE(clean.next());
        EXPECT_EQ(clean.value(0).toInt(), 4);
    }
}

// A refused new project must leave the open project, its work copy and its three trees in place.
TEST_F(ProjectFilesTest, MissingMasterLeavesTheOpenProjectAsItWas) {
    const QString path = DataPath("stand.kv3");
    MakeSavedProject(path, "Stand C");
    // Removes the master that SetUp wrote, so NewProjectFile has nothing to copy from.
    QFile::remove(Path(MasterProjectFileName));
    EXPECT_FALSE(files->NewProjectFile(DataPath("Kavarin2.kv3")));
    // "\r" separates the message's lines.
    EXPECT_EQ(dialogs.messages.last(), "Unable to create new file due to\rmissing master KV database(MasterKV3.Mdb.)");
    EXPECT_EQ(files->CurrentProjectFile(), path);
    EXPECT_TRUE(files->IsOpen());
    QSqlQuery count("SELECT COUNT(*) FROM EditTrees", files->ProjectConnection());
    ASSERT_TRUE(count.next());
    EXPECT_EQ(count.value(0).toInt(), 3);
}

// A master whose structure version is not the one the program expects ends the program rather than
// making a project.
TEST_F(ProjectFilesTest, MasterOfAnotherVersionEndsTheProgram) {
    QTemporaryDir settingsDir;
    // User settings are redirected to a temporary folder, so the cases can write the support
    // address without touching real settings.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
    { Database db(Path(MasterProjectFileName)); db.Exec("UPDATE DBinformation SET TableStructureVersion = '4.0'"); }
    // The address comes from the user's settings; without one the message
    // names the program's own help folder.
    struct Case { QString setting; QString address; };
    // The first case has no setting and expects the help folder inside the program folder; the
    // second expects the setting word for word.
    for (const Case& c : {Case{QString(), folder + "/help"},
                          Case{"/usr/share/doc/kavarin/index.html", "/usr/share/doc/kavarin/index.html"}}) {
        SCOPED_TRACE(c.address.toStdString());
        {
            // Scoped so the settings are written out when the object is destroyed, before
            // NewProjectFile reads them.
            QSettings settings(QSettings::IniFormat, QSettings::UserScope, "Tamarok 3", "Tamarok 3");
            if (c.setting.isNull())
                settings.remove("General/Support Web Site");
            else
                settings.setValue("General/Support Web Site", c.setting);
        }
        // Reset so each case shows its own call to EndProgram.
        window.ended = false;
        EXPECT_FALSE(files->NewProjectFile(DataPath("Kavarin1.kv3")));
        EXPECT_TRUE(window.ended);
        // The message names 3.9, the version the program wants, not the 4.0 the master holds.
        EXPECT_EQ(dialogs.messages.last(),
                  "Warning - You do not have the correct version of the KV3 master file installed\r"
                  "which is version 3.9. Please refer to the website " + c.address +
                      " for more information, closing KV3");
        // Nothing is left open once the program has been told to end.
        EXPECT_FALSE(files->IsOpen());
    }
}

TEST(ProgramFolderTest, HomeFromTheEnvironment) {
    // Kept so the variable can be put back after the test.
    const QByteArray saved = qgetenv("KAVARIN_HOME");
    qputenv("KAVARIN_HOME", "/tmp/kavarin-home/");
    // The trailing slash of the variable is dropped from the folder.
    EXPECT_EQ(ProgramFolder(), "/tmp/kavarin-home");
    EXPECT_EQ(ProgramFile("addspecies3.txt"), "/tmp/kavarin-home/addspecies3.txt");
    qunsetenv("KAVARIN_HOME");
    // Without the variable the folder still resolves to a non-empty path.
    EXPECT_FALSE(ProgramFolder().isEmpty());
    // qgetenv cannot tell unset from empty, so an empty saved value leaves the variable unset.
    if (!saved.isEmpty()) qputenv("KAVARIN_HOME", saved);
}

TEST_F(ProjectFilesTest, ProposedNameIsTheFirstFreeNumber) {
    // In an empty Data folder the first proposal is number 1.
    EXPECT_EQ(files->ProposeNewFileName(), "Kavarin1.kv3");
    // Only existence counts: with 1, 2 and 4 taken, the first free number is 3.
    for (const char* name : {"Kavarin1.kv3", "Kavarin2.kv3", "Kavarin4.kv3"}) WriteBytes(DataPath(name), "x");
    EXPECT_EQ(files->ProposeNewFileName(), "Kavarin3.kv3");

    dialogs.fileAnswers.push_back(DataPath("Chosen.kv3"));
    QString chosen;
    // 0 means a file was chosen; the choice itself comes back through the out parameter.
    EXPECT_EQ(files->ChooseNewFileName(chosen), 0);
    EXPECT_EQ(chosen, DataPath("Chosen.kv3"));
    // The save dialog starts with the proposed name, in the Data folder.
    EXPECT_EQ(dialogs.requests.last().fileName, "Kavarin3.kv3");
    EXPECT_EQ(dialogs.requests.last().title, "Create New File, Save as ...");
    EXPECT_EQ(dialogs.requests.last().folder, QDir(folder).filePath("Data"));
}

TEST_F(ProjectFilesTest, CancelledOrDeclinedChoicesLeaveTheCurrentProject) {
    const QString path = DataPath("stand.kv3");
    MakeSavedProject(path, "Stand D");
    QString chosen;
    // An empty answer stands for a cancelled dialog.
    dialogs.fileAnswers.push_back(std::nullopt);
    EXPECT_EQ(files->ChooseFileToOpen(chosen), DialogCancelled);
    // By default the open dialog offers version-2 files as a second filter.
    EXPECT_EQ(dialogs.requests.last().filter, "Kavarin Files(*.kv3);;Kavarin Files v2(*.kvi)");
    // With version-2 files disallowed, the filter lists only the current kind.
    files->AllowVersion2Files = 0;
    dialogs.fileAnswers.push_back(DataPath("x.kv3"));
    EXPECT_EQ(files->ChooseFileToOpen(chosen), 0);
    EXPECT_EQ(dialogs.requests.last().filter, "Kavarin Files(*.kv3)");

    // Choosing a new name that exists and declining to replace it: a later
    // save still writes the project that is open to its own file.
    const QString other = DataPath("other.kv3");
    // This leaves "other" open, so the test opens path again before the replace question.
    MakeSavedProject(other, "Other");
    ASSERT_TRUE(files->OpenProjectFile(path));
    dialogs.fileAnswers.push_back(other);
    // Choosing a name does not ask about replacing; that is a separate call.
    ASSERT_EQ(files->ChooseNewFileName(chosen), 0);
    dialogs.yesNoAnswers.push_back(false);
    EXPECT_EQ(files->ConfirmReplaceFile(chosen), AnswerNo);
    EXPECT_EQ(dialogs.questions.last(), other + " exists. Do you wish to replace it?");
    EXPECT_EQ(dialogs.questionDefaults.last(), QuestionDefault::No);  // Enter keeps the file
    EXPECT_EQ(files->CurrentProjectFile(), path);
    window.areaName = "Stand D again";
    // The save writes path, the project still open, not the name that was declined.
    ASSERT_TRUE(files->SaveProjectFile());
    EXPECT_EQ(Scalar(other, "SELECT Name FROM BoundaryUnit").toString(), "Other");
    EXPECT_EQ(Scalar(path, "SELECT Name FROM BoundaryUnit").toString(), "Stand D again");

    // A file that does not exist counts as yes without asking, so only the earlier question was
    // recorded.
    EXPECT_EQ(files->ConfirmReplaceFile(DataPath("missing.kv3")), AnswerYes);
    EXPECT_EQ(dialogs.questions.size(), 1);
}

TEST_F(ProjectFilesTest, RefusedFilesChangeNothing) {
    const QString path = DataPath("stand.kv3");
    MakeSavedProject(path, "Stand E");
    // A snapshot of the work copy, to show no refused open wrote into it.
    const QByteArray workCopy = Bytes(files->WorkCopyPath());

    const QString text = DataPath("notes.kv3");
    WriteBytes(text, "This is a letter, not a project.");
    const QString foreign = DataPath("foreign.kv3");
    // A real database, but without the tables a project has.
    CreateDatabaseFromScript(foreign, "CREATE TABLE Things (ID INTEGER PRIMARY KEY);");
    const QString damaged = DataPath("damaged.kv3");
    QByteArray bytes = Bytes(path);
    // The first half of a real project, as a truncated file.
    WriteBytes(damaged, bytes.left(bytes.size() / 2));
    const QString scribbled = DataPath("scribbled.kv3");
    // A real project with bytes overwritten at regular steps past its start.
    for (qsizetype i = 1024; i < bytes.size(); i += 7) bytes[i] = char(0xA5);
    WriteBytes(scribbled, bytes);

    struct Case { QString file; QString says; };
    for (const Case& c : {Case{text, "is not a Kavarin project file"},
                          Case{foreign, "has no table Environment"},
                          Case{damaged, "damaged"},
                          Case{scribbled, "damaged"},
                          Case{DataPath("gone.kv3"), "gone.kv3"}}) {
        SCOPED_TRACE(c.file.toStdString());
        // Empty for the missing file, which Bytes cannot open.
        const QByteArray candidate = Bytes(c.file);
        EXPECT_FALSE(files->OpenProjectFile(c.file));
        ASSERT_FALSE(dialogs.messages.isEmpty());
        // Named once; a file that is there was left as it was.
        EXPECT_EQ(dialogs.messages.last().count(c.file), 1) << dialogs.messages.last().toStdString();
        // The closing sentence appears exactly when the file exists, so the missing file's message
        // lacks it.
        EXPECT_EQ(dialogs.messages.last().endsWith("\nThe file was left as it was."), QFile::exists(c.file))
            << dialogs.messages.last().toStdString();
        EXPECT_TRUE(dialogs.messages.last().contains(c.says)) << dialogs.messages.last().toStdString();
        EXPECT_EQ(files->CurrentProjectFile(), path);
        EXPECT_TRUE(files->IsOpen());
        EXPECT_EQ(Bytes(c.file), candidate);
    }
    // After all five refusals the work copy is byte for byte what it was.
    EXPECT_EQ(Bytes(files->WorkCopyPath()), workCopy);
    window.areaName = "still mine";
    // The open project still saves to its own file.
    EXPECT_TRUE(files->SaveProjectFile());
    EXPECT_EQ(Scalar(path, "SELECT Name FROM BoundaryUnit").toString(), "still mine");
}

TEST_F(ProjectFilesTest, OldStructureIsConvertedWhenOpened) {
    const QString path = DataPath("old.kv3");
    MakeSavedProject(path, "Old stand");
    { Database db(path); db.Exec("UPDATE DBinformation SET TableStructureVersion = '3.8'"); }
    ASSERT_TRUE(files->OpenProjectFile(path));
    EXPECT_EQ(window.statuses.last(), "Database Converted to New Structure");
    // The conversion is written into the opened file itself, keeping its three trees.
    EXPECT_EQ(Scalar(path, "SELECT TableStructureVersion FROM DBinformation").toString(), "3.9");
    EXPECT_EQ(Scalar(path, "SELECT COUNT(*) FROM EditTrees").toInt(), 3);
    EXPECT_EQ(window.loadedName, "Old stand");
}

TEST_F(ProjectFilesTest, Version2FileOpensThroughAConvertedCopy) {
    const QString made = DataPath("made.kv3");
    MakeSavedProject(made, "Version two");
    // The upper-case extension must still be seen as a version-2 file.
    const QString old = DataPath("old.KVI");
    ASSERT_TRUE(QFile::rename(made, old));
    { Database db(old); db.Exec("UPDATE DBinformation SET TableStructureVersion = '2.0'"); }
    const QByteArray original = Bytes(old);

    // A version-2 file is not opened in place: a converted copy named with a "C_" prefix becomes
    // the current file.
    ASSERT_TRUE(files->OpenProjectFile(old));
    const QString copy = DataPath("C_old.kv3");
    EXPECT_EQ(files->CurrentProjectFile(), copy);
    // The version-2 file is left byte for byte unchanged.
    EXPECT_EQ(Bytes(old), original);
    EXPECT_EQ(CheckProjectFile(copy), "3.9");
    EXPECT_EQ(window.loadedName, "Version two");

    window.areaName = "Worked on";
    // Saves go to the converted copy.
    ASSERT_TRUE(files->SaveProjectFile());
    EXPECT_EQ(Scalar(copy, "SELECT Name FROM BoundaryUnit").toString(), "Worked on");

    // Opening the version-2 file again keeps the work saved in C_old.kv3.
    ASSERT_TRUE(files->OpenProjectFile(old));
    // With C_old.kv3 taken, the next copy gets the "_2" suffix instead of overwriting the saved
    // work.
    EXPECT_EQ(files->CurrentProjectFile(), DataPath("C_old_2.kv3"));
    EXPECT_EQ(Scalar(copy, "SELECT Name FROM BoundaryUnit").toString(), "Worked on");
    EXPECT_EQ(Bytes(old), original);
}

// A project of each structure the program reads opens: the current one as
// saved, one made on an old master that the program brought up to date by
// adding columns, older structures with fewer columns and tables, and
// version 2 projects of either shape.
TEST_F(ProjectFilesTest, AProjectOfEachStructureTheProgramReadsOpens) {
    // Replacing this text in the master script leaves out two spotting columns.
    const std::pair<QString, QString> withoutSpotting = {
        "  SpotSpecies SMALLINT,\n  SpotCanopyDownWind DOUBLE,\n  Spot1HrFMSpotIgniteRef DOUBLE\n",
        "  SpotSpecies SMALLINT\n"};
    // The older shape carries version 3.5 and lacks the spotting columns, SpeciesText and
    // SpotCoverHeight.
    const TextReplacements older = {{"VALUES ('3.9')", "VALUES ('3.5')"},
                                    withoutSpotting,
                                    {"  SpeciesText TEXT,\n", ""},
                                    {"  SpotCoverHeight DOUBLE,\n", ""}};
    // Version 3.8 with only the spotting columns missing, as an old master had it.
    const TextReplacements oldMaster = {{"VALUES ('3.9')", "VALUES ('3.8')"}, withoutSpotting};
    const struct {
        const char* name;
        QString file;
        std::function<void(const QString&)> make;
    } cases[] = {
        {"saved", DataPath("saved.kv3"), [this](const QString& path) { MakeSavedProject(path, "Stand", 2); }},
        {"made on an upgraded master", DataPath("upgraded.kv3"),
         [&](const QString& path) {
             CraftFromScript(path, MasterProjectFileName, oldMaster);
             // The crafted file is brought up to date the way the program upgrades an old master.
             UpgradeMasterDatabase(path);
         }},
        {"older, with fewer columns and tables", DataPath("older.kv3"),
         [&](const QString& path) {
             CraftFromScript(path, MasterProjectFileName, older);
             // Drops two tables and an index through an outside connection, so the file has fewer
             // tables than the program makes.
             ASSERT_TRUE(RunWithAnotherTool(path, {"DROP TABLE Segments", "DROP TABLE Trees", "DROP INDEX EditTreesByPlotAndTree"}));
         }},
        {"version 2", DataPath("two.kvi"),
         [&](const QString& path) {
             // Version 2 with the full current set of columns and tables.
             CraftFromScript(path, MasterProjectFileName, {{"VALUES ('3.9')", "VALUES ('2.0')"}});
         }},
        {"version 2 of an older shape", DataPath("twoolder.kvi"),
         [&](const QString& path) {
             TextReplacements two = older;
             // The first replacement is the version; only that is changed to 2.0, keeping the
             // older shape's removals.
             two[0] = {"VALUES ('3.9')", "VALUES ('2.0')"};
             CraftFromScript(path, MasterProjectFileName, two);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.make(c.file);
        // Each file gets a tree with plot '9' from outside, which the open must carry into the
        // work copy.
        ASSERT_TRUE(RunWithAnotherTool(c.file, {"INSERT INTO EditTrees (PlotID, TreeNum, DBH) VALUES ('9', 1, 20)"}));
        // Cleared so a failed open reports only its own messages.
        dialogs.messages.clear();
        ASSERT_TRUE(files->OpenProjectFile(c.file)) << dialogs.messages.join("\n").toStdString();
        EXPECT_EQ(Scalar(files->WorkCopyPath(), "SELECT COUNT(*) FROM EditTrees WHERE PlotID = '9'").toInt(), 1);
        // For the version-2 cases the current file is the converted copy, which also must check as
        // 3.9.
        EXPECT_EQ(CheckProjectFile(files->CurrentProjectFile()), "3.9");
        window.areaName = c.name;
        // Every structure must also save after it was opened.
        EXPECT_TRUE(files->SaveProjectFile());
    }
}

TEST_F(ProjectFilesTest, SaveAsReplacesAConfirmedFileAndOpensIt) {
    const QString path = DataPath("stand.kv3");
    MakeSavedProject(path, "Stand F");
    const QString target = DataPath("copy.kv3");
    // The target already exists with unrelated content that the save must replace.
    WriteBytes(target, "an old file the user agreed to replace");

    dialogs.fileAnswers.push_back(target);
    QString chosen;
    ASSERT_EQ(files->ChooseSaveAsFile(chosen), 0);
    // The Save As dialog starts with the full path of the current project.
    EXPECT_EQ(dialogs.requests.last().fileName, path);
    dialogs.yesNoAnswers.push_back(true);
    ASSERT_EQ(files->ConfirmReplaceFile(chosen), AnswerYes);
    window.areaName = "Stand F copy";
    // The project is written to the target, which then becomes the open project.
    ASSERT_TRUE(files->SaveProjectFileAs(chosen));
    EXPECT_EQ(files->CurrentProjectFile(), target);
    EXPECT_EQ(window.caption, "KV3 EXE (" + target + ")  Ver. 3.0.58");
    EXPECT_EQ(Scalar(target, "SELECT Name FROM BoundaryUnit").toString(), "Stand F copy");
    // The file saved before keeps its old area name.
    EXPECT_EQ(Scalar(path, "SELECT Name FROM BoundaryUnit").toString(), "Stand F");
    // The target is added to the recent-files list.
    EXPECT_TRUE(Bytes(Path("TMKFileList3.txt")).contains(target.toUtf8()));
}

// The window is asked in the order the main window relies on: settings are
// written before the work copy is let go, loaded before the grid is bound.
TEST_F(ProjectFilesTest, EachOperationAsksTheWindowInItsOrder) {
    const QString path = DataPath("stand.kv3");
    MakeSavedProject(path, "Stand H");
    // Before another project is opened, the window's settings go into the
    // work copy, so that a refused open can show them again.
    const QStringList open = {"commit grid", "save settings", "release", "prepare open",
                              "load settings", "bind", "caption", "opened"};
    // Each case runs one operation and lists the window calls it must make, in order.
    struct Case { const char* operation; std::function<bool()> run; QStringList calls; };
    const Case cases[] = {
        {"new", [&] { return files->NewProjectFile(DataPath("new.kv3")); },
         {"release", "bind", "caption", "load settings", "preferences"}},
        {"open", [&] { return files->OpenProjectFile(path); }, open},
        {"save", [&] { return files->SaveProjectFile(); }, {"commit grid", "save settings", "release", "bind"}},
        {"save as", [&] { return files->SaveProjectFileAs(DataPath("as.kv3")); },
         QStringList{"commit grid", "save settings", "release", "bind"} + open},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operation);
        // The cases share one fixture and run in order, so each starts from the project the
        // previous case left open; clearing keeps only its own calls.
        window.calls.clear();
        ASSERT_TRUE(c.run());
        EXPECT_EQ(window.calls, c.calls);
    }
}

TEST_F(ProjectFilesTest, SaveAsWhoseReopeningFailsShowsTheSaveError) {
    const QString path = DataPath("stand.kv3");
    MakeSavedProject(path, "Stand G");
    const QString target = DataPath("copy.kv3");
    window.areaName = "Stand G copy";
    // The copy carries the refused area name, so loading its settings throws when Save As reopens
    // it.
    window.refusedName = "Stand G copy";
    EXPECT_FALSE(files->SaveProjectFileAs(target));
    // The save error prefix is followed by the open error and the text of the thrown exception.
    EXPECT_EQ(dialogs.messages.last(),
              "Error while saving file: \rError: 0 Unable to open " + target + "\nsettings of Stand G copy unreadable");
    // The copy itself was written whole; the project stays open under the
    // name it had, as a refused open leaves it.
    EXPECT_EQ(Scalar(target, "SELECT Name FROM BoundaryUnit").toString(), "Stand G copy");
    // The failed reopening leaves the previous project current, open and bound.
    EXPECT_EQ(files->CurrentProjectFile(), path);
    EXPECT_TRUE(files->IsOpen());
    EXPECT_TRUE(window.bound);
}

// A project reached through a symbolic link: its saves write the file the
// link named when it was opened (also after the link was pointed elsewhere),
// an older structure is converted in that file, and the link stays a link.
TEST_F(ProjectFilesTest, SavesThroughALinkWriteTheFileItNamedAtOpenAndKeepTheLink) {
    const QString real = Path("elsewhere/stand.kv3");
    // The real file lies outside the Data folder, reached only through the link.
    QDir(folder).mkpath("elsewhere");
    MakeSavedProject(real, "Real");
    const QString later = Path("elsewhere/later.kv3");
    MakeSavedProject(later, "Later");
    { Database db(real); db.Exec("UPDATE DBinformation SET TableStructureVersion = '3.8'"); }
    const QString link = DataPath("link.kv3");
    ASSERT_TRUE(QFile::link(real, link));

    ASSERT_TRUE(files->OpenProjectFile(link));
    // The link's path, not its target, is shown as the current file.
    EXPECT_EQ(files->CurrentProjectFile(), link);
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), real);
    // The conversion landed in the real file, and the link is still a link.
    EXPECT_EQ(Scalar(real, "SELECT TableStructureVersion FROM DBinformation").toString(), "3.9");

    ASSERT_TRUE(QFile::remove(link));
    // The link is pointed at another project after the open.
    ASSERT_TRUE(QFile::link(later, link));
    window.areaName = "Worked on";
    ASSERT_TRUE(files->SaveProjectFile());
    // The save asks nothing, even though the link now leads elsewhere.
    EXPECT_TRUE(dialogs.questions.isEmpty());
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), later);
    // The save wrote the file the link named at open; the link's new target is untouched.
    EXPECT_EQ(Scalar(real, "SELECT Name FROM BoundaryUnit").toString(), "Worked on");
    EXPECT_EQ(Scalar(later, "SELECT Name FROM BoundaryUnit").toString(), "Later");
}

}  // namespace
}  // namespace kv::test
