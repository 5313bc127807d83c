// The menu bar and the toolbar, and the commands they run.
#include <exception>

#include <QAction>
#include <QFileInfo>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTableView>

#include "common/KavarinError.h"
#include "main_window/KeyedToolBar.h"
#include "main_window/KvTabWidget.h"
#include "main_window/ProgramState.h"
#include "main_window/frmKV2.h"
#include "main_window/views/FireResultsView.h"
#include "main_window/views/SurfaceFuelView.h"
#include "main_window/views/TreeListView.h"
#include "project/ProgramFolder.h"
#include "window_conventions/FileHelpers.h"
#include "window_conventions/StatusLine.h"
#include "window_conventions/UserDialogs.h"

namespace kv {

namespace {

// A caption of "-" makes a separator instead of an item. The separator still gets the object name,
// which is why mnu1, mnu22 and the like name separators.
QAction* AddItem(QMenu* menu, const char* name, const QString& caption) {
    QAction* action = caption == "-" ? menu->addSeparator() : menu->addAction(caption);
    action->setObjectName(name);
    return action;
}

// The name is set on both the menu and its menu-bar action, so a lookup by name finds either.
QMenu* AddMenu(QMenuBar* bar, const char* name, const QString& caption) {
    QMenu* menu = bar->addMenu(caption);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    return menu;
}

// No failure leaves a command: it ends on the status line as an error.
template <class F>
void Guarded(const F& work) {
    // A KavarinError is caught first and shows its Description. Any other std::exception shows
    // what(). Both go to status slot 1, and anything not derived from these is not caught here.
    try {
        work();
    } catch (const KavarinError& error) {
        ShowStatus(1, QString::fromStdString(error.Description()));
    } catch (const std::exception& error) {
        ShowStatus(1, QString::fromUtf8(error.what()));
    }
}

}  // namespace

// Builds the menus in menu-bar order. Each object name matches its member name. Every command goes
// either to a Menu* method or through Guarded.
void frmKV2::BuildMenus() {
    QMenuBar* bar = menuBar();
    mnuFile = AddMenu(bar, "mnuFile", "File");
    mnuNew = AddItem(mnuFile, "mnuNew", "New Kavarin");
    mnuOpen = AddItem(mnuFile, "mnuOpen", "Open Kavarin");
    mnu1 = AddItem(mnuFile, "mnu1", "-");
    mnuSave = AddItem(mnuFile, "mnuSave", "Save Kavarin");
    mnuSaveAs = AddItem(mnuFile, "mnuSaveAs", "Save Kavarin As");
    mnu22 = AddItem(mnuFile, "mnu22", "-");
    mnuImport = AddItem(mnuFile, "mnuImport", "Import Tree List");
    mnu3 = AddItem(mnuFile, "mnu3", "-");
    mnuPrinterSetup = AddItem(mnuFile, "mnuPrinterSetup", "Printer Setup");
    mnuManageFM = AddItem(mnuFile, "mnuManageFM", "Manage Fuel Models");
    mnuPreferences = AddItem(mnuFile, "mnuPreferences", "Preferences");
    mnuXX = AddItem(mnuFile, "mnuXX", "-");
    mnuExit = AddItem(mnuFile, "mnuExit", "Exit");

    mnuData = AddMenu(bar, "mnuData", "Data");
    mnuViewTreeSpecies = AddItem(mnuData, "mnuViewTreeSpecies", "View Tree Species");
    mnuViewTreeClass = AddItem(mnuData, "mnuViewTreeClass", "View Tree Class Scenario ");
    mnuValidate = AddItem(mnuData, "mnuValidate", "Validate Data");

    mnuTools = AddMenu(bar, "mnuTools", "Calculate");
    mnuCalculateCrown = AddItem(mnuTools, "mnuCalculateCrown",
                                "Calculate Crown Weights and Surface Deposition");
    mnuCalculateFire = AddItem(mnuTools, "mnuCalculateFire", "Calculate Fire Behavior/Effects");

    mnuReports = AddMenu(bar, "mnuReports", "Reports");
    mnuKavarinReportsInput = AddItem(mnuReports, "mnuKavarinReportsInput", "Fuel Loading Inputs");
    mnuKavarinReportsOutputs =
        AddItem(mnuReports, "mnuKavarinReportsOutputs", "Fuel Loading Outputs");
    mnuLoadingGraph = AddItem(mnuReports, "mnuLoadingGraph", "Print Loading Summary Graph");
    // The bulk density item starts with no caption; the next line gives it the plain "Print Bulk
    // Density Graph" text, since the plot number is empty.
    mnuBulkDensityGraph = AddItem(mnuReports, "mnuBulkDensityGraph", QString());
    ShowBulkDensityGraphPlot(QString());
    mnuFireBehaviorReports = AddItem(mnuReports, "mnuFireBehaviorReports", "Fire Behavior Summary");

    // Empty top-level entries that leave gaps in the menu bar.
    mnuSpa = bar->addAction(QString());
    mnuSpa->setObjectName("mnuSpa");
    mnuHelp = AddMenu(bar, "mnuHelp", "Help");
    mnuHelpContents = AddItem(mnuHelp, "mnuHelpContents", "Help Contents");
    mnuWebHelp = AddItem(mnuHelp, "mnuWebHelp", "Web Based Support");
    mnuAbout = AddItem(mnuHelp, "mnuAbout", "About");
    mnuS4 = bar->addAction(QString());
    mnuS4->setObjectName("mnuS4");
    mnuLog = bar->addAction("Fire Behavior Logging (off)");
    mnuLog->setObjectName("mnuLog");

    // Opening any menu first hides the tree list's pickers.
    for (QMenu* menu : {mnuFile, mnuData, mnuTools, mnuReports, mnuHelp})
        connect(menu, &QMenu::aboutToShow, this, &frmKV2::HidePickers);

    connect(mnuNew, &QAction::triggered, this, &frmKV2::MenuNew);
    connect(mnuOpen, &QAction::triggered, this, &frmKV2::MenuOpen);
    connect(mnuSave, &QAction::triggered, this, &frmKV2::MenuSave);
    connect(mnuSaveAs, &QAction::triggered, this, &frmKV2::MenuSaveAs);
    connect(mnuImport, &QAction::triggered, this, [this] { Guarded([this] { Commands().import.ImportTreeList(); }); });
    connect(mnuPrinterSetup, &QAction::triggered, this, [this] {
        // Printer setup is not wrapped in Guarded: every failure, of any type, is dropped without
        // a status message.
        try {
            Commands().reports.PrinterSetup();
        } catch (...) {
            // Printer set-up ignores every failure.
        }
    });
    connect(mnuManageFM, &QAction::triggered, this,
            [this] { Guarded([this] { Commands().program.ManageFuelModels(); }); });
    connect(mnuPreferences, &QAction::triggered, this, &frmKV2::MenuPreferences);
    connect(mnuExit, &QAction::triggered, this, &QWidget::close);
    connect(mnuViewTreeSpecies, &QAction::triggered, this,
            [this] { Guarded([this] { Commands().reports.ViewTreeSpecies(); }); });
    connect(mnuViewTreeClass, &QAction::triggered, this, &frmKV2::MenuViewTreeClass);
    connect(mnuValidate, &QAction::triggered, this, &frmKV2::MenuValidate);
    connect(mnuCalculateCrown, &QAction::triggered, this,
            [this] { Guarded([this] { Commands().crownRun.CalculateCrownCommand(); }); });
    connect(mnuCalculateFire, &QAction::triggered, this,
            [this] { Guarded([this] { Commands().fireRun.CalculateFireCommand(); }); });
    // Pairs each report item with its ReportCommands member, so the single loop below wires all
    // five.
    const std::pair<QAction*, void (ReportCommands::*)()> reportItems[] = {
        {mnuKavarinReportsInput, &ReportCommands::FuelLoadingInputs},
        {mnuKavarinReportsOutputs, &ReportCommands::FuelLoadingOutputs},
        {mnuLoadingGraph, &ReportCommands::PrintLoadingSummaryGraph},
        {mnuBulkDensityGraph, &ReportCommands::PrintBulkDensityGraph},
        {mnuFireBehaviorReports, &ReportCommands::FireBehaviorSummary},
    };
    for (const auto& [item, report] : reportItems)
        connect(item, &QAction::triggered, this,
                [this, report = report] { Guarded([&] { (Commands().reports.*report)(); }); });
    // Help Contents goes through the toolbar key path, so it also hides the pickers before opening
    // help.
    connect(mnuHelpContents, &QAction::triggered, this, [this] { RunToolbarKey("Help"); });
    connect(mnuWebHelp, &QAction::triggered, this,
            [this] { Guarded([this] { Commands().program.OpenSupportPage(); }); });
    connect(mnuAbout, &QAction::triggered, this, &frmKV2::OpenAbout);
    connect(mnuLog, &QAction::triggered, this, &frmKV2::MenuLog);
}

// The first argument of each AddButton is the key that RunToolbarKey dispatches on. The " " key
// has no branch there, so clicking it only hides the pickers.
void frmKV2::BuildToolbar() {
    barMain = new KeyedToolBar(this);
    barMain->setObjectName("barMain");
    addToolBar(Qt::TopToolBarArea, barMain);
    barMain->AddButton("New", "New Inventory");
    barMain->AddButton("Open", "Open Inventory");
    barMain->AddSeparatorButton();
    barMain->AddButton("Save", "Save");
    barMain->AddButton(" ", " ");
    barMain->AddButton("Validate", "Validate Data");
    barMain->AddButton("CalcCrown", "Calculate Crown Weights and Surface Depostion");
    barMain->AddButton("CalcFire", "Calculate Fire Behavior and Effects");
    barMain->AddButton("Notes", "Edit Notes");
    barMain->AddSeparatorButton();
    barMain->AddButton("Log", "Log FB Results");
    barMain->AddSeparatorButton();
    barMain->AddButton("Exit", "Exit");
    barMain->AddSeparatorButton();
    barMain->AddButton("Help", "Help");
    connect(barMain, &KeyedToolBar::buttonClicked, this, &frmKV2::RunToolbarKey);
    // Any toolbar action also hides the pickers, in addition to the HidePickers call at the start
    // of RunToolbarKey.
    connect(barMain, &QToolBar::actionTriggered, this, &frmKV2::HidePickers);
}

// Save, New, Open, Validate, Notes and Log go to methods that handle their own failures. The
// calculation and help keys are wrapped in Guarded here. An unknown key only hides the pickers.
void frmKV2::RunToolbarKey(const QString& key) {
    HidePickers();
    if (key == "Save") {
        MenuSave();
    } else if (key == "Exit") {
        close();
    } else if (key == "New") {
        MenuNew();
    } else if (key == "Open") {
        MenuOpen();
    } else if (key == "Validate") {
        MenuValidate();
    } else if (key == "CalcCrown") {
        Guarded([this] { Commands().crownRun.CalculateCrownCommand(); });
    } else if (key == "CalcFire") {
        Guarded([this] { Commands().fireRun.CalculateFireCommand(); });
    } else if (key == "Help") {
        Guarded([this] { Commands().program.OpenHelp(); });
    } else if (key == "Notes") {
        OpenNotes();
    } else if (key == "Log") {
        ToolbarLog();
    }
}

void frmKV2::HidePickers() { treeList_->HidePickers(); }

// Asks "Save Changes?" and saves on Yes. False when the command must stop:
// the open notes could not be stored, the user cancelled, or the save failed
// (so nothing unsaved is dropped).
bool frmKV2::SaveBeforeLeaving(bool withCancel, bool* cancelled) {
    // If the open notes cannot be stored, nothing is asked and the caller stops.
    if (!StoreOpenNotes()) return false;
    const MessageAnswer answer =
        ShowMessage(this, "Save Changes?", MessageIcon::Question,
                    withCancel ? MessageButtons::YesNoCancel : MessageButtons::YesNo);
    // Cancel can only come back when withCancel offered it. cancelled is written only in that
    // case, so callers may pass nullptr.
    if (answer == MessageAnswer::Cancel) {
        if (cancelled) *cancelled = true;
        return false;
    }
    // No: the caller goes on without saving.
    if (answer != MessageAnswer::Yes) return true;
    // The caller continues only if the save succeeded.
    return Commands().project.SaveProjectFile();
}

// Commits any cell being edited so it is part of what may be saved. The question offers only Yes
// and No, so no Cancel comes back.
void frmKV2::MenuNew() {
    treeList_->CommitEdit();
    if (!SaveBeforeLeaving(false, nullptr)) return;
    ProjectCommands& project = Commands().project;
    const std::optional<QString> chosen = project.ChooseNewFileName();
    // No file name chosen: nothing is reset.
    if (!chosen) return;
    // Declining to replace creates nothing; the open project keeps its name.
    if (project.ConfirmReplaceFile(*chosen)) {
        // A failed creation ends on the status line, and the notes are reloaded either way.
        Guarded([&] { project.NewProjectFile(*chosen); });
        ReloadOpenNotes();
    }
    // These page and state resets run whenever a name was chosen, even when replacing the file was
    // declined.
    tabMain->setCurrentIndex(0);
    tabCrownFire->setCurrentIndex(1);
    fireResults_->UseAdjustedBaseHeight();
    ResetFuelModelOrder();
    SetCrownCalcState(0);
}

void frmKV2::MenuOpen() {
    treeList_->CommitEdit();
    if (!SaveBeforeLeaving(false, nullptr)) return;
    // The crown and total rows are cleared before the file dialog. Cancelling the dialog returns
    // with them already cleared.
    surfaceFuel_->ClearCrownAndTotalRows();
    ProjectCommands& project = Commands().project;
    const std::optional<QString> chosen = project.ChooseFileToOpen();
    if (!chosen) return;
    bool opened = false;
    // opened stays false when OpenProjectFile returns false or Guarded catches a failure.
    Guarded([&] { opened = project.OpenProjectFile(*chosen); });
    // The notes are reloaded whatever the outcome of the open.
    ReloadOpenNotes();
    if (opened) {
        treeList_->HideUnusedCrownDiaColumn();
        ResetFuelModelOrder();
    } else {
        // After a failed open the crown calculation state goes back to 0.
        SetCrownCalcState(0);
    }
}

void frmKV2::MenuSave() {
    treeList_->CommitEdit();
    // Notes that cannot be stored stop the save before anything is written.
    if (!StoreOpenNotes()) return;
    Guarded([this] { Commands().project.SaveProjectFile(); });
}

// Order: choose the file, confirm replacing it, store the notes, then save. A refusal at any step
// writes nothing.
void frmKV2::MenuSaveAs() {
    treeList_->CommitEdit();
    ProjectCommands& project = Commands().project;
    const std::optional<QString> chosen = project.ChooseSaveAsFile();
    if (!chosen) return;
    if (!project.ConfirmReplaceFile(*chosen)) return;
    if (!StoreOpenNotes()) return;
    Guarded([&] { project.SaveProjectFileAs(*chosen); });
}

void frmKV2::MenuValidate() {
    treeList_->CommitEdit();
    Guarded([this] { Commands().crownRun.ValidateInventory(); });
}

void frmKV2::MenuPreferences() {
    // The repaint and crown state reset below run even when Preferences failed.
    Guarded([this] { Commands().program.ShowPreferences(); });
    treeList_->Repaint();
    SetCrownCalcState(0);
}

void frmKV2::MenuViewTreeClass() {
    Guarded([this] {
        // With an empty tree class table nothing is shown and no message is given.
        if (Commands().import.TreeClassTableHasRows()) Commands().reports.ViewTreeClasses();
    });
}

void frmKV2::MenuLog() {
    // The settings dialog may open or close the log; the branch below reads its state afterwards.
    Guarded([this] { Commands().fireRun.ShowRunLogSettings(); });
    QAction* log = barMain->button("Log");
    // While logging is on, the key's enabled state is left unchanged here; ToolbarLog disables it
    // after a logged run.
    if (state_.RunLog.FireRunLogOpen) {
        // The key waits for the next completed fire calculation.
        log->setToolTip("Log Fire Behavior Results");
        ShowStatus(0, "Logging is turned on");
        mnuLog->setText("Fire Behavior Logging (On)");
    } else {
        // With logging off the Log key is disabled.
        log->setEnabled(false);
        log->setToolTip("Fire Behavior Results Logging Off");
        mnuLog->setText("Fire Behavior Logging (Off)");
        ShowStatus(0, "Logging is turned off");
    }
}

void frmKV2::ToolbarLog() {
    // Only a run that really reached the log is reported as logged; after a
    // failure the key stays on so the run can be logged once the log is put right.
    bool logged = false;
    // logged stays false when the command fails or returns false.
    Guarded([&] { logged = Commands().fireRun.LogFireBehaviorRun(); });
    // After a failure the key stays enabled, so the same run can be logged again.
    if (!logged) {
        ShowStatus(1, "The run was not logged");
        return;
    }
    // A run is logged once; the key stays off until something enables it again.
    barMain->button("Log")->setEnabled(false);
    ShowStatus(0, "Logged to file: " + state_.RunLog.RunLogFile);
}

}  // namespace kv
