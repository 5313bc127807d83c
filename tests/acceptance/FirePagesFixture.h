#pragma once
// The fire pages as a user reaches them: a project of two plots opened and
// its crown weights calculated, the fire pages shown, a model clicked, and
// what the next run reads and what the last one showed.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <sstream>

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include "ProgramUnderTest.h"
#include "StandFixture.h"
#include "app/FuelModelSets.h"
#include "app/commands/FireRunRequestReading.h"
#include "common/Format.h"
#include "fire_run/FireBehaviorRun.h"
#include "fire_run/FireRunState.h"
#include "fire_run/ScriptedPrompts.h"
#include "fire_run/ui/frmFBRuns.h"
#include "main_window/CalcState.h"
#include "main_window/KeyedToolBar.h"
#include "main_window/frmKV2.h"
#include "main_window/views/FireResultsView.h"
#include "main_window/views/SurfaceFuelView.h"
#include "project/Database.h"
#include "project/MasterDatabases.h"
#include "surface_fire/BuiltInFuelModelSets.h"
#include "surface_fire/FuelModelList.h"
#include "surface_fire/FuelModels.h"

namespace kv::test {


constexpr int kFireAssessmentPage = 2;  // of tabMain
enum FirePage { kCanopyPage, kSurfaceFuelPage, kEnvironmentPage, kResultsPage, kEffectsPage };

inline std::string Figure(const std::optional<double>& value) {
    if (!value) return "none";
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", *value);
    return text;
}
inline std::string Figure(double value) { return Figure(std::optional<double>(value)); }

// The figures of a run, every one to the last digit.
inline std::string Figures(const FireRunResult& r) {
    std::ostringstream out;
    out << "ros " << Figure(r.surface.rateOfSpread) << " fli " << Figure(r.surface.firelineIntensity) << " fl "
        << Figure(r.surface.flameLength) << " hpua " << Figure(r.surface.heatPerUnitArea) << " | critical "
        << Figure(r.crown.criticalIntensity) << " ti " << Figure(r.crown.torchingIndex) << " ci "
        << Figure(r.crown.crowningIndex) << " cfb " << Figure(r.crown.crownFractionBurned) << " type "
        << FireTypeText(r.crown.fireType) << " rate " << Figure(r.crown.fireRateOfSpread) << " | scorch "
        << Figure(r.scorchHeight) << " acres " << Figure(r.growth.acres) << " | spot ";
    if (r.spotting)
        out << Figure(r.spotting->ignitionProbability) << " " << Figure(r.spotting->torchingTreesDistance) << " "
            << Figure(r.spotting->surfaceFireDistance);
    else
        out << "not asked";
    return out.str();
}

class FirePages : public ProgramUnderTest {
protected:
    // A project of two plots of mixed conifers, opened from the command line
    // and its crown weights calculated.
    void OpenAndCalculateCrown() {
        const QString path = DataFile("Ridge.kv3");
        CreateProjectWithTrees(path, {StandTree("1", 1, "PSME", 14.2, 80, 40, "D"),
                                      StandTree("1", 2, "PIPO", 9.5, 52, 60, "CD"),
                                      StandTree("1", 3, "ABGR", 6.1, 35, 120, "I"),
                                      StandTree("2", 1, "PIPO", 18.0, 95, 25, "D"),
                                      StandTree("2", 2, "PSME", 11.0, 60, 80, "CD"),
                                      StandTree("2", 3, "ABGR", 8.3, 30, 150, "S")});
        Database(path).Exec("UPDATE BoundaryUnit SET Name = 'Ridge', Slope = 20");
        StartWithProject(path);
        // An opened project shows the Inputs page, and the surface fuels
        // behind the fire pages.
        EXPECT_EQ(Control<QTabWidget>("tabMain")->currentIndex(), 0);
        EXPECT_EQ(Control<QTabWidget>("tabCrownFire")->currentIndex(), kSurfaceFuelPage);
        Window().resize(1280, 860);
        Trigger("mnuCalculateCrown");
        ASSERT_FALSE(Window().Calc().CrownCalculationNeeded()) << Status().toStdString();
    }

    QTreeWidget* ModelList() const { return Control<QTreeWidget>("lstView"); }
    QTreeWidgetItem* ModelRow(const QString& id) const {
        for (int i = 0; i < ModelList()->topLevelItemCount(); ++i)
            if (ModelList()->topLevelItem(i)->text(2) == id) return ModelList()->topLevelItem(i);
        return nullptr;
    }
    void ShowFirePage(FirePage page) {
        ShowPage("tabMain", kFireAssessmentPage);
        ShowPage("tabCrownFire", page);
    }
    // A mouse click on the model's row of the list.
    void ClickModel(const QString& id) {
        ShowFirePage(kSurfaceFuelPage);
        QTreeWidgetItem* row = ModelRow(id);
        ASSERT_NE(row, nullptr) << "the list has no model " << id.toStdString();
        ClickRow("lstView", ModelList()->indexOfTopLevelItem(row));
    }
    void Tick(const QString& box, bool ticked) {
        auto* check = Control<QCheckBox>(box);
        if (check && check->isChecked() != ticked) Click(check);
    }

    bool FireNeeded() const {
        const bool needed = Window().Calc().FireCalculationNeeded();
        // What the user sees: the calculate key and menu item on, the fire
        // reports off; or the other way round.
        EXPECT_EQ(Window().barMain->button("CalcFire")->isEnabled(), needed);
        EXPECT_EQ(Enabled("mnuCalculateFire"), needed);
        EXPECT_EQ(Enabled("mnuFireBehaviorReports"), !needed);
        return needed;
    }
    void CalculateFire() {
        Key("CalcFire");
        ASSERT_FALSE(Window().Calc().FireCalculationNeeded()) << Status().toStdString();
    }

    // Logging turned on from the menu into a new log at `path`.
    void StartNewLog(const QString& path) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        dialogs.modalSteps.push_back([this, path](QDialog& settings) {
            ASSERT_EQ(settings.objectName(), "frmFBRuns");
            dialogs.files.push_back({path, QString()});
            Click(settings.findChild<QPushButton*>("cmdNew"));
            Click(settings.findChild<QPushButton*>("cmdClose"));
        });
        Trigger("mnuLog");
        ASSERT_EQ(Text("lblStatus_0"), "Logging is turned on");
    }

    // What the next run reads, as the program reads it.
    FireRunRequest RequestShown() const {
        return FireRunRequestShown(Window(), LastFireRun().LastCrownFractionBurned);
    }
    const FireRunResult& Shown() const { return *Window().FireResults().LastShown(); }
    static FireRunResult RunOf(const FireRunRequest& request) {
        ScriptedPrompts prompts;
        return CalculateFireBehavior(request, prompts);
    }
    // The model of the loaded set, with the precision its row shows.
    static FuelModel SetModel(const std::string& id) { return ListedFuelModel(CurrentFuelModels()->Item(id)); }
};

}  // namespace kv::test
