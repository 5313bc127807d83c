// The import dialog driven by its controls: opened from the main window's
// menu, a Standard file and an FVS stand imported into the work copy, the
// file checks, and the scenario chosen in it.
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "ImportUiFixture.h"
#include "support/AnotherTool.h"
#include "support/QtPrinters.h"
#include "import/ui/MainScenarioCommands.h"
#include "import/ui/frmImport.h"

namespace kv::test {
namespace {

// A sound Standard file: area record, then two tree records of tree class 2.
const QByteArray kStandardFile =
    "KV,STD,03.01\r\n1,North Ridge,Forest Org,2024-05-01,12.50,J. Doe\r\n"
    "2,1,1,12.5,psme,80,10,0.4,25,2,cd,0.9,0.9,0.9,0.9,0.9,0,1,1,1,1,1,0,0\r\n"
    "2,1,2,10,PIPO,70,8,0.5,20,2,S,0.9,0.9,0.9,0.9,0.9,0,1,1,1,1,1,0,0\r\n";

// Copies the sample FVS tree list to the target, making its folder first; the copy's result is not
// checked.
QString SampleCopy(const QString& target) {
    const QString source = QStringLiteral(IMPORT_SAMPLES "/Example4DBS.trl.save");
    QDir().mkpath(QFileInfo(target).path());
    QFile::copy(source, target);
    return target;
}

// The name must appear exactly once in the dialog's file list before it is clicked; the ASSERT
// leaves only this helper on failure.
void ChooseFile(frmImport& dialog, const QString& name) {
    const QList<QListWidgetItem*> found = dialog.filDDW->findItems(name, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << name.toStdString();
    ClickListItem(dialog.filDDW, name);
}

class ImportDialogTest : public ImportUiTest {
protected:
    // The handler is registered before ImportTreeList opens the modal dialog, so the step runs
    // while the dialog is shown.
    void OpenImport(std::function<void(frmImport&)> step) {
        OnModal([step](QDialog& dialog) { step(static_cast<frmImport&>(dialog)); });
        imports->ImportTreeList();
    }
};

TEST_F(ImportDialogTest, OpensInTheNewImportFolderInStandardMode) {
    bool ran = false;
    OpenImport([&](frmImport& d) {
        ran = true;
        EXPECT_EQ(d.windowTitle(), "Import Tree List");
        // The dialog opens in the Import folder under the home folder, and in Standard mode the
        // FVS controls start disabled.
        EXPECT_EQ(QDir(d.Folder()), QDir(QDir(home).filePath("Import")));
        EXPECT_EQ(d.filDDW->count(), 0);
        EXPECT_TRUE(d.optType[0]->isChecked());
        EXPECT_EQ(d.optType[0]->text(), "Standard Format (*.txt)");
        EXPECT_EQ(d.optType[1]->text(), "Forest Vegetation Simulator Format(*.trl)");
        const QStringList variants = Items(d.cboFVSArea);
        EXPECT_TRUE(variants.contains("IE"));
        QStringList sorted = variants;
        sorted.sort();
        EXPECT_EQ(variants, sorted);
        EXPECT_EQ(d.cboFVSArea->currentIndex(), 0);
        for (QWidget* off : {(QWidget*)d.cboFVS, (QWidget*)d.txtPLot, (QWidget*)d.cboFVSArea, (QWidget*)d.cmdScan})
            EXPECT_FALSE(off->isEnabled()) << off->objectName().toStdString();
        EXPECT_TRUE(d.cmdImport->isEnabled());
        EXPECT_EQ(d.txtPLot->text(), "1");
        EXPECT_EQ(Items(d.cboTreeClassSelected), QStringList{"NONE"});
        EXPECT_EQ(d.lblFile->text(), "FileName");
        EXPECT_TRUE(Session().scenarioDialogOpen);
        EXPECT_TRUE(window->TreeList().Grid()->isHidden());
        kv::test::Click(d.cmdCancel);
    });
    EXPECT_TRUE(ran);
    // The Import folder was made on opening; after Cancel the scenario dialog flag is cleared and
    // the grid is shown again.
    EXPECT_TRUE(QFileInfo(QDir(home).filePath("Import")).isDir());
    EXPECT_FALSE(Session().scenarioDialogOpen);
    EXPECT_FALSE(window->TreeList().Grid()->isHidden());
}

TEST_F(ImportDialogTest, StandardFileIsImportedIntoTheWorkCopy) {
    ImportFile("trees.txt", kStandardFile);
    ImportFile("other.trl", "");
    dialogs.answers = {MessageAnswer::Yes};
    int result = -1;
    OpenImport([&](frmImport& d) {
        // Only trees.txt is listed because Standard mode shows *.txt files, not other.trl.
        EXPECT_EQ(Items(d.filDDW), QStringList{"trees.txt"});  // the pattern of the mode
        ChooseFile(d, "trees.txt");
        EXPECT_EQ(d.lblFile->text(), "trees.txt");
        kv::test::Click(d.cmdImport);
        result = d.result();
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(MessageTexts(), QStringList{"2 records ready for import.\nDo you wish to add them to the tree list? "});
    // The species were upper-cased on import, and the main window's area fields were filled from
    // the area record.
    EXPECT_EQ(Column(*project, "SELECT SpeciesCode FROM EditTrees ORDER BY TreeNum"), (QStringList{"PSME", "PIPO"}));
    EXPECT_EQ(model->rowCount(), 2);
    EXPECT_EQ(Named<QLineEdit>("txtName")->text(), "North Ridge");
    EXPECT_EQ(Named<QLineEdit>("txtOrg")->text(), "Forest Org");
    EXPECT_EQ(Named<QLineEdit>("txtDate")->text(), "2024-05-01");
    EXPECT_EQ(Named<QComboBox>("cboSlope_0")->currentText(), "12.5");
    EXPECT_EQ(Named<QLineEdit>("txtInventoryBy")->text(), "J. Doe");
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(window->CrownCalculationNeeded());
}

TEST_F(ImportDialogTest, FileWithErrorsIsReportedInThePreviewWithoutSaving) {
    // The slope "steep" is an error, so the check pass ends the import.
    ImportFile("bad.txt", "KV,STD,03.01\r\n1,North,Org,2024,steep,Me\r\n");
    dialogs.answers = {MessageAnswer::Yes};
    QString report;
    bool saveOffered = true;
    OpenImport([&](frmImport& d) {
        ChooseFile(d, "bad.txt");
        // Answering Yes to view the errors opens the report preview, where the save button is
        // hidden.
        OnModal([&](QDialog& preview) {
            EXPECT_EQ(preview.objectName(), "sfrmViewRpt");
            saveOffered = !Find<QPushButton>(preview, "cmdSave")->isHidden();
        });
        kv::test::Click(d.cmdImport);
    });
    EXPECT_FALSE(saveOffered);
    EXPECT_EQ(MessageTexts(), QStringList{"You have errors in the import file and \nthe import has been terminated.  "
                                          "Do you\nview these errors?"});
    EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(Count(*project, "EditTrees"), 0);
    // The area name keeps its "Untitled" default: nothing was written.
    EXPECT_EQ(Named<QLineEdit>("txtName")->text(), "Untitled");
    EXPECT_EQ(saves, 0);
}

TEST_F(ImportDialogTest, MissingOrVanishedFilesAreRefusedAndTheDialogStays) {
    const QString path = ImportFile("gone.trl", "");
    OpenImport([&](frmImport& d) {
        // Three refusals in turn: importing with no file chosen, scanning in FVS mode with no file
        // chosen, and scanning a file removed after it was chosen.
        kv::test::Click(d.cmdImport);
        kv::test::Click(d.optType[1]);
        kv::test::Click(d.cmdScan);
        ChooseFile(d, "gone.trl");
        QFile::remove(path);
        kv::test::Click(d.cmdScan);
        // The dialog has not closed: its result is 0 and it is still visible.
        EXPECT_EQ(d.result(), 0);
        EXPECT_TRUE(d.isVisible());
        kv::test::Click(d.cmdCancel);
    });
    EXPECT_EQ(MessageTexts(), (QStringList{"Please select a file to import", "Please select a file to scan",
                                          "File does not exist, can't import"}));
    for (const MessageRequest& message : dialogs.messages) EXPECT_EQ(message.icon, MessageIcon::Critical);
}

TEST_F(ImportDialogTest, FvsStandIsScannedAndImportedUnderThePlotId) {
    // An existing tree in plot "A" makes the dialog propose "B".
    AddTree("A", 1, 1);
    SampleCopy(QDir(home).filePath("Import/stands.trl"));
    ImportFile("empty.trl", "no stands here\n");
    // Adding to the trees, the file without stands, no scenario, the records.
    dialogs.answers = {MessageAnswer::Yes, MessageAnswer::Ok, MessageAnswer::Yes, MessageAnswer::Yes};
    OpenImport([&](frmImport& d) {
        EXPECT_EQ(d.txtPLot->text(), "B");  // after the last plot's first character
        kv::test::Click(d.optType[1]);
        EXPECT_FALSE(d.cmdImport->isEnabled());
        // FVS mode disables Import until a stand has been found and enables the scan controls.
        EXPECT_TRUE(d.cmdScan->isEnabled() && d.cboFVS->isEnabled() && d.freFVS->isEnabled());
        EXPECT_EQ(Items(d.filDDW), (QStringList{"empty.trl", "stands.trl"}));

        ChooseFile(d, "empty.trl");
        kv::test::Click(d.cmdScan);
        // A file with no stand header leaves the stand list empty, showing its placeholder text.
        EXPECT_EQ(d.cboFVS->count(), 0);
        EXPECT_EQ(d.cboFVS->placeholderText(), "No FVS Stands Found");
        EXPECT_FALSE(d.cmdImport->isEnabled());  // no stand to import

        ChooseFile(d, "stands.trl");
        kv::test::Click(d.cmdScan);
        // Four entries are found, and the first is selected.
        ASSERT_EQ(d.cboFVS->count(), 4);
        EXPECT_EQ(d.cboFVS->currentIndex(), 0);
        // The file holds two FVS runs of the stand: each table is its own entry.
        ChooseEntry(d.cboFVS, "Example_4  2004  (run 1, 05-09-2013 16:01:13)");
        // Only when KAVARIN_SCREENSHOTS names a folder are the dialog and its stand list saved as
        // pictures.
        if (const QString pictures = qEnvironmentVariable("KAVARIN_SCREENSHOTS"); !pictures.isEmpty()) {
            d.grab().save(pictures + "/frmImport-stands.png");
            d.cboFVS->showPopup();
            d.cboFVS->view()->window()->grab().save(pictures + "/frmImport-stand-list.png");
            d.cboFVS->hidePopup();
        }
        // The variant is given with blanks around it, and the trees go under plot "7" instead of
        // the proposed "B".
        d.cboFVSArea->setCurrentText(" IE ");
        d.txtPLot->setText("7");
        kv::test::Click(d.cmdImport);
        EXPECT_EQ(d.result(), QDialog::Accepted);
    });
    EXPECT_EQ(MessageTexts(),
              (QStringList{"You already have Plots/Trees in this Analysis Area.\nDo you wish to import additional records? ",
                           QDir(home).filePath("Import/empty.trl") +
                               " holds no FVS stand in the supported layout: no stand header line (with \"STAND:\" "
                               "and \"YEAR:\") was found.",
                           "You have not selected a Tree Class Scenario. \nIf you wish to continue, press Yes.",
                           "16  FVS records ready for import.\nDo you wish to add them to the tree list? "}));
    // The question about going on without a scenario carries the Information icon.
    EXPECT_EQ(dialogs.messages[2].icon, MessageIcon::Information);
    EXPECT_EQ(Count(*project, "EditTrees WHERE PlotID = '7'"), 16);
    EXPECT_EQ(Named<QLineEdit>("txtName")->text(), "FVS Example_4  2004  (run 1, 05-09-2013 16:01:13)");
    EXPECT_EQ(Named<QLineEdit>("txtInventoryBy")->text(), "Forest Vegetation Simulator");
    // The grid shows the existing tree plus the 16 imported ones: 17 rows.
    EXPECT_EQ(model->rowCount(), 17);
    EXPECT_EQ(saves, 1);
}

TEST_F(ImportDialogTest, ChoosingAnotherFileClearsTheStands) {
    SampleCopy(QDir(home).filePath("Import/a.trl"));
    SampleCopy(QDir(home).filePath("Import/b.trl"));
    OpenImport([&](frmImport& d) {
        kv::test::Click(d.optType[1]);
        ChooseFile(d, "a.trl");
        kv::test::Click(d.cmdScan);
        EXPECT_EQ(d.cboFVS->count(), 4);
        ChooseFile(d, "b.trl");
        // Choosing another file empties the stand list scanned from the first one.
        EXPECT_EQ(d.cboFVS->count(), 0);
        EXPECT_FALSE(d.cmdImport->isEnabled());  // until b.trl is scanned
        kv::test::Click(d.cmdCancel);
    });
}

TEST_F(ImportDialogTest, DecliningToImportWithoutScenarioChangesNothing) {
    AddScenario("Fire", {{1, "I", 0.5, 0.5, 0.5, 0.5, 0.5}});
    project->Exec("INSERT INTO TreeClass (SetName, treeclassid, StructStage) VALUES ('Fire', 1, 'I')");
    // The project's scenario "Fire" is loaded, so the dialog opens with it selected.
    LoadProjectScenario();
    SampleCopy(QDir(home).filePath("Import/stands.trl"));
    // The only answer is No, to the question about going on without a scenario.
    dialogs.answers = {MessageAnswer::No};
    OpenImport([&](frmImport& d) {
        EXPECT_EQ(d.cboTreeClassSelected->currentText(), "Fire");
        ChooseEntry(d.cboTreeClassSelected, "NONE");
        kv::test::Click(d.optType[1]);
        ChooseFile(d, "stands.trl");
        kv::test::Click(d.cmdScan);
        kv::test::Click(d.cmdImport);
        // Declining leaves the dialog open, and nothing is imported.
        EXPECT_TRUE(d.isVisible());
        kv::test::Click(d.cmdCancel);
    });
    EXPECT_EQ(MessageTexts(), QStringList{"You have not selected a Tree Class Scenario. \nIf you wish to continue, press Yes."});
    // The project's TreeClass row and tree list are unchanged.
    EXPECT_EQ(Count(*project, "TreeClass"), 1);
    EXPECT_EQ(Count(*project, "EditTrees"), 0);
    // The main window shows again the scenario the project keeps.
    EXPECT_EQ(Named<QComboBox>("cboTreeClassSelected")->currentText(), "Fire");
    EXPECT_FALSE(window->TreeList().Grid()->isColumnHidden(grid::TreeClass));
    EXPECT_EQ(saves, 0);
}

TEST_F(ImportDialogTest, ScenarioChosenInTheDialogStaysAfterCancel) {
    // Two scenarios in the lookup; the tree added next carries tree class 3.
    AddScenario("Thin", {{1, "S ", 0.2, 0.3, 0.4, 0.5, 0.6}, {2, "D", 1, 1, 1, 1, 1}});
    const int fire = AddScenario("Fire", {{3, "CD", 0.5, 0.5, 0.5, 0.5, 0.5}});
    AddTree("1", 1, 3);
    LoadProjectScenario();
    dialogs.answers = {MessageAnswer::Yes};
    OpenImport([&](frmImport& d) {
        // The dialog lists NONE before the scenarios, each item holding its lookup id.
        EXPECT_EQ(Items(d.cboTreeClassSelected), (QStringList{"NONE", "Thin", "Fire"}));
        EXPECT_EQ(d.cboTreeClassSelected->itemData(2).toInt(), fire);
        ChooseEntry(d.cboTreeClassSelected, "Fire");
        kv::test::Click(d.cmdCancel);
    });
    EXPECT_EQ(Named<QComboBox>("cboTreeClassSelected")->currentText(), "Fire");
    EXPECT_TRUE(window->mnuViewTreeClass->isEnabled());
    EXPECT_FALSE(window->TreeList().Grid()->isColumnHidden(grid::TreeClass));
    // The project's TreeClass now holds only Fire's class 3, which the main window's class list
    // shows.
    EXPECT_EQ(Column(*project, "SELECT SetName || ' ' || treeclassid || ' ' || StructStage FROM TreeClass"),
              QStringList{"Fire 3 CD"});
    EXPECT_EQ(Items(Named<QListWidget>("lstTreeClass")), QStringList{"3"});
    EXPECT_TRUE(imports->TreeClassTableHasRows());
    // Only the question about adding to the trees: no offer to apply while the dialog is open.
    EXPECT_EQ(dialogs.messages.size(), 1u);
    // The tree keeps its crown class "S" instead of Fire's "CD".
    EXPECT_EQ(Column(*project, "SELECT CrownClass FROM EditTrees"), QStringList{"S"});
}

// A scenario the check refuses takes the dialog's list back to the scenario
// the project keeps. A failure while that list is read again (another tool
// changed the lookup meanwhile) is shown as the dialog's other failures are,
// and the dialog stays.
TEST_F(ImportDialogTest, AFailureAfterARefusedScenarioIsShownAndTheDialogStays) {
    AddScenario("Fire", {{1, "I", 0.5, 0.5, 0.5, 0.5, 0.5}});
    const int spoilt = AddScenario("Spoilt", {{1, "I", 0.5, 0.5, 0.5, 0.5, 0.5}});
    // The 'inf' foliage makes validation refuse "Spoilt".
    lookup->Exec("UPDATE Classes SET PropFoliage = 'inf' WHERE SetID = ?", {spoilt});
    project->Exec("INSERT INTO TreeClass (SetName, treeclassid, StructStage) VALUES ('Fire', 1, 'I')");
    LoadProjectScenario();
    // The main window's picker is refilled once the refusal has been shown.
    QObject whileTheTestRuns;
    bool changed = false;
    QObject::connect(Named<QListWidget>("lstTreeClass")->model(), &QAbstractItemModel::modelReset,
                     &whileTheTestRuns, [&] {
                         // Only the first reset renames Sets; a later one must not run the change
                         // again.
                         if (changed) return;
                         changed = true;
                         // Renaming Sets makes the next read of the scenario list fail with "no
                         // such table: Sets".
                         EXPECT_TRUE(WriteWithAnotherTool(lookup->Path(), "ALTER TABLE Sets RENAME TO OldSets"));
                     });
    bool stayed = false;
    OpenImport([&](frmImport& d) {
        ChooseEntry(d.cboTreeClassSelected, "Spoilt");
        stayed = d.isVisible();
        kv::test::Click(d.cmdCancel);
    });
    EXPECT_TRUE(stayed);
    const QStringList said = MessageTexts();
    // Two messages: the refusal naming Spoilt, then the Critical read failure; the project still
    // keeps Fire.
    ASSERT_EQ(said.size(), 2) << said.join(" / ").toStdString();
    EXPECT_TRUE(said[0].contains("Spoilt")) << said[0].toStdString();
    EXPECT_TRUE(said[1].contains("no such table: Sets")) << said[1].toStdString();
    EXPECT_EQ(dialogs.messages[1].icon, MessageIcon::Critical);
    EXPECT_EQ(Column(*project, "SELECT SetName FROM TreeClass"), QStringList{"Fire"});
}

// The proposed plot is one no tree has yet: a whole number above every
// whole-number plot, or the next letter.
TEST(NextPlotIdTest, ProposesTheNextFreePlot) {
    struct Case {
        const char* last;
        QStringList plots;
        const char* proposed;
    };
    // Blanks around the last plot are ignored; whole numbers go one above the highest whole-number
    // plot ("2" among 2, 10, 1 gives 11); otherwise the last character is advanced ("A2" to "A3",
    // "9x" to "9y"); "Z" and "999" both give "1", as does an empty list.
    for (const Case& c : {Case{"", {}, "1"}, Case{" 1 ", {"1"}, "2"}, Case{"12", {"3", "12"}, "13"},
                          Case{"9", {"9", "10"}, "11"}, Case{"2", {"2", "10", "1"}, "11"},
                          Case{"A", {"A", "B"}, "C"}, Case{"A2", {"A2"}, "A3"}, Case{"9x", {"9x"}, "9y"},
                          Case{"Z", {"Z"}, "1"}, Case{"999", {"999"}, "1"}})
        EXPECT_EQ(NextPlotId(c.last, c.plots), c.proposed) << c.last;
}

}  // namespace
}  // namespace kv::test
