// Storing the results of 1,000 plots with 150 canopy layers and 20 trees each.
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "crown_run/ResultsStore.h"
#include "model/BoundaryUnit.h"
#include "project/Database.h"
#include "project/FileCopy.h"
#include "project/MasterDatabases.h"

namespace {

// Plot p gets basal area p, trees whose crown base height is their index, and one segment per
// layer, in which only the second value grows with l; for example layer 10 gives 0.01.
kv::BoundaryUnit ComputedArea(int plots, int layers, int trees) {
    kv::BoundaryUnit unit;
    unit.Name = "Bench";
    for (int p = 1; p <= plots; ++p) {
        const std::string id = std::to_string(p);
        kv::bplot& plot = unit.Plots.Add(id, id);
        plot.PlotOutput.BasalArea = p;
        for (int t = 0; t < trees; ++t) {
            kv::tree filled;
            filled.TreeOutput.CrownBaseHeight = t;
            plot.Trees.Add(filled);
        }
        for (int l = 0; l < layers; ++l) plot.PlotOutput.Segments.Add(l, 0.001 * l, 0.002, 0.003, 40);
    }
    return unit;
}

void BM_StoreResults(benchmark::State& state) {
    const int plots = static_cast<int>(state.range(0));
    const int layers = static_cast<int>(state.range(1));
    const int trees = static_cast<int>(state.range(2));
    QTemporaryDir dir;
    // Only the project master is written; the results then go to a copy of it, so the master
    // itself is never written to.
    kv::WriteMasterDatabaseWhenMissing(dir.path(), kv::MasterProjectFileName);
    const QString work = QDir(dir.path()).filePath("KV_W_O_R_K.MDB");
    kv::CopyFileAtomically(QDir(dir.path()).filePath(kv::MasterProjectFileName), work);
    kv::Database db(work);
    const kv::BoundaryUnit unit = ComputedArea(plots, layers, trees);
    // Each pass stores the same area into the same work database.
    for (auto _ : state) kv::SaveCalculationResults(db.Handle(), unit, "1.000", "1.000");
    // Each plot counts once, plus each of its layers and trees: 1000 × (150 + 20 + 1) = 171,000
    // items a pass.
    state.SetItemsProcessed(state.iterations() * plots * (layers + trees + 1));
}
BENCHMARK(BM_StoreResults)->Args({1000, 150, 20})->Unit(benchmark::kMillisecond);

}  // namespace
