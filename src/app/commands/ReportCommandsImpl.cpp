/*
 * The main window's report, graph-printout and list commands. Most of them hand their work as a
 * lambda to Run, so anything raised inside, such as the errors of CalculatedArea and ChosenPlot
 * when nothing is calculated or chosen, ends in RunReportCommand rather than in the caller. The
 * two graph printouts draw their charts into local chart views, turn them into pictures of fixed
 * sizes, compose the page with the site read from the window, and then call EndReportAndPrint.
 * Printer set-up, the species list and the detailed output printout do not go through Run.
 */
#include "app/commands/ReportCommandsImpl.h"

#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QPrintDialog>
#include <QPrinter>

#include "app/commands/FireRunRequestReading.h"
#include "app/commands/ReportDataFromWindow.h"
#include "common/KavarinError.h"
#include "crown_run/PlotProfile.h"
#include "crown_run/ui/CanopyProfileChart.h"
#include "crown_run/ui/StatisticsCharts.h"
#include "fire_run/FireRunState.h"
#include "import/ProjectTreeClasses.h"
#include "main_window/frmKV2.h"
#include "main_window/views/CanopyView.h"
#include "main_window/views/DetailedOutputView.h"
#include "main_window/views/TreeListView.h"
#include "model/BoundaryUnit.h"
#include "reports/FireBehaviorSummary.h"
#include "reports/FuelLoadingInputs.h"
#include "reports/FuelLoadingOutputs.h"
#include "reports/GraphPrintouts.h"
#include "reports/ReportCommand.h"
#include "reports/ReportPrinter.h"
#include "reports/frmCBDGraph.h"
#include "reports/frmView.h"
#include "window_conventions/UserDialogs.h"

namespace kv {
namespace {

// The analysis area of the last crown calculation.
const BoundaryUnit& CalculatedArea(const ProgramState& state) {
    // Raises both when no area is held and when the held area has no plots, so the reports after
    // it can rely on at least one plot.
    if (!state.CurrentBoundaryUnit || state.CurrentBoundaryUnit->Plots.Count() == 0)
        RaiseError(err::NoPlots, "There is no calculated analysis area; calculate the crown weights first");
    return *state.CurrentBoundaryUnit;
}

// The plot the canopy page's plot list has chosen.
const bplot& ChosenPlot(const frmKV2& w, const BoundaryUnit& unit) {
    const int index = w.Canopy().ChosenPlotIndex();
    // The list's index counts from 0 and Item from 1: with 3 plots, indexes 0 to 2 pass and read
    // Item(1) to Item(3), while -1 (nothing chosen) or 3 raises.
    if (index < 0 || static_cast<std::size_t>(index) >= unit.Plots.Count())
        RaiseError(err::SubscriptOutOfRange, "No plot is chosen in the plot list");
    return unit.Plots.Item(index + 1);
}

// The chosen plot's profile as the canopy page scales it.
PlotProfile ChosenPlotProfile(const frmKV2& w) {
    const BoundaryUnit& unit = CalculatedArea(w.State());
    // Scaled with the area's critical bulk density and the page's choice between the area maximum
    // and the plot's own scale, so print and view match the canopy page.
    return PlotProfileOf(unit, ChosenPlot(w, unit), unit.CriticalBulkDensity, w.Canopy().UseAreaMaximum());
}

}  // namespace

void ReportCommandsImpl::Run(const QString& what, const std::function<void()>& report) {
    RunReportCommand(&window_, what, report);
}

void ReportCommandsImpl::FuelLoadingInputs() {
    // The area must be calculated before the notes and area settings are read; with no calculated
    // area it raises before touching the database.
    Run("The Fuel Loading Inputs report", [this] {
        const BoundaryUnit& unit = CalculatedArea(window_.State());
        const ReportAreaSettings area = ReportAreaShown(window_, window_.TreeList().Database());
        ReportFuelLoadingInputs(unit, window_.State().SpeciesCatalogue, area, InputsGridColumnsShown(window_), &window_);
    });
}

void ReportCommandsImpl::FuelLoadingOutputs() {
    Run("The Fuel Loading Outputs report", [this] {
        const BoundaryUnit& unit = CalculatedArea(window_.State());
        ReportFuelLoadingOutputs(unit, ReportAreaShown(window_, window_.TreeList().Database()), &window_);
    });
}

void ReportCommandsImpl::PrintLoadingSummaryGraph() {
    Run("The loading summary graph", [this] {
        // The two summary charts of the quick results, drawn afresh for the page.
        const BoundaryUnitOutput& area = CalculatedArea(window_.State()).BoundaryUnitOutput;
        // These views exist only for this page and are never shown; the pictures taken from them
        // are what the page keeps.
        QChartView compositionChart, sharesChart;
        DrawLoadingCompositionChart(compositionChart, area);
        DrawCanopySurfaceSharesChart(sharesChart, area);
        const QImage composition = ChartPicture(compositionChart, LoadingChartPictureSize());
        const QImage shares = ChartPicture(sharesChart, LoadingChartPictureSize());
        const ReportSite site = FireSummaryShown(window_).site;
        ComposeLoadingSummaryGraph(site, composition, shares, &window_);
        // Printing starts only after the page has been composed.
        EndReportAndPrint(&window_);
    });
}

void ReportCommandsImpl::PrintBulkDensityGraph() {
    Run("The bulk density graph", [this] {
        QChartView profileChart;
        DrawPlotCanopyProfile(profileChart, ChosenPlotProfile(window_), false);
        const QImage profile = ChartPicture(profileChart, BulkDensityChartPictureSize());
        const ReportSite site = FireSummaryShown(window_).site;
        ComposeBulkDensityGraph(site, window_.Canopy().ChosenPlot(), profile, &window_);
        EndReportAndPrint(&window_);
    });
}

void ReportCommandsImpl::FireBehaviorSummary() {
    Run("The Fire Behavior Summary report", [this] {
        // The request is built from the window's boxes plus the crown fraction burned of the last
        // fire run.
        const FireRunRequest request = FireRunRequestShown(window_, LastFireRun().LastCrownFractionBurned);
        ReportFireBehaviorSummary(request, FireResultShown(window_), FireSummaryShown(window_), &window_);
    });
}

void ReportCommandsImpl::PrinterSetup() {
    // The printer set-up changes nothing else; a failure of it is no loss.
    try {
        ShowPrinterSetup(&window_);
    } catch (...) {
    }
}

void ReportCommandsImpl::ViewTreeSpecies() {
    // Not run through Run, so anything raised while loading the species reaches the caller.
    frmView list(&window_);
    list.LoadSpecies(window_.State().SpeciesCatalogue);
    Dialogs().RunModal(list);
}

void ReportCommandsImpl::ViewTreeClasses() {
    Run("The tree class scenario list", [this] {
        frmView list(&window_);
        // When the tree classes cannot be loaded, the list is never shown, and no message is
        // raised here.
        if (!list.LoadTreeClasses(ReadProjectTreeClasses(window_.TreeList().Database()))) return;
        Dialogs().RunModal(list);
    });
}

void ReportCommandsImpl::ViewVerticalGraph() {
    Run("The plot's bulk density graph", [this] {
        const PlotProfile profile = ChosenPlotProfile(window_);
        frmCBDGraph graph(&window_);
        DrawPlotCanopyProfile(*graph.gphGraph(), profile, true);
        graph.ShowPlotName(QString::fromStdString(profile.plotNum));
        // Closing the graph is no activation of the main window.
        window_.SkipNextActivate = true;
        Dialogs().RunModal(graph);
    });
}

void ReportCommandsImpl::PrintDetailedOutput() {
    QPrinter printer;
    QPrintDialog dialog(&printer, &window_);
    // Page ranges are turned off; printing only the selection is offered only when the output has
    // a selection.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, window_.DetailedOutput().HasSelection());
    // A cancelled dialog prints nothing.
    if (Dialogs().RunModal(dialog) != QDialog::Accepted) return;
    window_.DetailedOutput().PrintOn(printer);  // prints the selection when that was chosen
}

}  // namespace kv
