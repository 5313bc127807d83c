// The menu bar and the toolbar, and the commands they run.
#include <exception>

#include <QAction>
#include <QFileInfo>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTableView>
#include <QLineEdit>

#include "main_window/KeyedToolBar.h"
#include "main_window/KvTabWidget.h"
#include "app/services/FileHelpers.h"
#include "app/services/ProgramFolder.h"
#include "app/services/StatusLine.h"
#include "app/services/UserDialogs.h"
#include "main_window/ProgramState.h"
#include "main_window/frmKV2.h"

namespace kv {

namespace {

const QString kSupportWebPage = QStringLiteral("https://kavarin.org/support");

// The help file in the program folder's help folder, opened with the
// desktop's viewer; a message when none is installed.
void OpenHelpFile(QWidget* parent) {
    for (const char* name : {"help/kavarin3.HLP", "help/kavarin3.chm"}) {
        const QString path = ProgramFolderFile(name);
        if (QFileInfo::exists(path)) {
            ShellOpenDocument(path);
            return;
        }
    }
    ShowMessage(parent, "No help file is installed.", MessageIcon::Information);
}

QAction* AddItem(QMenu* menu, const char* name, const QString& caption) {
    QAction* action = caption == "-" ? menu->addSeparator() : menu->addAction(caption);
    action->setObjectName(name);
    return action;
}

QMenu* AddMenu(QMenuBar* bar, const char* name, const QString& caption) {
    QMenu* menu = bar->addMenu(caption);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    return menu;
}

// Runs an installed piece of work; one that is not installed does nothing.
template <class F>
void Run(const F& work) {
    if (work) work();
}

}  // namespace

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
    mnuBulkDensityGraph = AddItem(mnuReports, "mnuBulkDensityGraph", "Print Bulk Density Graph");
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

    for (QMenu* menu : {mnuFile, mnuData, mnuTools, mnuReports, mnuHelp})
        connect(menu, &QMenu::aboutToShow, this, &frmKV2::HidePickers);

    connect(mnuNew, &QAction::triggered, this, &frmKV2::MenuNew);
    connect(mnuOpen, &QAction::triggered, this, &frmKV2::MenuOpen);
    connect(mnuSave, &QAction::triggered, this, &frmKV2::MenuSave);
    connect(mnuSaveAs, &QAction::triggered, this, &frmKV2::MenuSaveAs);
    connect(mnuImport, &QAction::triggered, this, [this] { Run(hooks.ImportTreeList); });
    connect(mnuPrinterSetup, &QAction::triggered, this, [this] {
        try {
            Run(hooks.PrinterSetup);
        } catch (...) {
            // Printer set-up ignores every failure.
        }
    });
    connect(mnuManageFM, &QAction::triggered, this, [this] { Run(hooks.ManageFuelModels); });
    connect(mnuPreferences, &QAction::triggered, this, &frmKV2::MenuPreferences);
    connect(mnuExit, &QAction::triggered, this, &QWidget::close);
    connect(mnuViewTreeSpecies, &QAction::triggered, this, [this] { Run(hooks.ViewTreeSpecies); });
    connect(mnuViewTreeClass, &QAction::triggered, this, &frmKV2::MenuViewTreeClass);
    connect(mnuValidate, &QAction::triggered, this, &frmKV2::MenuValidate);
    connect(mnuCalculateCrown, &QAction::triggered, this,
            [this] { Run(hooks.CalculateCrownCommand); });
    connect(mnuCalculateFire, &QAction::triggered, this,
            [this] { Run(hooks.CalculateFireCommand); });
    connect(mnuKavarinReportsInput, &QAction::triggered, this,
            [this] { Run(hooks.ReportFuelLoadingInputs); });
    connect(mnuKavarinReportsOutputs, &QAction::triggered, this,
            [this] { Run(hooks.ReportFuelLoadingOutputs); });
    connect(mnuLoadingGraph, &QAction::triggered, this,
            [this] { Run(hooks.PrintLoadingSummaryGraph); });
    connect(mnuBulkDensityGraph, &QAction::triggered, this,
            [this] { Run(hooks.PrintBulkDensityGraph); });
    connect(mnuFireBehaviorReports, &QAction::triggered, this,
            [this] { Run(hooks.ReportFireBehaviorSummary); });
    connect(mnuHelpContents, &QAction::triggered, this, [this] { RunToolbarKey("Help"); });
    connect(mnuWebHelp, &QAction::triggered, this, [this] {
        if (hooks.OpenSupportPage)
            hooks.OpenSupportPage();
        else
            ShellOpenDocument(kSupportWebPage);
    });
    connect(mnuAbout, &QAction::triggered, this, &frmKV2::OpenAbout);
    connect(mnuLog, &QAction::triggered, this, &frmKV2::MenuLog);
}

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
    connect(barMain, &QToolBar::actionTriggered, this, &frmKV2::HidePickers);
}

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
        Run(hooks.CalculateCrownCommand);
    } else if (key == "CalcFire") {
        Run(hooks.CalculateFireCommand);
    } else if (key == "Help") {
        if (hooks.OpenHelp)
            hooks.OpenHelp();
        else
            OpenHelpFile(this);
    } else if (key == "Notes") {
        OpenNotes();
    } else if (key == "Log") {
        ToolbarLog();
    }
}

void frmKV2::HidePickers() {
    lstSpecies->hide();
    lstProp->hide();
    lstCrownClass->hide();
}

// Asks "Save Changes?" and saves on Yes. False when the command must stop:
// the user cancelled, or the save failed (so nothing unsaved is dropped).
bool frmKV2::SaveBeforeLeaving(bool withCancel, bool* cancelled) {
    StoreOpenNotes();
    const MessageAnswer answer =
        ShowMessage(this, "Save Changes?", MessageIcon::Question,
                    withCancel ? MessageButtons::YesNoCancel : MessageButtons::YesNo);
    if (answer == MessageAnswer::Cancel) {
        if (cancelled) *cancelled = true;
        return false;
    }
    if (answer != MessageAnswer::Yes) return true;
    Run(hooks.SaveBoundaryUnit);
    return hooks.SaveProjectFile ? hooks.SaveProjectFile() : true;
}

void frmKV2::MenuNew() {
    Run(hooks.CommitGrid);
    if (!SaveBeforeLeaving(false, nullptr)) return;
    const ChosenFile chosen = hooks.ChooseNewFileName ? hooks.ChooseNewFileName() : std::nullopt;
    if (!chosen) return;
    // Declining to replace creates nothing; the open project keeps its name.
    if (!hooks.ConfirmReplaceFile || hooks.ConfirmReplaceFile(*chosen)) {
        try {
            if (hooks.NewProjectFile) hooks.NewProjectFile(*chosen);
        } catch (const std::exception& error) {
            ShowStatus(1, QString::fromUtf8(error.what()));
        }
        ReloadOpenNotes();
    }
    tabMain->setCurrentIndex(0);
    tabCrownFire->setCurrentIndex(1);
    optCalcCBH->setChecked(true);
    Run(hooks.ResetFuelModelOrder);
    SetCrownCalcState(0);
}

void frmKV2::MenuOpen() {
    Run(hooks.CommitGrid);
    if (!SaveBeforeLeaving(false, nullptr)) return;
    for (int i = 0; i <= 8; ++i) txtTotSurf[i]->clear();
    for (int i : {0, 1, 2, 3, 4, 5, 6, 8}) txtKVSurf[i]->clear();
    const ChosenFile chosen = hooks.ChooseFileToOpen ? hooks.ChooseFileToOpen() : std::nullopt;
    if (!chosen) return;
    bool opened = false;
    try {
        opened = hooks.OpenProjectFile && hooks.OpenProjectFile(*chosen);
    } catch (const std::exception& error) {
        ShowStatus(1, QString::fromUtf8(error.what()));
    }
    ReloadOpenNotes();
    if (opened) {
        Run(hooks.HideUnusedCrownDiaColumn);
        Run(hooks.ResetFuelModelOrder);
    } else {
        SetCrownCalcState(0);
    }
}

void frmKV2::MenuSave() {
    Run(hooks.CommitGrid);
    StoreOpenNotes();
    if (hooks.SaveProjectFile) hooks.SaveProjectFile();
}

void frmKV2::MenuSaveAs() {
    Run(hooks.CommitGrid);
    const ChosenFile chosen = hooks.ChooseSaveAsFile ? hooks.ChooseSaveAsFile() : std::nullopt;
    if (!chosen) return;
    if (hooks.ConfirmReplaceFile && !hooks.ConfirmReplaceFile(*chosen)) return;
    StoreOpenNotes();
    if (hooks.SaveProjectFileAs) hooks.SaveProjectFileAs(*chosen);
}

void frmKV2::MenuValidate() {
    Run(hooks.CommitGrid);
    Run(hooks.ValidateInventory);
}

void frmKV2::MenuPreferences() {
    if (!hooks.ShowPreferences) return;
    hooks.ShowPreferences();
    grdinput->viewport()->update();
    SetCrownCalcState(0);
}

void frmKV2::MenuViewTreeClass() {
    if (hooks.TreeClassTableHasRows && hooks.TreeClassTableHasRows()) Run(hooks.ViewTreeClasses);
}

void frmKV2::MenuLog() {
    Run(hooks.ShowRunLogSettings);
    QAction* log = barMain->button("Log");
    if (Program().FireRunLogOpen) {
        // The key waits for the next completed fire calculation.
        log->setToolTip("Log Fire Behavior Results");
        ShowStatus(0, "Logging is turned on");
        mnuLog->setText("Fire Behavior Logging (On)");
    } else {
        log->setEnabled(false);
        log->setToolTip("Fire Behavior Results Logging Off");
        mnuLog->setText("Fire Behavior Logging (Off)");
        ShowStatus(0, "Logging is turned off");
    }
}

void frmKV2::ToolbarLog() {
    // Only a run that really reached the log is reported as logged; after a
    // failure the key stays on so the run can be logged once the log is put right.
    if (!hooks.LogFireBehaviorRun || !hooks.LogFireBehaviorRun()) {
        ShowStatus(1, "The run was not logged");
        return;
    }
    barMain->button("Log")->setEnabled(false);
    ShowStatus(0, "Logged to file: " + Program().RunLogFile);
}

}  // namespace kv
