#pragma once
// A main window with the lists the start-up fills, a fuel model list, and a
// work copy made from the master template in a temporary folder.
#include <memory>

#include <QComboBox>
#include <QDir>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include "app/commands/EnvironmentOnWindow.h"
#include "app/commands/ProjectSettings.h"
#include "main_window/ProgramState.h"
#include "main_window/frmKV2.h"
#include "main_window/views/AnalysisAreaView.h"
#include "main_window/views/CrownFactorsView.h"
#include "project/Database.h"
#include "project/MasterDatabases.h"
#include "support/NamedControl.h"

namespace kv::test {

inline void FillIfEmpty(QComboBox* box, const QStringList& items) {
    if (box->count() == 0) box->addItems(items);
}

// The lists as the program's start-up fills them.
inline void FillLists(frmKV2& w) {
    w.CrownFactors().FillFixedLists();
    w.AnalysisArea().FillSlopeList();
    FillIfEmpty(NamedControl<QComboBox>(w, "cboShading"), {"0", "10", "20", "50"});
    FillIfEmpty(NamedControl<QComboBox>(w, "cboCanopyDownWind"), {"Open", "Closed"});
    FillIfEmpty(NamedControl<QComboBox>(w, "cboSpeciesSpot"), {"Engelmann spruce", "Douglas-fir", "Ponderosa pine"});
    FillIfEmpty(NamedControl<QComboBox>(w, "cboFuelModelSet"), {"The TMK Master Fuel Model Set", "My Set"});
}

// The project's settings through the program's transfer of the fire
// environment; the fuel model set is not loaded unless the test says how.
inline void SaveSettings(frmKV2& w, QSqlDatabase db) { SaveProjectSettings(w, db, EnvironmentShown(w)); }
inline void LoadSettings(frmKV2& w, QSqlDatabase db, SettingsLoading loading = {}, FuelModelSetHooks hooks = {}) {
    if (!hooks.loadSet) hooks.loadSet = [](const QString&) {};
    loading.showEnvironment = [&w, hooks](const std::optional<StoredEnvironment>& stored) {
        ShowEnvironment(w, stored, hooks);
    };
    LoadProjectSettings(w, db, loading);
}

// A fuel model row of lstView: name, % diff., ID, total, depth, 1-hr ... live woody.
inline void AddFuelModel(frmKV2& w, const QString& name, const QString& id, double base) {
    QStringList columns{name, "0", id};
    for (int k = 0; k < 7; ++k) columns << QString::number(base + k, 'f', 2);
    NamedControl<QTreeWidget>(w, "lstView")->addTopLevelItem(new QTreeWidgetItem(columns));
}

class SettingsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        const QString path = QDir(dir.path()).filePath("work.kv3");
        CreateDatabaseFromScript(path, MasterScript(MasterProjectFileName));
        db = std::make_unique<Database>(path);
        program.FireOnlyMode = false;
    }

    std::unique_ptr<frmKV2> NewWindow() {
        auto w = std::make_unique<frmKV2>(program);
        FillLists(*w);
        NamedControl<QTreeWidget>(*w, "lstView")->clear();
        AddFuelModel(*w, "Short grass", "1", 0.7);
        AddFuelModel(*w, "Timber grass", "2", 4.0);
        AddFuelModel(*w, "Hardwood litter", "9", 3.5);
        return w;
    }

    QVariant Value(const QString& sql) {
        QSqlQuery query = db->Exec(sql);
        return query.next() ? query.value(0) : QVariant();
    }

    ProgramState program;  // shared by the windows of a test, as the program's is
    QTemporaryDir dir;
    std::unique_ptr<Database> db;
};

}  // namespace kv::test
