#pragma once
// The main window: the outer tabs with their pages, the menus and toolbar,
// the status line and the window-wide behaviour. Its commands reach the rest
// of the program through the interfaces it is given (SetCommands); every
// control's objectName is its name here (array members get "_<index>").
#include <array>
#include <cstdint>
#include <optional>

#include <QMainWindow>
#include <QPointer>

#include "main_window/CalcState.h"
#include "main_window/ProgramState.h"
#include "main_window/commands/MainWindowCommands.h"
#include "main_window/frmAbout.h"
#include "main_window/frmNotes.h"

class QAction;
class QCalendarWidget;
class QChartView;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;
class QTableView;
class QTextEdit;
class QTreeWidget;
class QWidget;

namespace kv {

class AnalysisAreaView;
class CanopyView;
class CrownFactorsView;
class DetailedOutputView;
class KeyedToolBar;
class KvTabWidget;
class QuickResultsView;
class RestrictedDefaultsView;
class EnvironmentView;
class FireEffectsView;
class FireResultsView;
class SurfaceFuelView;
class TreeListView;

// The canopy values a fire-only project keeps: list positions of the manual
// base height (0 is 1 ft) and ceiling height (0 is 2 ft) and the bulk density
// used (lb/ft3); -99 for a base height position or density: none stored.
struct FireOnlyCanopy {
    int16_t baseHeightPosition = -99;
    double bulkDensity = -99;
    int16_t ceilingHeightPosition = -99;  // used only with a base height; negative: none chosen
};

class frmKV2 : public QMainWindow {
    Q_OBJECT
public:
    // `state` is the program's, kept for as long as the window lives.
    explicit frmKV2(ProgramState& state, QWidget* parent = nullptr);
    ~frmKV2() override;

    // The program's side of every command; given once, right after the
    // window is built and before it is shown.
    void SetCommands(const MainWindowCommands& commands);
    const MainWindowCommands& Commands() const;

    // The program-wide modes, catalogue, last analysis area and run log.
    ProgramState& State() { return state_; }
    const ProgramState& State() const { return state_; }

    // ---- Calculation state of the commands ----
    CalcState& Calc() { return *calcState_; }
    void SetCrownCalcState(int16_t state) { calcState_->SetCrownCalcState(state); }  // -1 results current
    void SetFireCalcState(int16_t state) { calcState_->SetFireCalcState(state); }
    bool CrownCalculationNeeded() const { return calcState_->CrownCalculationNeeded(); }

    // ---- Canopy height messages ----
    void CheckHeightCalc();
    void StatsCheckHeightCalc();
    void StatusLineClicked();

    // ---- Window events that tests and other code run directly ----
    void FormLoad();       // once, while hidden (run by the constructor)
    void FormActivate();
    void OpenNotes();
    void OpenAbout();
    void RunToolbarKey(const QString& key);

    // ---- Pages ----
    AnalysisAreaView& AnalysisArea() const { return *analysisArea_; }
    CrownFactorsView& CrownFactors() const { return *crownFactors_; }
    TreeListView& TreeList() const { return *treeList_; }
    DetailedOutputView& DetailedOutput() const { return *detailedOutput_; }
    QuickResultsView& QuickResults() const { return *quickResults_; }
    CanopyView& Canopy() const { return *canopy_; }
    RestrictedDefaultsView& RestrictedDefaults() const { return *restrictedDefaults_; }

    // ---- Fire-only mode ----
    // Switches between fire-only mode (canopy values entered by hand: the
    // height lists, the density used open for typing, no crown calculation)
    // and tree-list mode; the canopy values matter only for fire-only mode.
    void SetFireOnlyMode(bool fireOnly, const FireOnlyCanopy& canopy = {});

    // ---- Changing project ----
    // Nothing of the project before stays shown or kept for the next
    // report: its crown results, the canopy values the crown fire took from
    // them, its fire results and the menu captions naming its plots. The
    // crown calculation is needed.
    void ForgetResults();

    // ---- Canopy values used by the crown fire ----
    // Works the bulk density and base height used out again from the
    // restricted defaults, the density adjustment factor and the area's base height.
    void SetCBD();
    // The menu item that prints the bulk density graph names the plot last
    // drawn; no plot: none is drawn.
    void ShowBulkDensityGraphPlot(const QString& plotNum);
    SurfaceFuelView& SurfaceFuel() const { return *surfaceFuel_; }
    EnvironmentView& Environment() const { return *environment_; }
    FireResultsView& FireResults() const { return *fireResults_; }
    FireEffectsView& FireEffects() const { return *fireEffects_; }
    frmNotes* NotesWindow() const { return notes_; }
    frmAbout* AboutWindow() const { return about_; }

    // ---- Form state ----
    bool SkipNextActivate = false;
    bool HeightMessagePending = false;
    int SpeciesCodeColumn = 4;
    QString EnvironmentErrors;

    // ---- Menus ----
    QMenu* mnuFile = nullptr;
    QAction* mnuNew = nullptr;
    QAction* mnuOpen = nullptr;
    QAction* mnu1 = nullptr;
    QAction* mnuSave = nullptr;
    QAction* mnuSaveAs = nullptr;
    QAction* mnu22 = nullptr;
    QAction* mnuImport = nullptr;
    QAction* mnu3 = nullptr;
    QAction* mnuPrinterSetup = nullptr;
    QAction* mnuManageFM = nullptr;
    QAction* mnuPreferences = nullptr;
    QAction* mnuXX = nullptr;
    QAction* mnuExit = nullptr;
    QMenu* mnuData = nullptr;
    QAction* mnuViewTreeSpecies = nullptr;
    QAction* mnuViewTreeClass = nullptr;
    QAction* mnuValidate = nullptr;
    QMenu* mnuTools = nullptr;
    QAction* mnuCalculateCrown = nullptr;
    QAction* mnuCalculateFire = nullptr;
    QMenu* mnuReports = nullptr;
    QAction* mnuKavarinReportsInput = nullptr;
    QAction* mnuKavarinReportsOutputs = nullptr;
    QAction* mnuLoadingGraph = nullptr;
    QAction* mnuBulkDensityGraph = nullptr;
    QAction* mnuFireBehaviorReports = nullptr;
    QAction* mnuSpa = nullptr;
    QMenu* mnuHelp = nullptr;
    QAction* mnuHelpContents = nullptr;
    QAction* mnuWebHelp = nullptr;
    QAction* mnuAbout = nullptr;
    QAction* mnuS4 = nullptr;
    QAction* mnuLog = nullptr;

    // ---- Toolbar and status line ----
    KeyedToolBar* barMain = nullptr;
    std::array<QLabel*, 1> lblStatus{};
    QLabel* eleMessageIcon = nullptr;

    // ---- Outer tabs ----
    KvTabWidget* tabMain = nullptr;
    KvTabWidget* tabBU = nullptr;        // "Inputs"
    KvTabWidget* tabCrownFire = nullptr; // "Fire Behavior Assessment"

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Construction, one page per file.
    void BuildMenus();
    void BuildToolbar();
    void BuildStatusLine();
    void BuildCalcState();
    QWidget* BuildInputsPage();
    QWidget* BuildAnalysisAreaTab();
    QWidget* BuildFireAssessmentPage();
    QWidget* BuildSurfaceFuelTab();
    QWidget* BuildEnvironmentTab();
    QWidget* BuildFireResultsTab();
    QWidget* BuildFireEffectsTab();
    void ConnectFirePages();
    void FirePageSwitching(int oldTab, int newTab, bool* cancel);
    void SuggestFuelModels();
    void ConnectShell();
    void ConnectPages();
    void ActivationSteps();

    // Commands.
    void MenuNew();
    void MenuOpen();
    void MenuSave();
    void MenuSaveAs();
    void MenuValidate();
    void MenuPreferences();
    void MenuViewTreeClass();
    void MenuLog();
    void ToolbarLog();
    void HidePickers();
    bool SaveBeforeLeaving(bool withCancel, bool* cancelled);
    // The notes being edited into the work copy, before a command that saves
    // or leaves the project. False when they could not be stored: the command
    // must stop, the notes staying in their editor (which says why).
    bool StoreOpenNotes();
    void ReloadOpenNotes();
    void ResetFuelModelOrder();

    void OnMainTabSwitching(int oldTab, int newTab, bool* cancel);
    void OnStatsTabSwitching(int newTab);
    void LayOutStatisticsCharts();

    ProgramState& state_;
    bool returningFromMessage_ = false;
    QPointer<frmNotes> notes_;
    QPointer<frmAbout> about_;
    CalcState* calcState_ = nullptr;
    AnalysisAreaView* analysisArea_ = nullptr;
    CrownFactorsView* crownFactors_ = nullptr;
    TreeListView* treeList_ = nullptr;
    DetailedOutputView* detailedOutput_ = nullptr;
    QuickResultsView* quickResults_ = nullptr;
    CanopyView* canopy_ = nullptr;
    RestrictedDefaultsView* restrictedDefaults_ = nullptr;
    SurfaceFuelView* surfaceFuel_ = nullptr;
    EnvironmentView* environment_ = nullptr;
    FireResultsView* fireResults_ = nullptr;
    FireEffectsView* fireEffects_ = nullptr;
    std::optional<MainWindowCommands> commands_;
};

}  // namespace kv
