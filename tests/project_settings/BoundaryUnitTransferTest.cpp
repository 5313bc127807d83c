// The analysis area's settings between the BoundaryUnit row, its typed
// settings and the window.
#include <QComboBox>
#include <QLineEdit>

#include "app/commands/ProjectSettings.h"
#include "common/KavarinError.h"
#include "main_window/views/AnalysisAreaView.h"
#include "main_window/views/CrownFactorsView.h"
#include "project_settings/BoundaryUnitTransfer.h"
#include "project_settings/SettingsWindow.h"

namespace kv::test {
namespace {

// Each test gets a new work copy built from the master template in a temporary folder, so the
// BoundaryUnit row starts with the template's values and the tests cannot affect one another.
class BoundaryUnitTransfer : public SettingsFixture {
protected:
    // Converts the typed settings to a row with BoundaryUnitRow and writes it over the table's
    // first row. The count check in the first test confirms that this replaces the existing row
    // rather than adding a second one.
    void Write(const AreaSettings& s) { settings::WriteFirstRow(db->Handle(), "BoundaryUnit", BoundaryUnitRow(s)); }
};

// Builds the settings that the round-trip tests store and expect back. Each value is given
// explicitly so the checks can compare field by field.
AreaSettings Typical() {
    AreaSettings s;
    s.identity = {"Bear Creek", "District 4", "J. Doe", "07/04/2024", 35, EquationSet::NorthwestPacificCoast};
    CrownFactors& f = s.factors;
    f.cbdAdjust = 0.8;
    f.cbhAdjust = 1.25;
    f.coDominantAdjust = 0.9;
    f.intermediateAdjust = 0.5;
    f.suppressedAdjust = 0.2;
    f.criticalBulkDensity = 0.011;
    f.crownProportion = 0.3;
    f.runningMean = 7;
    f.runningMeanCBD = 15;
    f.activity = 2;
    f.predominantSpecies = 1;
    f.minimumTopDIB = 6;
    return s;
}

// Writes the settings to the row and reads them back, expecting every field to return unchanged.
// It also checks the stored text of a few columns directly.
TEST_F(BoundaryUnitTransfer, SettingsSurviveTheRowUnchanged) {
    const AreaSettings s = Typical();
    Write(s);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM BoundaryUnit").toInt(), 1);
    // The activity is stored as the text of its list entry, not as its index; index 2 is stored as
    // the text shown.
    EXPECT_EQ(Value("SELECT Activity FROM BoundaryUnit").toString(), "Pre-commercial Thinning, Pines");
    // Concatenating the columns checks their stored text form: 1.25 is stored as written, 0.8 with
    // three decimals as 0.800, and the slope as the integer 35.
    EXPECT_EQ(Value("SELECT cbHadjust || '|' || cbdadjust || '|' || Slope FROM BoundaryUnit").toString(),
              "1.25|0.800|35");
    const AreaSettings back = ReadBoundaryUnit(db->Handle());
    EXPECT_EQ(back.identity.name, "Bear Creek");
    EXPECT_EQ(back.identity.organization, "District 4");
    EXPECT_EQ(back.identity.takenBy, "J. Doe");
    EXPECT_EQ(back.identity.dateTaken, "07/04/2024");
    EXPECT_EQ(back.identity.slopePercent, 35);
    EXPECT_EQ(back.identity.equationSet, EquationSet::NorthwestPacificCoast);
    const CrownFactors& f = back.factors;
    EXPECT_EQ(f.cbdAdjust, 0.8);
    EXPECT_EQ(f.cbhAdjust, 1.25);
    EXPECT_EQ(f.coDominantAdjust, 0.9);
    EXPECT_EQ(f.intermediateAdjust, 0.5);
    EXPECT_EQ(f.suppressedAdjust, 0.2);
    EXPECT_EQ(f.criticalBulkDensity, 0.011);
    EXPECT_EQ(f.crownProportion, 0.3);
    EXPECT_EQ(f.runningMean, 7);
    EXPECT_EQ(f.runningMeanCBD, 15);
    EXPECT_EQ(f.activity, 2);
    EXPECT_EQ(f.predominantSpecies, 1);
    EXPECT_EQ(f.minimumTopDIB, 6);
}

// Starts from default settings with the name emptied and no activity chosen, then checks how each
// empty value is stored.
TEST_F(BoundaryUnitTransfer, EmptyTextsAreStoredAsTheirStandIns) {
    AreaSettings s;
    s.identity.name.clear();
    s.factors.activity = -1;  // nothing chosen: stored as no value, read as the first entry
    Write(s);
    EXPECT_EQ(Value("SELECT Name FROM BoundaryUnit").toString(), "Untitled");
    // The other texts are left at their defaults and are each stored as a single space, so the
    // concatenation reads " | | ".
    EXPECT_EQ(Value("SELECT Organization || '|' || TakenBy || '|' || DateTaken FROM BoundaryUnit").toString(),
              " | | ");
    EXPECT_TRUE(Value("SELECT Activity FROM BoundaryUnit").isNull());
    EXPECT_EQ(ReadBoundaryUnit(db->Handle()).factors.activity, 0);
}

// Edits the stored row directly and checks that the read accepts older stored forms and turns them
// into usable settings.
TEST_F(BoundaryUnitTransfer, StoredValuesLoadAsTheProjectsOfEarlierVersionsNeed) {
    // A project from before the separate bulk-density window, factors stored
    // as 0 and empty, any side other than 0, Nulls in the optional columns.
    db->Exec("UPDATE BoundaryUnit SET RunningAverageMeanWindow = 11, RunningAveragemeanwindowCBD = 0, "
             "cbHadjust = '0', cbdadjust = '', EastWest = 2, Name = NULL, Activity = NULL, "
             "predominantspecies = NULL, MinimumTopDIB = NULL, Slope = NULL, DateTaken = '2024-07-04', "
             "CoDominantBiomassAdjust = 0.83");
    const AreaSettings s = ReadBoundaryUnit(db->Handle());
    EXPECT_EQ(s.factors.runningMean, 11);
    // A bulk-density window of 0 loads as the running-mean window, so both read 11.
    EXPECT_EQ(s.factors.runningMeanCBD, 11);
    // Both the text '0' and an empty text load as an adjustment of 1.
    EXPECT_EQ(s.factors.cbhAdjust, 1);
    EXPECT_EQ(s.factors.cbdAdjust, 1);
    // A stored 0.83 does not load as itself; it loads as 0.8.
    EXPECT_EQ(s.factors.coDominantAdjust, 0.8);  // the list's entry
    EXPECT_EQ(s.identity.equationSet, EquationSet::NorthwestPacificCoast);
    EXPECT_EQ(s.identity.name, "");
    EXPECT_EQ(s.factors.activity, 0);
    EXPECT_EQ(s.factors.minimumTopDIB, 4);
    EXPECT_EQ(s.identity.slopePercent, 0);
    // A year-first stored date loads in month/day/year order.
    EXPECT_EQ(s.identity.dateTaken, "07/04/2024");
    db->Exec("UPDATE BoundaryUnit SET MinimumTopDIB = 7");  // a top the list lacks
    // A top size that is not in the list loads as 4, the same as a Null.
    EXPECT_EQ(ReadBoundaryUnit(db->Handle()).factors.minimumTopDIB, 4);
}

// Each value that the read cannot fit to its list or range must throw a KavarinError whose message
// names the column, so the user can tell which stored value is bad.
TEST_F(BoundaryUnitTransfer, ValuesTheListsCannotTakeStopTheLoadNamingTheColumn) {
    struct Case { const char* update; const char* column; };
    for (const Case& c : {Case{"RunningAverageMeanWindow = 31", "RunningAverageMeanWindow"},
                          Case{"SuppressedBiomassAdjust = 1.5", "SuppressedBiomassAdjust"},
                          Case{"IntermediateBiomassAdjust = -0.2", "IntermediateBiomassAdjust"},
                          Case{"CriticalBulkDensity = NULL", "CriticalBulkDensity"},
                          Case{"Activity = 'Clear-cut'", "Activity"}}) {
        // Resets all five columns to valid values before each case, so only that case's column is
        // out of range when the read runs.
        db->Exec("UPDATE BoundaryUnit SET RunningAverageMeanWindow = 3, SuppressedBiomassAdjust = 0.4, "
                 "IntermediateBiomassAdjust = 0.6, CriticalBulkDensity = 0.011, Activity = 'Composite'");
        db->Exec(QString("UPDATE BoundaryUnit SET ") + c.update);
        try {
            ReadBoundaryUnit(db->Handle());
            // Reached only if the read did not throw. The update text identifies the failing case.
            ADD_FAILURE() << c.update;
        } catch (const KavarinError& error) {
            EXPECT_NE(QString::fromStdString(error.what()).indexOf(c.column), -1) << error.what();
        }
    }
}

// Through the window: what the pages show is what was stored.
TEST_F(BoundaryUnitTransfer, TypedSettingsSurviveSaveAndLoadIntoAFreshWindow) {
    // Loads the template row first so that every page holds stored values before the typed
    // settings replace two of them.
    auto w = NewWindow();
    LoadSettings(*w, db->Handle());
    const AreaSettings typed = Typical();
    w->AnalysisArea().Show(typed.identity);
    w->CrownFactors().Show(typed.factors);
    SaveSettings(*w, db->Handle());

    auto fresh = NewWindow();
    LoadSettings(*fresh, db->Handle());
    EXPECT_EQ(fresh->findChild<QLineEdit*>("txtName")->text(), "Bear Creek");
    EXPECT_EQ(fresh->findChild<QComboBox*>("cboSlope_0")->currentText(), "35");
    EXPECT_EQ(fresh->findChild<QComboBox*>("cboEastWest")->currentText(), "Northwest Pacific Coast");
    EXPECT_EQ(fresh->findChild<QComboBox*>("cboBioAdjust_1")->currentIndex(), 9);
    // The running-mean entry has a leading space, so the stored 7 selects " 7".
    EXPECT_EQ(fresh->findChild<QComboBox*>("cboRunMean")->currentText(), " 7");
    EXPECT_EQ(fresh->findChild<QComboBox*>("cboTip")->currentText(), "6");
    EXPECT_EQ(fresh->findChild<QComboBox*>("cboCBHAdjust")->currentText(), "1.25");
    EXPECT_EQ(fresh->findChild<QComboBox*>("cboCBDAdjust")->currentText(), "0.800");
    EXPECT_EQ(fresh->findChild<QLineEdit*>("txtCBD")->text(), "0.011");
    // Reads the values back from the window's controls, covering fields that have no single box to
    // check here.
    const AreaSettings back = ReadAreaSettings(*fresh);
    EXPECT_EQ(back.factors.activity, 2);
    EXPECT_EQ(back.factors.crownProportion, 0.3);
    EXPECT_EQ(back.identity.takenBy, "J. Doe");
}

// Saves an empty slope box and checks that both the row and the box afterwards hold 0.
TEST_F(BoundaryUnitTransfer, AnEmptySlopeBoxIsSavedAndShownAsZero) {
    auto w = NewWindow();
    LoadSettings(*w, db->Handle());
    w->findChild<QComboBox*>("cboSlope_0")->setEditText("");
    SaveSettings(*w, db->Handle());
    EXPECT_EQ(w->findChild<QComboBox*>("cboSlope_0")->currentText(), "0");
    EXPECT_EQ(Value("SELECT Slope FROM BoundaryUnit").toString(), "0");
}

// A box that must hold a number stops the save with an error naming the box, and nothing is
// written to the row.
TEST_F(BoundaryUnitTransfer, ABoxThatMustHoldANumberStopsTheSaveNamingIt) {
    auto w = NewWindow();
    LoadSettings(*w, db->Handle());
    w->findChild<QLineEdit*>("txtCBD")->setText(".");
    try {
        SaveSettings(*w, db->Handle());
        ADD_FAILURE() << "saved";
    } catch (const KavarinError& error) {
        EXPECT_NE(QString::fromStdString(error.what()).indexOf("txtCBD"), -1) << error.what();
    }
    // The row keeps the value it had when the project was created, which confirms the failed save
    // wrote nothing.
    EXPECT_EQ(Value("SELECT CriticalBulkDensity FROM BoundaryUnit").toDouble(), 0.00069);
}

// With fireonly set, the load turns on the shared fire-only mode and shows the stored override
// canopy values.
TEST_F(BoundaryUnitTransfer, FireOnlyCanopyValuesRoundTrip) {
    db->Exec("UPDATE BoundaryUnit SET fireonly = 1, FOCanopyBaseHeight = 0, FOCanopyCeilingHeight = -5, "
             "FOCanopyBulkDensity = 0.12");
    auto w = NewWindow();
    LoadSettings(*w, db->Handle());
    EXPECT_TRUE(program.FireOnlyMode);
    EXPECT_EQ(w->findChild<QComboBox*>("cboCBHPlay")->count(), 199);
    // A stored base height of 0 shows as "1".
    EXPECT_EQ(w->findChild<QComboBox*>("cboCBHPlay")->currentText(), "1");
    EXPECT_EQ(w->findChild<QComboBox*>("cboCCHPlay")->currentIndex(), -1);  // a negative ceiling position selects nothing
    EXPECT_EQ(w->findChild<QLineEdit*>("txtCBDUsed")->text(), "0.12");

    // Index 14 of the base-height list is saved and shows "15" after reloading. Index 38 of the
    // ceiling list shows "40".
    w->findChild<QComboBox*>("cboCBHPlay")->setCurrentIndex(14);
    w->findChild<QComboBox*>("cboCCHPlay")->setCurrentIndex(38);
    w->findChild<QLineEdit*>("txtCBDUsed")->setText("0.2");
    SaveSettings(*w, db->Handle());
    auto fresh = NewWindow();
    // Clears the shared mode before loading the new window, so the next check proves the mode
    // comes from the row and not from the earlier load.
    program.FireOnlyMode = false;
    LoadSettings(*fresh, db->Handle());
    EXPECT_TRUE(program.FireOnlyMode);
    EXPECT_EQ(fresh->findChild<QComboBox*>("cboCBHPlay")->currentText(), "15");
    EXPECT_EQ(fresh->findChild<QComboBox*>("cboCCHPlay")->currentText(), "40");
    EXPECT_EQ(fresh->findChild<QLineEdit*>("txtCBDUsed")->text(), "0.2");
}

// In tree-list mode the stored override base height is still shown and saved back, while the
// ceiling height is saved as 0.
TEST_F(BoundaryUnitTransfer, TreeListModeKeepsTheOverrideBaseHeight) {
    db->Exec("UPDATE BoundaryUnit SET fireonly = 0, FOCanopyBaseHeight = 12");
    auto w = NewWindow();
    LoadSettings(*w, db->Handle());
    EXPECT_FALSE(program.FireOnlyMode);
    EXPECT_EQ(w->findChild<QComboBox*>("cboCBHPlay")->currentText(), "12");
    SaveSettings(*w, db->Handle());
    EXPECT_EQ(Value("SELECT FOCanopyBaseHeight FROM BoundaryUnit").toDouble(), 12);
    EXPECT_EQ(Value("SELECT FOCanopyCeilingHeight FROM BoundaryUnit").toDouble(), 0);
}

}  // namespace
}  // namespace kv::test
