/*
 * Tests the species editor frmAddSpecies and the preferences dialog frmPrefer against a catalogue,
 * a TemporarySettings store and the additional species file. The fixture installs a species list
 * refresher that counts calls and removes it on teardown, so each test can check how often the
 * list was asked to refresh. FileRecords reads the file back. Modal editors and message boxes run
 * through ScriptedDialogs: steps queued in modalSteps act on the next modal dialog shown, and
 * messages records each box. Screenshot saves pictures only when an environment variable names a
 * folder.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <gtest/gtest.h>

#include "common/RecordFile.h"
#include "model/AdditionalSpeciesFile.h"
#include "model/TreeSpecies.h"
#include "startup/AdditionalSpecies.h"
#include "startup/SpeciesList.h"
#include "startup/UserSettings.h"
#include "startup/frmAddSpecies.h"
#include "startup/frmPrefer.h"
#include "support/ScriptedDialogs.h"
#include "support/UserInput.h"

namespace kv {
namespace {

// Saves a picture of a window when KAVARIN_SCREENSHOTS names a folder.
void Screenshot(QWidget& window, const char* name) {
    const QString folder = qEnvironmentVariable("KAVARIN_SCREENSHOTS");
    if (folder.isEmpty()) return;
    window.show();
    window.adjustSize();
    // Events are processed after showing and resizing so that the window is laid out before it is
    // grabbed.
    QCoreApplication::processEvents();
    window.grab().save(folder + "/" + name + ".png");
}

class SpeciesDialogFixture : public ::testing::Test {
protected:
    SpeciesDialogFixture() {
        SetSpeciesListRefresher([this] { ++refreshes; });
    }
    // The refresher is cleared on destruction so that no later call reaches this fixture's counter
    // after the fixture is gone.
    ~SpeciesDialogFixture() override { SetSpeciesListRefresher(nullptr); }

    std::vector<Record> FileRecords() const {
        // A missing file gives an empty list without any reading.
        return QFile::exists(AdditionalSpeciesPath())
                   ? ReadRecordFile(AdditionalSpeciesPath().toStdString())
                   : std::vector<Record>{};
    }
    Species& AddUserSpecies(const char* code, const char* name, bool exclude = false) {
        // User species here all take PSME as surrogate, density 28 and type "I", and repeat their
        // code as the last text argument.
        return catalogue.Add(code, name, "PSME", 28, "I", code, exclude);
    }

    test::TemporarySettings store;
    test::ScriptedDialogs dialogs;
    // Default constructed, unlike the Empty catalogue of the species list tests; the tests below
    // find built-in names such as Douglas-fir and Pine, Ponderosa in it.
    TreeSpecies catalogue;
    int refreshes = 0;
};

class AddSpeciesTest : public SpeciesDialogFixture {
protected:
    void Fill(frmAddSpecies& dialog, const QString& code, const QString& name, const QString& density) {
        dialog.txtSpeciesCode->setText(code);
        dialog.txtSpeciesName->setText(name);
        dialog.txtPoundsPerCubicFoot->setText(density);
    }
};

TEST_F(AddSpeciesTest, RefusalsSaveNothing) {
    struct Case {
        const char* code;
        const char* name;
        const char* density;
        const char* message;
    };
    // Each case is refused: a density that is not numeric, zero or negative; a code that is blank
    // or one or seven characters long; the code "psme" clashing with PSME regardless of case; or a
    // double quote or line break in the code or name. Messages are compared word for word.
    const Case cases[] = {
        {"AB", "x", "abc", "Not saved - Specific Gravity not numeric"},
        {"AB", "x", "0", "Not saved - Specific Gravity less than 0"},
        {"AB", "x", "-3", "Not saved - Specific Gravity less than 0"},
        {"  ", "x", "12", "Not saved - Species code must be 2 - 6 charatcers"},
        {"A", "x", "12", "Not saved - Species code must be 2 - 6 charatcers"},
        {"ABCDEFG", "x", "12", "Not saved - Species code must be 2 - 6 charatcers"},
        {"psme", "x", "12", "Not saved - Duplicate Species Code"},
        {"A\"B", "x", "12", "Not saved - No double quotes or line breaks in code or name"},
        {"AB", "My \"Fir\"", "12", "Not saved - No double quotes or line breaks in code or name"},
        {"AB", "two\nlines", "12", "Not saved - No double quotes or line breaks in code or name"},
    };
    const std::size_t count = catalogue.Count();
    for (const Case& c : cases) {
        // A fresh dialog is used for each case, so one refusal's message cannot stand in for the
        // next.
        frmAddSpecies dialog(catalogue, nullptr);
        kv::test::ShowWindow(&dialog);
        dialog.show();
        Fill(dialog, c.code, c.name, c.density);
        kv::test::Click(dialog.cmdOK);
        EXPECT_EQ(dialog.lblMessage->text(), c.message) << c.code << " " << c.density;
        EXPECT_EQ(catalogue.Count(), count);
    }
    EXPECT_FALSE(QFile::exists(AdditionalSpeciesPath()));
    EXPECT_EQ(refreshes, 0);
}

TEST_F(AddSpeciesTest, AddingKeepsTheSurrogateAndEmptiesTheBoxes) {
    frmAddSpecies dialog(catalogue, nullptr);
    kv::test::ShowWindow(&dialog);
    EXPECT_EQ(dialog.windowTitle(), "Add Species");
    EXPECT_EQ(dialog.cmdOK->text(), "Add");
    dialog.show();
    dialog.cboNativeSpecies->setCurrentIndex(dialog.cboNativeSpecies->findText("Douglas-fir"));
    // The name box starts with one blank: the first species keeps it.
    dialog.txtSpeciesCode->setText(" AB");
    dialog.txtPoundsPerCubicFoot->setText("30.5");
    const int surrogateRow = dialog.cboNativeSpecies->currentIndex();
    kv::test::Click(dialog.cmdOK);
    // The message is the name followed by " Added", so the one-blank name gives "  Added".
    EXPECT_EQ(dialog.lblMessage->text(), "  Added");
    const Species* added = catalogue.Item("AB");
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->SpeciesName, " ");
    EXPECT_EQ(added->SType, "I");
    // After an addition the code box empties while the chosen surrogate stays selected.
    EXPECT_EQ(dialog.txtSpeciesCode->text(), "");
    EXPECT_EQ(dialog.cboNativeSpecies->currentIndex(), surrogateRow);

    // An empty name is saved as "No Name", which the message repeats.
    Fill(dialog, "CD", "", "12");
    kv::test::Click(dialog.optExclude);
    kv::test::Click(dialog.cmdOK);
    EXPECT_EQ(dialog.lblMessage->text(), "No Name Added");
    EXPECT_TRUE(catalogue.Item("CD")->exclude);
    // There is one refresh for each saved species.
    EXPECT_EQ(refreshes, 2);

    // Records follow the order of adding: field 0 is the code, field 1 the name, field 3 the
    // density and field 4 the exclusion.
    const std::vector<Record> records = FileRecords();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(FieldText(records[0][0]), "AB");
    EXPECT_EQ(FieldNumber(records[0][3]), 30.5);
    EXPECT_EQ(FieldText(records[1][1]), "No Name");
    EXPECT_TRUE(FieldBoolean(records[1][4]));
}

// The surrogate list offers only species an addition can be saved with
// (" No Trees" has no wood density to lend), and what the editor saves the
// next start's reader takes without a word.
TEST_F(AddSpeciesTest, EditorOffersOnlySurrogatesTheReaderTakes) {
    frmAddSpecies dialog(catalogue, nullptr);
    kv::test::ShowWindow(&dialog);
    dialog.show();
    EXPECT_EQ(dialog.cboNativeSpecies->findText(" No Trees"), -1);
    ASSERT_GT(dialog.cboNativeSpecies->count(), 0);
    for (int row = 0; row < dialog.cboNativeSpecies->count(); ++row) {
        // The item data is the catalogue key of each offered species, which Item looks up.
        const Species* offered = catalogue.Item(dialog.cboNativeSpecies->itemData(row).toLongLong());
        ASSERT_NE(offered, nullptr);
        EXPECT_FALSE(AdditionalSpeciesProblem(catalogue, "AB", "My fir", offered->SpeciesCode, 30).has_value())
            << offered->SpeciesCode;
    }

    dialog.cboNativeSpecies->setCurrentIndex(dialog.cboNativeSpecies->findText("Pine, Ponderosa"));
    Fill(dialog, "AB", "My fir", "30");
    kv::test::Click(dialog.cmdOK);
    EXPECT_EQ(dialog.lblMessage->text(), "My fir Added");
    TreeSpecies nextStart;
    // A fresh catalogue reading the written file stands for the next start, and the surrogate is
    // stored by its code, PIPO.
    EXPECT_NO_THROW(nextStart.ImportFile(AdditionalSpeciesPath().toStdString()));
    ASSERT_NE(nextStart.Item("AB"), nullptr);
    EXPECT_EQ(nextStart.Item("AB")->Surrogate, "PIPO");
}

TEST_F(AddSpeciesTest, TypedLettersBecomeCapitals) {
    frmAddSpecies dialog(catalogue, nullptr);
    kv::test::ShowWindow(&dialog);
    dialog.show();
    dialog.txtSpeciesCode->clear();
    for (const char* letter : {"a", "b", "1"}) {
        // The key events carry only text, with key code 0; the letters arrive as capitals and the
        // digit arrives unchanged.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, letter);
        QCoreApplication::sendEvent(dialog.txtSpeciesCode, &press);
    }
    EXPECT_EQ(dialog.txtSpeciesCode->text(), "AB1");
}

TEST_F(AddSpeciesTest, EditingKeepsTheSpeciesValuesAndMovesItToTheEnd) {
    // XX is excluded and added before YY, so it starts first among the user species.
    AddUserSpecies("XX", "Mine", true);
    AddUserSpecies("YY", "Other");
    Species* edited = catalogue.Item("XX");
    edited->PoundsPerCubicFeet = 33.3;
    // Passing a species opens the editor in edit mode, prefilled from that species and with its
    // code box locked.
    frmAddSpecies dialog(catalogue, edited);
    kv::test::ShowWindow(&dialog);
    EXPECT_EQ(dialog.windowTitle(), "Edit Species");
    EXPECT_EQ(dialog.cmdOK->text(), "Save");
    EXPECT_FALSE(dialog.txtSpeciesCode->isEnabled());
    EXPECT_EQ(dialog.cboNativeSpecies->currentText(), "Douglas-fir");
    EXPECT_EQ(dialog.txtPoundsPerCubicFoot->text(), "33.3");
    EXPECT_TRUE(dialog.optExclude->isChecked());
    dialog.show();
    dialog.txtSpeciesName->setText("Mine, changed");
    kv::test::Click(dialog.cmdOK);
    // An edit reports the name followed by " Changes saved".
    EXPECT_EQ(dialog.lblMessage->text(), "Mine, changed Changes saved");
    const std::vector<Record> records = FileRecords();
    // The saved file now lists YY first and the edited XX last.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(FieldText(records[0][0]), "YY");
    EXPECT_EQ(FieldText(records[1][1]), "Mine, changed");
}

TEST_F(AddSpeciesTest, ChoosingASurrogateAfterShowingCopiesItsDensity) {
    frmAddSpecies dialog(catalogue, nullptr);
    // SurrogateListLoading is true from construction until show and false after it.
    EXPECT_TRUE(dialog.SurrogateListLoading());
    dialog.show();
    EXPECT_FALSE(dialog.SurrogateListLoading());
    const int row = dialog.cboNativeSpecies->findText("Madrone, Pacific");
    ASSERT_GE(row, 0);
    dialog.cboNativeSpecies->setCurrentIndex(row);
    // Choosing Madrone after show copies its density of 45 and its exclusion.
    EXPECT_EQ(dialog.txtPoundsPerCubicFoot->text(), "45");
    EXPECT_TRUE(dialog.optExclude->isChecked());
    Screenshot(dialog, "frmAddSpecies");
}

class PreferTest : public SpeciesDialogFixture {
protected:
    // The context points at the fixture's catalogue and its allowVersion2 member, and offers two
    // fuel model set names.
    PreferencesContext Context(bool superUser) {
        PreferencesContext context;
        context.catalogue = &catalogue;
        context.superUserMode = superUser;
        context.fuelModelSetNames = {"The TMK Master Fuel Model Set", "My Set"};
        context.allowVersion2Files = &allowVersion2;
        return context;
    }
    static QListWidgetItem* Row(QListWidget* list, const QString& text) {
        const auto found = list->findItems(text, Qt::MatchExactly);
        return found.isEmpty() ? nullptr : found.first();
    }
    // The dialog gets a pointer to this member.
    int16_t allowVersion2 = 1;
};

TEST_F(PreferTest, LoadOffersEverySpeciesAndStoresUnsetOnesAsChosen) {
    SaveSetting(settings::Species, "PSME", "False");
    frmPrefer dialog(Context(false));
    kv::test::ShowWindow(&dialog);
    // A normal user gets two tabs; super user mode shows three.
    EXPECT_EQ(dialog.tabPref->count(), 2);
    EXPECT_EQ(dialog.lstSpecies->count(), static_cast<int>(catalogue.Count()));
    // Entries read "name, CODE", with " *" on built-in species and " (x)" on excluded ones.
    QListWidgetItem* fir = Row(dialog.lstSpecies, "Douglas-fir, PSME *");
    ASSERT_NE(fir, nullptr);
    // PSME, stored as False, loads unchecked; PIMO, left unset, loads checked and has True stored
    // for it at once.
    EXPECT_EQ(fir->checkState(), Qt::Unchecked);
    QListWidgetItem* pinyon = Row(dialog.lstSpecies, "Pinyon, Singleleaf, PIMO *");
    ASSERT_NE(pinyon, nullptr);
    EXPECT_EQ(pinyon->checkState(), Qt::Checked);
    EXPECT_EQ(GetSetting(settings::Species, "PIMO", "NONE"), "True");
    EXPECT_NE(Row(dialog.lstSpecies, "Madrone, Pacific, ARME * (x)"), nullptr);
    // Side defaults to "True", which selects optSide_0.
    EXPECT_TRUE(dialog.optSide_0->isChecked());
    EXPECT_EQ(dialog.txtOrg->text(), " ");
    // The default set name is none of the listed ones: the first is proposed.
    EXPECT_EQ(dialog.cboFMset->currentText(), "The TMK Master Fuel Model Set");
    EXPECT_FALSE(dialog.chkVer2Files->isVisibleTo(&dialog));
}

TEST_F(PreferTest, StoredSetNameIsFoundWithoutRegardToCase) {
    // Blanks around the stored name and its case are ignored when it is matched against the listed
    // sets.
    SaveSetting(settings::General, settings::FuelModelSet, " my set ");
    SaveSetting(settings::General, settings::Side, "False");
    frmPrefer dialog(Context(false));
    kv::test::ShowWindow(&dialog);
    EXPECT_EQ(dialog.cboFMset->currentText(), "My Set");
    EXPECT_TRUE(dialog.optSide_1->isChecked());
}

TEST_F(PreferTest, CloseStoresTheChoicesAndTheSpeciesFile) {
    AddUserSpecies("ZZ", "Zed");
    frmPrefer dialog(Context(false));
    kv::test::ShowWindow(&dialog);
    dialog.show();
    dialog.txtOrg->setText("Region 1");
    kv::test::Click(dialog.optSide_1);
    dialog.cboFMset->setCurrentIndex(1);
    // Unchecking Douglas-fir is stored as False on close.
    Row(dialog.lstSpecies, "Douglas-fir, PSME *")->setCheckState(Qt::Unchecked);
    Screenshot(dialog, "frmPrefer");
    // Closing accepts the dialog and stores the organisation, side "False", the set name and each
    // species choice. User species ZZ is stored as True, and no SpeciesExclude key is written for
    // a normal user. The file is rewritten with ZZ alone, and the list is refreshed once.
    kv::test::Click(dialog.cmdClose);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(GetSetting(settings::General, settings::Org, " "), "Region 1");
    EXPECT_EQ(GetSetting(settings::General, settings::Side, "True"), "False");
    EXPECT_EQ(GetSetting(settings::General, settings::FuelModelSet, ""), "My Set");
    EXPECT_EQ(GetSetting(settings::Species, "PSME", "NONE"), "False");
    EXPECT_EQ(GetSetting(settings::Species, "ZZ", "NONE"), "True");
    EXPECT_EQ(GetSetting(settings::Species, "DeleteMe", "NONE"), "NONE");
    EXPECT_EQ(GetSetting(settings::SpeciesExclude, "PSME", "NONE"), "NONE");
    EXPECT_EQ(FileRecords().size(), 1u);
    EXPECT_EQ(refreshes, 1);
}

TEST_F(PreferTest, CloseWithoutUserSpeciesLeavesAnEmptyFile) {
    frmPrefer dialog(Context(false));
    kv::test::ShowWindow(&dialog);
    // Closing writes the file even with no user species, leaving it at zero bytes.
    kv::test::Click(dialog.cmdClose);
    QFile file(AdditionalSpeciesPath());
    ASSERT_TRUE(file.exists());
    EXPECT_EQ(file.size(), 0);
}

TEST_F(PreferTest, SuperUserExclusionIsStoredUnderEachSpeciesOwnCode) {
    frmPrefer dialog(Context(true));
    kv::test::ShowWindow(&dialog);
    EXPECT_EQ(dialog.tabPref->count(), 3);
    // Exclusion entries show the name and " *" without the code, and Douglas-fir starts unchecked.
    QListWidgetItem* fir = Row(dialog.lstExclude, "Douglas-fir *");
    ASSERT_NE(fir, nullptr);
    EXPECT_EQ(fir->checkState(), Qt::Unchecked);
    fir->setCheckState(Qt::Checked);
    Row(dialog.lstExclude, "Madrone, Pacific *")->setCheckState(Qt::Unchecked);
    // Closing copies each check into the catalogue's exclude flag and stores it under
    // SpeciesExclude keyed by code, False values included.
    kv::test::Click(dialog.cmdClose);
    EXPECT_TRUE(catalogue.Item("PSME")->exclude);
    EXPECT_FALSE(catalogue.Item("ARME")->exclude);
    EXPECT_EQ(GetSetting(settings::SpeciesExclude, "PSME", "NONE"), "True");
    EXPECT_EQ(GetSetting(settings::SpeciesExclude, "ARME", "NONE"), "False");
}

TEST_F(PreferTest, BuiltInSpeciesCannotBeEditedOrRemoved) {
    frmPrefer dialog(Context(false));
    kv::test::ShowWindow(&dialog);
    kv::test::ShowPagesOf(dialog.lstSpecies);
    kv::test::ClickListItem(dialog.lstSpecies, "Douglas-fir, PSME *");
    kv::test::Click(dialog.cmdEditSpecies);
    // Built-in species are refused with a message, and PSME stays in the catalogue.
    EXPECT_EQ(dialog.lblMessage->text(), "Can't edit this species");
    kv::test::Click(dialog.cmdDeleteSpecies);
    EXPECT_EQ(dialog.lblMessage->text(), "Can't remove this species");
    EXPECT_NE(catalogue.Item("PSME"), nullptr);
}

TEST_F(PreferTest, UserSpeciesAreAddedAndRemovedThroughTheEditor) {
    frmPrefer dialog(Context(false));
    kv::test::ShowWindow(&dialog);
    kv::test::ShowPagesOf(dialog.cmdAddSpecies);
    // The queued step fills the editor shown by cmdAddSpecies, adds through OK and closes the
    // editor with Cancel, so the addition happens inside the modal run.
    dialogs.modalSteps.push_back([](QDialog& shown) {
        auto& editor = static_cast<frmAddSpecies&>(shown);
        kv::test::ChooseEntry(editor.cboNativeSpecies, "Douglas-fir");
        kv::test::TypeInto(editor.txtSpeciesCode, "NEW");
        kv::test::TypeInto(editor.txtSpeciesName, "New Tree");
        kv::test::TypeInto(editor.txtPoundsPerCubicFoot, "20");
        kv::test::Click(editor.cmdOK);
        kv::test::Click(editor.cmdCancel);
    });
    kv::test::Click(dialog.cmdAddSpecies);
    ASSERT_NE(catalogue.Item("NEW"), nullptr);
    // A user species is listed without the built-in " *".
    QListWidgetItem* row = Row(dialog.lstSpecies, "New Tree, NEW");
    ASSERT_NE(row, nullptr);
    kv::test::ClickListItem(dialog.lstSpecies, "New Tree, NEW");
    // Removing a user species drops it from the catalogue and from the list.
    kv::test::Click(dialog.cmdDeleteSpecies);
    EXPECT_EQ(catalogue.Item("NEW"), nullptr);
    EXPECT_EQ(Row(dialog.lstSpecies, "New Tree, NEW"), nullptr);
}

TEST_F(PreferTest, ManagingFuelModelsWithoutTheProgramSaysSoAndReadsTheSetsAgain) {
    const QByteArray path = qgetenv("PATH");
    // PATH points at a folder that does not exist, so no fuel model program is found; the old
    // value is put back at the end.
    qputenv("PATH", "/nonexistent");
    bool reloaded = false;
    PreferencesContext context = Context(false);
    context.reloadFuelModelSets = [&] { reloaded = true; };
    frmPrefer dialog(context);
    kv::test::ShowWindow(&dialog);
    kv::test::Click(dialog.cmdManageFMs);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, "No fuel model program is installed.");
    // The sets are reloaded even when the program could not be run.
    EXPECT_TRUE(reloaded);
    qputenv("PATH", path);
}

TEST_F(PreferTest, ManagingFuelModelsWaitsForTheProgramThenReloads) {
    // The program in the program folder runs to its end before the reload.
    const QString program = store.Home() + "/Quorlin3";
    const QString ran = store.Home() + "/ran";
    QFile script(program);
    // The script in the fixture's settings home sleeps, then touches a marker file; it is made
    // executable for its owner only.
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(("#!/bin/sh\nsleep 0.2\ntouch '" + ran + "'\n").toUtf8());
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    bool ranBeforeReload = false;
    int reloads = 0;
    PreferencesContext context = Context(false);
    // At reload time, records whether the marker exists.
    context.reloadFuelModelSets = [&] {
        ++reloads;
        ranBeforeReload = QFile::exists(ran);
    };
    frmPrefer dialog(context);
    kv::test::ShowWindow(&dialog);
    kv::test::Click(dialog.cmdManageFMs);
    // A program that runs raises no message, and the sets are reloaded once.
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(reloads, 1);
    EXPECT_TRUE(ranBeforeReload);
    // The dialog's own set list keeps the names it opened with.
    EXPECT_EQ(dialog.cboFMset->count(), 2);
}

}  // namespace
}  // namespace kv
