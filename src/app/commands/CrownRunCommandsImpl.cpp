/*
 * Runs the crown weight calculation for the main window and spreads its results over the pages.
 * CalculateCrownWeights reads the tree table through the connection, replaces the shared analysis
 * area and computes it; PublishResults then shows, saves and charts the results. The computed_
 * flag is cleared whenever the area is replaced and set once ComputeAnalysisArea returns, and it
 * decides whether CanopyHeights answers. A failure at any step restores the pointer and ends in
 * ReportFailure.
 */
#include "app/commands/CrownRunCommandsImpl.h"

#include <QApplication>

#include "app/commands/CrownRunWindow.h"
#include "app/commands/CrownSurfaceLoads.h"
#include "common/KavarinError.h"
#include "crown_run/CanopyResults.h"
#include "crown_run/CrownComputation.h"
#include "crown_run/ResultsStore.h"
#include "crown_run/ui/AreaSummary.h"
#include "main_window/KvTabWidget.h"
#include "main_window/ProgramState.h"
#include "main_window/frmKV2.h"
#include "main_window/views/CanopyView.h"
#include "main_window/views/EnvironmentView.h"
#include "main_window/views/FireResultsView.h"
#include "main_window/views/QuickResultsView.h"
#include "main_window/views/RestrictedDefaultsView.h"
#include "main_window/views/SurfaceFuelView.h"
#include "main_window/views/TreeListView.h"
#include "model/BoundaryUnit.h"
#include "window_conventions/BusyPointer.h"
#include "window_conventions/StatusLine.h"
#include "window_conventions/UserDialogs.h"

namespace kv {

namespace {
// Index of the surface fuel model page within tabCrownFire; the command switches to it before
// running.
constexpr int kSurfaceFuelModelTab = 1;  // of tabCrownFire
const QString kCompleted = QStringLiteral("Completed Crown Weight and Surface Depostion Calculation");

QString FromStd(const std::string& text) { return QString::fromStdString(text); }

// Turns a zero-based list index into the plot collection's one-based Item, e.g. index 1 of 2 plots
// gives Item(2); no unit, a negative index or index 2 of 2 plots gives null.
const bplot* PlotAt(const BoundaryUnit* unit, int index) {
    if (!unit || index < 0 || static_cast<std::size_t>(index) >= unit->Plots.Count()) return nullptr;
    return &unit->Plots.Item(index + 1);
}
}  // namespace

// The unit is held by reference, so replacing unit_ here replaces the program's own area. The
// connection lives as long as the window and is what feeds suggestedDepth_.
CrownRunCommandsImpl::CrownRunCommandsImpl(frmKV2& window, std::function<QSqlDatabase()> connection,
                                           std::unique_ptr<BoundaryUnit>& unit,
                                           std::function<TreeSpecies&()> species, QString reportsFolder)
    : window_(window),
      connection_(std::move(connection)),
      unit_(unit),
      species_(std::move(species)),
      reportsFolder_(std::move(reportsFolder)),
      prompts_(&window) {
    // The dead and down row of the load table adds up with the crown row.
    QObject::connect(&window.SurfaceFuel(), &SurfaceFuelView::profileChanged, &window,
                     [this] { ComputeFuelbedDepthAndTotals(window_, suggestedDepth_); });
}

// Returns true only when the area was computed and every result published; fire-only mode, an
// empty tree table and any raised error all give false. The pending tree list edit is committed
// first so the table read includes it.
bool CrownRunCommandsImpl::CalculateCrownWeights() {
    frmKV2& w = window_;
    w.SetFireCalcState(0);
    w.TreeList().CommitEdit();
    // In fire-only mode the area is emptied and marked uncomputed, so CanopyHeights answers
    // nothing.
    if (window_.State().FireOnlyMode) {
        unit_ = std::make_unique<BoundaryUnit>();
        computed_ = false;
        return false;
    }

    bool hadRows = false;
    BusyPointer busy;
    try {
        QSqlDatabase db = connection_();
        hadRows = TreeRowCount(db) > 0;
        if (!hadRows) {
            busy.Restore();
            const MessageAnswer answer = ShowMessage(
                &w,
                "There are no tree records. Do you want to skip\rcrown weight calculations and enter "
                "canopy values\rmanually? If so press YES to skip",
                MessageIcon::Exclamation, MessageButtons::YesNo);
            if (answer == MessageAnswer::Yes) {
                EnterFireOnlyModeWithSpottingDefaults(w);
                // The window is switched over; nothing is computing any more.
                ShowStatus(status::Clear, QString());
            } else {
                w.SetCrownCalcState(0);
                ShowStatus(status::Error, "Error: You must enter at least one Plot and Tree");
                Dialogs().Beep();
            }
            return false;
        }

        // The new area replaces the old one before it is built, so that what
        // reads it later sees this run's area even when the run fails.
        unit_ = std::make_unique<BoundaryUnit>();
        computed_ = false;
        // Whatever ComputeAnalysisArea raises leaves computed_ false, with the partly built area
        // kept in unit_.
        const TreeTableReading reading = ComputeAnalysisArea(db, CrownFactorsOf(w), species_(), prompts_,
                                                             window_.State().SuperUserMode, unit_);
        computed_ = true;
        PublishResults(db, *unit_, reading, busy);
        return true;
    } catch (const KavarinError& e) {
        busy.Restore();
        // hadRows is still false when the row count itself failed, so ReportFailure then leaves
        // the tree list selection alone.
        ReportFailure(e.Number(), FromStd(e.Description()), hadRows);
    } catch (const std::exception& e) {
        // Not a failure of ours (memory, the library): reported the same way.
        busy.Restore();
        ReportFailure(-1, QString::fromUtf8(e.what()), hadRows);
    }
    // Whatever step failed, the results are not all shown and stored: the
    // tab switch that started the run stays where it was.
    return false;
}

// Order matters: the plot list is filled before ShowChosenPlot reads its chosen index, the results
// are saved before the busy pointer goes, and the surface totals are summed after the crown row is
// shown.
void CrownRunCommandsImpl::PublishResults(QSqlDatabase db, const BoundaryUnit& unit,
                                          const TreeTableReading& reading, BusyPointer& busy) {
    frmKV2& w = window_;
    const BoundaryUnitOutput& o = unit.BoundaryUnitOutput;
    w.SetCrownCalcState(-1);
    w.SurfaceFuel().EnableSuggestion();

    // Choosing the first plot draws its profile (ShowChosenPlot).
    std::vector<QString> plots;
    for (const bplot& plot : unit.Plots) plots.push_back(FromStd(plot.PlotNum));
    w.Canopy().ShowPlotList(plots);
    ShowChosenPlot();
    w.QuickResults().ShowStatistics(o);
    ShowSummary(unit);

    // The canopy values, and the density the crown fire may take.
    w.Canopy().ShowArea(AreaCanopyValuesOf(unit), o.BasalArea);
    // The bulk density may be capped for the crown fire, depending on Super User Mode; a capped
    // value is announced before it is shown.
    const CrownFireDensity density = CrownFireDensityOf(o.CanopyBulkDensity, window_.State().SuperUserMode);
    if (density.capped) ShowMessage(&w, FromStd(DensityCapMessage(o.CanopyBulkDensity)), MessageIcon::Information);
    w.RestrictedDefaults().ShowAreaDensity(density.density);
    w.FireResults().ShowBulkDensityUsed(InitialDensityUsed(o.CanopyBulkDensity, DensityAdjustmentOf(w)));

    // The what-if list: choosing its first entry works the values used out
    // again; then the adjusted base height and the override choice.
    const BaseHeightChoice choice =
        BaseHeightChoiceOf(w.Canopy().ShownBaseHeight(), w.Canopy().ShownCeilingHeight(), AvailableCanopyFuel(unit),
                           [&w] { return BaseHeightAdjustmentOf(w); }, window_.State().StoredOverrideCBH);
    w.RestrictedDefaults().ShowWhatIfList(choice.whatIf, choice.zeroEntrySelected);
    w.FireResults().ShowBaseHeightChoice(choice);
    const SpottingDefaults spotting = SpottingDefaultsOf(o, reading.DbhSum, reading.TpaSum);
    w.Environment().ShowStandSpottingDefaults(spotting.dbh, spotting.coverHeight);

    SaveCalculationResults(db, unit, BaseHeightAdjustmentText(w), DensityAdjustmentText(w));
    busy.Restore();
    ShowStatus(status::Clear, QString());

    w.SurfaceFuel().ShowCrownRow(CrownSurfaceRowOf(o));
    // A scratch depth takes the place of suggestedDepth_ here, so this call never changes what the
    // suggest key offers.
    double scratchDepth = 0;
    ComputeFuelbedDepthAndTotals(w, scratchDepth);
    w.SurfaceFuel().OfferSuggestion();
    w.QuickResults().OfferStatisticsPages(unit.Plots.Count() > 1);
    ReportRowsLeftOut(reading);
}

// The summary text is always shown; only in Super User Mode is the diagnostic dump written to the
// reports folder, and a failed write goes to the status line without stopping the run.
void CrownRunCommandsImpl::ShowSummary(const BoundaryUnit& unit) {
    window_.QuickResults().ShowSummary(AreaSummaryText(unit));
    if (!window_.State().SuperUserMode) return;
    const DiagnosticDump dump = WriteDiagnosticDump(unit, IncludeSegmentsInDump(window_), reportsFolder_);
    if (!dump.written) {
        ShowStatus(status::Information, "Can't write to Crown.txt, " + dump.failure);
        return;
    }
    ShowDiagnosticDump(window_, dump.text);
}

// Rows that gave no tree are named, and the completion says how many.
void CrownRunCommandsImpl::ReportRowsLeftOut(const TreeTableReading& reading) {
    const std::size_t left = reading.Skipped.size();
    if (left == 0) {
        ShowStatus(status::Information, kCompleted);
        return;
    }
    QString list;
    for (const SkippedTreeRow& row : reading.Skipped)
        list += QString("\rRow %1, Plot %2, Tree %3: %4").arg(row.RowId).arg(row.PlotID, row.TreeNum, row.Reason);
    ShowMessage(&window_,
                QString("%1 tree row(s) gave no tree and were left out of the calculation:").arg(left) + list,
                MessageIcon::Exclamation);
    ShowStatus(status::Information, kCompleted + QString(" (%1 tree row(s) left out)").arg(left));
}

// Stopping by the user is a notice rather than an error; pending events other than user input are
// processed so the notice shows. With rows present the first tree row is selected.
void CrownRunCommandsImpl::ReportFailure(int number, const QString& description, bool hadRows) {
    window_.SetCrownCalcState(0);
    if (number == err::StoppedByUser) {
        ShowStatus(status::Information, "Compute KV: " + description);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    } else {
        ShowStatus(status::Error, "Compute KV: You have an error in " + description);
    }
    Dialogs().Beep();
    if (hadRows) window_.TreeList().SelectFirstRow();
}

// The command ignores the run's result; it switches to the surface fuel model page and commits the
// tree list edit before running.
void CrownRunCommandsImpl::CalculateCrownCommand() {
    window_.tabCrownFire->setCurrentIndex(kSurfaceFuelModelTab);
    window_.TreeList().CommitEdit();
    ShowStatus(status::Information, "Computing Kavarin");
    CalculateCrownWeights();
}

// Checks the table with the same factors and species as a run, without replacing the area. Only
// KavarinError is caught here; "Inventory OK" appears only when CheckInventory returns true.
void CrownRunCommandsImpl::ValidateInventory() {
    BusyPointer busy;
    try {
        QSqlDatabase db = connection_();
        if (TreeRowCount(db) == 0) {
            busy.Restore();
            ShowStatus(status::Error, "Error: You must enter at least one Plot and Tree");
            Dialogs().Beep();
            return;
        }
        window_.TreeList().SelectFirstRow();
        // The area of the last calculation stays: a check is no calculation.
        if (CheckInventory(db, CrownFactorsOf(window_), species_(), prompts_))
            ShowStatus(status::Information, "Inventory OK");
    } catch (const KavarinError& e) {
        busy.Restore();
        ShowStatus(status::Error, "Validate File: You have an error in " + FromStd(e.Description()));
    }
}

// Answers only after a completed computation; an emptied or failed area gives nullopt. Plots are
// listed in the area's order with their own heights flag and bulk density.
std::optional<CanopyHeightReport> CrownRunCommandsImpl::CanopyHeights() const {
    if (!computed_ || !unit_) return std::nullopt;
    const BoundaryUnit& unit = *unit_;
    CanopyHeightReport report;
    report.countPlotHeightsCalculated = unit.BoundaryUnitOutput.CountPlotHeightsCalculated;
    report.criticalBulkDensity = unit.CriticalBulkDensity;
    for (const bplot& plot : unit.Plots)
        report.plots.push_back({FromStd(plot.PlotNum), plot.PlotOutput.CanopyHeightsCalculated,
                                plot.PlotOutput.CanopyBulkDensity});
    return report;
}

// A KavarinError from building the profile goes to the status line, and the bulk density graph is
// then not moved to that plot.
void CrownRunCommandsImpl::ShowChosenPlot() {
    CanopyView& page = window_.Canopy();
    const bplot* plot = PlotAt(unit_.get(), page.ChosenPlotIndex());
    if (!plot) return;  // no area has that plot yet: nothing to draw
    try {
        const BoundaryUnit& unit = *unit_;
        page.ShowPlot(PlotProfileOf(unit, *plot, unit.CriticalBulkDensity, page.UseAreaMaximum()),
                      PlotCanopyValuesOf(*plot, unit));
        window_.ShowBulkDensityGraphPlot(FromStd(plot->PlotNum));
    } catch (const KavarinError& e) {
        ShowStatus(status::Error, FromStd(e.Description()));
    }
}

// Finds the plot by its shown number rather than its index and, unlike CanopyHeights, does not
// require computed_. With duplicate numbers the first match wins; no match gives nullopt.
std::optional<PlotProfile> CrownRunCommandsImpl::ChosenPlotProfile() const {
    if (!unit_) return std::nullopt;
    const BoundaryUnit& unit = *unit_;
    const std::string chosen = window_.Canopy().ChosenPlot().toStdString();
    for (const bplot& plot : unit.Plots)
        if (plot.PlotNum == chosen)
            return PlotProfileOf(unit, plot, unit.CriticalBulkDensity, window_.Canopy().UseAreaMaximum());
    return std::nullopt;
}

}  // namespace kv
