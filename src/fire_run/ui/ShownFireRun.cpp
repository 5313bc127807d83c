/*
 * Reads the main window's fire run figures into a FireRunShown snapshot and logs that snapshot to
 * the run log. ShownFireRun takes each text as its box displays it, and the tree effects rows in
 * their current order. LogShownFireRun works on a copy of the program's log settings and reports
 * any failure in a message box. It takes back only the next run number, and only when the log call
 * returns normally. Either way, it then puts the snapshot's area identification back into the
 * analysis area view.
 */
#include "fire_run/ui/ShownFireRun.h"

#include <optional>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTreeWidget>

#include "app/services/BusyPointer.h"
#include "app/services/ProgramObjects.h"
#include "app/services/UserDialogs.h"
#include "common/KavarinError.h"
#include "fire_run/store/RunLog.h"
#include "main_window/ProgramState.h"
#include "main_window/frmKV2.h"
#include "main_window/views/AnalysisAreaView.h"
#include "main_window/views/CrownFactorsView.h"
#include "model/BoundaryUnit.h"

namespace kv {

namespace {

// Each top-level row becomes one list of its column texts, in the order the list now shows them,
// so a sort the user chose carries into the snapshot.
std::vector<QStringList> TreeEffectsRowsOf(const QTreeWidget& list) {
    std::vector<QStringList> rows;
    rows.reserve(list.topLevelItemCount());
    for (int i = 0; i < list.topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = list.topLevelItem(i);
        QStringList cells;
        for (int column = 0; column < list.columnCount(); ++column) cells << item->text(column);
        rows.push_back(cells);
    }
    return rows;
}

// Calls Show only when the name, organization or date in `shown` differs from what the analysis
// area view reads now; when all three match, the view is left alone.
void ShowFilledIdentification(frmKV2& w, const FireRunShown& shown) {
    AnalysisAreaIdentity area = w.AnalysisArea().Read();
    if (area.name == shown.AreaName && area.organization == shown.Organization && area.dateTaken == shown.DateTaken)
        return;
    area.name = shown.AreaName;
    area.organization = shown.Organization;
    area.dateTaken = shown.DateTaken;
    w.AnalysisArea().Show(area);
}

}  // namespace

FireRunShown ShownFireRun(const frmKV2& w) {
    FireRunShown s;
    const AnalysisAreaIdentity area = w.AnalysisArea().Read();
    s.AreaName = area.name;
    s.Organization = area.organization;
    s.DateTaken = area.dateTaken;
    s.FuelModelCaption = w.lblModelSelected[0]->text();
    s.OverrideCBH = w.optOverRideCBH->isChecked();
    s.FireOnlyMode = Program().FireOnlyMode;
    s.ManualCBH = w.cboCBHPlay->currentText();
    s.CBHUsed = w.txtCBHUsed->text();
    s.CanopyCeilingHeight = w.txtCanopyHeight[1]->text();
    // Without a current boundary unit, BasalArea keeps the value FireRunShown starts with.
    if (Shared().CurrentBoundaryUnit) s.BasalArea = Shared().CurrentBoundaryUnit->BoundaryUnitOutput.BasalArea;
    s.CriticalBulkDensity = w.CrownFactors().CriticalBulkDensityText();
    s.CBDUsed = w.txtCBDUsed->text();
    s.Slope = w.cboSlope[1]->currentText();
    s.SurfaceRateOfSpread = w.txtROS->text();
    s.SurfaceFlameLength = w.txtFlameLen[0]->text();
    s.CanopyFuelLoadingForCrowning = w.txtAvgCrownFuel->text();
    s.CrownRateOfSpread = w.txtCrownROS->text();
    s.FireFlameLength = w.txtCanopyFireFlameLen->text();
    s.RateOfActiveCrowning = w.txtRateOfActiveCrowning->text();
    s.ProbabilityOfIgnition = w.txtProbIgnite->text();
    s.SpotDistanceSurface = w.txtSpotDistSurf->text();
    s.SpotDistanceTrees = w.txtSpotDistTrees->text();
    s.CrownFractionMethod = w.cboCFBMethod->currentText();
    s.CrownFractionBurned = w.txtCrownFractBurnt->text();
    s.MaxRateOfSpread = w.txtMaxROS->text();
    s.TorchingIndex = w.txtTorchingIndex->text();
    s.CrowningIndex = w.txtCrowingIndex->text();
    s.FireType = w.txtFireType->text();
    s.Hours = w.txtHours->text();
    s.FireSizeAcres = w.txtAcresSE->text();
    s.TreeEffects = TreeEffectsRowsOf(*w.lstTreeEffects);
    return s;
}

bool LogShownFireRun(frmKV2& window) {
    ProgramState& program = Program();
    RunLogState state{program.FireRunLogOpen, program.RunLogFile, program.RunIdPrefix,
                      program.NextRunNumber};
    FireRunShown shown = ShownFireRun(window);
    std::optional<QString> failure;
    try {
        // The busy pointer lives only for the log call, so it is gone before any message box
        // below.
        const BusyPointer busy;
        LogFireBehaviorRun(state, shown);
    } catch (const KavarinError& error) {
        // KavarinError is caught ahead of std::exception so that its own Description is reported
        // rather than a generic what().
        failure = QString::fromStdString(error.Description());
    } catch (const std::exception& error) {
        failure = QString::fromUtf8(error.what());
    }
    // On failure NextRunNumber stays as it was, so the next attempt reuses the same number.
    if (failure) {
        ShowFilledIdentification(window, shown);
        ShowMessage(&window, "The run was not logged to " + program.RunLogFile + ":\r" + *failure,
                    MessageIcon::Exclamation);
        return false;
    }
    ShowFilledIdentification(window, shown);
    program.NextRunNumber = state.NextRunNumber;
    return true;
}

}  // namespace kv
