/*
 * Moves the analysis area's settings between the BoundaryUnit table and the main window's
 * controls. BoundaryUnitValues reads the controls into the values written to the row.
 * LoadBoundaryUnit fills the controls from the table's first row. It also sets the program-wide
 * fire-only mode and override height that BoundaryUnitValues later reads, and fills the tree class
 * list from TreeClass.
 */
#include "project/ui/BoundaryUnitTransfer.h"

#include <cmath>

#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSqlQuery>

#include "common/KavarinError.h"
#include "common/Numbers.h"
#include "main_window/ProgramState.h"
#include "main_window/frmKV2.h"

namespace kv {

using namespace settings;

namespace {

const QString kTable = QStringLiteral("BoundaryUnit");

// Empty text is written as one space, so the value written for these columns is never empty.
QString OrBlank(const QString& text) { return text.isEmpty() ? QStringLiteral(" ") : text; }

// A stored date shown as "mm/dd/yyyy"; any other text as it is.
QString DateText(const QString& text) {
    // The forms are tried in order on the trimmed text and the first valid date wins, so a stored
    // date with a time part is shown without it.
    for (const char* form : {"M/d/yyyy", "yyyy-MM-dd", "yyyy-MM-ddTHH:mm:ss"}) {
        const QDate date = QDate::fromString(text.trimmed(), form);
        if (date.isValid()) return date.toString("MM/dd/yyyy");
    }
    return text;
}

// Window w of the list "3", "5", ..., "29" sits at position int(w / 2) - 1.
double WindowPosition(double window) { return std::floor(window / 2) - 1; }

void SetOptionalListText(QComboBox* box, const QSqlRecord& row, const QString& column) {
    if (IsNull(row, column)) box->setCurrentIndex(0);
    else SetComboText(box, RequiredText(row, kTable, column));
}

}  // namespace

RowValues BoundaryUnitValues(frmKV2& w) {
    // The mode comes from the program-wide state that LoadBoundaryUnit set, not from the controls,
    // and it decides what the three FO columns hold.
    const bool fireOnly = Program().FireOnlyMode;
    // This is set on screen first, so the box and the stored Slope both read 0.
    if (w.cboSlope[0]->currentText().isEmpty()) SetComboText(w.cboSlope[0], "0");
    auto factor = [](QComboBox* box, const QString& what) { return BoxNumber(box->currentText(), what, box); };
    // An empty window box writes its default, 3 or 13, instead of being read as a number.
    auto window = [](QComboBox* box, const QString& what, double empty) {
        return box->currentText().isEmpty() ? empty : BoxNumber(box->currentText(), what, box);
    };
    // DominantBiomassAdjust is always written as 1.0. EastWest is 1 only for "Northwest Pacific
    // Coast" in any letter case, and LoadBoundaryUnit turns 1 back into that entry.
    return {
        {"Name", w.txtName->text().isEmpty() ? QStringLiteral("Untitled") : w.txtName->text()},
        {"fireonly", fireOnly ? 1 : 0},
        // Tree-list mode keeps the override height the user chose (a crown
        // calculation fills the override list with the adjusted height, which
        // is no choice of the user's).
        {"FOCanopyBaseHeight", fireOnly ? double(ToInt16(w.cboCBHPlay->currentIndex()))
                                        : double(Program().StoredOverrideCBH)},
        {"FOCanopyBulkDensity", fireOnly ? LeadingNumber(w.txtCBDUsed->text()) : 0.0},
        {"FOCanopyCeilingHeight", fireOnly ? double(ToInt16(w.cboCCHPlay->currentIndex())) : 0.0},
        {"Slope", w.cboSlope[0]->currentText()},
        {"DominantBiomassAdjust", 1.0},
        {"CoDominantBiomassAdjust", factor(w.cboBioAdjust[1], "The co-dominant adjustment factor")},
        {"IntermediateBiomassAdjust", factor(w.cboBioAdjust[2], "The intermediate adjustment factor")},
        {"SuppressedBiomassAdjust", factor(w.cboBioAdjust[3], "The suppressed adjustment factor")},
        {"CriticalBulkDensity", BoxNumber(w.txtCBD->text(), "The critical bulk density", w.txtCBD)},
        {"Activity", w.cboActivity->currentText()},
        {"predominantspecies", w.cboPreDomSpecies->currentText()},
        {"RunningAverageMeanWindow", window(w.cboRunMean, "The running-mean window", 3)},
        {"RunningAveragemeanwindowCBD", window(w.cboRunMeanCBD, "The bulk density running-mean window", 13)},
        {"EastWest", w.cboEastWest->currentText().compare("Northwest Pacific Coast", Qt::CaseInsensitive) == 0 ? 1 : 0},
        {"Proportion1hourFuelsCrowningContribution", factor(w.cboCrownProp, "The 1-hr crowning contribution")},
        {"TakenBy", OrBlank(w.txtInventoryBy->text())},
        {"Organization", OrBlank(w.txtOrg->text())},
        {"DateTaken", OrBlank(w.txtDate->text())},
        {"MinimumTopDIB", ToInt16(LeadingNumber(w.cboTip->currentText()))},
        {"cbHadjust", w.cboCBHAdjust->currentText()},
        {"cbdadjust", w.cboCBDAdjust->currentText()},
    };
}

void LoadBoundaryUnit(frmKV2& w, QSqlDatabase db,
                      const std::function<void(const QString& scenario)>& fillScenarios) {
    // Only the first row is read, and a table without rows raises.
    const auto found = FirstRow(db, kTable);
    if (!found) RaiseError(err::InvalidArgument, "The project's table BoundaryUnit has no row");
    const QSqlRecord& row = *found;

    // 0 shows Intermountain, and any other number shows Northwest Pacific Coast.
    SetComboText(w.cboEastWest, RequiredNumber(row, kTable, "EastWest") == 0 ? "Intermountain"
                                                                              : "Northwest Pacific Coast");
    const bool fireOnly = RequiredNumber(row, kTable, "fireonly") != 0;
    // This is stored before the controls switch, because BoundaryUnitValues reads the mode from
    // here when the project is written again.
    Program().FireOnlyMode = fireOnly;
    if (fireOnly) {
        const int16_t cbh = ToInt16(RequiredNumber(row, kTable, "FOCanopyBaseHeight"));
        const int16_t cch = ToInt16(RequiredNumber(row, kTable, "FOCanopyCeilingHeight"));
        w.SetFireOnlyMode(true, {cbh, RequiredNumber(row, kTable, "FOCanopyBulkDensity"), cch});
    } else {
        w.cmdSuggestFBD->hide();
        // A null override height in tree-list mode loads as 0, and BoundaryUnitValues writes it
        // back from StoredOverrideCBH.
        const int16_t cbh =
            IsNull(row, "FOCanopyBaseHeight") ? 0 : ToInt16(RequiredNumber(row, kTable, "FOCanopyBaseHeight"));
        // The user's override height, brought back by the next crown calculation.
        Program().StoredOverrideCBH = cbh;
        SetComboText(w.cboCBHPlay, QString::number(cbh));
        w.SetFireOnlyMode(false);
        w.cmdSuggestFBD->hide();
    }

    w.txtName->setText(TextOrEmpty(row, kTable, "Name"));
    // The stored factor times ten is passed as the position together with the column's name, so a
    // factor of 0.5 asks for position 5.
    SetPosition(w.cboBioAdjust[1], RequiredNumber(row, kTable, "CoDominantBiomassAdjust") * 10, "CoDominantBiomassAdjust");
    SetPosition(w.cboBioAdjust[2], RequiredNumber(row, kTable, "IntermediateBiomassAdjust") * 10, "IntermediateBiomassAdjust");
    SetPosition(w.cboBioAdjust[3], RequiredNumber(row, kTable, "SuppressedBiomassAdjust") * 10, "SuppressedBiomassAdjust");
    w.txtCBD->setText(RequiredText(row, kTable, "CriticalBulkDensity"));
    SetComboText(w.cboCBDAdjust, TextOrEmpty(row, kTable, "cbdadjust"));
    SetComboText(w.cboCBHAdjust, TextOrEmpty(row, kTable, "cbHadjust"));
    // An adjustment box whose text has a leading number of 0 is set to 1.000.
    for (QComboBox* box : {w.cboCBDAdjust, w.cboCBHAdjust})
        if (LeadingNumber(box->currentText()) == 0) SetComboText(box, "1.000");

    SetPosition(w.cboCrownProp, RequiredNumber(row, kTable, "Proportion1hourFuelsCrowningContribution") * 10,
                "Proportion1hourFuelsCrowningContribution");

    const double general = RequiredNumber(row, kTable, "RunningAverageMeanWindow");
    const double cbd = RequiredNumber(row, kTable, "RunningAveragemeanwindowCBD");
    // A CBD window stored as 0 falls back to the general window, and the column named is the one
    // the value came from. A window of 13 gives position floor(6.5) - 1 = 5.
    SetPosition(w.cboRunMeanCBD, WindowPosition(cbd == 0 ? general : cbd),
                cbd == 0 ? "RunningAverageMeanWindow" : "RunningAveragemeanwindowCBD");
    SetPosition(w.cboRunMean, WindowPosition(general), "RunningAverageMeanWindow");

    SetOptionalListText(w.cboActivity, row, "Activity");
    SetOptionalListText(w.cboPreDomSpecies, row, "predominantspecies");

    // A top the list lacks, or a project without the column, shows "4".
    try {
        SetComboText(w.cboTip, "4");
        if (!IsNull(row, "MinimumTopDIB")) SetComboText(w.cboTip, RequiredText(row, kTable, "MinimumTopDIB"));
    } catch (const KavarinError&) {
    }

    w.txtOrg->setText(TextOrEmpty(row, kTable, "Organization"));
    // A stored date in a form DateText knows is shown as mm/dd/yyyy, and BoundaryUnitValues later
    // writes that shown text back.
    w.txtDate->setText(DateText(TextOrEmpty(row, kTable, "DateTaken")));
    w.txtInventoryBy->setText(TextOrEmpty(row, kTable, "TakenBy"));
    SetComboText(w.cboSlope[0], TextOrEmpty(row, kTable, "Slope"));

    // The tree class scenario and its classes.
    QSqlQuery classes(db);
    QStringList ids;
    QString scenario;
    // Rows are read in ID order: the first row's SetName is the scenario, and each row adds its
    // treeclassid to the list. An empty table leaves the scenario empty.
    if (!classes.exec("SELECT SetName, treeclassid FROM TreeClass ORDER BY ID"))
        RaiseError(err::InvalidArgument, "Cannot read the project's table TreeClass");
    while (classes.next()) {
        if (ids.isEmpty()) scenario = classes.value(0).toString();
        ids << classes.value(1).toString();
    }
    // The callback is optional, and the list is cleared and refilled only after it has run.
    if (fillScenarios) fillScenarios(scenario);
    w.lstTreeClass->clear();
    w.lstTreeClass->addItems(ids);
}

}  // namespace kv
