// The fuel loading outputs report of a large area: 1,000 plots of 20 trees
// (20,000 trees). Composing, laying out and writing its PDF should take
// well under 10 s; the preview should show its first page within 1 s.
#include <QApplication>
#include <QElapsedTimer>
#include <QPrintPreviewWidget>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "model/BoundaryUnit.h"
#include "reports/FuelLoadingOutputs.h"
#include "reports/ReportAreaSettings.h"
#include "reports/ReportModule.h"
#include "reports/ReportPaginator.h"
#include "reports/ReportView.h"
#include "reports/sfrmViewRpt.h"

namespace {

constexpr int kPlots = 1000;
constexpr int kTreesPerPlot = 20;

// Built once: plot p gets 20 PSME trees, every third of them (t % 3 == 0) cut at 0.5, and plot
// outputs that vary with p, so the rows of the report differ.
const kv::BoundaryUnit& LargeArea() {
    static kv::BoundaryUnit unit = [] {
        kv::BoundaryUnit area;
        area.Plots.Reserve(kPlots);
        for (int p = 1; p <= kPlots; ++p) {
            kv::bplot& plot = area.Plots.Add(std::to_string(p));
            for (int t = 1; t <= kTreesPerPlot; ++t)
                plot.Trees.Add(std::to_string(t), 5.0 + t, "PSME", static_cast<int16_t>(20 + t * 3), 8, 0.5, 20, 1,
                               "D", 1, 1, 1, 1, 1, t % 3 ? 0 : 0.5, 1, 1, 1, 1, 1, 0.5, 0.1);
            kv::PlotOutput& o = plot.PlotOutput;
            o.WeightNetCrownPerAcreFoliage = 1000 + p;
            o.WeightNetCrownPerAcre1Hour = 500 + p;
            o.WeightCrownSurfacePerAcre10Hour = 20 * (p % 7);
            // Every 11th plot gets -999 as its base height; CountPlotHeightsCalculated below
            // counts the others, 1000 − 1000 / 11 = 910.
            o.CanopyBaseHeight = p % 11 ? 10 + p % 20 : -999;
            o.CanopyCeilingHeight = 60 + p % 30;
            o.CanopyBulkDensity = 0.001 * (p % 50);
            o.StandHeight = 55.5;
        }
        area.BoundaryUnitOutput.CountPlotHeightsCalculated = kPlots - kPlots / 11;
        return area;
    }();
    return unit;
}

// The report is composed onto the shared Reports() surface and the document is ended, after which
// Document() holds the finished report.
void Compose() {
    kv::ReportAreaSettings settings;
    settings.site = {"Large area", "Bench", "Bench", "1/1/2026"};
    kv::ComposeFuelLoadingOutputs(LargeArea(), settings);
    kv::Reports().surface.EndDocument();
}

void BM_OutputsReportToPdf(benchmark::State& state) {
    kv::Reports().printerInstalled = [] { return true; };
    // Called before the loop so that building the area is not timed.
    LargeArea();
    QTemporaryDir dir;
    int pages = 0;
    for (auto _ : state) {
        Compose();
        const kv::ReportDocument& document = kv::Reports().surface.Document();
        // The page count from the last pass is the one reported.
        pages = kv::ReportPaginator(document).PageCount();
        kv::WriteReportPdf(document, dir.filePath("outputs.pdf"));
    }
    state.counters["pages"] = pages;
    state.SetItemsProcessed(state.iterations() * kPlots);
}
// The count is fixed at three because each pass composes the whole 1000-plot report and writes it
// as a PDF.
BENCHMARK(BM_OutputsReportToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

// From the finished document to the preview window showing its first page.
void BM_PreviewFirstPage(benchmark::State& state) {
    kv::Reports().printerInstalled = [] { return true; };
    // The document is composed once, before the loop, so only opening and showing the preview is
    // timed.
    Compose();
    const kv::ReportDocument& document = kv::Reports().surface.Document();
    for (auto _ : state) {
        kv::sfrmViewRpt window(document);
        window.resize(1000, 800);
        window.show();
        // Processing events lets the window lay out and paint before the grab.
        QApplication::processEvents();
        // The page on screen, as the user sees it.
        benchmark::DoNotOptimize(window.View()->Preview()->grab());
        window.hide();
    }
}
BENCHMARK(BM_PreviewFirstPage)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
