/*
 * Covers the steps before the main window appears. The splash screen hands over to the next step
 * once, on a key, a click or its timer, but not while loading is under way. RunLoadSequence makes
 * the program's folders and moves the current directory to Data. It loads the main window hidden,
 * removes temporary leftovers, and is refused when another SingleInstance already holds the
 * folder. The entrance dialog's New, Open, Exit and close commands go through FakeStartupServices,
 * whose lambdas count calls. ScriptedDialogs collects every message shown.
 */
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include "FakeStartupServices.h"
#include "app/LoadSequence.h"
#include "app/SingleInstance.h"
#include "app/StartupEnvironment.h"
#include "main_window/ProgramState.h"
#include "main_window/frmKV2.h"
#include "startup/frmEntrance.h"
#include "startup/frmSplash.h"
#include "support/ScriptedDialogs.h"
#include "support/UserInput.h"

namespace kv {
namespace {

void Screenshot(QWidget& window, const char* name) {
    // Without KAVARIN_SCREENSHOTS nothing is shown or saved. Otherwise pending events are
    // processed so the window is painted before it is grabbed.
    const QString folder = qEnvironmentVariable("KAVARIN_SCREENSHOTS");
    if (folder.isEmpty()) return;
    window.show();
    QCoreApplication::processEvents();
    window.grab().save(folder + "/" + name + ".png");
}

TEST(Splash, ReleaseTextHasNoLeadingZeros) {
    // The parts 3, 0 and 58 come out as "Release 3.0.58".
    EXPECT_EQ(frmSplash::ReleaseText(3, 0, 58), "Release 3.0.58");
}

TEST(Splash, KeyPressHandsOverOnceAndTheTimerNoMore) {
    frmSplash splash;
    int handOvers = 0;
    QObject::connect(&splash, &frmSplash::handOver, [&] { ++handOvers; });
    // The timer runs from construction for 3000 ms.
    EXPECT_EQ(splash.Timer1->interval(), 3000);
    EXPECT_TRUE(splash.Timer1->isActive());
    splash.show();
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QCoreApplication::sendEvent(&splash, &key);
    EXPECT_EQ(handOvers, 1);
    EXPECT_FALSE(splash.isVisible());
    EXPECT_FALSE(splash.Timer1->isActive());
    // After the hand-over, a click raises no second handOver, and the stopped timer cannot raise
    // one either.
    QMouseEvent click(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&splash, &click);
    EXPECT_EQ(handOvers, 1);
}

TEST(Splash, NoHandOverWhileLoadingButRightAfterIt) {
    frmSplash splash;
    int handOvers = 0;
    QObject::connect(&splash, &frmSplash::handOver, [&] { ++handOvers; });
    splash.BeginLoading();
    // A 1 ms timer fires many times within the 50 ms event loop below, and BeginLoading holds back
    // every hand-over.
    splash.Timer1->start(1);
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 50) QCoreApplication::processEvents();
    EXPECT_EQ(handOvers, 0);
    // EndLoading hands over at once: the count is 1 with no further event processing.
    splash.EndLoading();
    EXPECT_EQ(handOvers, 1);
}

class LoadSequenceTest : public ::testing::Test {
protected:
    LoadSequenceTest() {
        // A "program" subfolder that does not yet exist, so any folder found afterwards was made
        // by the code under test.
        env.programFolder = store.Home() + "/program";
        services.loadMainWindow = [this] {
            ++mainWindowLoads;
            return &mainWindow;
        };
        services.correctCustomFuelModels = [this] { ++corrections; };
    }
    // RunLoadSequence moves the current directory into Data (see 456), so the directory is put
    // back for later tests.
    ~LoadSequenceTest() override { QDir::setCurrent(startFolder); }

    test::TemporarySettings store;
    test::ScriptedDialogs dialogs;
    kv::test::FakeStartupServices services;
    StartupEnvironment env{services};
    ProgramState program;
    // Constructed before any load; loadMainWindow returns its address and counts the call.
    frmKV2 mainWindow{program};
    int mainWindowLoads = 0, corrections = 0;
    QString startFolder = QDir::currentPath();
};

TEST_F(LoadSequenceTest, PreparesFoldersAndLoadsTheMainWindowHidden) {
    SingleInstance instance(env.programFolder);
    frmSplash splash;
    ASSERT_TRUE(RunLoadSequence(env, instance, splash));
    EXPECT_TRUE(QDir(env.programFolder + "/Logs").exists());
    EXPECT_TRUE(QDir(env.programFolder + "/Data").exists());
    EXPECT_TRUE(QDir(env.programFolder + "/Reports").exists());
    // Compared with the canonical path, so links within the temporary folder's path cannot make
    // the two differ.
    EXPECT_EQ(QDir::currentPath(), QDir(env.programFolder + "/Data").canonicalPath());
    EXPECT_EQ(env.dataFolderPath, env.programFolder + "/Data");
    EXPECT_EQ(env.workCopyPath, env.programFolder + "/KV_W_O_R_K.MDB");
    EXPECT_EQ(env.allowVersion2Files, 1);
    EXPECT_EQ(corrections, 1);
    EXPECT_EQ(mainWindowLoads, 1);
    EXPECT_EQ(env.mainWindow, &mainWindow);
    EXPECT_FALSE(mainWindow.isVisible());
    EXPECT_TRUE(splash.isVisible());
    EXPECT_TRUE(splash.lblApp->text().startsWith("Release "));
    EXPECT_EQ(splash.lblRegMark->text(), QString(QChar(174)));
    EXPECT_TRUE(dialogs.messages.empty());
    Screenshot(splash, "frmSplash");
}

// A run killed while it wrote leaves temporary files of our naming; the next
// start removes them, and only them. A second instance, refused, touches
// nothing: the first may be writing those files right now.
TEST_F(LoadSequenceTest, LeftoversOfAKilledRunGoAtStartAndNothingElse) {
    QDir().mkpath(env.programFolder + "/Data");
    // Leftovers carry ".kvtmp-" plus a suffix after a real name; the kept files share those names
    // without the marker.
    const QStringList leftovers{"/Data/stand.kv3.kvtmp-AbC123", "/TMKFileList3.txt.kvtmp-000123"};
    const QStringList kept{"/Data/stand.kv3", "/Data/stand.kv3.backup", "/TMKFileList3.txt"};
    for (const QString& name : leftovers + kept) {
        QFile file(env.programFolder + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    SingleInstance first(env.programFolder);
    ASSERT_TRUE(first.Claim());
    SingleInstance second(env.programFolder);
    frmSplash refused;
    // The refused second instance returns false before any cleanup, so every leftover is still on
    // disk.
    EXPECT_FALSE(RunLoadSequence(env, second, refused));
    for (const QString& name : leftovers) EXPECT_TRUE(QFile::exists(env.programFolder + name));

    frmSplash splash;
    // The first instance, which already holds the claim, runs the sequence and removes the
    // leftovers.
    ASSERT_TRUE(RunLoadSequence(env, first, splash));
    for (const QString& name : leftovers) EXPECT_FALSE(QFile::exists(env.programFolder + name)) << name.toStdString();
    for (const QString& name : kept) EXPECT_TRUE(QFile::exists(env.programFolder + name)) << name.toStdString();
}

// The folder is one however it is named: through a symbolic link, and with
// another temporary folder, a second start on it is refused all the same.
TEST_F(LoadSequenceTest, SecondInstanceIsRefusedHoweverTheFolderIsNamed) {
    SingleInstance first(env.programFolder);
    ASSERT_TRUE(first.Claim());
    QTemporaryDir elsewhere;
    const QString link = elsewhere.filePath("linked");
    ASSERT_TRUE(QFile::link(env.programFolder, link));
    // qgetenv returns a null array when TMPDIR is unset. The restore at 507 then sets it to empty,
    // so 508 unsets it.
    const QByteArray temporaryBefore = qgetenv("TMPDIR");
    qputenv("TMPDIR", elsewhere.path().toUtf8());
    // Both the linked path and the trailing slash make the name differ from the first's, yet the
    // folder is the same.
    SingleInstance second(link + "/");
    EXPECT_FALSE(second.Claim());
    qputenv("TMPDIR", temporaryBefore);
    if (temporaryBefore.isNull()) qunsetenv("TMPDIR");
}

TEST_F(LoadSequenceTest, SecondInstanceIsRefusedAndCreatesNothing) {
    SingleInstance first(env.programFolder);
    ASSERT_TRUE(first.Claim());
    SingleInstance second(env.programFolder);
    frmSplash splash;
    EXPECT_FALSE(RunLoadSequence(env, second, splash));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, "Error: you alrady have Kavarin Running");
    EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Critical);
    // The folder holds the first instance's lock and nothing else.
    EXPECT_EQ(QDir(env.programFolder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{".kavarin.lock"});
    EXPECT_FALSE(splash.isVisible());
    // The refused run never loads the main window.
    EXPECT_EQ(mainWindowLoads, 0);
    // The one-time fuel model correction comes before the check.
    EXPECT_EQ(corrections, 1);
}

class EntranceTest : public ::testing::Test {
protected:
    EntranceTest() {
        // MainWindowOf(env) gives each dialog this hidden window to show on success.
        env.mainWindow = &mainWindow;
        services.setCurrentProjectFile = [this](const QString& p) { current = p; };
        // newChoice starts empty, so the New chooser is cancelled until a test sets it.
        services.chooseNewFileName = [this]() -> std::optional<QString> {
            ++newDialogs;
            return newChoice;
        };
        services.chooseFileToOpen = [this]() -> std::optional<QString> {
            ++openDialogs;
            return openChoice;
        };
        // Every replacement is confirmed, so only the chooser's answer decides.
        services.confirmReplaceFile = [](const QString&) { return true; };
        services.newProjectFile = [this] {
            ++newProjects;
            return true;
        };
        // openSucceeds is read at call time, so a test can change it after the fixture is built.
        services.openProjectFile = [this] { return openSucceeds; };
        services.quit = [this] { ++quits; };
    }

    test::ScriptedDialogs dialogs;
    kv::test::FakeStartupServices services;
    StartupEnvironment env{services};
    ProgramState program;
    frmKV2 mainWindow{program};
    QString current;
    std::optional<QString> newChoice, openChoice;
    bool openSucceeds = true;
    int newDialogs = 0, openDialogs = 0, newProjects = 0, quits = 0;
};

TEST_F(EntranceTest, CancelledNewFileKeepsTheDialogAndAsksAgain) {
    frmEntrance dialog(env.services, MainWindowOf(env));
    dialog.show();
    EXPECT_TRUE(dialog.optNew_0->isChecked());
    EXPECT_EQ(dialog.optExisting_0->text(), "Open an existing  inventory");
    Screenshot(dialog, "frmEntrance");
    kv::test::Click(dialog.cmdContinue);
    // Continue sets the current project to "MasterKV3.Mdb" before asking for a name. The chooser
    // returns nullopt, so no project is made and the dialog stays.
    EXPECT_EQ(current, "MasterKV3.Mdb");
    EXPECT_TRUE(dialog.isVisible());
    kv::test::Click(dialog.cmdContinue);
    EXPECT_EQ(newDialogs, 2);
    EXPECT_EQ(newProjects, 0);
    EXPECT_FALSE(mainWindow.isVisible());

    // Once a name is chosen, the third Continue creates the project, shows the main window and
    // hides the dialog.
    newChoice = "/tmp/Kavarin1.kv3";
    kv::test::Click(dialog.cmdContinue);
    EXPECT_EQ(newProjects, 1);
    EXPECT_TRUE(mainWindow.isVisible());
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(EntranceTest, DoubleClickOnExistingOpensAtOnceAndFailureKeepsTheDialog) {
    frmEntrance dialog(env.services, MainWindowOf(env));
    dialog.show();
    openChoice = "/tmp/x.kv3";
    openSucceeds = false;
    QMouseEvent twice(QEvent::MouseButtonDblClick, QPointF(3, 3), QPointF(3, 3), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    // A double click on the Open option checks it and opens at once, without Continue. The failed
    // open leaves the dialog up and the main window hidden.
    QCoreApplication::sendEvent(dialog.optExisting_0, &twice);
    EXPECT_TRUE(dialog.optExisting_0->isChecked());
    EXPECT_EQ(openDialogs, 1);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(mainWindow.isVisible());

    // The thrown exception's text is shown as a message and the dialog stays open.
    services.openProjectFile = []() -> bool { throw std::runtime_error("not a project database"); };
    kv::test::Click(dialog.cmdContinue);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].text.contains("not a project database"));
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(EntranceTest, ExitAndClosingBothEndTheProgram) {
    frmEntrance dialog(env.services, MainWindowOf(env));
    dialog.show();
    // Exit quits without a message.
    kv::test::Click(dialog.cmdCancel);
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(dialogs.messages.empty());
    frmEntrance other(env.services, MainWindowOf(env));
    other.show();
    // Closing the window quits as well; both dialogs share the services, so the count reaches 2.
    other.close();
    EXPECT_EQ(quits, 2);
}

}  // namespace
}  // namespace kv
