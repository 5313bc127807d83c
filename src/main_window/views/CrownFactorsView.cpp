/*
 * Builds the Assumptions tab from three frames (the crown factors, the tree class scenario and the
 * suggestion weights) and wires its lists and boxes so that a change in them marks the crown
 * calculation needed on the shared CalcState. Every list starts empty until FillFixedLists fills
 * it, and Show and Reset choose rows by position, so they rely on the order in which
 * FillFixedLists adds entries. Read turns the shown texts into a CrownFactors value and raises on
 * the first box that holds no number. Changing a weight recomputes the total, sets the status line
 * and emits suggestionWeightsChanged.
 */
#include "main_window/views/CrownFactorsView.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

#include "common/Format.h"
#include "common/KavarinError.h"
#include "common/Numbers.h"
#include "import/ui/ScenarioCombo.h"
#include "main_window/CalcState.h"
#include "main_window/views/ReportLists.h"
#include "window_conventions/BoxGuards.h"
#include "window_conventions/Controls.h"
#include "window_conventions/NumberKeys.h"
#include "window_conventions/StatusLine.h"

namespace kv {

using namespace controls;

namespace {

constexpr double kKilogramsPerCubicMetre = 16.01848281;  // per lb/ft3

QString Plain(double value) { return QString::fromStdString(BlankLedNumberText(value)); }

double Leading(const QString& text) { return LeadingValue(text.toStdString()); }

// The number a box must hold; raises naming the box when it holds none.
double NumberIn(const QString& text, const QString& what, const QObject* box) {
    // An empty optional means the text is not a number. The message then names the caption, the
    // box's object name and the text it holds.
    const std::optional<double> number = TryStrictValue(text.toStdString());
    if (!number)
        RaiseError(err::TypeMismatch, QString("%1 (%2) does not hold a number: \"%3\"")
                                          .arg(what, box->objectName(), text)
                                          .toStdString());
    return *number;
}

// The entry of a list of tenths 0, 0.1, ..., 1 that stands for `value`;
// none when the list has no such entry.
int TenthsRow(double value, const QComboBox* list) {
    // A list of tenths has its entry for 0.1 * k in row k, so 0.8 maps to row 8. A value outside
    // the list, such as 1.5 (row 15 of 11) or a negative value, gives -1, and setCurrentIndex(-1)
    // then leaves no entry chosen.
    const int row = ToInt16(value * 10);
    return row >= 0 && row < list->count() ? row : -1;
}

}  // namespace

// The lists stay empty here. FillFixedLists fills them later.
CrownFactorsView::CrownFactorsView(CalcState& calc, QWidget* parent) : QWidget(parent), calc_(calc) {
    setObjectName("tabAssumptions");
    cmdReset_ = Button("cmdReset", "Reset Factors to Defaults", "Change assumptions back to Kavarin defaults");

    rightColumn_ = new QVBoxLayout;
    rightColumn_->addWidget(BuildScenarioFrame());
    rightColumn_->addWidget(BuildWeightsFrame());
    rightColumn_->addStretch();

    // The factors frame goes on the left and the scenario and weights column on the right, with
    // the reset button in its own row across both columns. Row 2 takes the spare height, and the
    // columns share the width 3:2.
    auto* grid = new QGridLayout(this);
    grid->addWidget(BuildFactorsFrame(), 0, 0);
    grid->addLayout(rightColumn_, 0, 1);
    auto* resetRow = new QHBoxLayout;
    resetRow->addStretch();
    resetRow->addWidget(cmdReset_);
    grid->addLayout(resetRow, 1, 0, 1, 2);
    grid->setRowStretch(2, 1);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 2);
    // The handlers connect to widgets that the Build methods create, so this call must follow
    // them. The metric caption is then set from the box's current text so that it is not blank.
    ConnectHandlers();
    ShowCriticalDensityInMetric();
}

QWidget* CrownFactorsView::BuildFactorsFrame() {
    // Canopy adjustment factors.
    Frecanopyfactors_ = Frame("Frecanopyfactors", "Canopy Adjustment Factors");
    // Both adjustment lists are editable so that a factor outside the list can be typed in.
    // ConnectHandlers and Show use their line edits.
    cboCBDAdjust_ = Combo("cboCBDAdjust", true);
    cboCBHAdjust_ = Combo("cboCBHAdjust", true);
    auto* adjustForm = new QFormLayout(Frecanopyfactors_);
    adjustForm->addRow("Canopy Bulk Density", cboCBDAdjust_);
    adjustForm->addRow("Canopy Base Height", cboCBHAdjust_);
    auto* note = Caption("* Used in Canopy                      Fire Calculations Only", "lblCanopyAdjustNote");
    // Narrow enough that the run of blanks breaks the note into its two lines.
    note->setWordWrap(true);
    // The width is that of the longer half of the note plus 8 pixels. The height comes from
    // heightForWidth so that the second line is not clipped.
    note->setFixedWidth(note->fontMetrics().horizontalAdvance("Fire Calculations Only") + 8);
    note->setMinimumHeight(note->heightForWidth(note->width()));
    adjustForm->addRow(note);

    // Structural stage adjustments.
    auto* stages = Frame("freStructuralStage", "Structural Stage Adjustments");
    auto* stageForm = new QFormLayout(stages);
    stageForm->addRow("Dominant", Caption("1.0", "lblDominantFactor"));
    // Slot 0 is empty so that the names and tips match cboBioAdjust_[1..3]. The Dominant factor is
    // a fixed caption, and cboBioAdjust_[0] stays null.
    const char* stageNames[] = {"", "Co-Dominant", "Intermediate", "Suppressed"};
    const char* stageTips[] = {"", "Enter Co-Dominant Adjustment", "Enter Intermediate Adjustment",
                               "Enter Suppressed Adjustment"};
    for (int i = 1; i <= 3; ++i) {
        cboBioAdjust_[i] = Combo(ArrayName("cboBioAdjust", i), false, stageTips[i]);
        stageForm->addRow(stageNames[i], cboBioAdjust_[i]);
    }

    // Canopy bulk density assumptions.
    auto* cbdFrame = Frame("freCBDAssumptions", "Canopy Bulk Density Assumptions");
    cboRunMeanCBD_ = Combo("cboRunMeanCBD", false, "Enter Number of 1 Foot Segements");
    cboRunMean_ = Combo("cboRunMean", false, "Enter Number of 1 Foot Segements");
    cboCrownProp_ = Combo("cboCrownProp", false, "Enter 1 Hr Percent Contribution");
    txtCBD_ = Number("txtCBD", QString(), "Enter CBD Required for Vertical Propagation");
    cmdCCBD_ = PictureButton(ArrayName("cmdCCBD", 0), "Open CBD Metric Help");
    lblCBDkg3m_ = Caption(QString(), "lblCBDkg3m");
    auto* cbdForm = new QFormLayout(cbdFrame);
    // When there is too little width, a long label goes above its field instead of squeezing it.
    cbdForm->setRowWrapPolicy(QFormLayout::WrapLongRows);
    cbdForm->addRow(Caption("Running Mean Window (ft)"));
    cbdForm->addRow("CBD", cboRunMeanCBD_);
    cbdForm->addRow("CBH/CCH", cboRunMean_);
    cbdForm->addRow("1 Hour Contribution to Crown Fire", cboCrownProp_);
    auto* critical = new QHBoxLayout;
    critical->addWidget(txtCBD_);
    critical->addWidget(cmdCCBD_);
    critical->addWidget(lblCBDkg3m_, 1);
    QLabel* criticalCaption = Caption("Critical Canopy Bulk Density (lbs/ft3)");
    criticalCaption->setBuddy(txtCBD_);
    cbdForm->addRow(criticalCaption);
    cbdForm->addRow(critical);

    // 10 hour depth assumptions.
    auto* depthFrame = Frame("fre10HourDepth", "10 Hour Depth Assumptions");
    cboPreDomSpecies_ = Combo("cboPreDomSpecies", false, "Select the Species that will be used");
    cboActivity_ = Combo("cboActivity", false, "Select the Appropriate Activity");
    // Each list as wide as its longest entry ("Douglas-fir, Grand Fir,
    // Lodgepole Pine, Larch & Spruce"), in the whole width under the frames above.
    cboPreDomSpecies_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    cboActivity_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    auto* depthForm = new QFormLayout(depthFrame);
    depthForm->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    depthForm->addRow("Predominant Species", cboPreDomSpecies_);
    depthForm->addRow("Activity", cboActivity_);

    cboTip_ = Combo("cboTip", false, "Select the Tip Dia. on the Main Stem");

    auto* factors = Frame("freKavarinFactors", "Kavarin Factors");
    // Two columns: the adjustments beside the stages, the bulk density assumptions beside the tip
    // column, and the depth frame across both columns in row 2.
    auto* factorsGrid = new QGridLayout(factors);
    factorsGrid->addWidget(Frecanopyfactors_, 0, 0);
    factorsGrid->addWidget(stages, 0, 1);
    factorsGrid->addWidget(cbdFrame, 1, 0);
    // The tip diameter beside the bulk density assumptions, the 10 hour
    // depth lists in the whole width under them.
    auto* tipColumn = new QVBoxLayout;
    tipColumn->addWidget(WrappedCaption("Merchantable Tip Diameter (in.)"));
    tipColumn->addWidget(cboTip_);
    tipColumn->addStretch();
    factorsGrid->addLayout(tipColumn, 1, 1);
    factorsGrid->addWidget(depthFrame, 2, 0, 1, 2);
    return factors;
}

QWidget* CrownFactorsView::BuildScenarioFrame() {
    auto* scenario = Frame("freTreeClassScenario", "Populate Fraction Remaining in Crown Based on a Tree Class Scenario");
    cboTreeClassSelected_ = Combo("cboTreeClassSelected", true, "Select a Tree Class ");
    // The text can only change by choosing from the list, so editTextChanged follows the chosen
    // entry.
    cboTreeClassSelected_->lineEdit()->setReadOnly(true);  // chosen from the list only
    cboTreeClassSelected_->setMinimumContentsLength(16);
    cmdTreeClasses_ = Button("cmdTreeClasses", "Tree Class Scenario Manager ...", "Add and Edit Tree Classes");
    auto* layout = new QGridLayout(scenario);
    layout->addWidget(Caption("Use Tree Class Scenario"), 0, 0);
    layout->addWidget(cboTreeClassSelected_, 0, 1);
    layout->addWidget(cmdTreeClasses_, 1, 1);
    return scenario;
}

QWidget* CrownFactorsView::BuildWeightsFrame() {
    auto* weights = Frame("freWeightingFactors", "Weighting Factors for Suggesting Fuel Models");
    txtWFSmall_ = Number("txtWFSmall", ".1", "Enter Weighting Factor");
    txtWF1Hour_ = Number("txtWF1Hour", ".2", "Enter Weighting Factor");
    txtWFDepth_ = Number("txtWFDepth", ".7", "Enter Weighting Factor");
    lblWeightTotal_ = Caption("Total: 1", "lblWeightTotal");
    // BuildWeightsFrame sets the weights to .1, .2 and .7, which add up to 1, the same texts that
    // Reset writes.
    cboFireCarry_ = Combo("cboFireCarry", false, "Select the fuel the ");
    cboFireCarry_->setMinimumContentsLength(14);
    auto* grid = new QGridLayout(weights);
    const QString captions[] = {"Small (0\"-3\")", "1 Hour", "Depth"};
    QLineEdit* boxes[] = {txtWFSmall_, txtWF1Hour_, txtWFDepth_};
    for (int column = 0; column < 3; ++column) {
        grid->addWidget(Caption(captions[column]), 0, column);
        boxes[column]->setAccessibleName("Weighting Factor " + captions[column]);
    }
    grid->addWidget(txtWFSmall_, 1, 0);
    grid->addWidget(txtWF1Hour_, 1, 1);
    grid->addWidget(txtWFDepth_, 1, 2);
    grid->addWidget(lblWeightTotal_, 1, 3);
    grid->addWidget(Caption("Primary Fire Carrier"), 2, 0, 1, 2);
    grid->addWidget(cboFireCarry_, 2, 2, 1, 2);
    return weights;
}

// At this point the column holds the scenario frame (0), the weights frame (1) and the stretch.
// Inserting at 2 puts the frame under the weights and above the stretch.
void CrownFactorsView::HostRestrictedDefaults(QWidget* frame) { rightColumn_->insertWidget(2, frame); }

void CrownFactorsView::EnableCanopyAdjustments(bool enabled) { Frecanopyfactors_->setEnabled(enabled); }

void CrownFactorsView::ConnectHandlers() {
    // Connects one list so that choosing a row, and for editable lists re-activating a row, marks
    // the crown calculation needed.
    auto markOnChoice = [this](QComboBox* list) {
        connect(list, &QComboBox::currentIndexChanged, this, [this](int row) {
            // Row -1 means the list was cleared or set to no entry, which is not a choice.
            if (row >= 0) calc_.MarkCrownNeeded();
        });
        // An editable list may show a typed text over the row chosen again.
        if (list->isEditable()) connect(list, &QComboBox::activated, &calc_, &CalcState::MarkCrownNeeded);
    };
    // A row chosen (by the user or by code) marks the crown calculation
    // needed, and so does a factor typed into an adjustment box: the next
    // calculation uses the typed factor, so results shown are stale.
    for (QComboBox* list : {cboCBDAdjust_, cboCBHAdjust_, cboBioAdjust_[1], cboBioAdjust_[2], cboBioAdjust_[3],
                            cboRunMeanCBD_, cboRunMean_, cboCrownProp_, cboPreDomSpecies_, cboActivity_, cboTip_})
        markOnChoice(list);
    for (QComboBox* list : {cboCBDAdjust_, cboCBHAdjust_})
        connect(list->lineEdit(), &QLineEdit::textEdited, &calc_, &CalcState::MarkCrownNeeded);
    // textChanged also fires for text set by code (Show, Reset, ShowCriticalBulkDensity). Those
    // changes therefore also refresh the metric caption and mark the crown calculation needed.
    connect(txtCBD_, &QLineEdit::textChanged, this,
            [this] { GuardBoxHandler(*txtCBD_, [this] { CriticalDensityChanged(); }); });
    connect(cmdCCBD_, &QPushButton::clicked, this, &CrownFactorsView::criticalDensityTableRequested);
    connect(cmdReset_, &QPushButton::clicked, this, &CrownFactorsView::Reset);
    FilterNumberKeys(txtCBD_);
    for (QLineEdit* weight : {txtWFSmall_, txtWF1Hour_, txtWFDepth_}) {
        FilterNumberKeys(weight);
        // Each weight change goes through the same handler, so the total and its status follow
        // every edit, whether typed or set by code.
        connect(weight, &QLineEdit::textChanged, this,
                [this, weight] { GuardBoxHandler(*weight, [this] { WeightsChanged(); }); });
    }
    // Routes focus-in events of these four boxes to eventFilter.
    for (QLineEdit* box : {txtCBD_, txtWFSmall_, txtWF1Hour_, txtWFDepth_}) box->installEventFilter(this);

    // `activated` comes from the user only: filling or selecting from code is no choice.
    connect(cboTreeClassSelected_, &QComboBox::activated, this, &CrownFactorsView::scenarioChosen);
    // Both signals report the current choice, so a single change can emit scenarioSelectionChanged
    // twice.
    auto shown = [this] { emit scenarioSelectionChanged(SelectedScenario()); };
    connect(cboTreeClassSelected_, &QComboBox::currentIndexChanged, this, shown);
    connect(cboTreeClassSelected_, &QComboBox::editTextChanged, this, shown);
    connect(cmdTreeClasses_, &QPushButton::clicked, this, &CrownFactorsView::scenarioManagerRequested);
}

bool CrownFactorsView::eventFilter(QObject* watched, QEvent* event) {
    // The critical density and the weights select their whole text on focus.
    if (event->type() == QEvent::FocusIn)
        if (auto* box = qobject_cast<QLineEdit*>(watched)) QTimer::singleShot(0, box, &QLineEdit::selectAll);
    // The filter never consumes the event, so the boxes keep their normal behaviour.
    return QWidget::eventFilter(watched, event);
}

void CrownFactorsView::ShowCriticalDensityInMetric() {
    // BoxLeadingValue takes the number at the start of the box's text.
    const double metric = BoxLeadingValue(*txtCBD_) * kKilogramsPerCubicMetre;
    lblCBDkg3m_->setText(QString::fromStdString(FormatNumber(metric, "###0.0###")) + " (kg/m3)");
}

void CrownFactorsView::CriticalDensityChanged() {
    ShowCriticalDensityInMetric();
    calc_.MarkCrownNeeded();
}

// With .1, .2 and .7 the total is 1, so the status clears. With .1, .2 and .6 the total is 0.9, so
// the status asks for a total of 1. The label shows the total either way, and the signal carries
// whether the weights add up to 1.
void CrownFactorsView::WeightsChanged() {
    const SuggestionWeights weights = ReadWeights();
    const double total = WeightTotal(weights);
    const bool one = WeightsAddUpToOne(weights);
    if (one) ShowStatus(status::Clear, QString());
    else ShowStatus(status::Information, "Total must equal 1");
    lblWeightTotal_->setText("Total: " + QString::fromStdString(GeneralNumberText(total)));
    emit suggestionWeightsChanged(one);
}

// ---- Reading and showing ----

double CrownFactorsView::CbdAdjustment() const {
    // Reads currentText, not the row, so a factor typed into the editable list counts.
    return NumberIn(cboCBDAdjust_->currentText(), "Canopy bulk density adjustment", cboCBDAdjust_);
}

double CrownFactorsView::CbhAdjustment() const {
    return NumberIn(cboCBHAdjust_->currentText(), "Canopy base height adjustment", cboCBHAdjust_);
}

QString CrownFactorsView::CbdAdjustmentText() const { return cboCBDAdjust_->currentText(); }
QString CrownFactorsView::CbhAdjustmentText() const { return cboCBHAdjust_->currentText(); }

QString CrownFactorsView::CriticalBulkDensityText() const { return txtCBD_->text(); }

// Takes the number at the start of the tip text, so the entry "4" gives 4.
int CrownFactorsView::MinimumTopDIB() const { return ToInt16(Leading(cboTip_->currentText())); }

// These are list positions: -1 when no entry is chosen, otherwise an index into the names the list
// was filled from.
int CrownFactorsView::Activity() const { return cboActivity_->currentIndex(); }
int CrownFactorsView::PredominantSpecies() const { return cboPreDomSpecies_->currentIndex(); }

namespace {
// An empty window list stands for its default window.
int WindowOf(const QComboBox* list, int empty) {
    // Blank text gives `empty`. Any other text gives its leading number, so the window entry "5"
    // gives 5.
    return list->currentText().trimmed().isEmpty() ? empty : ToInt16(Leading(list->currentText()));
}
}  // namespace

int CrownFactorsView::RunningMean() const { return WindowOf(cboRunMean_, kFirstWindow); }
// The default for a blank CBD window is the runningMeanCBD of a default-constructed CrownFactors.
// A blank CBH/CCH window gives kFirstWindow.
int CrownFactorsView::RunningMeanCBD() const { return WindowOf(cboRunMeanCBD_, CrownFactors().runningMeanCBD); }

CrownFactors CrownFactorsView::Read() const {
    // Every list whose factor must be a number is read through NumberIn, so the error names the
    // box that failed.
    auto listNumber = [](const QComboBox* list, const QString& what) {
        return NumberIn(list->currentText(), what, list);
    };
    CrownFactors f;
    // The boxes are read in this order, and the first one that holds no number raises, so the
    // fields after it are never read.
    f.cbdAdjust = CbdAdjustment();
    f.cbhAdjust = CbhAdjustment();
    f.coDominantAdjust = listNumber(cboBioAdjust_[1], "Co-Dominant adjustment");
    f.intermediateAdjust = listNumber(cboBioAdjust_[2], "Intermediate adjustment");
    f.suppressedAdjust = listNumber(cboBioAdjust_[3], "Suppressed adjustment");
    f.criticalBulkDensity = NumberIn(txtCBD_->text(), "Critical canopy bulk density", txtCBD_);
    f.crownProportion = listNumber(cboCrownProp_, "1 hour contribution to crown fire");
    f.runningMean = RunningMean();
    f.runningMeanCBD = RunningMeanCBD();
    f.activity = Activity();
    f.predominantSpecies = PredominantSpecies();
    f.minimumTopDIB = MinimumTopDIB();
    return f;
}

void CrownFactorsView::Show(const CrownFactors& f) {
    // Each stage factor chooses its tenths row. A factor that is not in the list leaves that list
    // with no entry.
    cboBioAdjust_[1]->setCurrentIndex(TenthsRow(f.coDominantAdjust, cboBioAdjust_[1]));
    cboBioAdjust_[2]->setCurrentIndex(TenthsRow(f.intermediateAdjust, cboBioAdjust_[2]));
    cboBioAdjust_[3]->setCurrentIndex(TenthsRow(f.suppressedAdjust, cboBioAdjust_[3]));
    ShowCriticalBulkDensity(f.criticalBulkDensity);
    // Shown as typed: no choice from the list.
    for (auto [list, factor] : {std::pair{cboCBDAdjust_, f.cbdAdjust}, std::pair{cboCBHAdjust_, f.cbhAdjust}}) {
        const QSignalBlocker quiet(list);
        list->setCurrentIndex(-1);
        list->setEditText(AdjustmentText(factor));
    }
    cboCrownProp_->setCurrentIndex(TenthsRow(f.crownProportion, cboCrownProp_));
    // The window lists step by 2 from kFirstWindow, so window kFirstWindow + 4 is row 2.
    cboRunMeanCBD_->setCurrentIndex((f.runningMeanCBD - kFirstWindow) / 2);
    cboRunMean_->setCurrentIndex((f.runningMean - kFirstWindow) / 2);
    cboActivity_->setCurrentIndex(f.activity);
    cboPreDomSpecies_->setCurrentIndex(f.predominantSpecies);
    // The tip entries are QString::number texts, so findText finds the match, or returns -1 and
    // leaves no tip chosen.
    cboTip_->setCurrentIndex(cboTip_->findText(QString::number(f.minimumTopDIB)));
}

void CrownFactorsView::ShowCriticalBulkDensity(double lbPerCubicFoot) {
    txtCBD_->setText(QString::fromStdString(PlainNumberText(lbPerCubicFoot)));
}

// Must run before Show and Reset, which choose rows by position.
void CrownFactorsView::FillFixedLists() {
    cboActivity_->addItems(ActivityNames());
    cboPreDomSpecies_->addItems(PredominantSpeciesNames());
    for (int k = 1; k <= 3; ++k)
        for (int i = 0; i <= 10; ++i) cboBioAdjust_[k]->addItem(Plain(0.1 * i));
    // 51 entries from 0.000 to 5.000. Row 10 is 1.000.
    for (int i = 0; i <= 50; ++i) cboCBDAdjust_->addItem(QString::fromStdString(FormatNumber(0.1 * i, "0.000")));
    // The handlers are already connected, so choosing 1.000 here marks the crown calculation
    // needed.
    cboCBDAdjust_->setCurrentIndex(10);
    // 31 entries from 0.000 to 3.000.
    for (int i = 0; i <= 30; ++i) cboCBHAdjust_->addItem(QString::fromStdString(FormatNumber(0.1 * i, "0.000")));
    cboCBHAdjust_->setCurrentIndex(10);
    // The CBH/CCH and CBD window lists get the same entries, which the index arithmetic in Show
    // relies on.
    for (int window = kFirstWindow; window <= kLastWindow; window += 2) {
        cboRunMean_->addItem(Plain(window));
        cboRunMeanCBD_->addItem(Plain(window));
    }
    for (int i = 0; i <= 10; ++i) cboCrownProp_->addItem(Plain(0.1 * i));
    for (int tip : TipDiameters()) cboTip_->addItem(QString::number(tip));
}

void CrownFactorsView::FillFireCarriers(bool superUserMode) { FillFireCarry(cboFireCarry_, superUserMode); }

// The rows refer to the FillFixedLists order: stage factors 0.8, 0.6 and 0.4, crowning share 0.5,
// the CBH/CCH window kFirstWindow and the CBD window kFirstWindow + 10. Each change goes through
// the handlers, so the crown calculation is marked needed. The canopy adjustments, the fire
// carrier and the scenario are left as they are.
void CrownFactorsView::Reset() {
    const CrownFactors defaults;
    cboBioAdjust_[1]->setCurrentIndex(8);
    cboBioAdjust_[2]->setCurrentIndex(6);
    cboBioAdjust_[3]->setCurrentIndex(4);
    txtCBD_->setText(QString::fromStdString(GeneralNumberText(defaults.criticalBulkDensity)));
    cboCrownProp_->setCurrentIndex(5);
    cboRunMean_->setCurrentIndex(0);
    cboRunMeanCBD_->setCurrentIndex(5);
    emit equationSetReset();
    cboActivity_->setCurrentIndex(0);
    cboPreDomSpecies_->setCurrentIndex(0);
    // Each weight text fires WeightsChanged. Until the third text is set, the total can differ
    // from 1, so the status briefly asks for a total of 1.
    txtWFDepth_->setText(".7");
    txtWFSmall_->setText(".1");
    txtWF1Hour_->setText(".2");
    cboTip_->setCurrentIndex(0);
}

SuggestionWeights CrownFactorsView::ReadWeights() const {
    SuggestionWeights w;
    w.small = BoxLeadingValue(*txtWFSmall_);
    w.oneHour = BoxLeadingValue(*txtWF1Hour_);
    w.depth = BoxLeadingValue(*txtWFDepth_);
    return w;
}

// The value is the item data FillFireCarry stored. With no entry chosen, the empty QVariant gives
// 0.
int CrownFactorsView::PrimaryFireCarrier() const { return cboFireCarry_->currentData().toInt(); }

// ---- Tree class scenario ----

void CrownFactorsView::ShowScenarioList(const std::vector<ScenarioEntry>& sets, const QString& text) {
    FillScenarioList(cboTreeClassSelected_, sets, text);
}

void CrownFactorsView::SelectScenarioByText(const QString& text) {
    kv::SelectScenarioByText(cboTreeClassSelected_, text);
}

void CrownFactorsView::SelectScenarioAt(int position) { cboTreeClassSelected_->setCurrentIndex(position); }

ScenarioChoice CrownFactorsView::SelectedScenario() const {
    ScenarioChoice choice;
    // The position is -1 when no entry is chosen. The text is what the list shows, even when it
    // names no entry.
    choice.position = cboTreeClassSelected_->currentIndex();
    choice.id = CurrentScenarioId(cboTreeClassSelected_);
    choice.text = cboTreeClassSelected_->currentText();
    return choice;
}

// Counts every entry, including those ShowScenarioList adds besides `sets`.
int CrownFactorsView::ScenarioCount() const { return cboTreeClassSelected_->count(); }

}  // namespace kv
