/*
 * Builds the fire behaviour results page and fills it from a FireRunResult. The constructor runs
 * Build, which makes the surface, resultant, spotting and canopy frames, and then Connect, which
 * wires the handlers to the controls Build created. Show keeps a copy of the run in shown_ and
 * writes each figure through ShowText with the box's signals blocked; colours and comparison marks
 * then follow the figures. Choices and FillShownRun read the page back from its controls' texts,
 * so the next run and the run log take what the page shows. ClearFigures and ClearResults empty
 * the page with reformatting_ set, so no handler rewrites the empty boxes.
 */
#include "main_window/views/FireResultsView.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "common/Format.h"
#include "common/Numbers.h"
#include "fire_run/store/FireRunShown.h"
#include "main_window/CalcState.h"
#include "main_window/views/FireResultTexts.h"
#include "window_conventions/Controls.h"

namespace kv {

using namespace controls;

namespace {

// The first four colours are text colours for the fire type, rate and marks; the light ones are
// box backgrounds.
const QColor kGreenText(0, 128, 0);
const QColor kOrangeText(192, 64, 0);
const QColor kRedText(255, 0, 0);
const QColor kBlackText(0, 0, 0);
const QColor kLightGreen(192, 255, 192);
const QColor kLightOrange(255, 192, 128);
const QColor kLightRed(255, 192, 192);

// The application's button colour, used as the crown rate box's background for a passive crown
// fire.
QColor ButtonFace() { return QApplication::palette().color(QPalette::Button); }

// The caption goes in column 0, the value in column 1, and an optional extra widget in column 2.
void AddRow(QGridLayout* grid, int row, const QString& caption, QWidget* box, QWidget* extra = nullptr) {
    grid->addWidget(WrappedCaption(caption), row, 0);
    grid->addWidget(box, row, 1);
    if (extra) grid->addWidget(extra, row, 2);
}

// A box that the run shows only in Super User Mode.
QLineEdit* HiddenDisplay(const QString& name, const QString& caption) {
    // The box has no caption row, so its tooltip names it. Show makes it visible only when the run
    // asks for diagnostics, and nothing on this page hides it again.
    QLineEdit* box = Display(name);
    box->setToolTip(caption);
    box->hide();
    return box;
}

QLabel* ComparisonMark(const QString& name) {
    QLabel* mark = Caption(QString(), name);
    // The minimum width keeps the mark column open while the mark is empty or NotShown.
    mark->setAlignment(Qt::AlignCenter);
    mark->setMinimumWidth(16);
    return mark;
}

// Results are written with the boxes' change handlers quiet (the texts are
// final); a long text shows from its start.
void ShowText(QLineEdit* box, const std::string& text) {
    // Blocked signals also stop the txtFLI0_ and txtFlameLen0_ copy connections from firing, so
    // ShowSurfaceFire writes both boxes of each pair itself.
    const QSignalBlocker quiet(box);
    box->setText(QString::fromStdString(text));
    box->setCursorPosition(0);
}

void SetTextColor(QWidget* control, const QColor& color) {
    QPalette palette = control->palette();
    // A line edit draws its text with the Text role and a label with WindowText, so each gets the
    // role it actually uses.
    palette.setColor(qobject_cast<QLineEdit*>(control) ? QPalette::Text : QPalette::WindowText, color);
    control->setPalette(palette);
}

void SetBackground(QLineEdit* box, const QColor& color) {
    QPalette palette = box->palette();
    // Base is the role a line edit paints behind its text.
    palette.setColor(QPalette::Base, color);
    box->setPalette(palette);
}

// An option button of an exclusive group can be cleared by code only with
// the group's exclusiveness lifted for the moment (a fire-only run leaves
// neither base height option selected).
void Select(QAbstractButton* option, bool selected) {
    const QSignalBlocker quiet(option);
    QButtonGroup* group = option->group();
    const bool groupExclusive = group && group->exclusive();
    const bool autoExclusive = option->autoExclusive();
    if (!selected) {
        // Lifting exclusiveness only when clearing is enough, because checking an option in an
        // exclusive group unchecks the other option by itself.
        if (groupExclusive) group->setExclusive(false);
        option->setAutoExclusive(false);
    }
    option->setChecked(selected);
    // Both settings are restored whatever was asked. Making the group exclusive again does not
    // check any button, so both options can stay unchecked.
    option->setAutoExclusive(autoExclusive);
    if (groupExclusive) group->setExclusive(true);
}

}  // namespace

FireResultsView::FireResultsView(CalcState& calc, const ProgramState& program, QWidget* parent)
    : QWidget(parent), calc_(calc), program_(program) {
    setObjectName("tabFireBehaviorResults");
    // Build must run before Connect, because Connect takes the control pointers that Build sets.
    Build();
    Connect();
}

void FireResultsView::Build() {
    auto* left = new QVBoxLayout;
    left->addWidget(BuildSurfaceFrame());
    left->addWidget(BuildResultantFrame());
    left->addWidget(BuildSpottingFrame());
    left->addStretch();
    auto* layout = new QHBoxLayout(this);
    // The left column and the canopy frame get equal stretch, so each takes half the width.
    layout->addLayout(left, 1);
    layout->addWidget(BuildCanopyFrame(), 1);
}

QWidget* FireResultsView::BuildSurfaceFrame() {
    auto* surface = Frame("freSurfaceFire", "Surface Fire Behavior");
    lblModelSelected1_ = Caption(" Fuel Model: XXX", ArrayName("lblModelSelected", 1));
    lblModelSelected1_->setWordWrap(true);
    txtROS_ = Display("txtROS");
    txtFLI0_ = Display(ArrayName("txtFLI", 0));
    txtFlameLen0_ = Display(ArrayName("txtFlameLen", 0));
    txtWSMet_ = Display("txtWSMet");
    txtHPUA_ = HiddenDisplay("txtHPUA", "Heat per Unit Area (btu/ft2)");
    txtROSSA_ = HiddenDisplay("txtROSSA", "Rate of Spread");
    txtROSInit_ = HiddenDisplay("txtROSInit", "Initial Rate of Spread");
    auto* grid = new QGridLayout(surface);
    // The fuel model caption spans all three columns. It keeps its placeholder text until
    // ShowAppliedFuelModel writes the model.
    grid->addWidget(lblModelSelected1_, 0, 0, 1, 3);
    AddRow(grid, 1, "Rate of Spread (ch/hr)", txtROS_);
    AddRow(grid, 2, "Fireline Intensity (btu/ft/sec)", txtFLI0_);
    AddRow(grid, 3, "Flame Length (ft)", txtFlameLen0_);
    AddRow(grid, 4, "Max Wind Speed Met?", txtWSMet_);
    auto* hidden = new QHBoxLayout;
    for (QLineEdit* box : {txtHPUA_, txtROSSA_, txtROSInit_}) hidden->addWidget(box);
    // The diagnostic boxes share one row across the grid and take space only once Show makes them
    // visible.
    grid->addLayout(hidden, 5, 0, 1, 3);
    grid->setColumnStretch(0, 1);
    return surface;
}

QWidget* FireResultsView::BuildResultantFrame() {
    auto* resultant = Frame("freResultantFire", "Resultant Fire Spread and Type");
    txtFireType_ = Display("txtFireType");
    txtFireType_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Any maximum width is lifted so the stretch factor in the fire type row can widen the box.
    txtFireType_->setMaximumWidth(QWIDGETSIZE_MAX);
    txtFireROS_ = Display("txtFireROS");
    txtCanopyFireFlameLen_ = Display("txtCanopyFireFlameLen");
    txtCanopyFLI_ = HiddenDisplay("txtCanopyFLI", "Fireline Intensity (btu/ft/sec)");
    txtFirePower_ = Display("txtFirePower");
    txtWindPower_ = Display("txtWindPower");
    auto* grid = new QGridLayout(resultant);
    // The fire type takes the frame's whole width: its longest text, a
    // passive crown fire under unrealistic conditions, is some sixty letters.
    auto* fireType = new QHBoxLayout;
    fireType->addWidget(Caption("Fire Type"));
    fireType->addWidget(txtFireType_, 1);
    grid->addLayout(fireType, 0, 0, 1, 3);
    AddRow(grid, 1, "Rate of Spread (ch/hr)", txtFireROS_);
    AddRow(grid, 2, "Flame Length (ft)", txtCanopyFireFlameLen_, txtCanopyFLI_);
    AddRow(grid, 3, "Power of the Fire", txtFirePower_);
    AddRow(grid, 4, "Power of the Wind", txtWindPower_);
    grid->setColumnStretch(0, 1);
    return resultant;
}

QWidget* FireResultsView::BuildSpottingFrame() {
    auto* spotting = Frame("freSpottingResults", "Spotting ");
    // Nothing computed yet: a run shows figures only while spotting is on.
    txtSpotDistSurf_ = Display("txtSpotDistSurf", "N/C");
    txtSpotDistTrees_ = Display("txtSpotDistTrees", "N/C");
    txtProbIgnite_ = Display("txtProbIgnite", "N/C");
    auto* grid = new QGridLayout(spotting);
    AddRow(grid, 0, "Spotting Distance from Surface Fires (mi)", txtSpotDistSurf_);
    AddRow(grid, 1, "Spotting Distance from Torching Trees (mi)", txtSpotDistTrees_);
    AddRow(grid, 2, "Probability of Ignition (%)", txtProbIgnite_);
    grid->setColumnStretch(0, 1);
    return spotting;
}

QWidget* FireResultsView::BuildCanopyFrame() {
    auto* canopy = Frame("freCanopyFire", "Canopy Fire ");
    // Method reads list position 1 as the exponential method and every other position as the
    // linear one, so the order of these two items matters.
    cboCFBMethod_ = Combo("cboCFBMethod", false);
    cboCFBMethod_->setMinimumContentsLength(10);
    cboCFBMethod_->addItem("RMRS RP-29");
    cboCFBMethod_->addItem("RMRS RP-4");
    txtCrownFractBurnt_ = Display("txtCrownFractBurnt");
    txtFlameLen1_ = Display(ArrayName("txtFlameLen", 1));
    txtFLI1_ = Display(ArrayName("txtFLI", 1));
    txtCriticalFlameLen_ = Display("txtCriticalFlameLen");
    txtCriticalFLI_ = Display("txtCriticalFLI");
    txtCrownROS_ = Display("txtCrownROS");
    txtRateOfActiveCrowning_ = Display("txtRateOfActiveCrowning");
    lblFl_ = ComparisonMark("lblFl");
    lblFli_ = ComparisonMark("lblFli");
    lblROS_ = ComparisonMark("lblROS");
    txtMaxROS_ = Display("txtMaxROS");

    optCalcCBH_ = Option("optCalcCBH", "Adjusted CBH (ft)");
    optOverRideCBH_ = Option("optOverRideCBH", "Override CBH (ft)");
    // The adjusted base height starts selected. The button group keeps the two options exclusive.
    optCalcCBH_->setChecked(true);
    auto* cbhGroup = new QButtonGroup(canopy);
    cbhGroup->addButton(optCalcCBH_);
    cbhGroup->addButton(optOverRideCBH_);
    lblManCBH_ = Caption("Manual CBH (ft)", "lblManCBH");
    lblManCBH_->hide();
    txtCBHUsed_ = Display("txtCBHUsed");
    // Chosen from its list only: the text shows a height the list may not
    // hold (the one a project keeps), but no key, paste or drop edits it.
    cboCBHPlay_ = Combo("cboCBHPlay", true);
    cboCBHPlay_->lineEdit()->setReadOnly(true);
    cboCBHPlay_->setEditText("999");
    lblManualCCH_ = Caption("Manual CCH (ft)", "lblManualCCH");
    cboCCHPlay_ = Combo("cboCCHPlay", false);
    // The manual ceiling controls stay hidden until ShowFireOnlyMode shows them; ShowTreeListMode
    // hides them again.
    lblManualCCH_->hide();
    cboCCHPlay_->hide();
    lblCBD_ = WrappedCaption("Adjusted Canopy Bulk Density (lbs/ft3)", "lblCBD");
    txtCBDUsed_ = Display("txtCBDUsed");
    // The button is enabled only in fire-only mode, and a click emits
    // criticalDensityTableRequested.
    cmdCCBD1_ = PictureButton(ArrayName("cmdCCBD", 1), "Open CBD Metric Help");
    lblCBDkgFB_ = Caption("(kg/m3)", "lblCBDkgFB");
    txtCritCBD_ = Display("txtCritCBD");
    txtTCBDmetric_ = Display("txtTCBDmetric");
    txtCritCBH_ = Display("txtCritCBH");
    txtTorchingIndex_ = Display("txtTorchingIndex");
    txtCrowingIndex_ = Display("txtCrowingIndex");
    txtTransRatio_ = Display("txtTransRatio");
    txtActRatio_ = Display("txtActRatio");

    auto* grid = new QGridLayout(canopy);
    // Long captions wrap so that the frame can narrow with the window.
    int row = 0;
    grid->addWidget(WrappedCaption("Crown Fraction Burned Using"), row, 0);
    grid->addWidget(cboCFBMethod_, row, 1, 1, 2);
    grid->addWidget(txtCrownFractBurnt_, row, 3);
    ++row;
    grid->addWidget(WrappedCaption("Surface"), row, 1);
    grid->addWidget(WrappedCaption("Critical "), row, 3);
    ++row;
    // Each comparison row puts the surface value in column 1, its mark in column 2 and the
    // critical value in column 3, under the "Surface" and "Critical" headings. The lambda moves
    // row on by one.
    auto compare = [&](const char* caption, QLineEdit* own, QLabel* mark, QLineEdit* critical) {
        grid->addWidget(WrappedCaption(caption), row, 0);
        grid->addWidget(own, row, 1);
        grid->addWidget(mark, row, 2);
        grid->addWidget(critical, row, 3);
        ++row;
    };
    compare(" Flame Length (ft)", txtFlameLen1_, lblFl_, txtCriticalFlameLen_);
    compare("Fireline Intensity (btu/ft/sec)", txtFLI1_, lblFli_, txtCriticalFLI_);
    compare("Crown Rate of Spread (ch/hr)", txtCrownROS_, lblROS_, txtRateOfActiveCrowning_);
    grid->addWidget(WrappedCaption("Max. Crown Rate of Spread (ch/hr)"), row, 0);
    grid->addWidget(txtMaxROS_, row, 1);
    ++row;
    grid->addWidget(optCalcCBH_, row, 0);
    grid->addWidget(txtCBHUsed_, row, 1);
    ++row;
    // Only one of optOverRideCBH_ and lblManCBH_ is visible at a time: the option in tree-list
    // mode, the label in fire-only mode.
    auto* overrideCell = new QHBoxLayout;
    overrideCell->addWidget(optOverRideCBH_);
    overrideCell->addWidget(lblManCBH_);
    overrideCell->addStretch();
    grid->addLayout(overrideCell, row, 0);
    grid->addWidget(cboCBHPlay_, row, 1);
    grid->addWidget(lblManualCCH_, row, 2);
    grid->addWidget(cboCCHPlay_, row, 3);
    ++row;
    grid->addWidget(lblCBD_, row, 0);
    grid->addWidget(txtCBDUsed_, row, 1);
    grid->addWidget(cmdCCBD1_, row, 2);
    grid->addWidget(lblCBDkgFB_, row, 3);
    ++row;
    grid->addWidget(WrappedCaption("Critical CBD for Active Crown Fire (lbs/ft3, kg/m3)"), row, 0);
    grid->addWidget(txtCritCBD_, row, 1);
    grid->addWidget(txtTCBDmetric_, row, 3);
    ++row;
    grid->addWidget(WrappedCaption("Critical CBH for Passive Crown Fire (ft)"), row, 0);
    grid->addWidget(txtCritCBH_, row, 1);
    ++row;
    grid->addWidget(WrappedCaption("Torching Index"), row, 0);
    grid->addWidget(txtTorchingIndex_, row, 1);
    ++row;
    grid->addWidget(WrappedCaption("Crowning Index"), row, 0);
    grid->addWidget(txtCrowingIndex_, row, 1);
    ++row;
    grid->addWidget(WrappedCaption("Transition Ratio"), row, 0);
    grid->addWidget(txtTransRatio_, row, 1);
    grid->addWidget(WrappedCaption("Active Ratio"), row, 2);
    grid->addWidget(txtActRatio_, row, 3);
    ++row;
    // The stretch on the row after the last one keeps the rows packed at the top.
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(0, 1);
    return canopy;
}

// ---- Reading ----

CrownFireChoices FireResultsView::Choices() const {
    CrownFireChoices c;
    c.method = Method();
    c.adjustedBaseHeight = optCalcCBH_->isChecked();
    c.overrideBaseHeight = optOverRideCBH_->isChecked();
    // The manual heights are read only when their lists hold items. An empty list leaves those
    // fields unset.
    if (cboCBHPlay_->count() > 0) c.manualBaseHeight = LeadingValue(cboCBHPlay_->currentText().toStdString());
    if (cboCCHPlay_->count() > 0) c.manualCeilingHeight = LeadingValue(cboCCHPlay_->currentText().toStdString());
    // "N/C" leaves the base height used unset rather than reading a number from it.
    if (txtCBHUsed_->text() != "N/C") c.baseHeightUsed = LeadingValue(txtCBHUsed_->text().toStdString());
    c.bulkDensityUsed = LeadingValue(txtCBDUsed_->text().toStdString());
    // When a run keeps the critical intensity, ShowCrownFire leaves this box untouched, so the
    // kept value is read back here for the next run.
    c.previousCriticalIntensity = LeadingValue(txtCriticalFLI_->text().toStdString());
    return c;
}

CrownFractionMethod FireResultsView::Method() const {
    // Position -1, which an empty list has, also gives the linear method.
    return cboCFBMethod_->currentIndex() == 1 ? CrownFractionMethod::Exponential : CrownFractionMethod::Linear;
}

void FireResultsView::SetMethod(CrownFractionMethod method) {
    // Changing the index fires currentIndexChanged, which Connect turns into a rerun request.
    cboCFBMethod_->setCurrentIndex(method == CrownFractionMethod::Exponential ? 1 : 0);
}

// setChecked does not emit clicked, so this choice does not rerun or mark the fire as needed.
void FireResultsView::UseAdjustedBaseHeight() { optCalcCBH_->setChecked(true); }

std::optional<double> FireResultsView::ThresholdBulkDensityShown() const {
    // "N/C" means the run had no threshold, and gives no value.
    if (txtCritCBD_->text() == "N/C") return std::nullopt;
    return LeadingValue(txtCritCBD_->text().toStdString());
}

// ---- Showing a run ----

void FireResultsView::Show(const FireRunResult& r) {
    // Spotting figures a run does not compute stay as the last run showed them.
    const std::optional<SpottingFigures> spotting = shown_ ? shown_->spotting : std::nullopt;
    // The whole run is copied, and then the last run's spotting figures are put back when this run
    // has none.
    shown_ = r;
    if (!r.spotting) shown_->spotting = spotting;
    ShowSurfaceFire(r.surface);
    if (r.fireOnlyCanopy) ShowFireOnlyCanopy(*r.fireOnlyCanopy);
    ShowCrownFire(r.crown);
    if (r.spotting) ShowSpotting(*r.spotting);
    // Diagnostics only make the hidden boxes visible; a later run without the flag leaves them
    // shown.
    if (r.showDiagnostics)
        for (QLineEdit* box : {txtCanopyFLI_, txtHPUA_, txtROSSA_, txtROSInit_}) box->setVisible(true);
}

void FireResultsView::ShowSurfaceFire(const SurfaceFireFigures& s) {
    ShowText(txtHPUA_, GeneralNumberText(s.heatPerUnitArea));
    ShowText(txtROS_, FormatNumber(s.rateOfSpread, "####0.0"));
    // Both boxes of each pair are written because ShowText blocks the txtFLI0_ and txtFlameLen0_
    // copy connections.
    for (QLineEdit* box : {txtFLI0_, txtFLI1_}) ShowText(box, FormatNumber(s.firelineIntensity, "####0.0"));
    for (QLineEdit* box : {txtFlameLen0_, txtFlameLen1_}) ShowText(box, FormatNumber(s.flameLength, "####0.0"));
    ShowText(txtWSMet_, s.windLimitMet ? "Yes" : "No");
}

void FireResultsView::ShowMark(QLabel* label, CompareMark mark) {
    label->setText(QString::fromStdString(CompareMarkText(mark)));
    // A NotShown mark has empty text and keeps whatever colour the label had.
    if (mark != CompareMark::NotShown) SetTextColor(label, mark == CompareMark::Exceeded ? kRedText : kBlackText);
}

void FireResultsView::ShowCrownFire(const CrownFireFigures& c) {
    ShowText(txtMaxROS_, FigureText(c.maxRateOfSpread, "####.0"));
    // When the run keeps the critical intensity, the box keeps its previous text, which Choices
    // then reads as previousCriticalIntensity.
    if (!c.criticalIntensityKept) ShowText(txtCriticalFLI_, FigureText(c.criticalIntensity, "#####.0"));
    ShowText(txtCriticalFlameLen_, FigureText(c.criticalFlameLength, "#####.0"));
    ShowText(txtRateOfActiveCrowning_, FigureText(c.rateOfActiveCrowning, "#####.0"));
    ShowText(txtTorchingIndex_, FigureText(c.torchingIndex, "##0.0"));
    ShowText(txtCrowingIndex_, FigureText(c.crowningIndex, "##0.0"));
    // Written blocked, so CrownFractionChanged does not run; the pattern already gives two
    // decimals. The tooltip changes only when CrownFractionTip gives one.
    ShowText(txtCrownFractBurnt_, FigureText(c.crownFractionBurned, "####0.00"));
    if (const auto tip = CrownFractionTip(c)) txtCrownFractBurnt_->setToolTip(QString::fromStdString(*tip));
    // Without diagnostics, the two diagnostic boxes keep the last texts written to them.
    if (c.diagnostics) {
        ShowText(txtROSSA_, CrowningWindRateText(*c.diagnostics));
        ShowText(txtROSInit_, InitiationRateText(*c.diagnostics));
    }
    ShowText(txtCrownROS_, FigureText(c.crownRateOfSpread, "####.0"));
    ShowText(txtTransRatio_, FormatNumber(c.transitionRatio, "####0.00"));
    ShowText(txtActRatio_, FormatNumber(c.activeRatio, "####0.00"));
    ShowRatioColours(c);
    ShowText(txtFireType_, FireTypeText(c.fireType));
    // The tooltip carries the full fire type text for when it is wider than the box.
    txtFireType_->setToolTip(txtFireType_->text());
    ShowText(txtFireROS_, FireRateText(c));
    ShowFireTypeColours(c);
    ShowMark(lblFl_, c.flameLengthMark);
    ShowMark(lblFli_, c.intensityMark);
    ShowMark(lblROS_, c.spreadRateMark);
    ShowText(txtCanopyFLI_, CanopyIntensityText(c));
    ShowText(txtCanopyFireFlameLen_, FigureText(c.canopyFlameLength, "###0.0"));
    ShowText(txtFirePower_, FormatNumber(c.firePower, "###0.00"));
    ShowText(txtWindPower_, FormatNumber(c.windPower, "###0.00"));
    ShowText(txtCritCBD_, FigureText(c.thresholdBulkDensity, "###0.0000"));
    ShowText(txtTCBDmetric_, FormatNumber(c.thresholdBulkDensityMetric, "###0.0000"));
    ShowText(txtCritCBH_, FigureText(c.thresholdBaseHeight, "###.0"));
}

// The fire type's colours: green for a surface fire, orange for a passive
// and red for an active crown fire.
void FireResultsView::ShowFireTypeColours(const CrownFireFigures& c) {
    // Both colours start green. Only the passive and active branches change them.
    QColor typeColour = kGreenText;
    QColor rateColour = kGreenText;
    if (IsSurfaceFire(c.fireType)) {
        for (QLineEdit* box : {txtFlameLen1_, txtCrownROS_, txtFLI1_}) SetBackground(box, kLightGreen);
    } else if (IsPassiveCrownFire(c.fireType)) {
        typeColour = kOrangeText;
        SetBackground(txtFlameLen1_, kLightOrange);
        SetBackground(txtFLI1_, kLightOrange);
        // For a passive crown fire, the crown rate box goes back to the button colour, while flame
        // length and intensity turn orange.
        SetBackground(txtCrownROS_, ButtonFace());
        // The linear method spreads a passive crown fire at the crown rate.
        if (c.fireRateSource == FireRateSource::Crown) rateColour = kOrangeText;
    } else {
        // Any fire type that is neither surface nor passive is treated as active and shown in red.
        typeColour = rateColour = kRedText;
        for (QLineEdit* box : {txtFlameLen1_, txtCrownROS_, txtFLI1_}) SetBackground(box, kLightRed);
    }
    SetTextColor(txtFireType_, typeColour);
    SetTextColor(txtFireROS_, rateColour);
    // The canopy flame length follows the fire type's colour, not the rate's.
    SetTextColor(txtCanopyFireFlameLen_, typeColour);
}

// How far the fire is from crowning: light green below a transition ratio
// of 1; from it on light orange, and light red for an active ratio of 1 on.
void FireResultsView::ShowRatioColours(const CrownFireFigures& c) {
    // For example, a transition ratio of 1.2 with an active ratio of 0.8 makes both boxes light
    // orange. A transition ratio of 0.9 makes both light green even with an active ratio of 1.5,
    // because the active ratio only counts from a transition ratio of 1.
    if (c.transitionRatio >= 1) {
        SetBackground(txtTransRatio_, kLightOrange);
        SetBackground(txtActRatio_, c.activeRatio >= 1 ? kLightRed : kLightOrange);
    } else {
        SetBackground(txtTransRatio_, kLightGreen);
        SetBackground(txtActRatio_, kLightGreen);
    }
}

void FireResultsView::ShowSpotting(const SpottingFigures& s) {
    // The ignition probability always has a number, while either distance can be "N/C".
    ShowText(txtProbIgnite_, FormatNumber(s.ignitionProbability, "###"));
    ShowText(txtSpotDistTrees_, FigureText(s.torchingTreesDistance, "#0.00"));
    ShowText(txtSpotDistSurf_, FigureText(s.surfaceFireDistance, "#0.00"));
}

void FireResultsView::ShowSpottingNotComputed() {
    for (QLineEdit* box : {txtSpotDistSurf_, txtSpotDistTrees_, txtProbIgnite_}) ShowText(box, "N/C");
    // Dropping the copy's spotting stops the next Show without spotting from bringing back figures
    // the page no longer displays.
    if (shown_) shown_->spotting.reset();
}

void FireResultsView::ClearFigures() {
    reformatting_ = true;  // an empty box is not reformatted into a number
    for (QLineEdit* box : {txtROS_, txtFLI0_, txtFlameLen0_, txtWSMet_, txtHPUA_, txtROSSA_, txtROSInit_,
                           txtFireType_, txtFireROS_, txtCanopyFireFlameLen_, txtCanopyFLI_, txtFirePower_,
                           txtWindPower_, txtCrownFractBurnt_, txtFlameLen1_, txtFLI1_, txtCriticalFlameLen_,
                           txtCriticalFLI_, txtCrownROS_, txtRateOfActiveCrowning_, txtMaxROS_, txtCritCBD_,
                           txtTCBDmetric_, txtCritCBH_, txtTorchingIndex_, txtCrowingIndex_, txtTransRatio_,
                           txtActRatio_})
        box->clear();
    reformatting_ = false;
    // The colours of a run's fire type and ratios go with its figures.
    for (QLineEdit* box : {txtFlameLen1_, txtCrownROS_, txtFLI1_, txtTransRatio_, txtActRatio_}) Lock(box);
    for (QLineEdit* box : {txtFireType_, txtFireROS_, txtCanopyFireFlameLen_}) SetTextColor(box, kBlackText);
    txtFireType_->setToolTip(QString());
    txtCrownFractBurnt_->setToolTip(QString());
    // The marks are cleared as text only; their colours stay until the next ShowMark.
    for (QLabel* mark : {lblFl_, lblFli_, lblROS_}) mark->clear();
    for (QLineEdit* box : {txtSpotDistSurf_, txtSpotDistTrees_, txtProbIgnite_}) ShowText(box, "N/C");
    // With no copy left, the next Show has no spotting to carry over.
    shown_.reset();
}

void FireResultsView::ClearResults() {
    // Unlike ClearFigures, this also empties the canopy values in use and resets the kg/m3 label.
    // With reformatting_ set, BulkDensityUsedChanged returns at once for the emptied density box.
    ClearFigures();
    reformatting_ = true;
    for (QLineEdit* box : {txtCBHUsed_, txtCBDUsed_}) box->clear();
    reformatting_ = false;
    lblCBDkgFB_->setText("(kg/m3)");
}

// Fire-only mode runs with the manual base height and the maximum bulk
// density method; a density put in use shows in kg/m3 beside it, and the
// manual heights take only a density other than 0 (the box's own handler).
void FireResultsView::ShowFireOnlyCanopy(const FireOnlyCanopyChoice& choice) {
    // The adjusted option is cleared even when the run chose no bulk density.
    Select(optCalcCBH_, false);
    if (!choice.bulkDensityUsed) return;
    // This uses setText, not ShowText, so the box's handler runs: it updates the kg/m3 label and,
    // in fire-only mode, disables the manual height lists when the density is 0.
    txtCBDUsed_->setText(QString::fromStdString(GeneralNumberText(*choice.bulkDensityUsed)));
    // A missing base height is shown as 0.
    ShowText(txtCBHUsed_, GeneralNumberText(choice.baseHeightUsed.value_or(0)));
}

// A dynamic model's marker "d: " is not shown.
void FireResultsView::ShowAppliedFuelModel(const QString& caption) {
    // For example, "d: X1" is shown as "X1". The first three characters are dropped whenever the
    // caption starts with "d:".
    const QString shown = caption.startsWith("d:") ? caption.mid(3) : caption;
    lblModelSelected1_->setText(shown);
    lblModelSelected1_->setToolTip(shown);
}

void FireResultsView::EnterBulkDensityUsed(double lbsPerCubicFoot) {
    // This is unblocked, so the box's handler runs: in tree-list mode it reformats the text, and
    // in fire-only mode it marks the fire as needed.
    txtCBDUsed_->setText(QString::fromStdString(FormatNumber(lbsPerCubicFoot, "0.0000")));
}

// ---- The run log ----

void FireResultsView::FillShownRun(FireRunShown& s) const {
    // Each value is the text as shown, so "N/C" and the display patterns go into the run log
    // unchanged.
    s.OverrideCBH = optOverRideCBH_->isChecked();
    s.ManualCBH = cboCBHPlay_->currentText();
    s.CBHUsed = txtCBHUsed_->text();
    s.CBDUsed = txtCBDUsed_->text();
    s.SurfaceRateOfSpread = txtROS_->text();
    s.SurfaceFlameLength = txtFlameLen0_->text();
    s.CrownRateOfSpread = txtCrownROS_->text();
    s.FireFlameLength = txtCanopyFireFlameLen_->text();
    s.RateOfActiveCrowning = txtRateOfActiveCrowning_->text();
    s.ProbabilityOfIgnition = txtProbIgnite_->text();
    s.SpotDistanceSurface = txtSpotDistSurf_->text();
    s.SpotDistanceTrees = txtSpotDistTrees_->text();
    s.CrownFractionMethod = cboCFBMethod_->currentText();
    s.CrownFractionBurned = txtCrownFractBurnt_->text();
    s.MaxRateOfSpread = txtMaxROS_->text();
    s.TorchingIndex = txtTorchingIndex_->text();
    s.CrowningIndex = txtCrowingIndex_->text();
    s.FireType = txtFireType_->text();
}

}  // namespace kv
