// The analysis area's settings between the window and the work copy.
#include <QLineEdit>
#include <QListWidget>

#include "common/KavarinError.h"
#include "project/ui/SettingsTransfer.h"
#include "project/ui/SettingsWindow.h"

namespace kv::test {
namespace {

// Tests how the analysis-area settings move between the settings window and the BoundaryUnit row
// of the fixture's database. Each test loads into a window from NewWindow, changes boxes or the
// row, saves with SaveSettings, and checks the result through Value or through a second window
// loaded from the row. The round trips load before editing, so the edits start from the stored
// row. Loading into a fresh window shows the values come from the database and not from widgets
// left over. Program().FireOnlyMode is shared state that the load sets from the row's fireonly
// column.
class BoundaryUnitTransfer : public SettingsFixture {};

// Sets a value in each kind of box: plain text, editable combo, indexed combo, current-text combo
// and the per-position combo arrays. A second window then reads each one back. The row count
// staying at 1 shows the save updates the single row and adds none.
TEST_F(BoundaryUnitTransfer, TypedSettingsSurviveSaveAndLoadIntoAFreshWindow) {
    auto w = NewWindow();
    LoadSettings(*w, db->Handle());
    w->txtName->setText("Bear Creek");
    w->txtOrg->setText("District 4");
    w->txtInventoryBy->setText("J. Doe");
    w->txtDate->setText("07/04/2024");
    w->cboSlope[0]->setEditText("35");
    w->cboBioAdjust[1]->setCurrentIndex(9);
    w->cboBioAdjust[2]->setCurrentIndex(5);
    w->cboBioAdjust[3]->setCurrentIndex(2);
    w->txtCBD->setText("0.011");
    w->cboActivity->setCurrentIndex(2);
    w->cboPreDomSpecies->setCurrentIndex(1);
    w->cboRunMean->setCurrentText("7");
    w->cboRunMeanCBD->setCurrentText("15");
    // Index 1 is checked after the reload by its text, "Northwest Pacific Coast", not by its
    // index.
    w->cboEastWest->setCurrentIndex(1);
    w->cboCrownProp->setCurrentIndex(3);
    w->cboTip->setCurrentText("6");
    w->cboCBHAdjust->setEditText("1.200");
    w->cboCBDAdjust->setEditText("0.800");
    SaveSettings(*w, db->Handle());

    EXPECT_EQ(Value("SELECT Name FROM BoundaryUnit").toString(), "Bear Creek");
    EXPECT_EQ(Value("SELECT COUNT(*) FROM BoundaryUnit").toInt(), 1);

    auto fresh = NewWindow();
    LoadSettings(*fresh, db->Handle());
    EXPECT_EQ(fresh->txtName->text(), "Bear Creek");
    EXPECT_EQ(fresh->txtOrg->text(), "District 4");
    EXPECT_EQ(fresh->txtInventoryBy->text(), "J. Doe");
    EXPECT_EQ(fresh->txtDate->text(), "07/04/2024");
    EXPECT_EQ(fresh->cboSlope[0]->currentText(), "35");
    EXPECT_EQ(fresh->cboBioAdjust[1]->currentIndex(), 9);
    EXPECT_EQ(fresh->cboBioAdjust[2]->currentIndex(), 5);
    EXPECT_EQ(fresh->cboBioAdjust[3]->currentIndex(), 2);
    EXPECT_EQ(fresh->txtCBD->text(), "0.011");
    EXPECT_EQ(fresh->cboActivity->currentIndex(), 2);
    EXPECT_EQ(fresh->cboPreDomSpecies->currentIndex(), 1);
    EXPECT_EQ(fresh->cboRunMean->currentText(), "7");
    EXPECT_EQ(fresh->cboRunMeanCBD->currentText(), "15");
    EXPECT_EQ(fresh->cboEastWest->currentText(), "Northwest Pacific Coast");
    EXPECT_EQ(fresh->cboCrownProp->currentIndex(), 3);
    EXPECT_EQ(fresh->cboTip->currentText(), "6");
    EXPECT_EQ(fresh->cboCBHAdjust->currentText(), "1.200");
    EXPECT_EQ(fresh->cboCBDAdjust->currentText(), "0.800");
}

// Cleared boxes are not stored empty. The name becomes "Untitled", and organization, taken-by and
// date each become a single space. A slope box left empty is written as 0 both to the row and back
// into the box itself.
TEST_F(BoundaryUnitTransfer, EmptyBoxesAreStoredAsTheirStandIns) {
    auto w = NewWindow();
    LoadSettings(*w, db->Handle());
    w->txtName->clear();
    w->txtOrg->clear();
    w->txtInventoryBy->clear();
    w->txtDate->clear();
    w->cboSlope[0]->setEditText("");
    // Index -1 leaves the bulk-density window with nothing selected, and the save stores 13 for
    // it. The other window keeps the 9 it was given.
    w->cboRunMeanCBD->setCurrentIndex(-1);
    w->cboRunMean->setCurrentText("9");
    SaveSettings(*w, db->Handle());

    EXPECT_EQ(w->cboSlope[0]->currentText(), "0");  // set on the screen too
    EXPECT_EQ(Value("SELECT Name FROM BoundaryUnit").toString(), "Untitled");
    // The three columns are joined with '|' in one query, so " | | " means each holds exactly one
    // space.
    EXPECT_EQ(Value("SELECT Organization || '|' || TakenBy || '|' || DateTaken FROM BoundaryUnit").toString(),
              " | | ");
    EXPECT_EQ(Value("SELECT RunningAveragemeanwindowCBD FROM BoundaryUnit").toDouble(), 13);
    EXPECT_EQ(Value("SELECT RunningAverageMeanWindow FROM BoundaryUnit").toDouble(), 9);

    auto fresh = NewWindow();
    LoadSettings(*fresh, db->Handle());
    // The stored space loads back as a space, not as an empty box.
    EXPECT_EQ(fresh->txtOrg->text(), " ");
    EXPECT_EQ(fresh->txtName->text(), "Untitled");
}

// A row as earlier versions wrote it loads into today's choices. A CBD window of 0 takes the other
// window's 11, and the factors '0' and '' both show 1.000. EastWest 2 shows the same side as index
// 1, and a Null name shows empty. A Null activity selects index 0 even though the window held
// index 2 before the load, and the stored '2024-07-04' shows as 07/04/2024.
TEST_F(BoundaryUnitTransfer, StoredValuesLoadAsTheProjectsOfEarlierVersionsNeed) {
    // A project from before the separate bulk-density window, factors stored
    // as 0 and empty, any side other than 0, Nulls in the optional columns.
    db->Exec("UPDATE BoundaryUnit SET RunningAverageMeanWindow = 11, RunningAveragemeanwindowCBD = 0, "
             "cbHadjust = '0', cbdadjust = '', EastWest = 2, Name = NULL, Activity = NULL, "
             "predominantspecies = NULL, MinimumTopDIB = NULL, Slope = NULL, DateTaken = '2024-07-04'");
    // Two TreeClass rows of one set: the load passes that set name to fillScenarios and lists both
    // class ids in order.
    db->Exec("INSERT INTO TreeClass (SetName, treeclassid) VALUES ('Dry forest', 3), ('Dry forest', 5)");
    auto w = NewWindow();
    w->cboActivity->setCurrentIndex(2);
    QString scenario = "unset";
    // The hook replaces the window's own fill. The captured name starts as "unset", so a load that
    // never calls the hook fails the check.
    SettingsLoading loading;
    loading.fillScenarios = [&](const QString& name) { scenario = name; };
    LoadSettings(*w, db->Handle(), loading);

    EXPECT_EQ(w->cboRunMean->currentText(), "11");
    EXPECT_EQ(w->cboRunMeanCBD->currentText(), "11");
    EXPECT_EQ(w->cboCBHAdjust->currentText(), "1.000");
    EXPECT_EQ(w->cboCBDAdjust->currentText(), "1.000");
    EXPECT_EQ(w->cboEastWest->currentText(), "Northwest Pacific Coast");
    EXPECT_EQ(w->txtName->text(), "");
    EXPECT_EQ(w->cboActivity->currentIndex(), 0);
    EXPECT_EQ(w->cboTip->currentText(), "4");
    EXPECT_EQ(w->txtDate->text(), "07/04/2024");
    EXPECT_EQ(scenario, "Dry forest");
    ASSERT_EQ(w->lstTreeClass->count(), 2);
    EXPECT_EQ(w->lstTreeClass->item(1)->text(), "5");
}

// Each case first restores a valid row, then breaks one column: a window of 31, a biomass factor
// of 1.5, or a Null bulk density. The load must throw a KavarinError whose message names that
// column; returning without a throw is a failure.
TEST_F(BoundaryUnitTransfer, ValuesTheListsCannotTakeStopTheLoadNamingTheColumn) {
    struct Case { const char* update; const char* column; };
    for (const Case& c : {Case{"RunningAverageMeanWindow = 31", "RunningAverageMeanWindow"},
                          Case{"SuppressedBiomassAdjust = 1.5", "SuppressedBiomassAdjust"},
                          Case{"CriticalBulkDensity = NULL", "CriticalBulkDensity"}}) {
        db->Exec("UPDATE BoundaryUnit SET RunningAverageMeanWindow = 3, SuppressedBiomassAdjust = 0.4, "
                 "CriticalBulkDensity = 0.011");
        db->Exec(QString("UPDATE BoundaryUnit SET ") + c.update);
        auto w = NewWindow();
        try {
            LoadSettings(*w, db->Handle());
            ADD_FAILURE() << c.update;
        } catch (const KavarinError& error) {
            EXPECT_NE(QString::fromStdString(error.what()).indexOf(c.column), -1) << error.what();
        }
    }
}

// With fireonly set, the load switches the shared FireOnlyMode on. The canopy lists are positioned
// from the stored heights: base height 0 selects "1" in a 199-entry list. After new picks, index
// 14 reloads as "15" and index 38 as "40". FireOnlyMode is cleared before the second load, so the
// final check shows the load sets it from the row.
TEST_F(BoundaryUnitTransfer, FireOnlyCanopyValuesRoundTrip) {
    db->Exec("UPDATE BoundaryUnit SET fireonly = 1, FOCanopyBaseHeight = 0, FOCanopyCeilingHeight = -5, "
             "FOCanopyBulkDensity = 0.12");
    auto w = NewWindow();
    LoadSettings(*w, db->Handle());
    EXPECT_TRUE(Program().FireOnlyMode);
    EXPECT_EQ(w->cboCBHPlay->count(), 199);
    EXPECT_EQ(w->cboCBHPlay->currentText(), "1");
    EXPECT_EQ(w->cboCCHPlay->currentIndex(), -1);  // a negative ceiling position selects nothing
    EXPECT_EQ(w->txtCBDUsed->text(), "0.12");

    w->cboCBHPlay->setCurrentIndex(14);
    w->cboCCHPlay->setCurrentIndex(38);
    w->txtCBDUsed->setText("0.2");
    SaveSettings(*w, db->Handle());
    auto fresh = NewWindow();
    Program().FireOnlyMode = false;
    LoadSettings(*fresh, db->Handle());
    EXPECT_TRUE(Program().FireOnlyMode);
    EXPECT_EQ(fresh->cboCBHPlay->currentText(), "15");
    EXPECT_EQ(fresh->cboCCHPlay->currentText(), "40");
    EXPECT_EQ(fresh->txtCBDUsed->text(), "0.2");
}

// In tree-list mode, the stored base height 12 shows as "12" and is saved back unchanged, while
// the ceiling height is written as 0.
TEST_F(BoundaryUnitTransfer, TreeListModeKeepsTheOverrideBaseHeight) {
    db->Exec("UPDATE BoundaryUnit SET fireonly = 0, FOCanopyBaseHeight = 12");
    auto w = NewWindow();
    LoadSettings(*w, db->Handle());
    EXPECT_FALSE(Program().FireOnlyMode);
    EXPECT_EQ(w->cboCBHPlay->currentText(), "12");
    SaveSettings(*w, db->Handle());
    EXPECT_EQ(Value("SELECT FOCanopyBaseHeight FROM BoundaryUnit").toDouble(), 12);
    EXPECT_EQ(Value("SELECT FOCanopyCeilingHeight FROM BoundaryUnit").toDouble(), 0);
}

}  // namespace
}  // namespace kv::test
