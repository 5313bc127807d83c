/*
 * Keeps the crown run's state with the main window and wires the window's plot list, scale box and
 * dead and down boxes to it. The state lives in a holder object parented to the window and found
 * by object name, so each call for the same window returns the same context. Connecting fills the
 * context's database source, current-area pointer, species catalogue and reports folder. It then
 * hooks the handlers that redraw the chosen plot or recompute the fuel-bed depth.
 */
#include "crown_run/ui/CrownRunCommands.h"

#include <optional>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "project/ProgramFolder.h"
#include "app/services/ProgramObjects.h"
#include "app/services/StatusLine.h"
#include "common/KavarinError.h"
#include "crown_run/ui/CanopyProfileChart.h"
#include "crown_run/ui/CrownRun.h"
#include "app/services/DialogPrompts.h"
#include "crown_run/ui/SurfaceLoadTable.h"
#include "main_window/frmKV2.h"
#include "main_window/views/TreeListView.h"
#include "model/BoundaryUnit.h"
#include "model/TreeSpecies.h"

namespace kv {

namespace {

// Lives as long as the window: the run's context and the prompts it answers with.
class CrownRunHolder : public QObject {
public:
    // The prompts are built with the window as their parent before the context points at them; the
    // holder's Qt parent deletes both along with the window.
    explicit CrownRunHolder(frmKV2& window) : QObject(&window), prompts(&window) {
        setObjectName("CrownRunHolder");
        context.prompts = &prompts;
    }
    DialogPrompts prompts;
    CrownRunContext context;
};

// The chosen plot on the main window's chart; no failure leaves the handler.
void DrawChosenPlot(frmKV2& w, CrownRunContext& run) {
    const int index = w.cboPlot->currentIndex();
    // Clearing the list reports index -1, and the area may be unset or have fewer plots than the
    // list; in each of these cases the handler returns without drawing.
    if (index < 0 || !run.unit || !*run.unit) return;
    const BoundaryUnit& unit = **run.unit;
    if (static_cast<std::size_t>(index) >= unit.Plots.Count()) return;
    try {
        const bplot& plot = unit.Plots.Item(index + 1);
        const int16_t useMaximum = w.chkMaxSiteCB->isChecked() ? 1 : 0;
        ShowPlotCanopyProfile(w, plot, unit.CriticalBulkDensity, unit, useMaximum, *w.gphGraph, false);
        // The large graph is drawn only while a source is set and that source returns a chart.
        if (QChartView* large = run.separateGraph ? run.separateGraph() : nullptr)
            ShowPlotCanopyProfile(w, plot, unit.CriticalBulkDensity, unit, useMaximum, *large, true);
    } catch (const KavarinError& e) {
        ShowStatus(status::Error, QString::fromStdString(e.Description()));
    }
}

}  // namespace

std::optional<CanopyHeightReport> CanopyHeightsOf(const CrownRunContext& run) {
    if (!run.computed || !run.unit || !*run.unit) return std::nullopt;
    const BoundaryUnit& unit = **run.unit;
    CanopyHeightReport report;
    report.countPlotHeightsCalculated = unit.BoundaryUnitOutput.CountPlotHeightsCalculated;
    report.criticalBulkDensity = unit.CriticalBulkDensity;
    for (const bplot& plot : unit.Plots)
        report.plots.push_back({QString::fromStdString(plot.PlotNum), plot.PlotOutput.CanopyHeightsCalculated,
                                plot.PlotOutput.CanopyBulkDensity});
    return report;
}

CrownRunContext& CrownRunOf(frmKV2& window) {
    auto* holder = window.findChild<CrownRunHolder*>("CrownRunHolder", Qt::FindDirectChildrenOnly);
    // The first call creates the holder; only direct children of the window are searched.
    if (!holder) holder = new CrownRunHolder(window);
    return holder->context;
}

CrownRunContext& ConnectCrownRunDisplays(frmKV2& w, ProjectConnectionSource connection) {
    CrownRunContext& run = CrownRunOf(w);
    // Without a source given, the tree-list grid's database is read at each call, through a
    // capture of the window.
    run.connection = connection ? connection : ProjectConnectionSource([&w] { return w.TreeList().Database(); });
    run.unit = &Shared().CurrentBoundaryUnit;
    run.species = [] () -> TreeSpecies& { return SpeciesCatalogue(); };
    run.reportsFolder = ProgramFile("Reports");

    QObject::connect(w.cboPlot, &QComboBox::currentIndexChanged, &w, [&w, &run] { DrawChosenPlot(w, run); });
    QObject::connect(w.chkMaxSiteCB, &QCheckBox::clicked, &w, [&w, &run] { DrawChosenPlot(w, run); });
    for (QLineEdit* box : w.txtDDWSurf) {
        if (!box) continue;
        QObject::connect(box, &QLineEdit::textChanged, &w,
                         [&w, &run] { ComputeFuelbedDepthAndTotals(w, run.suggestedDepth); });
    }
    return run;
}

}  // namespace kv
