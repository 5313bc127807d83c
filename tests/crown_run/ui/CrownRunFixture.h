/*
 * A gtest fixture for crown-run tests that resets the program state and copies a master project
 * database into a temporary work file. It then opens that file, sets an empty current boundary
 * unit, and shows a main window with its factor lists filled. Crown-run commands are installed
 * with a lambda that reads the database handle, and reports are sent into the temporary directory.
 * Tests add trees with AddTree into EditTrees, run Calculate through the window's hook, and
 * inspect Unit, Count and StatusText. The destructor drops the window before the database, and the
 * temporary directory, declared first, is destroyed after both.
 */
#pragma once
// A shown main window over a fresh work copy, with scripted dialogs and the
// crown run's commands installed; trees are added row by row.
#include <memory>

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "app/services/ScriptedDialogs.h"
#include "app/services/ProgramObjects.h"
#include "crown_run/ui/CrownRun.h"
#include "crown_run/ui/CrownRunCommands.h"
#include "main_window/ProgramState.h"
#include "main_window/frmKV2.h"
#include "model/BoundaryUnit.h"
#include "project/Database.h"
#include "project/FileCopy.h"
#include "project/MasterDatabases.h"

namespace kv::test {

class CrownRunTest : public ::testing::Test {
protected:
    CrownRunTest() {
        // Program state is global, so it is reset before each test to keep earlier tests from
        // leaking into this one.
        Program() = ProgramState{};
        const QString path = QDir(dir.path()).filePath("KV_W_O_R_K.MDB");
        // The master database is written only when missing and then copied, so each test works on
        // its own fresh copy.
        WriteMasterDatabaseWhenMissing(dir.path(), MasterProjectFileName);
        CopyFileAtomically(QDir(dir.path()).filePath(MasterProjectFileName), path);
        db = std::make_unique<Database>(path);
        Shared().CurrentBoundaryUnit = std::make_unique<BoundaryUnit>();

        window = std::make_unique<frmKV2>();
        window->resize(1280, 860);
        window->show();
        FillFactorLists();
        // The lambda captures this and reads db on each call, so db must outlive the window; the
        // destructor resets them in that order.
        InstallCrownRunCommands(*window, [this] { return db->Handle(); });
        CrownRunOf(*window).reportsFolder = QDir(dir.path()).filePath("Reports");
    }
    ~CrownRunTest() override {
        window->hide();
        window.reset();
        db.reset();
    }

    // The factor lists as start-up fills them, on their defaults.
    void FillFactorLists() {
        // Clears the list, adds the entries and selects one, index 0 unless given; for example,
        // cboTip selects index 1, which is "4".
        auto fill = [](QComboBox* list, const QStringList& entries, int selected = 0) {
            list->clear();
            list->addItems(entries);
            list->setCurrentIndex(selected);
        };
        frmKV2& w = *window;
        fill(w.cboEastWest, {"Intermountain", "Northwest Pacific Coast"});
        fill(w.cboTip, {"3", "4", "5", "6"}, 1);
        fill(w.cboBioAdjust[1], {"0.8"});
        fill(w.cboBioAdjust[2], {"0.6"});
        fill(w.cboBioAdjust[3], {"0.4"});
        fill(w.cboCrownProp, {"0.5"});
        fill(w.cboRunMean, {"3"});
        fill(w.cboRunMeanCBD, {"13"});
        fill(w.cboCBDAdjust, {"1"});
        fill(w.cboCBHAdjust, {"1"});
        fill(w.cboActivity, {"Composite", "High Lead Harvest, All Species", "Pre-commercial Thinning, Pines",
                             "Pre-commercial Thinning, Others", "Ground Lead Harvest, Pines",
                             "Ground Lead Harvest, Others"});
        fill(w.cboPreDomSpecies, {"Composite", "Ponderosa Pine", "Western Redcedar",
                                  "Douglas-fir, Grand Fir, Lodgepole Pine, Larch & Spruce"});
        fill(w.cboSlope[0], {"0"});
        w.txtCBD->setText("0.00069");
    }

    // A complete tree row; `changes` overrides columns (a null QVariant empties one).
    void AddTree(const QString& plot, int treeNum, const QVariantMap& changes = {}) {
        QVariantMap row{{"PlotID", plot}, {"TreeNum", treeNum}, {"DBH", 10.0}, {"SpeciesCode", "PSME"},
                        {"Height", 60.0}, {"CrownDia", 8.0}, {"CrownRatio", 0.5}, {"TreesPerAcre", 100.0},
                        {"TreeClass", 1}, {"CrownClass", "D"}, {"CanopyNeedlesProportion", 1.0},
                        {"Canopy1HourProportion", 1.0}, {"Canopy10HourProportion", 1.0},
                        {"Canopy100HourProportion", 1.0}, {"Canopy1000HourProportion", 1.0},
                        {"CutProportion", 0.0}, {"FuelBedNeedlesProportion", 0.0},
                        {"FuelBed1HourProportion", 0.0}, {"FuelBed10HourProportion", 0.0},
                        {"FuelBed100HourProportion", 0.0}, {"FuelBed1000HourProportion", 0.0},
                        {"BolesLeftProportion", 0.0}, {"RottenProportion", 0.0}};
        // Changes replace default columns or add new ones by key.
        for (auto it = changes.begin(); it != changes.end(); ++it) row[it.key()] = it.value();
        QStringList marks;
        QVariantList values;
        // QVariantMap iterates in sorted key order, and keys() uses the same order, so the column
        // names and the positional "?" values line up.
        for (auto it = row.begin(); it != row.end(); ++it) {
            marks << "?";
            values << it.value();
        }
        db->Exec(QString("INSERT INTO EditTrees (%1) VALUES (%2)").arg(row.keys().join(", "), marks.join(", ")),
                 values);
    }

    long long Count(const QString& table) {
        QSqlQuery q = db->Exec("SELECT COUNT(*) FROM " + table);
        // Gives -1 when the count query returns no row.
        return q.next() ? q.value(0).toLongLong() : -1;
    }

    bool Calculate() { return window->hooks.CalculateCrownWeights(); }
    BoundaryUnit& Unit() { return *Shared().CurrentBoundaryUnit; }
    QString StatusText() const { return window->lblStatus[0]->text(); }

    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    std::unique_ptr<Database> db;
    std::unique_ptr<frmKV2> window;
};

}  // namespace kv::test
