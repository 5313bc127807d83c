/*
 * Turns the project's tree table into the program's current analysis area and runs the Calculate
 * and Validate commands on it. Both commands count the rows first. They then replace the area held
 * through the run context with a fresh one and fill it from the table, using assumptions taken
 * from the analysis area and crown factors pages. Calculate computes the area, fills the canopy,
 * spotting, chart and summary displays, stores the results in the work copy and updates the
 * surface-load totals. Validate only checks the rows and the area, and KavarinError failures end
 * on the status line.
 */
#include "crown_run/ui/CrownRun.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableView>

#include "app/services/BusyPointer.h"
#include "app/services/StatusLine.h"
#include "app/services/UserDialogs.h"
#include "common/KavarinError.h"
#include "crown_run/ResultsStore.h"
#include "crown_run/TreeTableReader.h"
#include "crown_run/ui/AreaSummary.h"
#include "crown_run/ui/CanopyProfileChart.h"
#include "crown_run/ui/CanopyValues.h"
#include "crown_run/ui/FireOnlyChoice.h"
#include "crown_run/ui/StatisticsCharts.h"
#include "crown_run/ui/SurfaceLoadTable.h"
#include "crown_run/ui/WindowText.h"
#include "main_window/KvTabWidget.h"
#include "main_window/ProgramState.h"
#include "main_window/frmKV2.h"
#include "common/Numbers.h"
#include "main_window/views/AnalysisAreaView.h"
#include "main_window/views/CrownFactorsView.h"
#include "main_window/views/TreeListView.h"
#include "model/BoundaryUnit.h"

namespace kv {

namespace {

// Copies the area's name and equation set and every crown factor into the assumptions the reader
// uses; whole-number factors go through QString::number, the others through PlainNumberText.
AreaAssumptions AssumptionsOf(const frmKV2& w) {
    const AnalysisAreaIdentity area = w.AnalysisArea().Read();
    const CrownFactors f = w.CrownFactors().Read();
    auto text = [](double value) { return FromStd(PlainNumberText(value)); };
    AreaAssumptions a;
    a.Name = area.name;
    a.EastWestIndex = static_cast<int>(area.equationSet);
    a.MinimumTopDIB = QString::number(f.minimumTopDIB);
    a.CoDominantAdjust = text(f.coDominantAdjust);
    a.IntermediateAdjust = text(f.intermediateAdjust);
    a.SuppressedAdjust = text(f.suppressedAdjust);
    a.CriticalBulkDensity = text(f.criticalBulkDensity);
    a.CrownProportion = text(f.crownProportion);
    a.RunningMean = QString::number(f.runningMean);
    a.RunningMeanCBD = QString::number(f.runningMeanCBD);
    return a;
}

// A failed query or an empty result raises FileAccess with the database's message; callers treat 0
// as no trees.
long long TreeRowCount(QSqlDatabase db) {
    QSqlQuery count(db);
    if (!count.exec("SELECT COUNT(*) FROM EditTrees") || !count.next())
        RaiseError(err::FileAccess, "Unable to read the tree table: " + count.lastError().text().toStdString());
    return count.value(0).toLongLong();
}

void CommitGrid(frmKV2& w) { w.TreeList().CommitEdit(); }

void MakeFirstGridRowCurrent(frmKV2& w) { w.TreeList().SelectFirstRow(); }

// Tabs 1 to 3 are enabled only when the area has two or more plots, so a single plot disables
// them; tab 0 is left as it is.
void ShowStatisticsTabs(frmKV2& w, const BoundaryUnit& unit) {
    const bool several = unit.Plots.Count() > 1;
    for (int tab = 1; tab <= 3; ++tab) w.tabStats->setTabEnabled(tab, several);
    w.vseStat->setVisible(true);
}

void OfferFuelModelSuggestion(frmKV2& w) {
    // The value read from the ninth total box decides: zero turns the suggestion button off with a
    // notice, and any other value turns it on and clears the status line.
    if (Leading(w.txtTotSurf[8]) == 0) {
        ShowStatus(status::Information, "Total Surface Loading is Zero");
        w.cmdSmartFind->setEnabled(false);
        w.cmdSmartFind->setText("Can't Suggest Fuel Models");
    } else {
        ShowStatus(status::Information, QString());
        w.cmdSmartFind->setEnabled(true);
        w.cmdSmartFind->setText("Suggest Fuel Models");
    }
}

}  // namespace

bool CalculateCrownWeights(frmKV2& w, CrownRunContext& run) {
    // The fire state is reset and the grid's pending edit is committed before anything reads the
    // tree table, so a cell still being edited is part of the read.
    w.SetFireCalcState(0);
    CommitGrid(w);
    // In fire-only mode the current area is emptied and marked uncomputed, and the run stops
    // without opening the work copy.
    if (Program().FireOnlyMode) {
        *run.unit = std::make_unique<BoundaryUnit>();
        run.computed = false;
        return false;
    }

    bool stored = false;
    bool hadRows = false;
    BusyPointer busy;
    try {
        QSqlDatabase db = run.connection();
        hadRows = TreeRowCount(db) > 0;
        if (!hadRows) {
            busy.Restore();
            const MessageAnswer answer = ShowMessage(
                &w,
                "There are no tree records. Do you want to skip\rcrown weight calculations and enter "
                "canopy values\rmanually? If so press YES to skip",
                MessageIcon::Exclamation, MessageButtons::YesNo);
            // Yes switches to fire-only mode with hand-entered canopy values; No marks the crown
            // state failed. Both return false, since nothing was stored.
            if (answer == MessageAnswer::Yes) {
                EnterFireOnlyModeWithSpottingDefaults(w);
            } else {
                w.SetCrownCalcState(0);
                ShowStatus(status::Error, "Error: You must enter at least one Plot and Tree");
                Dialogs().Beep();
            }
            return false;
        }

        // The new area replaces the old one before it is built, so that what
        // reads it later sees this run's area even when the run fails.
        *run.unit = std::make_unique<BoundaryUnit>();
        run.computed = false;
        BoundaryUnit& unit = **run.unit;
        const TreeTableReading reading = ReadAnalysisArea(db, AssumptionsOf(w), run.species(), unit);
        unit.SuperUserMode = Program().SuperUserMode;
        unit.Compute(run.species(), *run.prompts);
        run.computed = true;

        w.SetCrownCalcState(-1);
        w.cmdSmartFind->setEnabled(true);
        w.cmdSmartFind->setText("Suggest Fuel Models");

        // Selecting the first plot draws its profile through the list's handler.
        w.cboPlot->clear();
        for (const bplot& plot : unit.Plots) w.cboPlot->addItem(FromStd(plot.PlotNum));
        w.cboPlot->setCurrentIndex(0);
        // Item is 1-based: Item(1) is the plot at list index 0. The guard keeps an area without
        // plots from reaching Item.
        if (unit.Plots.Count() > 0)
            ShowPlotCanopyProfile(w, unit.Plots.Item(1), unit.CriticalBulkDensity, unit,
                                  w.chkMaxSiteCB->isChecked() ? 1 : 0, *w.gphGraph, false);
        ShowAreaStatisticsCharts(w, unit);
        ShowAreaSummary(w, unit, run.reportsFolder);
        ShowCalculatedCanopyValues(w, unit);
        FillWhatIfCanopyBaseHeights(w, unit, run.storedOverrideCBH);
        ShowSpottingDefaults(w, unit, reading.DbhSum, reading.TpaSum);
        SaveCalculationResults(db, unit, AdjustmentText(w.CrownFactors().CbhAdjustment()),
                               AdjustmentText(w.CrownFactors().CbdAdjustment()));

        busy.Restore();
        ShowStatus(status::Clear, QString());
        // Set once the store has succeeded, so a failure in the surface-load steps below reaches
        // the catch with stored true and the caller still sees the results as saved.
        stored = true;

        FillCrownSurfaceRow(w, unit.BoundaryUnitOutput);
        // The depth goes to a local here, so run.suggestedDepth keeps the value last written by
        // the dead and down boxes' handler.
        double scratchDepth = 0;
        ComputeFuelbedDepthAndTotals(w, scratchDepth);
        OfferFuelModelSuggestion(w);
        ShowStatisticsTabs(w, unit);
        ShowStatus(status::Information, "Completed Crown Weight and Surface Depostion Calculation");
        return true;
    } catch (const KavarinError& e) {
        busy.Restore();
        w.SetCrownCalcState(0);
        const QString description = FromStd(e.Description());
        // A user stop is a notice, not an error; processEvents with user input excluded lets the
        // status text paint while clicks stay queued.
        if (e.Number() == err::StoppedByUser) {
            ShowStatus(status::Information, "Compute KV: " + description);
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        } else {
            ShowStatus(status::Error, "Compute KV: You have an error in " + description);
        }
        Dialogs().Beep();
        if (hadRows) MakeFirstGridRowCurrent(w);
        return stored;
    } catch (const std::exception& e) {
        // Not a failure of ours (memory, the library): reported the same way.
        busy.Restore();
        w.SetCrownCalcState(0);
        ShowStatus(status::Error, QString("Compute KV: You have an error in ") + e.what());
        Dialogs().Beep();
        return stored;
    }
}

// Checks the tree list without computing it: the area is replaced and filled as Calculate does,
// but it is never marked computed, so CanopyHeightsOf gives nothing until the next Calculate.
// Returns -1 only when the area's own check returns nonzero.
int16_t ValidateInventory(frmKV2& w, CrownRunContext& run) {
    BusyPointer busy;
    try {
        QSqlDatabase db = run.connection();
        if (TreeRowCount(db) == 0) {
            busy.Restore();
            ShowStatus(status::Error, "Error: You must enter at least one Plot and Tree");
            Dialogs().Beep();
            return 0;
        }
        *run.unit = std::make_unique<BoundaryUnit>();
        run.computed = false;
        BoundaryUnit& unit = **run.unit;
        MakeFirstGridRowCurrent(w);
        const TreeTableReading reading = ReadAnalysisArea(db, AssumptionsOf(w), run.species(), unit);
        // The check takes every row: one that could not become a tree is an
        // error of the tree list here, where the calculation leaves it out.
        if (!reading.Skipped.empty()) {
            const SkippedTreeRow& row = reading.Skipped.front();
            // Only the first skipped row is reported. A plot ID that is present but blank, e.g. "
            // ", raises PlotWithoutIdentifier; a null or non-blank one raises InvalidArgument
            // naming the plot, tree and reason.
            if (!row.PlotID.isNull() && row.PlotID.trimmed().isEmpty())
                RaiseError(err::PlotWithoutIdentifier, "No Plot ID specified");
            RaiseError(err::InvalidArgument, QString("Plot:%1 Tree: %2, %3")
                                                 .arg(row.PlotID, row.TreeNum, row.Reason)
                                                 .toStdString());
        }
        int16_t result = 0;
        if (unit.Validate(run.species(), *run.prompts) != 0) {
            ShowStatus(status::Information, "Inventory OK");
            result = -1;
        }
        return result;
    } catch (const KavarinError& e) {
        busy.Restore();
        ShowStatus(status::Error, "Validate File: You have an error in " + FromStd(e.Description()));
        return 0;
    }
}

}  // namespace kv
