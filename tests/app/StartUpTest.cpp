/*
 * Checks StartUp against a real frmKV2 whose commands are fakes and whose services are
 * FakeStartupServices lambdas that record values in the fixture. The fixture writes the tree class
 * master into the settings home before each test. Tests vary the command-line arguments, the
 * species and lookup files and the scripted answers. They then check the outcome (Ended,
 * StartDialogShown or MainWindowShown), the messages collected, and the files left behind. Each
 * test's first message is the Super User question, so any error comes second.
 */
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "FakeStartupServices.h"
#include "TreeClassFixture.h"
#include "app/StartUp.h"
#include "app/StartupEnvironment.h"
#include "import/LookupDatabases.h"
#include "main_window/KvTabWidget.h"
#include "main_window/frmKV2.h"
#include "main_window/views/ReportLists.h"
#include "main_window/views/TreeGridLayout.h"
#include "model/TreeSpecies.h"
#include "startup/UserSettings.h"
#include "startup/frmEntrance.h"
#include "support/FakeWindowCommands.h"
#include "support/FileSizeLimit.h"
#include "support/ScriptedDialogs.h"

namespace kv {
namespace {

using test::WriteTreeClassDatabase;

class StartUpTest : public ::testing::Test {
protected:
    StartUpTest() {
        window.SetCommands(commands.Commands());  // start-up itself runs none
        env.programFolder = store.Home();
        env.startFolder = store.dir.path();
        env.mainWindow = &window;
        services.setSuperUserMode = [this](bool on) { superUser = on; };
        services.setOpenedFromCommandLine = [this](bool on) { openedFromCommandLine = on; };
        services.setCurrentProjectFile = [this](const QString& path) { currentProject = path; };
        services.setCrownCalcState = [this](int16_t s) { calcStates << QString("crown %1").arg(s); };
        services.setFireCalcState = [this](int16_t s) { calcStates << QString("fire %1").arg(s); };
        // An empty chosenNewFile stands for a cancelled chooser. A chosen name also becomes the
        // current project, as the open lambda records it.
        services.chooseNewFileName = [this]() -> std::optional<QString> {
            ++newFileDialogs;
            if (chosenNewFile.isEmpty()) return std::nullopt;
            currentProject = chosenNewFile;
            return chosenNewFile;
        };
        // The Open chooser is always cancelled and only counted.
        services.chooseFileToOpen = [this]() -> std::optional<QString> {
            ++openDialogs;
            return std::nullopt;
        };
        services.confirmReplaceFile = [this](const QString&) { return replaceAnswer; };
        services.newProjectFile = [this] {
            ++newProjects;
            return true;
        };
        // Records the current project at the moment of opening, so 817 shows which path start-up
        // set before it opened.
        services.openProjectFile = [this] {
            openedPaths << currentProject;
            return openSucceeds;
        };
        services.quit = [this] { ++quits; };
        // Written for every test; 767 removes it to make start-up fail.
        WriteTreeClassDatabase(QDir(store.Home()).filePath(TreeClassMasterFileName));
    }
    ~StartUpTest() override {
        // Start dialogs left by StartUp are top-level widgets the fixture does not own, so they
        // are deleted here.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<frmEntrance*>(w)) delete w;
    }

    static frmEntrance* StartDialog() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<frmEntrance*>(w); dialog && dialog->isVisible()) return dialog;
        return nullptr;
    }
    QLineEdit* Box(const char* name) const { return window.findChild<QLineEdit*>(name); }
    QString SpeciesFile() const { return QDir(store.Home()).filePath("addspecies3.txt"); }

    test::TemporarySettings store;
    test::ScriptedDialogs dialogs;
    test::FakeWindowCommands commands;
    ProgramState program;
    frmKV2 window{program};
    kv::test::FakeStartupServices services;
    StartupEnvironment env{services};
    bool superUser = false;
    bool openedFromCommandLine = false;
    QString currentProject;
    QStringList calcStates;
    QString chosenNewFile;
    bool replaceAnswer = true;
    bool openSucceeds = true;
    int newFileDialogs = 0, openDialogs = 0, newProjects = 0, quits = 0;
    QStringList openedPaths;
};

TEST_F(StartUpTest, FirstStartFillsTheMainWindowAndShowsTheStartDialog) {
    // Non-default values are set first, so the reset below can be seen.
    window.tabMain->setCurrentIndex(2);
    for (const char* box : {"txtKVSurf_5", "txtKVSurf_6", "txtFMSurf_7"}) Box(box)->setText("9");
    dialogs.answers = {MessageAnswer::No};
    EXPECT_EQ(StartUp(env), StartupOutcome::StartDialogShown);
    ASSERT_EQ(dialogs.messages.size(), 1u);  // only the Super User question
    EXPECT_EQ(dialogs.messages[0].text, "Enable Super User Mode?");
    EXPECT_EQ(dialogs.messages[0].buttons, MessageButtons::YesNo);
    EXPECT_FALSE(superUser);
    EXPECT_TRUE(QFile::exists(SpeciesFile()));
    EXPECT_EQ(QFile(SpeciesFile()).size(), 0);
    EXPECT_TRUE(QFile::exists(QDir(store.Home()).filePath("LUTreeClass3.mdb")));
    // Crown state before fire state, both set to 0.
    EXPECT_EQ(calcStates, (QStringList{"crown 0", "fire 0"}));
    EXPECT_FALSE(openedFromCommandLine);
    EXPECT_NE(StartDialog(), nullptr);
    EXPECT_FALSE(window.isVisible());

    EXPECT_EQ(window.tabMain->currentIndex(), 0);
    EXPECT_EQ(window.tabBU->currentIndex(), 1);
    EXPECT_FALSE(window.findChild<QPushButton*>("cmdSmartFind")->isEnabled());
    EXPECT_EQ(Box("txtKVSurf_5")->text(), "");
    EXPECT_EQ(Box("txtKVSurf_6")->text(), "9.00");  // the last loads stay
    EXPECT_EQ(Box("txtFMSurf_7")->text(), "");
    EXPECT_EQ(Box("txtWS")->text(), "17");
    EXPECT_EQ(Box("txtMidFlameWind")->text(), "5.10");  // 17 mi/h times the reduction .3

    // The pages fill their own lists as they are built; the Inputs page's
    // lists and first choices are checked on the real window (StartUpPaths).
}

TEST_F(StartUpTest, UnreadableSpeciesFileIsReportedOnceAndStartUpGoesOn) {
    QFile file(SpeciesFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Two fields, where the readable line at 759 has five.
    file.write("\"AB\",\"Broken\"\r\n");
    file.close();
    StartUp(env);
    // Start-up still reaches the start dialog after reporting the error.
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[1].icon, MessageIcon::Critical);
    EXPECT_TRUE(dialogs.messages[1].text.startsWith("Problem reading additional species: "));
    EXPECT_NE(StartDialog(), nullptr);
}

TEST_F(StartUpTest, AdditionalSpeciesAreRead) {
    QFile file(SpeciesFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("\"ZZ\",\"Zed Tree\",\"PSME\",28.5,#FALSE#\r\n");
    file.close();
    StartUp(env);
    const Species* added = window.State().SpeciesCatalogue.Item("ZZ");
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->SType, "I");
}

TEST_F(StartUpTest, MissingTreeClassMasterEndsStartUpWithItsError) {
    QFile::remove(QDir(store.Home()).filePath(TreeClassMasterFileName));
    // A missing tree class master ends start-up: the error message follows, quit runs once and no
    // start dialog is left.
    EXPECT_EQ(StartUp(env), StartupOutcome::Ended);
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_TRUE(dialogs.messages[1].text.startsWith("Start up Error "));
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(StartDialog(), nullptr);
}

// A copy of the master that cannot be written whole (the disk full) ends
// start-up saying so, not that the master is missing, and leaves no part of
// a lookup database behind.
TEST_F(StartUpTest, ALookupCopyThatCannotBeWrittenWholeEndsStartUpSayingSo) {
    {
        // While this object lives, the lookup copy cannot be written whole. The block ends it
        // before the checks, so later writes are not limited.
        test::FileSizeLimit full(1024);
        EXPECT_EQ(StartUp(env), StartupOutcome::Ended);
    }
    ASSERT_EQ(dialogs.messages.size(), 2u);
    const QString lookup = QDir(store.Home()).filePath("LUTreeClass3.mdb");
    EXPECT_TRUE(dialogs.messages[1].text.startsWith("Start up Error Unable to write " + lookup + ": "))
        << dialogs.messages[1].text.toStdString();
    // No part of the failed copy remains.
    EXPECT_FALSE(QFile::exists(lookup));
}

TEST_F(StartUpTest, ExistingLookupDatabaseIsKeptAndOneWithoutSetsIsReported) {
    // Differs from "LUTreeClass3.mdb" only in case. The second argument builds the database
    // without the Sets table.
    const QString lookup = QDir(store.Home()).filePath("lutreeclass3.MDB");
    WriteTreeClassDatabase(lookup, false);
    // The file's bytes before start-up, read by a lambda called on the spot.
    const QByteArray before = [&] {
        QFile f(lookup);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    StartUp(env);
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[1].text, "Error unable to find file LUTreeClass3.mdb, Unable to start Kavarin3");
    // No copy under the expected name was made beside it, and 805 shows its bytes untouched.
    EXPECT_FALSE(QFile::exists(QDir(store.Home()).filePath("LUTreeClass3.mdb")));
    QFile after(lookup);
    after.open(QIODevice::ReadOnly);
    EXPECT_EQ(after.readAll(), before);
    EXPECT_NE(StartDialog(), nullptr);
}

TEST_F(StartUpTest, ProjectOnTheCommandLineOpensWithoutTheStartDialog) {
    QDir(store.dir.path()).mkpath("stands");
    QFile project(store.dir.filePath("stands/My Stand.kv3"));
    ASSERT_TRUE(project.open(QIODevice::WriteOnly));
    project.close();
    // A relative path is resolved against startFolder, so 817 expects the full path under
    // store.dir.
    env.arguments = {"stands/My Stand.kv3"};
    EXPECT_EQ(StartUp(env), StartupOutcome::MainWindowShown);
    EXPECT_TRUE(openedFromCommandLine);
    EXPECT_EQ(openedPaths, QStringList{store.dir.filePath("stands/My Stand.kv3")});
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(StartDialog(), nullptr);
}

TEST_F(StartUpTest, ProjectThatCannotBeOpenedGivesTheStartDialog) {
    QFile project(store.dir.filePath("bad.kv3"));
    ASSERT_TRUE(project.open(QIODevice::WriteOnly));
    project.close();
    env.arguments = {store.dir.filePath("bad.kv3")};
    // The failed open falls back to the start dialog with the main window hidden.
    openSucceeds = false;
    EXPECT_EQ(StartUp(env), StartupOutcome::StartDialogShown);
    EXPECT_FALSE(window.isVisible());
    EXPECT_NE(StartDialog(), nullptr);
}

TEST_F(StartUpTest, MissingProjectAsksForANewFileAndCancelEnds) {
    env.arguments = {store.dir.filePath("missing.kv3")};
    // A missing project asks once for a new name. Cancelling ends start-up through quit with the
    // current project left at "MasterKV3.Mdb".
    EXPECT_EQ(StartUp(env), StartupOutcome::Ended);
    EXPECT_EQ(newFileDialogs, 1);
    EXPECT_EQ(currentProject, "MasterKV3.Mdb");
    EXPECT_EQ(quits, 1);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(StartUpTest, MissingProjectCreatesTheChosenNewOne) {
    env.arguments = {store.dir.filePath("missing.kv3")};
    chosenNewFile = store.dir.filePath("Kavarin1.kv3");
    EXPECT_EQ(StartUp(env), StartupOutcome::MainWindowShown);
    EXPECT_EQ(newProjects, 1);
    EXPECT_TRUE(window.isVisible());
}

TEST_F(StartUpTest, RefusedReplacementGivesTheStartDialogNotAnEmptyMainWindow) {
    env.arguments = {store.dir.filePath("missing.kv3")};
    chosenNewFile = store.dir.filePath("Kavarin1.kv3");
    // Refusing the replacement creates no project and gives the start dialog.
    replaceAnswer = false;
    EXPECT_EQ(StartUp(env), StartupOutcome::StartDialogShown);
    EXPECT_EQ(newProjects, 0);
    EXPECT_FALSE(window.isVisible());
    EXPECT_NE(StartDialog(), nullptr);
}

TEST_F(StartUpTest, EmptyQuotesAreNoArgument) {
    // An empty argument is ignored, so start-up behaves as with no arguments.
    env.arguments = {""};
    EXPECT_EQ(StartUp(env), StartupOutcome::StartDialogShown);
    EXPECT_FALSE(openedFromCommandLine);
}

}  // namespace
}  // namespace kv
