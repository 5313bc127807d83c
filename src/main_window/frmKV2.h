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
#include "main_window/commands/MainWindowCommands.h"
#include "main_window/frmAbout.h"
#include "main_window/frmNotes.h"

class QAction;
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
class QTreeWidget;
class QWidget;

namespace kv {

class AnalysisAreaView;
class CrownFactorsView;
class DetailedOutputView;
class KeyedToolBar;
class KvTabWidget;
class TreeListView;

class frmKV2 : public QMainWindow {
    Q_OBJECT
public:
    explicit frmKV2(QWidget* parent = nullptr);
    ~frmKV2() override;

    // The program's side of every command; given once, right after the
    // window is built and before it is shown.
    void SetCommands(const MainWindowCommands& commands);
    const MainWindowCommands& Commands() const;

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
    KvTabWidget* tabStats = nullptr;     // "Quick Results"
    KvTabWidget* tabCrownFire = nullptr; // "Fire Behavior Assessment"

    // ---- Inputs / Assumptions: restricted defaults (Super User Mode) ----
    QGroupBox* freSuperUser = nullptr;
    QLineEdit* txtAvgCBD = nullptr;
    std::array<QRadioButton*, 1> optCBDMethod{};
    QComboBox* cboCanopyBaseHeightPlay = nullptr;
    QComboBox* cboCrownFireMOdel = nullptr;

    // ---- Quick Results ----
    std::array<QChartView*, 5> chtStat{};
    std::array<QFrame*, 3> eleStat{};
    QFrame* vseStat = nullptr;  // holds tabStats
    QLabel* lblBURpt = nullptr;

    // ---- Fire Behavior Assessment / Canopy Characteristics ----
    QLineEdit* txtStandHeight = nullptr;
    std::array<QLineEdit*, 2> txtCanopyHeight{};
    QLineEdit* txtAreaCBD = nullptr;
    QLineEdit* txtAreaCBDMetric = nullptr;
    QLineEdit* txtAvgCrownFuel = nullptr;
    QLineEdit* txtbasal = nullptr;  // hidden
    QGroupBox* frePlotCRWN = nullptr;
    QLineEdit* txtPlotStandHeight = nullptr;
    QLineEdit* txtPlotCanopyBaseHeight = nullptr;
    QLineEdit* txtPlotCanopyCeilingHeight = nullptr;
    QLineEdit* txtPlotCBD = nullptr;
    QLineEdit* txtPlotCBDMetric = nullptr;
    QLineEdit* txtPlotAvgCrownFuel = nullptr;
    QChartView* gphGraph = nullptr;
    QFrame* vseGraphCBD = nullptr;  // holds gphGraph
    QComboBox* cboPlot = nullptr;
    QCheckBox* chkMaxSiteCB = nullptr;
    QPushButton* cmdVertGraph = nullptr;

    // ---- Fire Behavior Assessment / Surface Fuel Model ----
    // Columns by index: 8, 0, 1, 2 ... 7, 9 (the crown row has no 7 and 9).
    std::array<QLineEdit*, 10> txtKVSurf{};
    std::array<QLineEdit*, 10> txtDDWSurf{};
    std::array<QLineEdit*, 10> txtTotSurf{};
    std::array<QLineEdit*, 10> txtFMSurf{};
    std::array<QLabel*, 2> lblModelSelected{};  // 0 surface table, 1 fire results
    QLineEdit* txtDDWPCFile = nullptr;
    QPushButton* cmdDDW = nullptr;
    QPushButton* cmdClear = nullptr;
    QPushButton* cmdSuggestFBD = nullptr;
    QTreeWidget* lstView = nullptr;
    QComboBox* cboFuelModelSet = nullptr;
    std::array<QCheckBox*, 5> chkFMDisplay{};  // 1 to 4
    QPushButton* cmdDefaultSort = nullptr;
    QPushButton* cmdSmartFind = nullptr;

    // ---- Fire Behavior Assessment / Environment ----
    QLineEdit* txt1HrFMReference = nullptr;
    QLineEdit* txt1HrFM = nullptr;
    QLineEdit* txt10hrFM = nullptr;
    QLineEdit* txt100hrFM = nullptr;
    QLineEdit* txtHerbFM = nullptr;
    QLineEdit* txtWoodyFM = nullptr;
    QLineEdit* txtWS = nullptr;
    QComboBox* cboWindReduce = nullptr;
    std::array<QComboBox*, 2> cboSlope{};  // 1 the fire slope; 0 lives in AnalysisAreaView
    QLineEdit* txtMidFlameWind = nullptr;
    QLineEdit* txtTemp = nullptr;
    QLineEdit* txtAASlope = nullptr;
    QComboBox* cboMoistContent = nullptr;
    QPushButton* cmd1HrRefAsst = nullptr;
    QPushButton* cmd1HrAsst = nullptr;
    QPushButton* cmdHerbFMAssist = nullptr;
    QPushButton* cmdWoodFMAssist = nullptr;
    QPushButton* cmdWindAdjustAsst = nullptr;
    QGroupBox* freSpotting = nullptr;
    QCheckBox* chkCalcSpot = nullptr;
    QLineEdit* txt1HrFMSpotIgniteRef = nullptr;
    QLineEdit* txt1HrFMSpotIgnite = nullptr;
    QLineEdit* txtTempSpotIgnite = nullptr;
    QComboBox* cboShading = nullptr;
    QLineEdit* txtWSSpotIgnite = nullptr;
    QLineEdit* txtTreeHeightSpotIgnite = nullptr;
    QLineEdit* txtCoverHeightSpot = nullptr;
    QComboBox* cboCanopyDownWind = nullptr;
    QComboBox* cboSpeciesSpot = nullptr;
    QLineEdit* txtDBHSpot = nullptr;
    QLineEdit* txtTreesTorch = nullptr;
    QPushButton* cmd1HrRefAsstSpot = nullptr;
    QPushButton* cmd1HrAsstSpot = nullptr;

    // ---- Fire Behavior Assessment / Fire Behavior Results ----
    QLineEdit* txtROS = nullptr;
    std::array<QLineEdit*, 2> txtFLI{};
    std::array<QLineEdit*, 2> txtFlameLen{};
    QLineEdit* txtHPUA = nullptr;     // shown in Super User Mode only
    QLineEdit* txtROSSA = nullptr;    // shown in Super User Mode only
    QLineEdit* txtROSInit = nullptr;  // shown in Super User Mode only
    QLineEdit* txtWSMet = nullptr;
    QComboBox* cboCFBMethod = nullptr;
    QLineEdit* txtCrownFractBurnt = nullptr;
    QLineEdit* txtCriticalFlameLen = nullptr;
    QLineEdit* txtCriticalFLI = nullptr;
    QLabel* lblFl = nullptr;
    QLabel* lblFli = nullptr;
    QLabel* lblROS = nullptr;
    QLineEdit* txtCrownROS = nullptr;
    QLineEdit* txtRateOfActiveCrowning = nullptr;
    QLineEdit* txtMaxROS = nullptr;
    QRadioButton* optCalcCBH = nullptr;
    QRadioButton* optOverRideCBH = nullptr;
    QLabel* lblManCBH = nullptr;
    QLineEdit* txtCBHUsed = nullptr;
    QComboBox* cboCBHPlay = nullptr;
    QLabel* lblManualCCH = nullptr;
    QComboBox* cboCCHPlay = nullptr;
    QLabel* lblCBD = nullptr;
    QLineEdit* txtCBDUsed = nullptr;
    QLabel* lblCBDkgFB = nullptr;
    std::array<QPushButton*, 2> cmdCCBD{};  // 1 the crown fire panel; 0 lives in CrownFactorsView
    QLineEdit* txtCritCBD = nullptr;
    QLineEdit* txtTCBDmetric = nullptr;
    QLineEdit* txtCritCBH = nullptr;
    QLineEdit* txtTorchingIndex = nullptr;
    QLineEdit* txtCrowingIndex = nullptr;
    QLineEdit* txtTransRatio = nullptr;
    QLineEdit* txtActRatio = nullptr;
    QLineEdit* txtFireType = nullptr;
    QLineEdit* txtFireROS = nullptr;
    QLineEdit* txtCanopyFLI = nullptr;  // shown in Super User Mode only
    QLineEdit* txtCanopyFireFlameLen = nullptr;
    QLineEdit* txtFirePower = nullptr;
    QLineEdit* txtWindPower = nullptr;
    QLineEdit* txtSpotDistSurf = nullptr;
    QLineEdit* txtSpotDistTrees = nullptr;
    QLineEdit* txtProbIgnite = nullptr;

    // ---- Fire Behavior Assessment / Fire Effects ----
    QTreeWidget* lstTreeEffects = nullptr;
    QLineEdit* txtHours = nullptr;
    QLineEdit* txtAcresSE = nullptr;
    QLineEdit* txtAcresDE = nullptr;
    QLabel* lblROSUsed = nullptr;
    QLineEdit* txtScorchHeight = nullptr;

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
    QWidget* BuildRestrictedDefaults();
    QWidget* BuildQuickResultsPage();
    QWidget* BuildFireAssessmentPage();
    QWidget* BuildCanopyTab();
    QWidget* BuildSurfaceFuelTab();
    QWidget* BuildEnvironmentTab();
    QWidget* BuildFireResultsTab();
    QWidget* BuildFireEffectsTab();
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
    void StoreOpenNotes();
    void ReloadOpenNotes();
    void ResetFuelModelOrder();

    void OnMainTabSwitching(int oldTab, int newTab, bool* cancel);
    void OnStatsTabSwitching(int oldTab, int newTab, bool* cancel);
    void LayOutStatisticsCharts();

    bool returningFromMessage_ = false;
    QPointer<frmNotes> notes_;
    QPointer<frmAbout> about_;
    CalcState* calcState_ = nullptr;
    AnalysisAreaView* analysisArea_ = nullptr;
    CrownFactorsView* crownFactors_ = nullptr;
    TreeListView* treeList_ = nullptr;
    DetailedOutputView* detailedOutput_ = nullptr;
    std::optional<MainWindowCommands> commands_;
};

}  // namespace kv
