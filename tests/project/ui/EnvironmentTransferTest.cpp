// The fire environment between the window and the work copy.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "common/KavarinError.h"
#include "project/ui/RowAccess.h"
#include "app/commands/ProjectSettings.h"
#include "project/ui/SettingsWindow.h"

namespace kv::test {
namespace {

// Tests how the fire-environment settings move between the settings window and the Environment
// row, together with the BoundaryUnit name that the same save writes. LoadProjectSettings fills a
// window from NewWindow, SaveProjectSettings writes it back, and Value reads single columns to
// check what was stored. The Recording hooks replace the window's own handlers: they capture the
// fuel-model set names the load asks for in setsLoaded, and the models it applies as a click would
// in applied. SaveTypicalEnvironment stores one environment first, for tests that then alter the
// row directly.
class EnvironmentTransfer : public SettingsFixture {
protected:
    // Records the set names asked for and the models applied by a click.
    SettingsLoading Recording() {
        // Each hook appends to the fixture's lists; applyModel records column 2 of the item it is
        // given.
        SettingsLoading loading;
        loading.fuelModels.loadSet = [this](const QString& name) { setsLoaded << name; };
        loading.fuelModels.applyModel = [this](QTreeWidgetItem* item) { applied << item->text(2); };
        return loading;
    }
    // Only the hours box is changed, so the stored row holds the loaded defaults. Later tests rely
    // on it holding wind speed 10 and fuel model "2".
    void SaveTypicalEnvironment() {
        auto w = NewWindow();
        LoadProjectSettings(*w, db->Handle());
        w->txtHours->setText("2");
        SaveProjectSettings(*w, db->Handle());
    }
    QStringList setsLoaded;
    QStringList applied;
};

// The hours box is watched through textChanged to record its tag on each change. The load changes
// it exactly once, with the tag set to "Skip", and clears the tag afterwards.
TEST_F(EnvironmentTransfer, ANewProjectShowsTheDefaults) {
    auto w = NewWindow();
    QStringList hourTags;
    QObject::connect(w->txtHours, &QLineEdit::textChanged, [&] { hourTags << settings::Tag(w->txtHours); });
    LoadProjectSettings(*w, db->Handle(), Recording());

    EXPECT_EQ(w->txt1HrFM->text(), "5");
    EXPECT_EQ(w->txt1HrFMReference->text(), "4");
    EXPECT_EQ(w->txtWoodyFM->text(), "90");
    EXPECT_EQ(w->cboWindReduce->currentText(), ".3");
    EXPECT_EQ(w->txtMidFlameWind->text(), "3.0");
    EXPECT_EQ(w->txtHours->text(), "1");
    EXPECT_EQ(hourTags, QStringList{"Skip"});  // no fire size recomputed for it
    EXPECT_TRUE(settings::Tag(w->txtHours).isEmpty());
    EXPECT_EQ(w->cboMoistContent->currentText(), "105");
    EXPECT_EQ(w->txtDDWPCFile->text(), "None");
    EXPECT_EQ(w->txtTemp->text(), "85");
    EXPECT_EQ(setsLoaded, QStringList{QString()});  // the user's default set
    EXPECT_EQ(w->lblModelSelected[0]->text(), "Short grass");
    EXPECT_EQ(w->lstView->currentItem(), nullptr);
}

// Every kind of box is set and read back in a second window, and derived values are checked too.
// Mid-flame wind 4.80 is wind 12 times reduction 0.4. DDW surface box 0 reads 3.75, the sum of
// 0.5, 1.25, 2 and the empty box typed into boxes 2 to 5.
TEST_F(EnvironmentTransfer, TypedEnvironmentSurvivesSaveAndLoadIntoAFreshWindow) {
    auto w = NewWindow();
    LoadProjectSettings(*w, db->Handle());
    w->cboCFBMethod->setCurrentIndex(1);
    w->txt1HrFM->setText("3");
    w->txt10hrFM->setText("4.5");
    w->txtHerbFM->setText("60");
    w->txtWS->setText("12");
    w->cboWindReduce->setEditText("0.4");
    w->txtHours->setText("3");
    w->cboSlope[1]->setEditText("40");
    w->cboMoistContent->setEditText("95");
    // The reload must select this item again without applying it, so applied stays empty.
    w->lstView->setCurrentItem(w->lstView->topLevelItem(2));
    w->txtDDWSurf[2]->setText("0.5");
    w->txtDDWSurf[3]->setText("1.25");
    w->txtDDWSurf[4]->setText("2");
    w->txtDDWSurf[5]->setText("");
    w->txtDDWSurf[9]->setText("3");
    w->txtDDWPCFile->setText("Area: North, File: plots.csv");
    // The tags keep the file and area names apart from the text shown in the box.
    settings::SetTag(w->txtDDWPCFile, "plots.csv");
    settings::SetTag(w->cmdDDW, "North");
    w->txtTemp->setText("92");
    w->cboFuelModelSet->setCurrentIndex(1);
    w->txtTempSpotIgnite->setText("90");
    w->cboShading->setCurrentIndex(2);
    w->cboSpeciesSpot->setCurrentIndex(2);
    w->cboCanopyDownWind->setCurrentIndex(1);
    w->txtTreesTorch->setText("4");
    w->txt1HrFMSpotIgniteRef->setText("3");
    SaveProjectSettings(*w, db->Handle());

    auto fresh = NewWindow();
    // The spot box is ticked before the load; the load clears it and shows "N/C" for ignition
    // probability.
    fresh->chkCalcSpot->setChecked(true);
    LoadProjectSettings(*fresh, db->Handle(), Recording());
    EXPECT_FALSE(fresh->chkCalcSpot->isChecked());
    EXPECT_EQ(fresh->txtProbIgnite->text(), "N/C");
    EXPECT_EQ(fresh->cboCFBMethod->currentIndex(), 1);
    EXPECT_EQ(fresh->txt1HrFM->text(), "3");
    EXPECT_EQ(fresh->txt10hrFM->text(), "4.5");
    EXPECT_EQ(fresh->txtHerbFM->text(), "60");
    EXPECT_EQ(fresh->cboWindReduce->currentText(), "0.4");
    EXPECT_EQ(fresh->txtMidFlameWind->text(), "4.80");
    EXPECT_EQ(fresh->txtHours->text(), "3");
    EXPECT_EQ(fresh->cboSlope[1]->currentText(), "40");
    EXPECT_EQ(fresh->cboMoistContent->currentText(), "95");
    EXPECT_EQ(fresh->txtDDWSurf[2]->text(), "0.50");
    EXPECT_EQ(fresh->txtDDWSurf[5]->text(), "0.00");  // an empty box is stored as 0
    EXPECT_EQ(fresh->txtDDWSurf[0]->text(), "3.75");
    EXPECT_EQ(fresh->txtDDWSurf[9]->text(), "3.00");
    EXPECT_EQ(fresh->txtDDWPCFile->text(), "Area: North, File: plots.csv");
    EXPECT_EQ(settings::Tag(fresh->cmdDDW), "North");
    EXPECT_EQ(fresh->txtTemp->text(), "92");
    EXPECT_EQ(setsLoaded, QStringList{"My Set"});
    EXPECT_EQ(fresh->lstView->currentItem(), fresh->lstView->topLevelItem(2));
    EXPECT_EQ(fresh->txtFMSurf[0]->text(), "3.50");
    EXPECT_EQ(fresh->txtFMSurf[2]->text(), "0.00");
    EXPECT_EQ(fresh->txtFMSurf[7]->text(), "9.50");
    EXPECT_EQ(fresh->lblModelSelected[1]->text(), "Hardwood litter");
    EXPECT_TRUE(applied.isEmpty());
    EXPECT_EQ(fresh->txtTempSpotIgnite->text(), "90");
    EXPECT_EQ(fresh->cboShading->currentText(), "20");
    EXPECT_EQ(fresh->cboSpeciesSpot->currentIndex(), 2);
    EXPECT_EQ(fresh->cboCanopyDownWind->currentIndex(), 1);
    EXPECT_EQ(fresh->txtTreesTorch->text(), "4");
    EXPECT_EQ(fresh->txt1HrFMSpotIgniteRef->text(), "3");
}

// After a typical save, the spotting and optional columns are set to Null and the set name to ' ?
// '. Each Null loads as a fixed value, and the cleared lists select index 0. The set name ' ? '
// makes the load ask for the master set by name. The DDW boxes show empty, including box 0, which
// held 9.99 before the load.
TEST_F(EnvironmentTransfer, NullsLoadAsTheirDefaults) {
    SaveTypicalEnvironment();
    db->Exec("UPDATE Environment SET SpotTemp = NULL, Spot1HrFM = NULL, SpotShading = NULL, SpotWS = NULL, "
             "SpotTreeHeight = NULL, SpotCoverHeight = NULL, SpotDBH = NULL, SpotTreesTorch = NULL, "
             "SpotSpecies = NULL, SpotCanopyDownWind = NULL, Spot1HrFMSpotIgniteRef = NULL, "
             "fuelmodelset = ' ? ', FuelModelID = NULL, ddwFoliage = NULL, cfbmethod = NULL");
    auto w = NewWindow();
    w->txtDDWSurf[0]->setText("9.99");
    LoadProjectSettings(*w, db->Handle(), Recording());
    const QStringList spotting{w->txt1HrFMSpotIgnite->text(),     w->txtTempSpotIgnite->text(),
                               w->txtWSSpotIgnite->text(),        w->txtTreeHeightSpotIgnite->text(),
                               w->txtCoverHeightSpot->text(),     w->txt1HrFMSpotIgniteRef->text(),
                               w->txtDBHSpot->text(),             w->txtTreesTorch->text()};
    EXPECT_EQ(spotting, (QStringList{"4", "85", "10", "10", "10", "0", "5", "1"}));
    EXPECT_EQ(w->cboShading->currentIndex(), 0);
    EXPECT_EQ(w->cboSpeciesSpot->currentIndex(), 0);
    EXPECT_EQ(w->cboCanopyDownWind->currentIndex(), 0);
    EXPECT_EQ(w->cboCFBMethod->currentIndex(), 0);
    EXPECT_EQ(setsLoaded, QStringList{"The TMK Master Fuel Model Set"});
    EXPECT_EQ(w->txtDDWSurf[2]->text(), "");
    EXPECT_EQ(w->txtDDWSurf[0]->text(), "");
    // "1A" is not in the set: the first model is applied as a click would.
    EXPECT_EQ(applied, QStringList{"1"});
}

// A save with no model selected writes "2". Reloading selects the "Timber grass" item and applies
// nothing.
TEST_F(EnvironmentTransfer, NoSelectedModelIsStoredAsModel2) {
    SaveTypicalEnvironment();
    EXPECT_EQ(Value("SELECT FuelModelID FROM Environment").toString(), "2");
    auto w = NewWindow();
    LoadProjectSettings(*w, db->Handle(), Recording());
    EXPECT_EQ(w->lstView->currentItem()->text(0), "Timber grass");
    EXPECT_TRUE(applied.isEmpty());
}

// Each of these stored file texts, in any case or padding, loads as "None" with the area tag a
// single space, even though an area name is stored.
TEST_F(EnvironmentTransfer, StoredSourceTextsThatMeanNoSource) {
    SaveTypicalEnvironment();
    for (const char* file : {"none", " NONE ", "?", " "}) {
        db->Exec("UPDATE Environment SET DDWFile = ?, DDWArea = 'North'", {QString(file)});
        auto w = NewWindow();
        LoadProjectSettings(*w, db->Handle());
        EXPECT_EQ(w->txtDDWPCFile->text(), "None") << file;
        EXPECT_EQ(settings::Tag(w->cmdDDW), " ") << file;
    }
}

// The file tag is set, but the empty area tag makes the save store no source: the file becomes
// "None" and the area a single space.
TEST_F(EnvironmentTransfer, ASourceWithoutAreaNameIsStoredAsNoSource) {
    auto w = NewWindow();
    LoadProjectSettings(*w, db->Handle());
    w->txtDDWPCFile->setText("Area: , File: plots.csv");
    settings::SetTag(w->txtDDWPCFile, "plots.csv");
    settings::SetTag(w->cmdDDW, "");
    SaveProjectSettings(*w, db->Handle());
    EXPECT_EQ(Value("SELECT DDWFile FROM Environment").toString(), "None");
    EXPECT_EQ(Value("SELECT DDWArea FROM Environment").toString(), " ");
}

// A wind speed that is not a number throws a KavarinError naming the box. The name typed into the
// same window stays "Untitled" and the wind speed keeps 10, so neither row is written in part.
TEST_F(EnvironmentTransfer, ABoxWithoutANumberStopsTheSaveAndBothRowsKeepTheirValues) {
    SaveTypicalEnvironment();
    auto w = NewWindow();
    LoadProjectSettings(*w, db->Handle());
    w->findChild<QLineEdit*>("txtName")->setText("Changed");
    w->txtWS->setText("windy");
    try {
        SaveProjectSettings(*w, db->Handle());
        ADD_FAILURE() << "the save went through";
    } catch (const KavarinError& error) {
        EXPECT_NE(QString::fromStdString(error.what()).indexOf("txtWS"), -1) << error.what();
    }
    EXPECT_EQ(Value("SELECT Name FROM BoundaryUnit").toString(), "Untitled");
    EXPECT_EQ(Value("SELECT WindSpeed FROM Environment").toDouble(), 10);
}

// The trigger aborts any update of the Environment row. The save then throws, and the name change
// in BoundaryUnit does not remain.
TEST_F(EnvironmentTransfer, ARefusedWriteRollsBackTheAnalysisArea) {
    SaveTypicalEnvironment();
    db->Exec("CREATE TRIGGER refuse BEFORE UPDATE ON Environment BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    auto w = NewWindow();
    LoadProjectSettings(*w, db->Handle());
    w->findChild<QLineEdit*>("txtName")->setText("Changed");
    EXPECT_THROW(SaveProjectSettings(*w, db->Handle()), KavarinError);
    EXPECT_EQ(Value("SELECT Name FROM BoundaryUnit").toString(), "Untitled");
}

// A Null 10-hour moisture loads as no default; the load throws instead.
TEST_F(EnvironmentTransfer, ANullMoistureStopsTheLoad) {
    SaveTypicalEnvironment();
    db->Exec("UPDATE Environment SET FuelMoist10Hour = NULL");
    auto w = NewWindow();
    EXPECT_THROW(LoadProjectSettings(*w, db->Handle()), KavarinError);
}

}  // namespace
}  // namespace kv::test
