// Start-up against the real main window: every control it fills is found
// under its name, and the project commands reach the project files.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTableView>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "TreeClassFixture.h"
#include "services/ScriptedDialogs.h"
#include "app/ProgramWiring.h"
#include "app/StartUp.h"
#include "app/StartupEnvironment.h"
#include "app/frmEntrance.h"
#include "app/services/TreeGridLayout.h"
#include "main_window/ProgramState.h"
#include "main_window/frmKV2.h"
#include "main_window/views/TreeListView.h"
#include "project/MasterDatabases.h"

namespace kv {
namespace {

// Runs start-up against a default-constructed frmKV2 wired by WireMainWindow, with a temporary
// settings store as its program folder. Quitting only increments a counter, so the test process
// keeps running.
class RealStartUpTest : public ::testing::Test {
protected:
    RealStartUpTest() {
        env.programFolder = store.Home();
        env.startFolder = store.dir.path();
        env.quit = [this] { ++quits; };
        // Owned by the fixture and deleted in its destructor, after any start dialogs.
        window = new frmKV2;
        env.mainWindow = window;
        WireMainWindow(*window, env);
        // The tree class master is the import code's; any database with a
        // table Sets stands in for it here.
        test::WriteTreeClassDatabase(QDir(store.Home()).filePath("MasterTreeClass3.mdb"));
        // Called once the tree class database is on disk, so start-up finds its master databases
        // in the program folder.
        WriteMissingMasterDatabases(store.Home());
    }
    ~RealStartUpTest() override {
        // StartUp leaves frmEntrance dialogs as top-level widgets that nothing in the test owns,
        // so they are deleted here before the window.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<frmEntrance*>(w)) delete w;
        delete window;
    }
    // Only a visible dialog counts, so once Continue has hidden the start dialog this returns
    // nullptr.
    static frmEntrance* StartDialog() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<frmEntrance*>(w); dialog && dialog->isVisible()) return dialog;
        return nullptr;
    }

    template <class T>
    T* Named(const char* name) const {
        // EXPECT_NE is non-fatal: a missing control is reported by name and the test goes on, with
        // nullptr returned.
        T* control = window->findChild<T*>(name);
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    // Joins the texts of a combo box or list widget with that object name. It returns an empty
    // list when neither exists, so size checks fail without dereferencing null.
    QStringList Items(const char* name) const {
        QStringList items;
        if (auto* combo = window->findChild<QComboBox*>(name))
            for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
        if (auto* list = window->findChild<QListWidget*>(name))
            for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
        return items;
    }

    test::TemporarySettings store;
    test::ScriptedDialogs dialogs;
    StartupEnvironment env;
    frmKV2* window = nullptr;
    int quits = 0;
};

TEST_F(RealStartUpTest, FillsTheRealMainWindowAndOffersTheStartDialog) {
    // Answers Yes to the Super User question, which 253 and 282 depend on.
    dialogs.answers = {MessageAnswer::Yes};
    const StartupOutcome outcome = StartUp(env);
    // Only the Super User question: every control was found and every step ran.
    ASSERT_EQ(dialogs.messages.size(), 1u) << dialogs.messages.back().text.toStdString();
    EXPECT_EQ(outcome, StartupOutcome::StartDialogShown);
    EXPECT_TRUE(Program().SuperUserMode);
    EXPECT_EQ(window->cboMoistContent->currentText(), " 105");
    EXPECT_EQ(window->cboWindReduce->currentText(), ".3");
    EXPECT_EQ(window->lstView->columnCount(), 38);
    EXPECT_EQ(window->lstTreeEffects->columnCount(), 20);
    EXPECT_TRUE(window->TreeList().Grid()->tabKeyNavigation());

    // The lists of the Inputs page and their first choices.
    const QStringList crownFractions = Items("lstPropCrwn");
    ASSERT_EQ(crownFractions.size(), 41);
    EXPECT_EQ(crownFractions[3], "0.15");
    EXPECT_EQ(crownFractions.last(), "2.00");
    EXPECT_EQ(Items("lstProp").size(), 21);
    EXPECT_EQ(Items("lstCrownClass"),
              (QStringList{"D  - Dominant", "CD - Co-dominant", "I  - Intermediate", "S  - Suppressed"}));
    EXPECT_EQ(Named<QComboBox>("cboCBDAdjust")->currentText(), "1.000");
    EXPECT_EQ(Items("cboCBDAdjust").size(), 51);
    EXPECT_EQ(Named<QComboBox>("cboCBHAdjust")->currentText(), "1.000");
    EXPECT_EQ(Items("cboCBHAdjust").size(), 31);
    EXPECT_EQ(Named<QComboBox>("cboSlope_0")->currentText(), " 0");
    // Both running-mean boxes hold the same item list.
    EXPECT_EQ(Items("cboRunMean"), Items("cboRunMeanCBD"));
    EXPECT_EQ(Items("cboRunMean").first(), " 3");
    EXPECT_EQ(Items("cboRunMean").last(), " 29");
    EXPECT_EQ(Items("cboBioAdjust_2").size(), 11);
    EXPECT_EQ(Items("cboCrownProp")[3], " .3");
    EXPECT_EQ(Items("cboTip"), (QStringList{"0", "4", "5", "6"}));
    EXPECT_EQ(Items("cboActivity").size(), 6);
    EXPECT_EQ(Items("cboPreDomSpecies").last(), "Douglas-fir, Grand Fir, Lodgepole Pine, Larch & Spruce");
    // Super User Mode offers all four primary carriers, grass first.
    EXPECT_EQ(Items("cboFireCarry").size(), 4);
    EXPECT_EQ(Named<QComboBox>("cboFireCarry")->currentData().toInt(), 1);
    EXPECT_GT(Items("lstSpecies").size(), 50);
    EXPECT_FALSE(Items("lstSpecies").contains("Pinyon, Singleleaf"));
    // Start-up ends with the start dialog shown while the main window stays hidden.
    EXPECT_NE(StartDialog(), nullptr);
    EXPECT_FALSE(window->isVisible());
    // The fixture does not rebuild Program(), so the Yes answer is undone here to keep it from
    // reaching later tests.
    Program().SuperUserMode = false;
}

}  // namespace
}  // namespace kv

namespace kv {
namespace {

TEST_F(RealStartUpTest, NewInventoryFromTheStartDialogOpensTheMainWindowOnTheTreeList) {
    // No keeps Super User Mode off.
    dialogs.answers = {MessageAnswer::No};
    ASSERT_EQ(StartUp(env), StartupOutcome::StartDialogShown);
    frmEntrance* start = StartDialog();
    ASSERT_NE(start, nullptr);
    const QString chosen = QDir(store.Home()).filePath("Data/Stand A.kv3");
    // The Data folder is made before the scripted file choice is queued, so the chosen path lies
    // in an existing folder.
    QDir().mkpath(QDir(store.Home()).filePath("Data"));
    dialogs.files = {FileChoice{chosen, QString()}};
    // Continue runs with the dialog's default choice and takes the queued file.
    EXPECT_TRUE(start->Continue());
    // Still only the Super User question, so creating the project raised no message.
    ASSERT_EQ(dialogs.messages.size(), 1u) << dialogs.messages.back().text.toStdString();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(StartDialog(), nullptr);
    // The tree list has its model only once a project is open.
    ASSERT_NE(window->TreeList().Grid()->model(), nullptr);
    EXPECT_EQ(window->TreeList().Grid()->model()->columnCount(), 25);
    EXPECT_EQ(window->TreeList().Grid()->model()->headerData(grid::TreeNum, Qt::Horizontal).toString(),
              " \n\nTree\nNo.");
    EXPECT_TRUE(window->TreeList().Grid()->isColumnHidden(grid::CrownDia));
    EXPECT_EQ(window->Commands().project.CurrentProjectFile(), chosen);
    // The new project offers the default fuel model set to choose from.
    EXPECT_FALSE(window->cboFuelModelSet->currentText().isEmpty());
    EXPECT_GT(window->lstView->topLevelItemCount(), 0);
    // A screenshot is saved only when KAVARIN_SCREENSHOTS names a folder.
    const QString folder = qEnvironmentVariable("KAVARIN_SCREENSHOTS");
    if (!folder.isEmpty()) window->TreeList().Grid()->grab().save(folder + "/grdinput.png");
    window->hide();
}

}  // namespace
}  // namespace kv

namespace kv {
namespace {

// What the user typed into the analysis area and the fire environment is in
// the project file after a save, and comes back when the project is opened.
TEST_F(RealStartUpTest, SavedSettingsComeBackWhenTheProjectIsOpened) {
    dialogs.answers = {MessageAnswer::No};
    ASSERT_EQ(StartUp(env), StartupOutcome::StartDialogShown);
    const QString chosen = QDir(store.Home()).filePath("Data/Ridge.kv3");
    QDir().mkpath(QDir(store.Home()).filePath("Data"));
    dialogs.files = {FileChoice{chosen, QString()}};
    ASSERT_TRUE(StartDialog()->Continue());

    Named<QLineEdit>("txtName")->setText("North Ridge");
    // Index 1 is the entry that 349 expects back as "Northwest Pacific Coast".
    Named<QComboBox>("cboEastWest")->setCurrentIndex(1);
    window->txtWS->setText("23");
    // The save writes into the project file chosen at 336.
    ASSERT_TRUE(window->Commands().project.SaveProjectFile());

    // Every value is changed before reopening, so the checks below pass only if the values come
    // from the file.
    Named<QLineEdit>("txtName")->setText("Changed");
    Named<QComboBox>("cboEastWest")->setCurrentIndex(0);
    window->txtWS->setText("5");
    ASSERT_TRUE(window->Commands().project.OpenProjectFile(chosen));
    EXPECT_EQ(Named<QLineEdit>("txtName")->text(), "North Ridge");
    EXPECT_EQ(Named<QComboBox>("cboEastWest")->currentText(), "Northwest Pacific Coast");
    // Trimmed, so spacing the box adds around the number does not matter.
    EXPECT_EQ(window->txtWS->text().trimmed(), "23");
    window->hide();
}

}  // namespace
}  // namespace kv
