// Saving and opening a project of 100,000 tree rows through the work copy,
// and the schema check every open of a project makes.
#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "import/TreeRow.h"
#include "project/Database.h"
#include "project/MasterDatabases.h"
#include "project/ProjectFiles.h"
#include "project/SchemaCheck.h"
#include "support/ProjectStubs.h"

namespace {

void AddTrees(QSqlDatabase db, int count) {
    kv::TreeRow tree;
    tree.SpeciesCode = "PSME";
    tree.SpeciesText = "Douglas-fir";
    tree.CrownDia = 8;
    tree.CrownRatio = 0.5;
    tree.TreesPerAcre = 20;
    tree.TreeClass = 1;
    tree.CrownClass = "D";
    tree.Canopy = {1, 1, 1, 1, 1};
    db.transaction();
    for (int i = 0; i < count; ++i) {
        tree.PlotID = QString::number(i / 100 + 1);
        tree.TreeNum = i % 100 + 1;
        tree.DBH = 5.0 + i % 30;
        tree.Height = 20 + i % 80;
        kv::AppendTreeRow(db, tree);
    }
    db.commit();
}

void BM_SaveAndOpen100000Trees(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    QTemporaryDir dir;
    kv::WriteMissingMasterDatabases(dir.path());
    kv::bench::NoDialogs dialogs;
    kv::bench::NoWindow window;
    kv::ProjectFiles files(dir.path(), dialogs, window);
    const QString path = QDir(dir.path()).filePath("big.kv3");
    files.NewProjectFile(path);
    AddTrees(files.ProjectConnection(), rows);
    for (auto _ : state) {
        if (!files.SaveProjectFile() || !files.OpenProjectFile(path)) state.SkipWithError("save or open failed");
    }
    state.SetItemsProcessed(state.iterations() * rows);
    state.counters["file_MB"] = QFileInfo(path).size() / 1e6;
}
BENCHMARK(BM_SaveAndOpen100000Trees)->Arg(100000)->Unit(benchmark::kMillisecond);

// The check of a project's whole schema on its open connection: reading
// sqlite_master and asking SQLite about every table, column and index.
void BM_CheckProjectSchema(benchmark::State& state) {
    QTemporaryDir dir;
    kv::WriteMissingMasterDatabases(dir.path());
    kv::Database db(QDir(dir.path()).filePath(kv::MasterProjectFileName));
    for (auto _ : state)
        kv::CheckSchema(db.Handle(), kv::DatabaseKind::Project, kv::Completeness::Whole, db.Path());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CheckProjectSchema)->Unit(benchmark::kMicrosecond);

}  // namespace
