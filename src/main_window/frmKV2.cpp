#include "main_window/frmKV2.h"

#include <QAction>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QFileDialog>
#include <QMessageBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>

#include "common/Numbers.h"
#include "main_window/KeyedToolBar.h"
#include "main_window/KvTabWidget.h"
#include "main_window/ProgramState.h"
#include "main_window/frmAbout.h"
#include "main_window/frmNotes.h"
#include "main_window/views/AnalysisAreaView.h"
#include "main_window/views/CanopyView.h"
#include "main_window/views/CrownFactorsView.h"
#include "main_window/views/DetailedOutputView.h"
#include "main_window/views/EnvironmentView.h"
#include "main_window/views/FireResultsView.h"
#include "main_window/views/QuickResultsView.h"
#include "main_window/views/RestrictedDefaultsView.h"
#include "main_window/views/SurfaceFuelView.h"
#include "main_window/views/TreeListView.h"
#include "project/ProjectFiles.h"
#include "window_conventions/ButtonLooks.h"
#include "window_conventions/Controls.h"
#include "window_conventions/FlatBorders.h"
#include "window_conventions/StatusLine.h"
#include "window_conventions/UserDialogs.h"

namespace kv {

namespace {
constexpr int kTwipsPerPixel = 15;
// Below this width the statistics charts get a compact placement.
constexpr int kWideWindowTwips = 12000;
constexpr int kInputsTab = 0;
constexpr int kQuickResultsTab = 1;
constexpr int kSummaryTab = 0;
constexpr int kSurfaceFuelModelTab = 1;
}  // namespace

frmKV2::frmKV2(ProgramState& state, QWidget* parent) : QMainWindow(parent), state_(state) {
    setObjectName("frmKV2");
    setWindowTitle("KV3 EXE");
    resize(1280, 800);

    BuildMenus();
    BuildToolbar();
    BuildCalcState();
    // The crown results' pages, placed by the page builders below.
    quickResults_ = new QuickResultsView;
    canopy_ = new CanopyView;
    restrictedDefaults_ = new RestrictedDefaultsView(*calcState_);

    auto* central = new QWidget;
    central->setObjectName("frmKV2_Client");
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(4, 4, 4, 4);
    tabMain = new KvTabWidget;
    tabMain->setObjectName("tabMain");
    tabMain->addTab(BuildInputsPage(), "Inputs");
    tabMain->addTab(quickResults_, "Quick Results");
    tabMain->addTab(BuildFireAssessmentPage(), "Fire Behavior Assessment");
    detailedOutput_ = new DetailedOutputView;
    tabMain->addTab(detailedOutput_, "Report");
    layout->addWidget(tabMain);
    setCentralWidget(central);
    BuildStatusLine();
    SetStatusWindow(this);
    ConnectShell();
    ConnectFirePages();
    ConnectPages();
    FormLoad();
}

frmKV2::~frmKV2() {
    qApp->removeEventFilter(this);
    // The grid's queries go before anything closes the work copy.
    treeList_->ReleaseTreeTable();
}

void frmKV2::BuildStatusLine() {
    lblStatus[0] = new QLabel;
    lblStatus[0]->setObjectName(controls::ArrayName("lblStatus", 0));
    lblStatus[0]->setAutoFillBackground(true);
    lblStatus[0]->setMinimumHeight(20);
    eleMessageIcon = new QLabel;
    eleMessageIcon->setObjectName("eleMessageIcon");
    eleMessageIcon->setFixedSize(20, 20);
    statusBar()->setSizeGripEnabled(true);
    statusBar()->addWidget(eleMessageIcon);
    statusBar()->addWidget(lblStatus[0], 1);
}

void frmKV2::BuildCalcState() {
    CalcState::Commands commands;
    commands.calcCrownKey = barMain->button("CalcCrown");
    commands.calcFireKey = barMain->button("CalcFire");
    commands.logKey = barMain->button("Log");
    commands.calculateCrown = mnuCalculateCrown;
    commands.calculateFire = mnuCalculateFire;
    commands.reportsInput = mnuKavarinReportsInput;
    commands.reportsOutputs = mnuKavarinReportsOutputs;
    commands.loadingGraph = mnuLoadingGraph;
    commands.bulkDensityGraph = mnuBulkDensityGraph;
    commands.fireBehaviorReports = mnuFireBehaviorReports;
    commands.showSurfaceFuelModelTab = [this] { tabCrownFire->setCurrentIndex(kSurfaceFuelModelTab); };
    commands.clearStatus = [this] {
        barMain->update();
        ShowStatus(2, QString());
    };
    calcState_ = new CalcState(std::move(commands), state_, this);
}

void frmKV2::SetCommands(const MainWindowCommands& commands) { commands_.emplace(commands); }

const MainWindowCommands& frmKV2::Commands() const {
    // The program gives the commands right after building the window; a
    // window without them is a programming error, not a user's situation.
    if (!commands_) throw std::logic_error("frmKV2: the commands were not given");
    return *commands_;
}

void frmKV2::ConnectShell() {
    // Every key reaches the window first; clicks on the status line and the
    // tabs, and the focus of the identity boxes, are seen here too.
    qApp->installEventFilter(this);
    connect(tabMain, &KvTabWidget::switching, this, &frmKV2::OnMainTabSwitching);
    connect(quickResults_, &QuickResultsView::statisticsPageSwitching, this, &frmKV2::OnStatsTabSwitching);
    connect(canopy_, &CanopyView::verticalGraphRequested, this, [this] { Commands().reports.ViewVerticalGraph(); });
    connect(canopy_, &CanopyView::plotChosen, this, [this] { Commands().crownRun.ShowChosenPlot(); });
    connect(canopy_, &CanopyView::scaleChanged, this, [this] { Commands().crownRun.ShowChosenPlot(); });
    connect(restrictedDefaults_, &RestrictedDefaultsView::canopyValuesChanged, this, &frmKV2::SetCBD);
    // The override height the user chooses is the one the project keeps and
    // every crown calculation brings back.
    connect(fireResults_, &FireResultsView::overrideBaseHeightChosen, this,
            [this](double feet) { state_.StoredOverrideCBH = ToInt16(feet); });
}

// What the pages ask of the program, and what one page tells another.
void frmKV2::ConnectPages() {
    connect(analysisArea_, &AnalysisAreaView::notesRequested, this, &frmKV2::OpenNotes);
    // The fire environment shows the area's slope as it is typed or chosen.
    connect(analysisArea_, &AnalysisAreaView::slopeTextChanged, environment_, &EnvironmentView::ShowAnalysisAreaSlope);
    connect(crownFactors_, &CrownFactorsView::scenarioChosen, this, [this] { Commands().import.ScenarioChosen(); });
    connect(crownFactors_, &CrownFactorsView::scenarioManagerRequested, this,
            [this] { Commands().import.OpenScenarioManager(); });
    connect(crownFactors_, &CrownFactorsView::scenarioSelectionChanged, treeList_, &TreeListView::SetTreeClassScenario);
    connect(crownFactors_, &CrownFactorsView::equationSetReset, this,
            [this] { analysisArea_->ShowEquationSet(EquationSet::Intermountain); });
    connect(crownFactors_, &CrownFactorsView::suggestionWeightsChanged, surfaceFuel_,
            &SurfaceFuelView::EnableSuggestionByWeights);
    connect(treeList_, &TreeListView::leaveFireOnlyModeRequested, this,
            [this] { SetFireOnlyMode(false); });
    connect(treeList_, &TreeListView::recordCountChanged, this,
            [this](int rows) { lblStatus[0]->setToolTip(" Records " + QString::number(rows)); });
    connect(detailedOutput_, &DetailedOutputView::segmentsChoiceClicked, this,
            [this] { Commands().crownRun.CalculateCrownCommand(); });
    connect(detailedOutput_, &DetailedOutputView::printRequested, this,
            [this] { Commands().reports.PrintDetailedOutput(); });
}

// ---- Load and activation ----

void frmKV2::FormLoad() {
    FlattenFormControls(this);
    ConnectButtonLooks(this);  // every command button takes the hover look
    QAction* log = barMain->button("Log");
    log->setEnabled(false);
    log->setToolTip("Fire Behavior Results Logging Off");
    state_.RunLog.FireRunLogOpen = false;
    state_.RunLog.RunLogFile = "Logging Off";
    state_.RunLog.RunIdPrefix = "RUN";
    SetCrownCalcState(0);
}

void frmKV2::FormActivate() {
    if (SkipNextActivate) {
        SkipNextActivate = false;
        return;
    }
    ActivationSteps();
}

void frmKV2::ActivationSteps() {
    mnuImport->setEnabled(true);
    try {
        const QString project = Commands().project.CurrentProjectFile();
        setWindowTitle(MainWindowCaption(project));
    } catch (...) {
        // Activation goes on without a new caption.
    }
    SpeciesCodeColumn = 4;
    try {
        const int rows = treeList_->RowCount();
        if (rows >= 1 && !state_.FireOnlyMode && CrownCalculationNeeded()) SetCrownCalcState(0);
    } catch (...) {
        // A tree list that cannot be counted leaves the crown state as it is.
    }
    state_.OpenedFromCommandLine = false;
    if (!state_.SuperUserMode) {
        restrictedDefaults_->hide();
        tabMain->setTabEnabled(3, false);
        tabMain->SetCaptions("Inputs|Quick Results|Fire Behavior Assessment|   ");
    }
    tabCrownFire->setCurrentIndex(kSurfaceFuelModelTab);
}

void frmKV2::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::ActivationChange) return;
    if (!isActiveWindow()) {
        // Message boxes and the file and printer dialogs are not windows of
        // the program: coming back from them is no activation of the window.
        QWidget* taker = QApplication::activeWindow();
        returningFromMessage_ = qobject_cast<QMessageBox*>(taker) ||
                                qobject_cast<QFileDialog*>(taker) ||
                                qobject_cast<QAbstractPrintDialog*>(taker);
        return;
    }
    if (returningFromMessage_) {
        returningFromMessage_ = false;
        return;
    }
    if (SkipNextActivate) {
        SkipNextActivate = false;
        return;
    }
    // After the activation has been handled: the activation's own steps (the
    // status line, the calculation state) let pending events run, which must
    // not happen inside the platform's activation.
    QTimer::singleShot(0, this, &frmKV2::ActivationSteps);
}

// ---- Closing ----

bool frmKV2::StoreOpenNotes() {
    if (!notes_ || notes_->StoreText()) return true;
    // The user is pointed to where the notes are kept.
    if (notes_) {
        notes_->raise();
        notes_->activateWindow();
    }
    return false;
}

// An editor left open over a project change shows the new project's notes, so
// that its "Close" never writes the old project's notes into the new one.
void frmKV2::ReloadOpenNotes() {
    if (notes_) notes_->LoadText();
}

void frmKV2::closeEvent(QCloseEvent* event) {
    if (isVisible()) {
        // The notes being edited belong to what "Save Changes?" saves; notes
        // that cannot be stored keep the program open.
        if (!StoreOpenNotes()) {
            event->ignore();
            return;
        }
        const MessageAnswer answer = ShowMessage(this, "Save Changes?", MessageIcon::Question,
                                                 MessageButtons::YesNoCancel);
        if (answer == MessageAnswer::Cancel) {
            event->ignore();
            return;
        }
        if (answer == MessageAnswer::Yes) {
            treeList_->CommitEdit();
            const bool saved = Commands().project.SaveProjectFile();
            if (!saved) {  // keep the window, and with it the unsaved work
                event->ignore();
                return;
            }
        }
    }
    event->accept();
    // Closing the main window ends the program: every other window goes too,
    // the last opened first.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        if (*it != this && (*it)->isVisible()) (*it)->close();
}

// ---- Resizing, clicks and keys ----

void frmKV2::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    treeList_->HidePickers();
    LayOutStatisticsCharts();
}

void frmKV2::LayOutStatisticsCharts() { quickResults_->LayOutCharts(width() * kTwipsPerPixel > kWideWindowTwips); }

void frmKV2::mousePressEvent(QMouseEvent* event) {
    ShowStatus(2, QString());
    QMainWindow::mousePressEvent(event);
}

bool frmKV2::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && widget == QApplication::focusWidget() && widget->window() == this) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                // The control still gets its Enter; then a Tab moves on: to the
                // next control, or in the tree list to the next cell.
                QTimer::singleShot(0, this, [] {
                    if (QWidget* focus = QApplication::focusWidget()) {
                        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
                        QApplication::sendEvent(focus, &tab);
                    }
                });
            }
            ShowStatus(0, QString());
        }
        return false;
    }
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == lblStatus[0]) StatusLineClicked();
        if (auto* widget = qobject_cast<QWidget*>(watched);
            widget && (widget == barMain || barMain->isAncestorOf(widget)))
            HidePickers();
        if ((watched == tabMain || watched == tabMain->tabBar()) && analysisArea_->CalendarOpen())
            analysisArea_->ToggleCalendar();
        return false;
    }
    return QMainWindow::eventFilter(watched, event);
}

// ---- Tab switches ----

void frmKV2::OnMainTabSwitching(int /*oldTab*/, int newTab, bool* cancel) {
    ShowStatus(2, QString());
    tabCrownFire->setCurrentIndex(0);
    tabCrownFire->setCurrentIndex(kSurfaceFuelModelTab);
    if (state_.FireOnlyMode) return;
    if (newTab != kInputsTab) {
        if (newTab == kQuickResultsTab && !quickResults_->OnSummaryPage())
            StatsCheckHeightCalc();
        if (!CrownCalculationNeeded()) return;
        ShowStatus(0, "Computing Kavarin");
        const bool calculated = Commands().crownRun.CalculateCrownWeights();
        treeList_->RestoreSort();
        if (!calculated) {
            // Canopy values to be entered by hand: the switch to fire-only
            // mode has brought the fire pages to the front, and they stay.
            if (!state_.FireOnlyMode) *cancel = true;
            return;
        }
    }
    tabCrownFire->setCurrentIndex(kSurfaceFuelModelTab);
}

void frmKV2::OnStatsTabSwitching(int newTab) {
    ShowStatus(2, QString());
    if (newTab != kSummaryTab) StatsCheckHeightCalc();
    LayOutStatisticsCharts();
}

// ---- Notes and About ----

void frmKV2::OpenNotes() {
    // A closed editor is on its way out; a new one reads the notes afresh.
    if (!notes_ || notes_->isHidden()) notes_ = new frmNotes(&Commands().notes, this);
    notes_->show();
    notes_->raise();
    notes_->activateWindow();
}

void frmKV2::OpenAbout() {
    if (!about_ || about_->isHidden()) about_ = new frmAbout(this);
    about_->show();
    about_->raise();
}

}  // namespace kv
