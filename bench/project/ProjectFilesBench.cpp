// Saving and opening a project of 100,000 tree rows through the work copy.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "project/MasterDatabases.h"
#include "project/ProjectFiles.h"

namespace {

class NoDialogs : public kv::ProjectDialogs {
public:
    std::optional<QString> ChooseFileToOpen(const kv::FileDialogRequest&) override { return std::nullopt; }
    std::optional<QString> ChooseFileToSave(const kv::FileDialogRequest&) override { return std::nullopt; }
    bool AskYesNo(const QString&, const QString&, kv::MessageIcon) override { return true; }
    void ShowMessage(const QString& text, const QString&, kv::MessageIcon) override {
        qFatal("%s", qPrintable(text));
    }
};

class NoWindow : public kv::ProjectWindow {
public:
    void SaveSettings(QSqlDatabase) override {}
    void LoadSettings(QSqlDatabase) override {}
};

void AddTrees(QSqlDatabase db, int count) {
    db.transaction();
    QSqlQuery insert(db);
    insert.prepare("INSERT INTO EditTrees (PlotID, TreeNum, DBH, SpeciesCode, SpeciesText, Height, CrownDia, "
                   "CrownRatio, TreesPerAcre, TreeClass, CrownClass, CanopyNeedlesProportion, "
                   "Canopy1HourProportion, Canopy10HourProportion, Canopy100HourProportion, "
                   "Canopy1000HourProportion, CutProportion, FuelBedNeedlesProportion, FuelBed1HourProportion, "
                   "FuelBed10HourProportion, FuelBed100HourProportion, FuelBed1000HourProportion, "
                   "BolesLeftProportion, RottenProportion) "
                   "VALUES (?, ?, ?, 'PSME', 'Douglas-fir', ?, 8, 0.5, 20, 1, 'D', 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0)");
    for (int i = 0; i < count; ++i) {
        insert.bindValue(0, QString::number(i / 100 + 1));
        insert.bindValue(1, i % 100 + 1);
        insert.bindValue(2, 5.0 + i % 30);
        insert.bindValue(3, 20 + i % 80);
        insert.exec();
    }
    db.commit();
}

void BM_SaveAndOpen100000Trees(benchmark::State& state) {
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);

    const int rows = static_cast<int>(state.range(0));
    QTemporaryDir dir;
    kv::WriteMissingMasterDatabases(dir.path());
    NoDialogs dialogs;
    NoWindow window;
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

}  // namespace
