/*
 * Shows a FireRunResult in the main window, writing each figure to its box with this file's
 * formats and colours. ShowFireRunResult first stores the spread calculations and crown fraction
 * burned in the shared LastFireRun state. Then, only for a completed run, ShowFigures writes the
 * surface, fire-only canopy, crown, growth, spotting, diagnostics, tree effects and scorch figures
 * in that order. Status lines, notices and any failure follow. Line edits are written with their
 * signals blocked, and colours go through each control's palette.
 */
#include "fire_run/ui/ShowFireRunResult.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTreeWidget>

#include "app/services/StatusLine.h"
#include "app/services/UserDialogs.h"
#include "common/Format.h"
#include "common/Numbers.h"
#include "fire_run/ui/FireResultTexts.h"
#include "fire_run/ui/FireRunState.h"
#include "main_window/frmKV2.h"

namespace kv {

namespace {

// Text colours for the fire type, rate and marks; the light colours below are backgrounds for the
// ratio and fire type boxes.
const QColor kGreenText(0, 128, 0);
const QColor kOrangeText(192, 64, 0);
const QColor kRedText(255, 0, 0);
const QColor kBlackText(0, 0, 0);
const QColor kLightGreen(192, 255, 192);
const QColor kLightOrange(255, 192, 128);
const QColor kLightRed(255, 192, 192);

// The neutral background, taken from the running application's palette.
QColor ButtonFace() { return QApplication::palette().color(QPalette::Button); }

// The result boxes are written with their change handlers quiet; a long
// text shows from its start.
void Show(QLineEdit* box, const std::string& text) {
    const QSignalBlocker quiet(box);
    box->setText(QString::fromStdString(text));
    box->setCursorPosition(0);
}

// Labels are written without blocking signals.
void Show(QLabel* label, const std::string& text) { label->setText(QString::fromStdString(text)); }

// Line edits are coloured through their Text role, other controls through WindowText.
void SetTextColor(QWidget* control, const QColor& color) {
    QPalette palette = control->palette();
    palette.setColor(qobject_cast<QLineEdit*>(control) ? QPalette::Text : QPalette::WindowText, color);
    control->setPalette(palette);
}

// Backgrounds are set only on line edits, through their Base role.
void SetBackground(QLineEdit* box, const QColor& color) {
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, color);
    box->setPalette(palette);
}

// An option button of an exclusive group can be cleared by code only with
// the group's exclusiveness lifted for the moment (the run leaves none of
// the two base height options selected in fire-only mode).
void Select(QAbstractButton* option, bool selected) {
    // Blocked so the option's toggle handlers do not run while it changes.
    const QSignalBlocker quiet(option);
    QButtonGroup* group = option->group();
    const bool groupExclusive = group && group->exclusive();
    const bool autoExclusive = option->autoExclusive();
    if (!selected) {
        if (groupExclusive) group->setExclusive(false);
        option->setAutoExclusive(false);
    }
    option->setChecked(selected);
    option->setAutoExclusive(autoExclusive);
    if (groupExclusive) group->setExclusive(true);
}

void ShowMark(QLabel* label, CompareMark mark) {
    Show(label, CompareMarkText(mark));
    // A NotShown mark writes only its text and keeps the old colour; any other mark is red when
    // Exceeded and black otherwise.
    if (mark != CompareMark::NotShown)
        SetTextColor(label, mark == CompareMark::Exceeded ? kRedText : kBlackText);
}

void ShowSurfaceFire(frmKV2& w, const SurfaceFireFigures& s) {
    Show(w.txtHPUA, GeneralNumberText(s.heatPerUnitArea));
    Show(w.txtROS, FormatNumber(s.rateOfSpread, "####0.0"));
    // Every box of the txtFLI and txtFlameLen arrays gets the same surface figure, index 1
    // included, which ShowFireTypeColours later gives a fire-type background.
    for (QLineEdit* box : w.txtFLI) Show(box, FormatNumber(s.firelineIntensity, "####0.0"));
    for (QLineEdit* box : w.txtFlameLen) Show(box, FormatNumber(s.flameLength, "####0.0"));
    Show(w.txtWSMet, s.windLimitMet ? "Yes" : "No");
}

// The fire type's colours: green for a surface fire, orange for a passive
// and red for an active crown fire.
void ShowFireTypeColours(frmKV2& w, const CrownFireFigures& c) {
    // Both start green; a surface fire keeps green text.
    QColor typeColour = kGreenText;
    QColor rateColour = kGreenText;
    if (IsSurfaceFire(c.fireType)) {
        for (QLineEdit* box : {w.txtFlameLen[1], w.txtCrownROS, w.txtFLI[1]}) SetBackground(box, kLightGreen);
    } else if (IsPassiveCrownFire(c.fireType)) {
        typeColour = kOrangeText;
        SetBackground(w.txtFlameLen[1], kLightOrange);
        SetBackground(w.txtFLI[1], kLightOrange);
        // A passive fire's crown rate box goes back to the button face.
        SetBackground(w.txtCrownROS, ButtonFace());
        // The linear method spreads a passive crown fire at the crown rate.
        if (c.fireRateSource == FireRateSource::Crown) rateColour = kOrangeText;
    } else {
        // Any type that is neither a surface nor a passive crown fire is shown as active.
        typeColour = rateColour = kRedText;
        for (QLineEdit* box : {w.txtFlameLen[1], w.txtCrownROS, w.txtFLI[1]}) SetBackground(box, kLightRed);
    }
    SetTextColor(w.txtFireType, typeColour);
    SetTextColor(w.txtFireROS, rateColour);
    SetTextColor(w.txtCanopyFireFlameLen, typeColour);
}

// How far the fire is from crowning: light green below a transition ratio
// of 1; above it light orange, and light red for an active ratio of 1 on.
void ShowRatioColours(frmKV2& w, const CrownFireFigures& c) {
    // The active ratio is judged only once the transition ratio reaches 1. Transition 1.2 with
    // active 0.8 gives two orange boxes; transition 0.9 with active 1.5 gives two green ones.
    if (c.transitionRatio >= 1) {
        SetBackground(w.txtTransRatio, kLightOrange);
        SetBackground(w.txtActRatio, c.activeRatio >= 1 ? kLightRed : kLightOrange);
    } else {
        SetBackground(w.txtTransRatio, kLightGreen);
        SetBackground(w.txtActRatio, kLightGreen);
    }
}

void ShowCrownFire(frmKV2& w, const CrownFireFigures& c) {
    Show(w.txtMaxROS, FigureText(c.maxRateOfSpread, "####.0"));
    // A critical intensity the run marks as kept leaves the box as it is.
    if (!c.criticalIntensityKept) Show(w.txtCriticalFLI, FigureText(c.criticalIntensity, "#####.0"));
    Show(w.txtCriticalFlameLen, FigureText(c.criticalFlameLength, "#####.0"));
    Show(w.txtRateOfActiveCrowning, FigureText(c.rateOfActiveCrowning, "#####.0"));
    Show(w.txtTorchingIndex, FigureText(c.torchingIndex, "##0.0"));
    Show(w.txtCrowingIndex, FigureText(c.crowningIndex, "##0.0"));
    Show(w.txtCrownFractBurnt, FigureText(c.crownFractionBurned, "####0.00"));
    // The tooltip is set only when CrownFractionTip returns one; otherwise the previous tooltip
    // stays.
    if (const auto tip = CrownFractionTip(c)) w.txtCrownFractBurnt->setToolTip(QString::fromStdString(*tip));
    // The two diagnostic rate boxes change only when the run carried diagnostics.
    if (c.diagnostics) {
        Show(w.txtROSSA, CrowningWindRateText(*c.diagnostics));
        Show(w.txtROSInit, InitiationRateText(*c.diagnostics));
    }
    Show(w.txtCrownROS, FigureText(c.crownRateOfSpread, "####.0"));
    Show(w.txtTransRatio, FormatNumber(c.transitionRatio, "####0.00"));
    Show(w.txtActRatio, FormatNumber(c.activeRatio, "####0.00"));
    ShowRatioColours(w, c);
    Show(w.txtFireType, FireTypeText(c.fireType));
    Show(w.txtFireROS, FireRateText(c));
    ShowFireTypeColours(w, c);
    ShowMark(w.lblFl, c.flameLengthMark);
    ShowMark(w.lblFli, c.intensityMark);
    ShowMark(w.lblROS, c.spreadRateMark);
    Show(w.txtCanopyFLI, CanopyIntensityText(c));
    Show(w.txtCanopyFireFlameLen, FigureText(c.canopyFlameLength, "###0.0"));
    Show(w.txtFirePower, FormatNumber(c.firePower, "###0.00"));
    Show(w.txtWindPower, FormatNumber(c.windPower, "###0.00"));
    // The threshold density is shown in both units: txtCritCBD through FigureText, the metric
    // value straight through FormatNumber.
    Show(w.txtCritCBD, FigureText(c.thresholdBulkDensity, "###0.0000"));
    Show(w.txtTCBDmetric, FormatNumber(c.thresholdBulkDensityMetric, "###0.0000"));
    Show(w.txtCritCBH, FigureText(c.thresholdBaseHeight, "###.0"));
}

void ShowFireGrowth(frmKV2& w, const FireRunResult& r) {
    // The hours box is rewritten to "1" only when growth.hoursRaised is set.
    if (r.growth.hoursRaised) Show(w.txtHours, "1");
    // Written with thousands separators, such as "12,345.60"; RunLog strips the commas before
    // reading the size back.
    Show(w.txtAcresSE, FormatNumber(r.growth.acres, "###,##0.00"));
    Show(w.lblROSUsed, RateUsedText(r.crown.fireRateOfSpread));
}

void ShowSpotting(frmKV2& w, const SpottingFigures& s) {
    // The ignition probability is shown with no decimals.
    Show(w.txtProbIgnite, FormatNumber(s.ignitionProbability, "###"));
    Show(w.txtSpotDistTrees, FigureText(s.torchingTreesDistance, "#0.00"));
    Show(w.txtSpotDistSurf, FigureText(s.surfaceFireDistance, "#0.00"));
}

// Fire-only mode runs with the manual base height and the maximum bulk
// density method; a density put in use shows in kg/m3 beside it, and the
// manual heights take only a density other than 0.
void ShowFireOnlyCanopy(frmKV2& w, const FireOnlyCanopyChoice& choice) {
    // Clearing optCalcCBH leaves neither base height option selected, and density method 0 is
    // chosen.
    Select(w.optCalcCBH, false);
    Select(w.optCBDMethod[0], true);
    if (!choice.bulkDensityUsed) return;
    const double density = *choice.bulkDensityUsed;
    Show(w.txtCBDUsed, GeneralNumberText(density));
    // A density of 0 disables both manual height combos.
    w.cboCBHPlay->setEnabled(density != 0);
    w.cboCCHPlay->setEnabled(density != 0);
    // The same pound-to-metric factor as the run log: 0.01 lb/ft3 shows as "0.1602 (kg/m3)".
    Show(w.lblCBDkgFB, FormatNumber(density * 16.01848281, "###0.0###") + " (kg/m3)");
    // Without a base height the box shows 0.
    Show(w.txtCBHUsed, GeneralNumberText(choice.baseHeightUsed.value_or(0)));
    w.cboCanopyBaseHeightPlay->setEnabled(false);
}

void ShowFigures(frmKV2& w, const FireRunResult& r) {
    ShowSurfaceFire(w, r.surface);
    // The fire-only canopy choices are written before the crown figures.
    if (r.fireOnlyCanopy) ShowFireOnlyCanopy(w, *r.fireOnlyCanopy);
    ShowCrownFire(w, r.crown);
    ShowFireGrowth(w, r);
    if (r.spotting) ShowSpotting(w, *r.spotting);
    // The four boxes are only ever shown here; a run without diagnostics leaves their visibility
    // as it was.
    if (r.showDiagnostics)
        for (QLineEdit* box : {w.txtCanopyFLI, w.txtHPUA, w.txtROSSA, w.txtROSInit}) box->setVisible(true);
    if (r.treeEffects) ShowTreeEffectsRows(w.lstTreeEffects, *r.treeEffects);
    Show(w.txtScorchHeight, FigureText(r.scorchHeight, "##0.0"));
}

}  // namespace

// Each tree becomes its row texts through TreeEffectsRowOf. Sorting is paused while the rows go
// in, each cell takes its column header's alignment, and the user's sort comes back afterwards.
void ShowTreeEffectsRows(QTreeWidget* list, const std::vector<TreeEffect>& trees) {
    const bool sorted = list->isSortingEnabled();
    list->setSortingEnabled(false);
    list->clear();
    const QTreeWidgetItem* header = list->headerItem();
    QList<QTreeWidgetItem*> items;
    items.reserve(static_cast<int>(trees.size()));
    for (const TreeEffect& tree : trees) {
        const TreeEffectsRowTexts row = TreeEffectsRowOf(tree);
        auto* item = new QTreeWidgetItem;
        for (int column = 0; column < static_cast<int>(row.size()); ++column) {
            item->setText(column, QString::fromStdString(row[column]));
            item->setTextAlignment(column, Qt::Alignment(header->textAlignment(column)));
        }
        items.append(item);
    }
    list->addTopLevelItems(items);
    // Sorting again puts the new rows in the order the user last chose.
    list->setSortingEnabled(sorted);
}

void ShowFireRunResult(frmKV2& window, const FireRunResult& result) {
    FireRunState& state = LastFireRun();
    state.CrownFireSpread = result.crownFireSpread;
    if (result.surfaceFireSpread) state.SurfaceFireSpread = result.surfaceFireSpread;
    state.LastCrownFractionBurned = result.lastCrownFractionBurned;

    // A run that did not complete writes no figures; its status lines, notices and failure are
    // still reported.
    if (result.completed) ShowFigures(window, result);
    for (const StatusMessage& message : result.status)
        ShowStatus(static_cast<int16_t>(message.kind), QString::fromStdString(message.text));
    for (const std::string& notice : result.notices) ShowMessage(&window, QString::fromStdString(notice));
    if (result.failure) ShowStatus(status::Error, QString::fromStdString(*result.failure));
    // Only a completed run marks the fire results current.
    if (result.completed) window.SetFireCalcState(-1);
    window.update();
}

}  // namespace kv
