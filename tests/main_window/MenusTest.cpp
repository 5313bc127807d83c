// The menu tree, the toolbar and the commands they run.
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>

#include "main_window/MainWindowFixture.h"
#include "support/NamedControl.h"
#include "support/UserInput.h"

namespace kv::test {
namespace {

using MenusTest = MainWindowTest;

// Walks the menu bar one level deep and records each item as objectName=text, separators as "-",
// so any renamed, reordered or added item changes the list.
TEST_F(MenusTest, TheMenuTreeHasItsCaptionsInOrder) {
    QStringList tree;
    for (QAction* top : window->menuBar()->actions()) {
        tree << top->objectName() + "=" + top->text();
        // Top items with no submenu, such as mnuSpa, mnuS4 and mnuLog, add only their own entry.
        if (QMenu* menu = top->menu())
            for (QAction* item : menu->actions())
                tree << "  " + item->objectName() + "=" + (item->isSeparator() ? "-" : item->text());
    }
    // The trailing space in mnuViewTreeClass's caption and the empty captions of mnuSpa and mnuS4
    // are part of the expected text.
    const QStringList expected = {
        "mnuFile=File", "  mnuNew=New Kavarin", "  mnuOpen=Open Kavarin", "  mnu1=-",
        "  mnuSave=Save Kavarin", "  mnuSaveAs=Save Kavarin As", "  mnu22=-",
        "  mnuImport=Import Tree List", "  mnu3=-", "  mnuPrinterSetup=Printer Setup",
        "  mnuManageFM=Manage Fuel Models", "  mnuPreferences=Preferences", "  mnuXX=-",
        "  mnuExit=Exit", "mnuData=Data", "  mnuViewTreeSpecies=View Tree Species",
        "  mnuViewTreeClass=View Tree Class Scenario ", "  mnuValidate=Validate Data",
        "mnuTools=Calculate",
        "  mnuCalculateCrown=Calculate Crown Weights and Surface Deposition",
        "  mnuCalculateFire=Calculate Fire Behavior/Effects", "mnuReports=Reports",
        "  mnuKavarinReportsInput=Fuel Loading Inputs",
        "  mnuKavarinReportsOutputs=Fuel Loading Outputs",
        "  mnuLoadingGraph=Print Loading Summary Graph",
        "  mnuBulkDensityGraph=Print Bulk Density Graph",
        "  mnuFireBehaviorReports=Fire Behavior Summary", "mnuSpa=", "mnuHelp=Help",
        "  mnuHelpContents=Help Contents", "  mnuWebHelp=Web Based Support", "  mnuAbout=About",
        "mnuS4=", "mnuLog=Fire Behavior Logging (off)"};
    EXPECT_EQ(tree, expected);
}

// Records each toolbar action by its data key and tooltip, separators as "|"; the entry " = " is
// the spacer, whose key and tooltip are each a single space.
TEST_F(MenusTest, TheToolbarHasItsKeysAndTooltipsInOrder) {
    QStringList buttons;
    for (QAction* action : window->barMain->actions())
        buttons << (action->isSeparator() ? QString("|") : action->data().toString() + "=" + action->toolTip());
    // Log's tooltip is the one the window's load gives it.
    const QStringList expected = {
        "New=New Inventory", "Open=Open Inventory", "|", "Save=Save", " = ",
        "Validate=Validate Data", "CalcCrown=Calculate Kavarin",
        "CalcFire=Calculate Kavarin First", "Notes=Edit Notes", "|",
        "Log=Fire Behavior Results Logging Off", "|", "Exit=Exit", "|", "Help=Help"};
    EXPECT_EQ(buttons, expected);
}

// Each key runs its matching fake once, in order, while the " " spacer key runs nothing and shows
// no message; the Save fake uses the comma operator to record and then return true.
TEST_F(MenusTest, ToolbarKeysRunTheirCommandsAndTheSpacerNothing) {
    QStringList ran;
    commands.CalculateCrownCommandFake = [&] { ran << "crown"; };
    commands.CalculateFireCommandFake = [&] { ran << "fire"; };
    commands.ValidateInventoryFake = [&] { ran << "validate"; };
    commands.SaveProjectFileFake = [&] { return ran << "save", true; };
    commands.OpenHelpFake = [&] { ran << "help"; };
    for (const char* key : {"CalcCrown", "CalcFire", "Validate", "Save", "Help", " "})
        window->RunToolbarKey(key);
    EXPECT_EQ(ran, QStringList({"crown", "fire", "validate", "save", "help"}));
    EXPECT_TRUE(dialogs.messages.empty());
}

// The three pickers are shown first so their hiding can be observed afterwards.
TEST_F(MenusTest, OpeningAMenuOrUsingTheToolbarHidesThePickers) {
    for (QListWidget* list : {Named<QListWidget>("lstSpecies"), Named<QListWidget>("lstProp"), Named<QListWidget>("lstCrownClass")})
        list->show();
    // The Reports menu opened by a click on its title, and closed again.
    QMenuBar* bar = window->menuBar();
    // actionGeometry gives the Reports title's rectangle in menu bar coordinates, which ClickAt
    // expects.
    ClickAt(bar, bar->actionGeometry(window->mnuReports->menuAction()).center());
    ASSERT_TRUE(window->mnuReports->isVisible());
    // Escape closes the opened menu; the pickers must already be hidden by the menu's opening.
    PressKey(Qt::Key_Escape);
    EXPECT_FALSE(Named<QListWidget>("lstSpecies")->isVisible());
    EXPECT_FALSE(Named<QListWidget>("lstProp")->isVisible());
    EXPECT_FALSE(Named<QListWidget>("lstCrownClass")->isVisible());
    Named<QListWidget>("lstSpecies")->show();
    // The spacer key runs no command, yet using the toolbar still hides the picker.
    window->RunToolbarKey(" ");
    EXPECT_FALSE(Named<QListWidget>("lstSpecies")->isVisible());
}

// Turning logging on through mnuLog's settings fake changes caption, tooltip and status line, but
// the Log key stays disabled until both crown and fire results are current.
TEST_F(MenusTest, LoggingOnWaitsForAFireCalculationAndTheKeyLogsOnce) {
    commands.ShowRunLogSettingsFake = [this] {
        program.RunLog.FireRunLogOpen = true;
        program.RunLog.RunLogFile = "/logs/runs.kvl";
    };
    int logged = 0;
    commands.LogFireBehaviorRunFake = [&] { ++logged; return true; };
    ChooseMenuItem(window->mnuLog);
    EXPECT_EQ(window->mnuLog->text(), "Fire Behavior Logging (On)");
    EXPECT_EQ(Key("Log")->toolTip(), "Log Fire Behavior Results");
    EXPECT_EQ(StatusText(), "Logging is turned on");
    EXPECT_FALSE(Key("Log")->isEnabled());

    // Marking both calculations current enables the key; one logged run then disables it until the
    // fire state is set again.
    window->SetCrownCalcState(-1);
    window->SetFireCalcState(-1);
    ASSERT_TRUE(Key("Log")->isEnabled());
    ChooseMenuItem(Key("Log"));
    EXPECT_EQ(logged, 1);
    EXPECT_FALSE(Key("Log")->isEnabled());
    EXPECT_EQ(StatusText(), "Logged to file: /logs/runs.kvl");

    // A run the log refused is not reported as logged, and the key stays on.
    window->SetFireCalcState(-1);
    // A refused log still counts as a call, but the key stays enabled and the status says the run
    // wasn't logged.
    commands.LogFireBehaviorRunFake = [&] { ++logged; return false; };
    ChooseMenuItem(Key("Log"));
    EXPECT_EQ(logged, 2);
    EXPECT_TRUE(Key("Log")->isEnabled());
    EXPECT_EQ(StatusText(), "The run was not logged");

    // Turning logging off disables the key even though the fire result was just marked current.
    commands.ShowRunLogSettingsFake = [this] { program.RunLog.FireRunLogOpen = false; };
    window->SetFireCalcState(-1);
    ChooseMenuItem(window->mnuLog);
    EXPECT_FALSE(Key("Log")->isEnabled());
    EXPECT_EQ(Key("Log")->toolTip(), "Fire Behavior Results Logging Off");
    EXPECT_EQ(window->mnuLog->text(), "Fire Behavior Logging (Off)");
    EXPECT_EQ(StatusText(), "Logging is turned off");
}

// New, Open and Save As with their questions.
class ProjectCommandsTest : public MainWindowTest {
protected:
    // Each file fake appends its call to `calls` and returns the matching flag or `chosen` through
    // the comma operator, so each test reads the whole order of steps from one list.
    ProjectCommandsTest() {
        commands.SaveProjectFileFake = [this] { return calls << "save", saveWorks; };
        commands.ChooseNewFileNameFake = [this] { return calls << "chooseNew", chosen; };
        commands.ChooseFileToOpenFake = [this] { return calls << "chooseOpen", chosen; };
        commands.ChooseSaveAsFileFake = [this] { return calls << "chooseSaveAs", chosen; };
        commands.ConfirmReplaceFileFake = [this](const QString& path) {
            return calls << "replace " + path, replace;
        };
        commands.NewProjectFileFake = [this](const QString& path) { return calls << "new " + path, true; };
        commands.OpenProjectFileFake = [this](const QString& path) {
            return calls << "open " + path, opens;
        };
        commands.SaveProjectFileAsFake = [this](const QString& path) { return calls << "saveAs " + path, true; };
        // Leave the crown results current so that a reset shows.
        window->SetCrownCalcState(-1);
    }
    QStringList calls;
    bool saveWorks = true, replace = true, opens = true;
    // An empty `chosen` stands for a cancelled file dialog in all three choosers.
    std::optional<QString> chosen = QString("/data/Kavarin2.kv3");
};

// Yes to the YesNo question saves first, then chooses the name, confirms the replace and creates
// the file; both tab widgets then return to their first pages, optCalcCBH is checked again and the
// crown calculation is needed.
TEST_F(ProjectCommandsTest, NewAsksYesNoSavesAndCreatesTheProject) {
    dialogs.answers = {MessageAnswer::Yes};
    window->tabMain->setCurrentIndex(2);
    NamedControl<QRadioButton>(*window, "optOverRideCBH")->setChecked(true);
    ChooseMenuItem(window->mnuNew);
    EXPECT_EQ(calls, QStringList({"save", "chooseNew",
                                  "replace /data/Kavarin2.kv3", "new /data/Kavarin2.kv3"}));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(window->tabMain->currentIndex(), 0);
    EXPECT_EQ(window->tabCrownFire->currentIndex(), 1);
    EXPECT_TRUE(NamedControl<QRadioButton>(*window, "optCalcCBH")->isChecked());
    EXPECT_TRUE(window->CrownCalculationNeeded());
}

// A failed save stops New before the file dialog and leaves the crown state as the constructor set
// it.
TEST_F(ProjectCommandsTest, NewStopsWhenTheSaveBeforeItFails) {
    dialogs.answers = {MessageAnswer::Yes};
    saveWorks = false;
    ChooseMenuItem(window->mnuNew);
    EXPECT_EQ(calls, QStringList({"save"}));
    EXPECT_FALSE(window->CrownCalculationNeeded());
}

// No skips the save; a cancelled dialog stops before anything resets, but a refused replace still
// marks the crown calculation needed.
TEST_F(ProjectCommandsTest, NewWithACancelledDialogStopsAndARefusedReplaceStillResets) {
    dialogs.answers = {MessageAnswer::No};
    chosen.reset();
    ChooseMenuItem(window->mnuNew);
    EXPECT_EQ(calls, QStringList({"chooseNew"}));
    EXPECT_FALSE(window->CrownCalculationNeeded());

    calls.clear();
    chosen = QString("/data/Kavarin1.kv3");
    replace = false;
    ChooseMenuItem(window->mnuNew);
    EXPECT_EQ(calls, QStringList({"chooseNew", "replace /data/Kavarin1.kv3"}));
    EXPECT_TRUE(window->CrownCalculationNeeded());
}

// Opening empties txtTotSurf_8 and txtKVSurf_0 even when its dialog is cancelled, while
// txtDDWSurf_3 keeps its text.
TEST_F(ProjectCommandsTest, OpenEmptiesTheSurfaceLoadsAndActsOnTheResult) {
    NamedControl<QLineEdit>(*window, "txtTotSurf_8")->setText("4.00");
    NamedControl<QLineEdit>(*window, "txtKVSurf_0")->setText("1.00");
    NamedControl<QLineEdit>(*window, "txtDDWSurf_3")->setText("2.00");
    chosen.reset();
    ChooseMenuItem(window->mnuOpen);  // cancelled: the boxes stay empty
    EXPECT_EQ(NamedControl<QLineEdit>(*window, "txtTotSurf_8")->text(), "");
    EXPECT_EQ(NamedControl<QLineEdit>(*window, "txtKVSurf_0")->text(), "");
    EXPECT_EQ(NamedControl<QLineEdit>(*window, "txtDDWSurf_3")->text(), "2.00");
    EXPECT_EQ(calls, QStringList({"chooseOpen"}));

    calls.clear();
    chosen = QString("/data/a.kv3");
    ChooseMenuItem(window->mnuOpen);
    EXPECT_EQ(calls, QStringList({"chooseOpen", "open /data/a.kv3"}));

    calls.clear();
    opens = false;
    // Crown results are marked current again so the failed open below shows up as a reset.
    window->SetCrownCalcState(-1);
    ChooseMenuItem(window->mnuOpen);
    EXPECT_EQ(calls, QStringList({"chooseOpen", "open /data/a.kv3"}));
    EXPECT_TRUE(window->CrownCalculationNeeded());
}

// As with New, a failed save stops Open before its file dialog.
TEST_F(ProjectCommandsTest, OpenStopsWhenTheSaveBeforeItFails) {
    dialogs.answers = {MessageAnswer::Yes};
    saveWorks = false;
    ChooseMenuItem(window->mnuOpen);
    EXPECT_EQ(calls, QStringList({"save"}));
}

// Keeping the existing file ends Save As at the replace question; agreeing ends with saveAs on the
// chosen path.
TEST_F(ProjectCommandsTest, SaveAsDoesNothingWhenTheUserKeepsTheExistingFile) {
    replace = false;
    ChooseMenuItem(window->mnuSaveAs);
    EXPECT_EQ(calls, QStringList({"chooseSaveAs", "replace /data/Kavarin2.kv3"}));
    calls.clear();
    replace = true;
    ChooseMenuItem(window->mnuSaveAs);
    EXPECT_EQ(calls.last(), "saveAs /data/Kavarin2.kv3");
}

// mnuViewTreeClass opens the view only when the tree class table has rows; closing preferences
// marks the crown results stale although the constructor made them current.
TEST_F(ProjectCommandsTest, ViewTreeClassNeedsAScenarioAndPreferencesMarkTheCrownStale) {
    int views = 0;
    bool rows = false;
    commands.TreeClassTableHasRowsFake = [&] { return rows; };
    commands.ViewTreeClassesFake = [&] { ++views; };
    ChooseMenuItem(window->mnuViewTreeClass);
    EXPECT_EQ(views, 0);
    rows = true;
    ChooseMenuItem(window->mnuViewTreeClass);
    EXPECT_EQ(views, 1);

    commands.ShowPreferencesFake = [] {};
    ChooseMenuItem(window->mnuPreferences);
    EXPECT_TRUE(window->CrownCalculationNeeded());
}

}  // namespace
}  // namespace kv::test
