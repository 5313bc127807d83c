// The crown calculation of a saved 100,000-tree project as the Calculate
// command runs it, against the computation of the same stand alone.
//
// ThroughTheProgram: the project is opened (copied to the work copy), its
// tree table read into an analysis area, the area computed, the figures the
// result pages show worked out (the window's drawing left out) and the
// results stored in the work copy.
// ComputationOnly: the same trees, already in memory, computed.
#include <QCoreApplication>
#include <QDir>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QtGlobal>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "common/ComputationPrompts.h"
#include "crown_run/CanopyResults.h"
#include "crown_run/CrownComputation.h"
#include "crown_run/PlotProfile.h"
#include "crown_run/ResultsStore.h"
#include "crown_run/ui/AreaSummary.h"
#include "import/TreeRow.h"
#include "model/BoundaryUnit.h"
#include "model/TreeSpecies.h"
#include "project/MasterDatabases.h"
#include "project/ProjectFiles.h"
#include "support/ProjectStubs.h"
#include "support/SyntheticStand.h"

namespace {

using kv::bench::kCrownClasses;
using kv::bench::kSpecies;
using kv::bench::kSpeciesCount;
using kv::bench::Lcg;

// Used both to split the rows into plots in StandRows and to reserve each plot's tree list in
// AreaOf.
constexpr int kTreesPerPlot = 100;

// The stand's tree rows in the order of plot and tree, as the table gives
// them back: 100 trees a plot, heights up to 150 ft, one tree in five cut.
std::vector<kv::TreeRow> StandRows(int trees) {
    std::vector<kv::TreeRow> rows;
    rows.reserve(static_cast<std::size_t>(trees));
    const kv::TreeSpecies catalogue;
    Lcg random;
    for (int n = 0; n < trees; ++n) {
        kv::TreeRow row;
        // The plot id is the one-based plot number zero-padded to five digits, so text order
        // matches number order; for example tree n = 12345 lies in plot 12345 / 100 + 1 = 124,
        // "00124".
        row.PlotID = QString("%1").arg(n / kTreesPerPlot + 1, 5, 10, QChar('0'));
        row.TreeNum = n % kTreesPerPlot + 1;
        row.SpeciesCode = kSpecies[n % kSpeciesCount];
        // The result of Item is dereferenced, so every code in kSpecies must be in the catalogue.
        row.SpeciesText = QString::fromStdString(catalogue.Item(row.SpeciesCode.toStdString())->SpeciesName);
        // The floor keeps one decimal; for example a draw of 0.5 gives 1 + 195 / 10 = 20.5.
        row.DBH = 1 + std::floor(random.Next() * 390) / 10;
        row.Height = 5 + std::floor(random.Next() * 145);
        row.CrownDia = std::floor(1 + random.Next() * 19);
        // Two decimals are kept, starting at 0.2; for example a draw of 0.25 gives 0.2 + 15 / 100
        // = 0.35.
        row.CrownRatio = 0.2 + std::floor(random.Next() * 60) / 100;
        row.TreesPerAcre = 1 + std::floor(random.Next() * 49);
        row.CrownClass = kCrownClasses[n % 4];
        row.Canopy = {1, 1, 1, 1, 1};
        // About one tree in five is cut: its cut proportion is 0.4, and 0.5 goes into all five
        // fuel bed values.
        const bool cut = random.Next() < 0.2;
        row.CutProportion = cut ? 0.4 : 0;
        const double deposit = cut ? 0.5 : 0;
        row.FuelBed = {deposit, deposit, deposit, deposit, deposit};
        row.BolesLeftProportion = 0.5;
        row.RottenProportion = 0.1;
        rows.push_back(row);
    }
    return rows;
}

// The area the rows give, built in memory.
std::unique_ptr<kv::BoundaryUnit> AreaOf(const std::vector<kv::TreeRow>& rows) {
    auto unit = std::make_unique<kv::BoundaryUnit>();
    // These are the same default AreaAssumptions that ThroughTheProgram passes to
    // ComputeAnalysisArea, so both benchmarks run with the same minimum top and running-mean
    // windows.
    const kv::AreaAssumptions assumptions;
    unit->MinimumTopDIB = assumptions.MinimumTopDIB;
    unit->RunningAverageMeanWindow = assumptions.RunningMean;
    unit->RunningAveragemeanwindowCBD = assumptions.RunningMeanCBD;
    kv::bplot* plot = nullptr;
    for (const kv::TreeRow& r : rows) {
        const std::string id = r.PlotID.toStdString();
        // A new plot starts only when the id changes, so this depends on the rows being grouped by
        // plot, as StandRows gives them.
        if (!plot || plot->PlotNum != id) {
            plot = &unit->Plots.Add(id, id);
            plot->Trees.Reserve(kTreesPerPlot);
        }
        // CrownDia is dereferenced, so every row needs a crown diameter, which StandRows always
        // sets; the tree number is turned into text through int.
        plot->Trees.Add(std::to_string(static_cast<int>(r.TreeNum)), r.DBH, r.SpeciesCode.toStdString(),
                        static_cast<int16_t>(r.Height), *r.CrownDia, r.CrownRatio, r.TreesPerAcre, r.TreeClass,
                        r.CrownClass.toStdString(), r.Canopy[0], r.Canopy[1], r.Canopy[2], r.Canopy[3],
                        r.Canopy[4], r.CutProportion, r.FuelBed[0], r.FuelBed[1], r.FuelBed[2], r.FuelBed[3],
                        r.FuelBed[4], r.BolesLeftProportion, r.RottenProportion);
    }
    return unit;
}

// A saved project of the stand, made once for the run; its files go before
// the application does.
struct SavedProject {
    // Members are built in declaration order (dir, rows, dialogs, window, files), so dir and both
    // stubs already exist when files receives them.
    explicit SavedProject(int trees) : rows(StandRows(trees)), files(dir.path(), dialogs, window) {
        // The master databases are written into the temporary directory before any project file is
        // made there.
        kv::WriteMissingMasterDatabases(dir.path());
        path = QDir(dir.path()).filePath("stand.kv3");
        files.NewProjectFile(path);
        QSqlDatabase db = files.ProjectConnection();
        // All rows go in one transaction, so the inserts are committed only once.
        db.transaction();
        for (const kv::TreeRow& row : rows) kv::AppendTreeRow(db, row);
        db.commit();
        // Every ThroughTheProgram iteration opens this file, so a failed save ends the whole run.
        if (!files.SaveProjectFile()) qFatal("the stand was not saved");
    }
    QTemporaryDir dir;
    std::vector<kv::TreeRow> rows;
    kv::bench::NoDialogs dialogs;
    kv::bench::NoWindow window;
    kv::ProjectFiles files;
    QString path;
};

// Made on first use and kept for the rest of the run, so the costly project is built only once.
SavedProject* project = nullptr;

// Only the first call's trees argument has any effect; later calls return the existing project
// whatever count they pass.
SavedProject& Project(int trees) {
    if (!project) {
        project = new SavedProject(trees);
        // The deletion runs as a Qt post routine, so the project and its files are freed while the
        // application still exists.
        qAddPostRoutine([] {
            delete project;
            project = nullptr;
        });
    }
    return *project;
}

// What the result pages show besides the area itself.
void WorkOutShownFigures(const kv::BoundaryUnit& unit, const kv::TreeTableReading& reading) {
    const kv::BoundaryUnitOutput& o = unit.BoundaryUnitOutput;
    std::vector<QString> plots;
    for (const kv::bplot& plot : unit.Plots) plots.push_back(QString::fromStdString(plot.PlotNum));
    // Only the profile of a single plot is worked out, not one for each plot.
    benchmark::DoNotOptimize(kv::PlotProfileOf(unit, unit.Plots.Item(1), unit.CriticalBulkDensity, false));
    benchmark::DoNotOptimize(kv::AreaSummaryText(unit));
    const kv::CanopyValues area = kv::AreaCanopyValuesOf(unit);
    benchmark::DoNotOptimize(kv::CrownFireDensityOf(o.CanopyBulkDensity, false));
    benchmark::DoNotOptimize(kv::BaseHeightChoiceOf(area.baseHeight, area.ceilingHeight,
                                                    kv::AvailableCanopyFuel(unit), [] { return 1.0; }, 0));
    // The DBH and trees-per-acre sums come from the reading of the tree table, not from the
    // computed area.
    benchmark::DoNotOptimize(kv::SpottingDefaultsOf(o, reading.DbhSum, reading.TpaSum));
    benchmark::DoNotOptimize(kv::CrownSurfaceRowOf(o));
}

void ThroughTheProgram(benchmark::State& state) {
    SavedProject& saved = Project(static_cast<int>(state.range(0)));
    const kv::TreeSpecies species;
    kv::SilentPrompts prompts;
    std::size_t trees = 0;
    for (auto _ : state) {
        // Each pass opens the saved project again, which copies it to the work copy, so the
        // results stored in the previous pass are not carried over.
        if (!saved.files.OpenProjectFile(saved.path)) state.SkipWithError("the project did not open");
        QSqlDatabase db = saved.files.ProjectConnection();
        if (kv::TreeRowCount(db) == 0) state.SkipWithError("no tree rows");
        std::unique_ptr<kv::BoundaryUnit> unit;
        const kv::TreeTableReading reading =
            kv::ComputeAnalysisArea(db, kv::AreaAssumptions{}, species, prompts, false, unit);
        WorkOutShownFigures(*unit, reading);
        kv::SaveCalculationResults(db, *unit, "1.000", "1.000");
        // The count is reset on each pass, so the check after the loop compares only the last
        // pass's area with the rows that were saved.
        trees = 0;
        for (const kv::bplot& plot : unit->Plots) trees += plot.Trees.Count();
    }
    if (trees != saved.rows.size()) state.SkipWithError("not every row became a tree");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(ThroughTheProgram)->Arg(100000)->Unit(benchmark::kMillisecond);

void ComputationOnly(benchmark::State& state) {
    // The rows are made once, outside the loop; each pass builds a fresh area from them, so every
    // Compute starts from trees that have not been worked.
    const std::vector<kv::TreeRow> rows = StandRows(static_cast<int>(state.range(0)));
    const kv::TreeSpecies species;
    kv::SilentPrompts prompts;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<kv::BoundaryUnit> unit = AreaOf(rows);
        state.ResumeTiming();
        unit->Compute(species, prompts);
        benchmark::DoNotOptimize(unit->BoundaryUnitOutput.CanopyBulkDensity);
        state.PauseTiming();
        unit.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(ComputationOnly)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
