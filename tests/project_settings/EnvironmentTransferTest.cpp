// The fire environment between the window and the work copy.
#include "support/NamedControl.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/commands/ProjectSettings.h"
#include "common/KavarinError.h"
#include "main_window/views/FireEffectsView.h"
#include "project_settings/RowAccess.h"
#include "project_settings/SettingsWindow.h"
#include "support/AnotherTool.h"

namespace kv::test {
namespace {

// Finds a QLineEdit by its object name with findChild, which returns null when there is no such
// box.
QLineEdit* Box(const frmKV2& w, const char* name) { return w.findChild<QLineEdit*>(name); }

// Fixture for moving the fire environment between the window and the work copy. It records the
// calls made through the fuel-model hooks.
class EnvironmentTransfer : public SettingsFixture {
protected:
    // Records the set names asked for and the models applied by a click.
    FuelModelSetHooks Recording() {
        FuelModelSetHooks hooks;
        // Both lambdas capture the fixture, so the hooks must not be used after the test ends.
        // setsLoaded and applied hold every call in the order it was made.
        hooks.loadSet = [this](const QString& name) { setsLoaded << name; };
        hooks.firstModelApplied = [this](const QString& id) { applied << id; };
        return hooks;
    }
    // Saves once from a window loaded with defaults and only the hours changed. This gives the
    // Environment table a row written by SaveSettings, which the tests then edit with UPDATE.
    void SaveTypicalEnvironment() {
        auto w = NewWindow();
        LoadSettings(*w, db->Handle());
        Box(*w, "txtHours")->setText("2");
        SaveSettings(*w, db->Handle());
    }
    QStringList setsLoaded;
    QStringList applied;
};

// Loading a project that has no saved environment fills the page with defaults, asks once for the
// default set and applies its first model.
TEST_F(EnvironmentTransfer, ANewProjectShowsTheDefaults) {
    auto w = NewWindow();
    int sizeRecomputed = 0;
    // Counts hoursChanged signals so the test can show that filling in the default hours does not
    // trigger one.
    QObject::connect(&w->FireEffects(), &FireEffectsView::hoursChanged, [&] { ++sizeRecomputed; });
    LoadSettings(*w, db->Handle(), {}, Recording());

    EXPECT_EQ(NamedControl<QLineEdit>(*w, "txt1HrFM")->text(), "5");
    EXPECT_EQ(NamedControl<QLineEdit>(*w, "txt1HrFMReference")->text(), "4");
    EXPECT_EQ(NamedControl<QLineEdit>(*w, "txtWoodyFM")->text(), "90");
    EXPECT_EQ(NamedControl<QComboBox>(*w, "cboWindReduce")->currentText(), ".3");
    // The default mid-flame wind is the default wind speed of 10 multiplied by .3.
    EXPECT_EQ(NamedControl<QLineEdit>(*w, "txtMidFlameWind")->text(), "3.0");
    EXPECT_EQ(Box(*w, "txtHours")->text(), "1");
    EXPECT_EQ(sizeRecomputed, 0);  // no fire size recomputed for it
    EXPECT_EQ(NamedControl<QComboBox>(*w, "cboMoistContent")->currentText(), "105");
    EXPECT_EQ(NamedControl<QLineEdit>(*w, "txtDDWPCFile")->text(), "None");
    EXPECT_EQ(NamedControl<QLineEdit>(*w, "txtTemp")->text(), "85");
    EXPECT_EQ(setsLoaded, QStringList{QString()});  // the user's default set
    // The first model is applied, so the label names the model the first
    // run uses.
    EXPECT_EQ(NamedControl<QLabel>(*w, "lblModelSelected_0")->text(), "Short grass");
    // Exactly one model must be selected, and it must be the first model in the list.
    auto* list = NamedControl<QTreeWidget>(*w, "lstView");
    ASSERT_EQ(list->selectedItems().size(), 1);
    EXPECT_EQ(list->selectedItems().front()->text(0), "Short grass");
    // AddFuelModel gives Short grass columns 0.70, 1.70, 2.70 and so on from a base of 0.7. The
    // box therefore shows base + 2, which is 2.70.
    EXPECT_EQ(NamedControl<QLineEdit>(*w, "txtFMSurf_3")->text(), "2.70");  // its 1-hour load
}

// Sets nearly every environment control, saves, and checks that a new window shows the same values
// after loading.
TEST_F(EnvironmentTransfer, TypedEnvironmentSurvivesSaveAndLoadIntoAFreshWindow) {
    auto w = NewWindow();
    LoadSettings(*w, db->Handle());
    w->findChild<QComboBox*>("cboCFBMethod")->setCurrentIndex(1);
    NamedControl<QLineEdit>(*w, "txt1HrFM")->setText("3");
    NamedControl<QLineEdit>(*w, "txt10hrFM")->setText("4.5");
    NamedControl<QLineEdit>(*w, "txtHerbFM")->setText("60");
    NamedControl<QLineEdit>(*w, "txtWS")->setText("12");
    NamedControl<QComboBox>(*w, "cboWindReduce")->setEditText("0.4");
    Box(*w, "txtHours")->setText("3");
    NamedControl<QComboBox>(*w, "cboSlope_1")->setEditText("40");
    NamedControl<QComboBox>(*w, "cboMoistContent")->setEditText("95");
    NamedControl<QTreeWidget>(*w, "lstView")->setCurrentItem(NamedControl<QTreeWidget>(*w, "lstView")->topLevelItem(2));
    NamedControl<QLineEdit>(*w, "txtDDWSurf_2")->setText("0.5");
    NamedControl<QLineEdit>(*w, "txtDDWSurf_3")->setText("1.25");
    NamedControl<QLineEdit>(*w, "txtDDWSurf_4")->setText("2");
    NamedControl<QLineEdit>(*w, "txtDDWSurf_5")->setText("");
    NamedControl<QLineEdit>(*w, "txtDDWSurf_9")->setText("3");
    NamedControl<QLineEdit>(*w, "txtDDWPCFile")->setText("Area: North, File: plots.csv");
    settings::SetTag(NamedControl<QLineEdit>(*w, "txtDDWPCFile"), "plots.csv");
    settings::SetTag(NamedControl<QPushButton>(*w, "cmdDDW"), "North");
    NamedControl<QLineEdit>(*w, "txtTemp")->setText("92");
    NamedControl<QComboBox>(*w, "cboFuelModelSet")->setCurrentIndex(1);
    NamedControl<QLineEdit>(*w, "txtTempSpotIgnite")->setText("90");
    NamedControl<QComboBox>(*w, "cboShading")->setCurrentIndex(2);
    NamedControl<QComboBox>(*w, "cboSpeciesSpot")->setCurrentIndex(2);
    NamedControl<QComboBox>(*w, "cboCanopyDownWind")->setCurrentIndex(1);
    NamedControl<QLineEdit>(*w, "txtTreesTorch")->setText("4");
    NamedControl<QLineEdit>(*w, "txt1HrFMSpotIgniteRef")->setText("3");
    SaveSettings(*w, db->Handle());

    auto fresh = NewWindow();
    // Checked before loading, this box must be cleared by the load, which also resets the ignition
    // probability to "N/C".
    NamedControl<QCheckBox>(*fresh, "chkCalcSpot")->setChecked(true);
    LoadSettings(*fresh, db->Handle(), {}, Recording());
    EXPECT_FALSE(NamedControl<QCheckBox>(*fresh, "chkCalcSpot")->isChecked());
    EXPECT_EQ(Box(*fresh, "txtProbIgnite")->text(), "N/C");
    EXPECT_EQ(fresh->findChild<QComboBox*>("cboCFBMethod")->currentIndex(), 1);
    EXPECT_EQ(NamedControl<QLineEdit>(*fresh, "txt1HrFM")->text(), "3");
    EXPECT_EQ(NamedControl<QLineEdit>(*fresh, "txt10hrFM")->text(), "4.5");
    EXPECT_EQ(NamedControl<QLineEdit>(*fresh, "txtHerbFM")->text(), "60");
    EXPECT_EQ(NamedControl<QComboBox>(*fresh, "cboWindReduce")->currentText(), "0.4");
    // The mid-flame wind is recomputed on load: a wind of 12 multiplied by the reduction of 0.4
    // gives 4.80.
    EXPECT_EQ(NamedControl<QLineEdit>(*fresh, "txtMidFlameWind")->text(), "4.80");
    EXPECT_EQ(Box(*fresh, "txtHours")->text(), "3");
    EXPECT_EQ(NamedControl<QComboBox>(*fresh, "cboSlope_1")->currentText(), "40");
    EXPECT_EQ(NamedControl<QComboBox>(*fresh, "cboMoistContent")->currentText(), "95");
    EXPECT_EQ(NamedControl<QLineEdit>(*fresh, "txtDDWSurf_2")->text(), "0.50");
    EXPECT_EQ(NamedControl<QLineEdit>(*fresh, "txtDDWSurf_5")->text(), "0.00");  // an empty box is stored as 0
    // Box 0 shows 3.75, the sum of 0.5, 1.25 and 2 from boxes 2 to 4, with the empty box 5 counted
    // as 0. Box 9's value of 3 is not included.
    EXPECT_EQ(NamedControl<QLineEdit>(*fresh, "txtDDWSurf_0")->text(), "3.75");
    EXPECT_EQ(NamedControl<QLineEdit>(*fresh, "txtDDWSurf_9")->text(), "3.00");
    EXPECT_EQ(NamedControl<QLineEdit>(*fresh, "txtDDWPCFile")->text(), "Area: North, File: plots.csv");
    EXPECT_EQ(settings::Tag(NamedControl<QPushButton>(*fresh, "cmdDDW")), "North");
    EXPECT_EQ(NamedControl<QLineEdit>(*fresh, "txtTemp")->text(), "92");
    // The saved set name is passed to loadSet; index 1 of the filled list is "My Set".
    EXPECT_EQ(setsLoaded, QStringList{"My Set"});
    EXPECT_EQ(NamedControl<QTreeWidget>(*fresh, "lstView")->currentItem(), NamedControl<QTreeWidget>(*fresh, "lstView")->topLevelItem(2));
    // The third model, Hardwood litter, has a base of 3.5. Its total shows as 3.50 and box 7 shows
    // base + 6, which is 9.50.
    EXPECT_EQ(NamedControl<QLineEdit>(*fresh, "txtFMSurf_0")->text(), "3.50");
    EXPECT_EQ(NamedControl<QLineEdit>(*fresh, "txtFMSurf_2")->text(), "0.00");
    EXPECT_EQ(NamedControl<QLineEdit>(*fresh, "txtFMSurf_7")->text(), "9.50");
    EXPECT_EQ(fresh->findChild<QLabel*>("lblModelSelected_1")->text(), "Hardwood litter");
    // The stored model ID was found in the list, so it was selected without applying a model as a
    // click would.
    EXPECT_TRUE(applied.isEmpty());
    EXPECT_EQ(NamedControl<QLineEdit>(*fresh, "txtTempSpotIgnite")->text(), "90");
    EXPECT_EQ(NamedControl<QComboBox>(*fresh, "cboShading")->currentText(), "20");
    EXPECT_EQ(NamedControl<QComboBox>(*fresh, "cboSpeciesSpot")->currentIndex(), 2);
    EXPECT_EQ(NamedControl<QComboBox>(*fresh, "cboCanopyDownWind")->currentIndex(), 1);
    EXPECT_EQ(NamedControl<QLineEdit>(*fresh, "txtTreesTorch")->text(), "4");
    EXPECT_EQ(NamedControl<QLineEdit>(*fresh, "txt1HrFMSpotIgniteRef")->text(), "3");
}

// Nulls in optional columns, an unknown set name and a missing model ID all load as defaults
// instead of stopping the load.
TEST_F(EnvironmentTransfer, NullsLoadAsTheirDefaults) {
    SaveTypicalEnvironment();
    db->Exec("UPDATE Environment SET SpotTemp = NULL, Spot1HrFM = NULL, SpotShading = NULL, SpotWS = NULL, "
             "SpotTreeHeight = NULL, SpotCoverHeight = NULL, SpotDBH = NULL, SpotTreesTorch = NULL, "
             "SpotSpecies = NULL, SpotCanopyDownWind = NULL, Spot1HrFMSpotIgniteRef = NULL, "
             "fuelmodelset = ' ? ', FuelModelID = NULL, ddwFoliage = NULL, cfbmethod = NULL");
    auto w = NewWindow();
    // This text is typed before loading so the test can show that the load clears box 0 rather
    // than leaving its previous value.
    NamedControl<QLineEdit>(*w, "txtDDWSurf_0")->setText("9.99");
    LoadSettings(*w, db->Handle(), {}, Recording());
    const QStringList spotting{NamedControl<QLineEdit>(*w, "txt1HrFMSpotIgnite")->text(),     NamedControl<QLineEdit>(*w, "txtTempSpotIgnite")->text(),
                               NamedControl<QLineEdit>(*w, "txtWSSpotIgnite")->text(),        NamedControl<QLineEdit>(*w, "txtTreeHeightSpotIgnite")->text(),
                               NamedControl<QLineEdit>(*w, "txtCoverHeightSpot")->text(),     NamedControl<QLineEdit>(*w, "txt1HrFMSpotIgniteRef")->text(),
                               NamedControl<QLineEdit>(*w, "txtDBHSpot")->text(),             NamedControl<QLineEdit>(*w, "txtTreesTorch")->text()};
    EXPECT_EQ(spotting, (QStringList{"4", "85", "10", "10", "10", "0", "5", "1"}));
    EXPECT_EQ(NamedControl<QComboBox>(*w, "cboShading")->currentIndex(), 0);
    EXPECT_EQ(NamedControl<QComboBox>(*w, "cboSpeciesSpot")->currentIndex(), 0);
    EXPECT_EQ(NamedControl<QComboBox>(*w, "cboCanopyDownWind")->currentIndex(), 0);
    EXPECT_EQ(w->findChild<QComboBox*>("cboCFBMethod")->currentIndex(), 0);
    // The stored ' ? ' is not a usable set name, so the master set is loaded.
    EXPECT_EQ(setsLoaded, QStringList{"The TMK Master Fuel Model Set"});
    EXPECT_EQ(NamedControl<QLineEdit>(*w, "txtDDWSurf_2")->text(), "");
    EXPECT_EQ(NamedControl<QLineEdit>(*w, "txtDDWSurf_0")->text(), "");
    // "1A" is not in the set: the first model is applied as a click would.
    EXPECT_EQ(applied, QStringList{"1"});
}

// When no model is selected, a save stores ID "2". On reloading, that ID selects Timber grass
// directly, without applying a model.
TEST_F(EnvironmentTransfer, NoSelectedModelIsStoredAsModel2) {
    {
        auto w = NewWindow();
        LoadSettings(*w, db->Handle());
        NamedControl<QTreeWidget>(*w, "lstView")->clearSelection();
        SaveSettings(*w, db->Handle());
    }
    EXPECT_EQ(Value("SELECT FuelModelID FROM Environment").toString(), "2");
    auto w = NewWindow();
    LoadSettings(*w, db->Handle(), {}, Recording());
    EXPECT_EQ(NamedControl<QTreeWidget>(*w, "lstView")->currentItem()->text(0), "Timber grass");
    EXPECT_TRUE(applied.isEmpty());
}

// Stored file texts of any letter case or padding that mean no source all show "None" and reset
// the area tag to a single space, even though the area column holds 'North'.
TEST_F(EnvironmentTransfer, StoredSourceTextsThatMeanNoSource) {
    SaveTypicalEnvironment();
    for (const char* file : {"none", " NONE ", "?", " "}) {
        // The file text is bound as a parameter, so the padded values reach the column exactly as
        // written.
        db->Exec("UPDATE Environment SET DDWFile = ?, DDWArea = 'North'", {QString(file)});
        auto w = NewWindow();
        LoadSettings(*w, db->Handle());
        EXPECT_EQ(NamedControl<QLineEdit>(*w, "txtDDWPCFile")->text(), "None") << file;
        EXPECT_EQ(settings::Tag(NamedControl<QPushButton>(*w, "cmdDDW")), " ") << file;
    }
}

// A file without an area name is saved as no source: the file is stored as "None" and the area as
// a single space.
TEST_F(EnvironmentTransfer, ASourceWithoutAreaNameIsStoredAsNoSource) {
    auto w = NewWindow();
    LoadSettings(*w, db->Handle());
    NamedControl<QLineEdit>(*w, "txtDDWPCFile")->setText("Area: , File: plots.csv");
    settings::SetTag(NamedControl<QLineEdit>(*w, "txtDDWPCFile"), "plots.csv");
    settings::SetTag(NamedControl<QPushButton>(*w, "cmdDDW"), "");
    SaveSettings(*w, db->Handle());
    EXPECT_EQ(Value("SELECT DDWFile FROM Environment").toString(), "None");
    EXPECT_EQ(Value("SELECT DDWArea FROM Environment").toString(), " ");
}

// An invalid wind speed stops the save. Neither the analysis-area change nor the environment row
// is written, so both tables keep their earlier values.
TEST_F(EnvironmentTransfer, ABoxWithoutANumberStopsTheSaveAndBothRowsKeepTheirValues) {
    SaveTypicalEnvironment();
    auto w = NewWindow();
    LoadSettings(*w, db->Handle());
    NamedControl<QLineEdit>(*w, "txtName")->setText("Changed");
    NamedControl<QLineEdit>(*w, "txtWS")->setText("windy");
    try {
        SaveSettings(*w, db->Handle());
        ADD_FAILURE() << "the save went through";
    } catch (const KavarinError& error) {
        EXPECT_NE(QString::fromStdString(error.what()).indexOf("txtWS"), -1) << error.what();
    }
    EXPECT_EQ(Value("SELECT Name FROM BoundaryUnit").toString(), "Untitled");
    EXPECT_EQ(Value("SELECT WindSpeed FROM Environment").toDouble(), 10);
}

TEST_F(EnvironmentTransfer, ARefusedWriteRollsBackTheAnalysisArea) {
    SaveTypicalEnvironment();
    auto w = NewWindow();
    LoadSettings(*w, db->Handle());
    // The analysis area is written; the environment's write then fails.
    ASSERT_TRUE(RunWithAnotherTool(db->Path(), {"ALTER TABLE Environment RENAME COLUMN WindSpeed TO WindSpeedGone"}));
    // The name is changed after the column rename, so the analysis-area write would succeed on its
    // own. Its change must therefore be rolled back when the environment write fails.
    w->findChild<QLineEdit*>("txtName")->setText("Changed");
    EXPECT_THROW(SaveSettings(*w, db->Handle()), KavarinError);
    EXPECT_EQ(Value("SELECT Name FROM BoundaryUnit").toString(), "Untitled");
}

// Unlike the optional spotting columns, a Null 10-hour moisture stops the load with a
// KavarinError.
TEST_F(EnvironmentTransfer, ANullMoistureStopsTheLoad) {
    SaveTypicalEnvironment();
    db->Exec("UPDATE Environment SET FuelMoist10Hour = NULL");
    auto w = NewWindow();
    EXPECT_THROW(LoadSettings(*w, db->Handle()), KavarinError);
}

}  // namespace
}  // namespace kv::test
