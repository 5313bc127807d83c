/*
 * Gives each crown-run test a fresh work database and a shown main window over a new boundary
 * unit, with the factor lists filled to their start-up defaults. The master project database is
 * written into a temporary folder if it is not there and copied to a work file, so tests change
 * only their own copy. The window's command table is fake except for two entries: crown weight
 * calculation and showing the chosen plot go to a real CrownRunCommandsImpl. That object reads the
 * database handle and the species through lambdas, and writes reports to a Reports folder beside
 * the copy.
 */
#pragma once
// A shown main window over a fresh work copy, with scripted dialogs and the
// crown run's commands; trees are added row by row.
#include <memory>

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "app/commands/CrownRunCommandsImpl.h"
#include "crown_run/EditTreesRow.h"
#include "main_window/ProgramState.h"
#include "main_window/frmKV2.h"
#include "main_window/views/AnalysisAreaView.h"
#include "main_window/views/CrownFactorsView.h"
#include "model/BoundaryUnit.h"
#include "model/TreeSpecies.h"
#include "project/Database.h"
#include "project/FileCopy.h"
#include "project/MasterDatabases.h"
#include "support/FakeWindowCommands.h"
#include "support/ScriptedDialogs.h"

namespace kv::test {

class CrownRunTest : public ::testing::Test {
protected:
    CrownRunTest() {
        const QString path = QDir(dir.path()).filePath("KV_W_O_R_K.MDB");
        // Copying the master file, rather than opening it, leaves it untouched for the next test.
        WriteMasterDatabaseWhenMissing(dir.path(), MasterProjectFileName);
        CopyFileAtomically(QDir(dir.path()).filePath(MasterProjectFileName), path);
        db = std::make_unique<Database>(path);
        // The unit must exist before the window is built over the program state, and before the
        // run commands take the unit.
        program.CurrentBoundaryUnit = std::make_unique<BoundaryUnit>();

        window = std::make_unique<frmKV2>(program);
        window->resize(1280, 860);
        window->show();
        FillFactorLists();
        window->SetCommands(commands.Commands());
        // The lambdas ask for the handle and the species on each use, so they see the fixture's
        // current objects rather than a copy made here.
        run = std::make_unique<CrownRunCommandsImpl>(
            *window, [this] { return db->Handle(); }, program.CurrentBoundaryUnit,
            [this]() -> TreeSpecies& { return species; }, QDir(dir.path()).filePath("Reports"));
        commands.CalculateCrownWeightsFake = [this] { return run->CalculateCrownWeights(); };
        commands.ShowChosenPlotFake = [this] { run->ShowChosenPlot(); };
    }
    ~CrownRunTest() override {
        window->hide();
        // The run commands were built over `*window`, so they are released before the window.
        run.reset();
        window.reset();
        db.reset();
    }

    // The factor lists as start-up fills them, on their defaults.
    void FillFactorLists() {
        frmKV2& w = *window;
        w.CrownFactors().FillFixedLists();
        w.AnalysisArea().FillSlopeList();
        CrownFactors factors;
        // Only the minimum top DIB is given a value; every other factor keeps the default of a
        // value-initialised CrownFactors.
        factors.minimumTopDIB = 4;
        w.CrownFactors().Show(factors);
        w.AnalysisArea().Show(AnalysisAreaIdentity{});
    }

    // A complete tree row; `changes` overrides columns (a null QVariant empties one).
    void AddTree(const QString& plot, int treeNum, const QVariantMap& changes = {}) {
        InsertTreeRow(*db, plot, treeNum, 100.0, changes);
    }

    long long Count(const QString& table) {
        QSqlQuery q = db->Exec("SELECT COUNT(*) FROM " + table);
        // Returns -1 when the query yields no row, which keeps a failed count apart from an empty
        // table's 0.
        return q.next() ? q.value(0).toLongLong() : -1;
    }

    bool Calculate() { return run->CalculateCrownWeights(); }
    BoundaryUnit& Unit() { return *program.CurrentBoundaryUnit; }
    QString StatusText() const { return window->lblStatus[0]->text(); }

    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    std::unique_ptr<Database> db;
    FakeWindowCommands commands;
    ProgramState program;  // the window's, so it outlives it
    std::unique_ptr<frmKV2> window;
    TreeSpecies species;
    std::unique_ptr<CrownRunCommandsImpl> run;
};

}  // namespace kv::test
