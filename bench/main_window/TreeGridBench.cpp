// The tree-list grid over a tree list of 10,000 rows, as the user works in
// it: a click on a heading sorts the list again, an edit of a cell is stored
// and its row saved, and the list scrolls by pages. Each step includes the
// drawing it causes.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QScrollBar>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "import/TreeRow.h"
#include "main_window/CalcState.h"
#include "main_window/ProgramState.h"
#include "main_window/views/TreeGridLayout.h"
#include "main_window/views/TreeListView.h"
#include "project/Database.h"
#include "project/MasterDatabases.h"

namespace {

constexpr int kRows = 10000;

void AddTrees(QSqlDatabase db, int count) {
    kv::TreeRow tree;
    tree.SpeciesCode = "PSME";
    tree.SpeciesText = "Douglas-fir";
    tree.CrownDia = 0;
    tree.CrownRatio = 0.5;
    tree.TreesPerAcre = 20;
    tree.TreeClass = 1;
    tree.CrownClass = "D";
    tree.Canopy = {1, 1, 1, 1, 1};
    tree.FuelBed = {1, 1, 1, 1, 1};
    db.transaction();
    for (int i = 0; i < count; ++i) {
        tree.PlotID = QString::number(i / 100 + 1);
        tree.TreeNum = i % 100 + 1;
        tree.DBH = 5.0 + (i * 7919) % 300 / 10.0;
        tree.Height = 20 + i % 80;
        kv::AppendTreeRow(db, tree);
    }
    db.commit();
}

// A shown tree list of kRows trees in a work copy of its own.
struct Fixture {
    Fixture() {
        const QString path = QDir(dir.path()).filePath("work.kv3");
        kv::CreateDatabaseFromScript(path, kv::MasterScript(kv::MasterProjectFileName));
        db = QSqlDatabase::addDatabase("QSQLITE", "tree-grid-bench");
        db.setDatabaseName(path);
        db.open();
        AddTrees(db, kRows);
        kv::CalcState::Commands commands;
        for (QAction** action : {&commands.calcCrownKey, &commands.calcFireKey, &commands.logKey,
                                 &commands.calculateCrown, &commands.calculateFire, &commands.reportsInput,
                                 &commands.reportsOutputs, &commands.loadingGraph, &commands.bulkDensityGraph,
                                 &commands.fireBehaviorReports})
            *action = new QAction(&owner);
        calc = new kv::CalcState(std::move(commands), program, &owner);
        view = new kv::TreeListView(*calc, program);
        view->resize(1400, 700);
        view->show();
        view->BindTreeTable(db);
        QApplication::processEvents();
    }
    ~Fixture() {
        delete view;
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase("tree-grid-bench");
    }
    QTemporaryDir dir;
    QSqlDatabase db;
    kv::ProgramState program;
    QObject owner;
    kv::CalcState* calc = nullptr;
    kv::TreeListView* view = nullptr;
};

// Built once for the run; the view goes before the application does.
Fixture* shared = nullptr;

Fixture& Shared() {
    if (!shared) {
        shared = new Fixture;
        qAddPostRoutine([] {
            delete shared;
            shared = nullptr;
        });
    }
    return *shared;
}

// Each click alternates the direction, so every iteration really sorts.
void BM_SortByHeading(benchmark::State& state) {
    Fixture& f = Shared();
    const int column = static_cast<int>(state.range(0));
    for (auto _ : state) {
        f.view->SortByHeading(column);
        f.view->Grid()->viewport()->repaint();
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_SortByHeading)->Arg(kv::grid::DBH)->Arg(kv::grid::PlotID)->Unit(benchmark::kMillisecond);

// A value typed into a cell in the middle of the list and the cursor moved
// on: the edit is checked, stored and its row saved.
void BM_EditACell(benchmark::State& state) {
    Fixture& f = Shared();
    kv::TreeGridView* grid = f.view->Grid();
    // The rows down to the middle are read, as scrolling there reads them.
    while (grid->model()->canFetchMore(QModelIndex()) && grid->model()->rowCount() <= 5000)
        grid->model()->fetchMore(QModelIndex());
    const QModelIndex cell = grid->model()->index(5000, kv::grid::DBH);
    grid->scrollTo(cell);
    double dbh = 10;
    for (auto _ : state) {
        grid->setCurrentIndex(cell);
        grid->edit(cell);
        QLineEdit* editor = grid->OpenEditor();
        if (!editor) {
            state.SkipWithError("no editor opened");
            break;
        }
        dbh = dbh == 10 ? 11 : 10;
        editor->setText(QString::number(dbh));
        grid->CommitEditor();
        f.view->CommitEdit();
        grid->viewport()->repaint();
    }
    // The last edit is in the work copy.
    QSqlQuery check(f.db);
    check.prepare("SELECT DBH FROM EditTrees WHERE ID = ?");
    check.addBindValue(grid->model()->index(5000, kv::grid::ID).data(Qt::EditRole));
    if (!check.exec() || !check.next() || check.value(0).toDouble() != dbh) state.SkipWithError("the edit was not stored");
}
BENCHMARK(BM_EditACell)->Unit(benchmark::kMillisecond);

// A page down through the list, drawing the rows that come into view.
void BM_ScrollAPage(benchmark::State& state) {
    Fixture& f = Shared();
    QScrollBar* bar = f.view->Grid()->verticalScrollBar();
    for (auto _ : state) {
        bar->setValue(bar->value() + bar->pageStep() > bar->maximum() ? 0 : bar->value() + bar->pageStep());
        f.view->Grid()->viewport()->repaint();
    }
}
BENCHMARK(BM_ScrollAPage)->Unit(benchmark::kMillisecond);

}  // namespace
