// Enter pressed wherever the user is, in every window: it presses the
// harmless button the window is for, or none, and never one that deletes or
// replaces the user's work; a question that deletes or replaces answers No to
// Enter. The message boxes are answered as a user who keeps pressing Enter.
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QTest>

#include "StandFixture.h"
#include "TreeListPaths.h"
#include "import/LookupDatabases.h"
#include "import/ui/TreeClassGrid.h"
#include "import/ui/frmImport.h"
#include "import/ui/frmTreeClassTable.h"
#include "project/Database.h"
#include "startup/UserSettings.h"
#include "startup/frmAddSpecies.h"
#include "startup/frmPrefer.h"

namespace kv::test {
namespace {

class EnterKey : public TreeListPaths {
protected:
    // The focus moved by Tab (Shift+Tab when `backwards`) until `target`
    // holds it, as a user reaches a button without pressing it.
    void TabTo(QWidget* target, bool backwards = false) {
        for (int i = 0; i < 30 && QApplication::focusWidget() != target; ++i)
            Press(Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
        ASSERT_EQ(QApplication::focusWidget(), target) << "Tab never reached " << target->objectName().toStdString()
                                                       << "; the focus is on " << FocusHolder().toStdString();
    }
    // Enter pressed with the focus in `holder`.
    void Enter(QWidget* holder) { PressIn(holder, Qt::Key_Return); }

    // The questions asked since the test began that start with `text`.
    int Asked(const QString& text) const {
        int count = 0;
        for (const MessageRequest& message : dialogs.messages) count += message.text.startsWith(text) ? 1 : 0;
        return count;
    }
    const MessageRequest* LastAsked(const QString& text) const {
        for (auto it = dialogs.messages.rbegin(); it != dialogs.messages.rend(); ++it)
            if (it->text.startsWith(text)) return &*it;
        return nullptr;
    }
    // Every question from now on answered by Enter.
    void AnswerEverythingByEnter() { dialogs.answers.assign(20, kPressEnter); }
};

// A count the lookup database gives.
int LookupCount(const QString& home, const QString& sql) {
    Database lookup(EnsureTreeClassLookup(home), ConnectionRules{DatabaseKind::TreeClassLookup});
    QSqlQuery query = lookup.Exec(sql);
    return query.next() ? query.value(0).toInt() : -1;
}

// Mended: the manager's first button, "Delete Scenario", took Enter as the
// dialog's default button, and its question defaulted to Yes: Enter in the
// scenario list, in a cell or in a pick list, and Enter again, deleted the
// scenario for good. Enter now presses no button of the manager but a
// harmless one holding the focus, and the question's Enter keeps the scenario.
TEST_F(EnterKey, InTheScenarioManagerEnterDeletesNothing) {
    {
        Database lookup(EnsureTreeClassLookup(Home()), ConnectionRules{DatabaseKind::TreeClassLookup});
        const int thin = lookup.Exec("INSERT INTO Sets (SetName) VALUES ('Thin2')").lastInsertId().toInt();
        lookup.Exec("INSERT INTO Classes (SetID, treeclassid, StructStage, PropFoliage, Prop1hr, Prop10hr, "
                    "Prop100hr, Prop1000hr) VALUES (?, 1, 'D', 1, 1, 1, 1, 1)",
                    {thin});
    }
    const QString scenarios = "SELECT COUNT(*) FROM Sets WHERE SetName = 'Thin2'";
    const QString classes = "SELECT COUNT(*) FROM Classes c JOIN Sets s ON s.ID = c.SetID WHERE s.SetName = 'Thin2'";
    StartOnTheTreeList("Manager.kv3");
    ShowPagesOf("cmdTreeClasses");
    AnswerEverythingByEnter();
    const QString question = "Delete the tree class scenario";
    dialogs.modalSteps.push_back([&](QDialog& d) {
        auto& manager = static_cast<frmTreeClassTable&>(d);
        Activate(&manager);
        TreeClassGridView* grid = manager.grdTreeClass;
        auto checkNothingDeleted = [&](const char* where) {
            SCOPED_TRACE(where);
            EXPECT_EQ(Asked(question), 0);
            EXPECT_EQ(manager.lstSet->findItems("Thin2", Qt::MatchExactly).size(), 1);
            EXPECT_EQ(grid->model()->rowCount(), 1);
            EXPECT_TRUE(manager.isVisible());
        };

        // In the scenario list.
        ClickListItem(manager.lstSet, "Thin2");
        Enter(manager.lstSet);
        checkNothingDeleted("Enter in the scenario list");
        Screenshot("enter-manager-list.png", &manager);

        // On the delete buttons themselves, reached by Shift+Tab from the list.
        TabTo(manager.cmdDeleteClass, true);
        Enter(manager.cmdDeleteClass);
        checkNothingDeleted("Enter on Delete Tree Class");
        TabTo(manager.cmdDeleteSet, true);
        Enter(manager.cmdDeleteSet);
        checkNothingDeleted("Enter on Delete Scenario");

        // In a cell, and in the pick list its button opens.
        const QRect cell = grid->visualRect(grid->model()->index(0, class_column::PropFoliage));
        ClickAt(grid->viewport(), cell.center());
        Enter(grid);
        checkNothingDeleted("Enter in a cell");
        ClickAt(grid->viewport(), QPoint(cell.right() - 6, cell.center().y()));
        ASSERT_TRUE(manager.lstPropCrwn->isVisible());
        Enter(manager.lstPropCrwn);
        checkNothingDeleted("Enter in the pick list");
        Screenshot("enter-manager-picklist.png", &manager);

        // Deleting asks, and the question's Enter keeps the scenario.
        Click(manager.cmdDeleteSet);
        const MessageRequest* asked = LastAsked(question);
        ASSERT_NE(asked, nullptr) << "Delete Scenario did not ask";
        EXPECT_EQ(asked->text, "Delete the tree class scenario \"Thin2\" and its 1 tree class(es)?");
        EXPECT_EQ(EnterAnswer(*asked), MessageAnswer::No);
        EXPECT_EQ(manager.lstSet->findItems("Thin2", Qt::MatchExactly).size(), 1);
        Click(manager.cmdSaveClose);
    });
    Click("cmdTreeClasses");
    EXPECT_TRUE(dialogs.modalSteps.empty());
    EXPECT_EQ(Asked(question), 1);  // only the click asked
    EXPECT_EQ(LookupCount(Home(), scenarios), 1);
    EXPECT_EQ(LookupCount(Home(), classes), 1);
}

// Mended: "Delete all Plots and Trees?" defaulted to Yes. The main window's
// buttons never take Enter: on "Delete All" it moves on, as on any control.
TEST_F(EnterKey, DeleteAllKeepsTheTreesOnEnter) {
    StartOnTheTreeList("All.kv3");
    Click("cmdAdd");
    Click("cmdAdd");
    Key("Save");
    ASSERT_EQ(StoredRows(), 2);
    AnswerEverythingByEnter();

    // The button pressed and the mouse slid off it before release: it holds
    // the focus and was not clicked.
    auto* deleteAll = Control<QPushButton>("cmdDelAll");
    QTest::mousePress(deleteAll, Qt::LeftButton, {}, deleteAll->rect().center());
    QTest::mouseRelease(deleteAll, Qt::LeftButton, {}, deleteAll->rect().bottomRight() + QPoint(20, 20));
    Pump();
    ASSERT_TRUE(deleteAll->hasFocus());
    Press(Qt::Key_Return);
    EXPECT_EQ(Asked("Delete all Plots and Trees?"), 0);
    EXPECT_EQ(StoredRows(), 2);

    Click("cmdDelAll");
    const MessageRequest* asked = LastAsked("Delete all Plots and Trees?");
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(EnterAnswer(*asked), MessageAnswer::No);
    EXPECT_EQ(StoredRows(), 2);
    EXPECT_EQ(Rows(), 2);
}

// Mended: "... exists. Do you wish to replace it?" defaulted to Yes, so Enter
// replaced the other project with this one.
TEST_F(EnterKey, SaveAsOverAnotherProjectKeepsItOnEnter) {
    StartWithNewProject("Other.kv3");
    Type("txtName", "The other stand");
    Key("Save");
    CloseMainWindow(MessageAnswer::No);
    program.reset();
    const QByteArray other = [this] {
        QFile file(DataFile("Other.kv3"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    ASSERT_FALSE(other.isEmpty());

    StartWithNewProject("This.kv3");
    AnswerEverythingByEnter();
    dialogs.files.push_back({DataFile("Other.kv3"), QString()});
    Trigger("mnuSaveAs");
    const MessageRequest* asked = LastAsked(DataFile("Other.kv3") + " exists. Do you wish to replace it?");
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(EnterAnswer(*asked), MessageAnswer::No);
    QFile file(DataFile("Other.kv3"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), other);
    EXPECT_TRUE(Window().windowTitle().contains(DataFile("This.kv3"))) << Window().windowTitle().toStdString();
}

// Mended: Enter in a box of the preferences pressed the first button of the
// dialog, and Enter on "Delete Species" (reached by Tab) removed the species.
// Enter now closes the preferences as "Close" does, and the species editor
// saves on Enter as its "Save" does.
TEST_F(EnterKey, ThePreferencesAndTheSpeciesEditorTakeEnterAsTheirOwnButton) {
    {
        QFile species(Home() + "/addspecies3.txt");
        ASSERT_TRUE(species.open(QIODevice::WriteOnly));
        species.write("\"ZQ1\",\"My Fir\",\"PSME\",30.5,#FALSE#\r\n");
    }
    StartWithNewProject("Species.kv3");
    AnswerEverythingByEnter();
    bool closed = false;
    dialogs.modalSteps.push_back([&](QDialog& d) {
        auto& preferences = static_cast<frmPrefer&>(d);
        Activate(&preferences);
        kv::test::ShowPagesOf(preferences.lstSpecies);
        ClickListItem(preferences.lstSpecies, "My Fir, ZQ1");
        TabTo(preferences.cmdDeleteSpecies);
        Enter(preferences.cmdDeleteSpecies);
        EXPECT_EQ(preferences.lstSpecies->findItems("My Fir, ZQ1", Qt::MatchExactly).size(), 1) << "deleted by Enter";
        EXPECT_TRUE(preferences.isVisible());

        // The editor: Enter in a box saves, as its "Save" does.
        ClickListItem(preferences.lstSpecies, "My Fir, ZQ1");
        Click(preferences.cmdEditSpecies);

        kv::test::ShowPagesOf(preferences.txtOrg);
        kv::test::TypeInto(preferences.txtOrg, "Ridge Unit");
        Enter(preferences.txtOrg);
        closed = !preferences.isVisible();
    });
    dialogs.modalSteps.push_back([&](QDialog& d) {
        auto& editor = static_cast<frmAddSpecies&>(d);
        Activate(&editor);
        kv::test::TypeInto(editor.txtSpeciesName, "Ridge Fir");
        Enter(editor.txtSpeciesName);
        EXPECT_EQ(editor.lblMessage->text(), "Ridge Fir Changes saved");
        Screenshot("enter-species-editor.png", &editor);
        Click(editor.cmdCancel);
    });
    Trigger("mnuPreferences");
    EXPECT_TRUE(dialogs.modalSteps.empty());
    EXPECT_TRUE(closed) << "Enter did not close the preferences";
    EXPECT_EQ(GetSetting(settings::General, settings::Org, settings::DefaultOrg), "Ridge Unit");
    QFile species(Home() + "/addspecies3.txt");
    ASSERT_TRUE(species.open(QIODevice::ReadOnly));
    EXPECT_EQ(species.readAll(), "\"ZQ1\",\"Ridge Fir\",\"PSME\",30.5,#FALSE#\r\n");
}

// Mended: the run log's first button, "Append to Existing File ...", took
// the Enter typed into the prefix; its file dialog cancelled turned logging
// off. Enter now closes the dialog as "Close" does, keeping what was typed;
// Enter on "Stop Logging" stops nothing.
TEST_F(EnterKey, TheRunLogClosesOnEnterAndKeepsLogging) {
    StartWithNewProject("Logged.kv3");
    const QString log = Home() + "/Logs/Season.mdb";
    QDir().mkpath(Home() + "/Logs");
    AnswerEverythingByEnter();
    const std::size_t fileDialogs = dialogs.fileRequests.size();
    dialogs.modalSteps.push_back([&](QDialog& d) {
        ASSERT_EQ(d.objectName(), "frmFBRuns");
        Activate(&d);
        dialogs.files.push_back({log, QString()});
        Click(d.findChild<QPushButton*>("cmdNew"));
        ASSERT_EQ(d.findChild<QLineEdit*>("txtFile")->text(), log);

        auto* prefix = d.findChild<QLineEdit*>("txtPrefix");
        kv::test::TypeInto(prefix, "PLOT");
        TabTo(d.findChild<QPushButton*>("cmdStop"), true);
        Enter(d.findChild<QPushButton*>("cmdStop"));
        EXPECT_EQ(d.findChild<QLineEdit*>("txtFile")->text(), log) << "Enter stopped the logging";
        Click(prefix);
        Enter(prefix);
        EXPECT_FALSE(d.isVisible()) << "Enter did not close the dialog";
    });
    Trigger("mnuLog");
    EXPECT_TRUE(dialogs.modalSteps.empty());
    EXPECT_TRUE(Window().State().RunLog.FireRunLogOpen);
    EXPECT_EQ(Window().State().RunLog.RunLogFile, log);
    EXPECT_EQ(Window().State().RunLog.RunIdPrefix, "PLOT");
    EXPECT_EQ(dialogs.fileRequests.size(), fileDialogs + 1) << "a file dialog opened on Enter";
}

// Printer Setup: Enter in a box is its OK, never its "Browse ...".
TEST_F(EnterKey, PrinterSetupTakesEnterAsOk) {
    StartWithNewProject("Printer.kv3");
    AnswerEverythingByEnter();
    const std::size_t fileDialogs = dialogs.fileRequests.size();
    dialogs.modalSteps.push_back([&](QDialog& setup) {
        ASSERT_EQ(setup.objectName(), "frmPrinterSetup");
        Activate(&setup);
        auto* printer = setup.findChild<QComboBox*>("cboPrinter");
        if (printer->currentText() != "PDF file") Choose(printer, "PDF file");
        auto* margin = setup.findChild<QAbstractSpinBox*>("txtMarginLeft");
        kv::test::TypeInto(margin, "0.75");
        Enter(margin);
        EXPECT_EQ(setup.result(), QDialog::Accepted);
        EXPECT_FALSE(setup.isVisible());
    });
    Trigger("mnuPrinterSetup");
    EXPECT_TRUE(dialogs.modalSteps.empty());
    EXPECT_EQ(dialogs.fileRequests.size(), fileDialogs) << "Enter opened the file dialog";
}

// The import dialog imports on Enter from its file list (before, the
// disabled Scan button held Enter and nothing happened); Enter in the folder
// list opens the folder and imports nothing.
TEST_F(EnterKey, TheImportDialogImportsOnEnterAndItsFolderListOnlyOpensFolders) {
    StartOnTheTreeList("Import.kv3");
    const QString folder = QDir(Home()).filePath("Import");
    QDir().mkpath(folder + "/Older");
    QFile file(QDir(folder).filePath("one.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("KV,STD,03.01\r\n1,Imported,Org,2024-05-01,0,Me\r\n"
               "2,1,2,12.5,PSME,80,0,0.4,25,0,D,1,1,1,1,1,0,1,1,1,1,1,0,0\r\n");
    file.close();
    AnswerEverythingByEnter();
    dialogs.modalSteps.push_back([&](QDialog& d) {
        auto& dialog = static_cast<frmImport&>(d);
        Activate(&dialog);
        ClickListItem(dialog.filDDW, "one.txt");
        ClickListItem(dialog.dirDDW, "Older");
        Enter(dialog.dirDDW);
        EXPECT_EQ(dialog.filDDW->count(), 0) << "Enter did not open the folder";
        EXPECT_TRUE(dialog.isVisible());
        ClickListItem(dialog.dirDDW, "..");
        Enter(dialog.dirDDW);
        EXPECT_EQ(dialogs.messages.size(), 1u) << "only \"Enable Super User Mode?\" so far";
        ClickListItem(dialog.filDDW, "one.txt");
        Enter(dialog.filDDW);
        EXPECT_FALSE(dialog.isVisible()) << "Enter did not import";
    });
    Trigger("mnuImport");
    EXPECT_TRUE(dialogs.modalSteps.empty());
    EXPECT_EQ(StoredRows(), 1);
}

// Mended: in the surface deposition notice, "Continue", which rewrites the
// deposition values, took Enter when the focus was on it, and "View
// Print/Save Plot Inputs" took every Enter typed elsewhere. Enter now presses
// only the harmless button that holds the focus. In the report preview
// Enter pressed "Save Report..."; now it closes the preview.
TEST_F(EnterKey, TheDepositionNoticeNeverContinuesOnEnter) {
    StartWithNewProject("Blank.kv3");
    QList<TreeRow> rows;
    rows << StandTree("1", 1, "PSME", 10, 50, 20, "D", 0.5);
    rows.last().FuelBed = {0.3, 0.3, 0.3, 0.3, 0.3};
    CreateProjectWithTrees(DataFile("Ridge.kvi"), rows);
    AnswerEverythingByEnter();
    const std::size_t fileDialogs = dialogs.fileRequests.size();  // the open dialog comes next
    int previews = 0;
    bool continued = false;
    dialogs.modalSteps.push_back([&](QDialog& notice) {
        ASSERT_EQ(notice.objectName(), "frmWeightsWarn");
        Activate(&notice);
        auto* view = notice.findChild<QPushButton*>("cmdView");
        // The report preview closes on Enter in its pages, as "Close" does,
        // and offers no save dialog.
        dialogs.modalSteps.push_front([&](QDialog& preview) {
            ++previews;
            Activate(&preview);
            auto* pages = preview.findChild<QGraphicsView*>();
            ASSERT_NE(pages, nullptr);
            Click(pages);
            Enter(pages);
            EXPECT_FALSE(preview.isVisible()) << "Enter did not close the preview";
            if (preview.isVisible()) Click(preview.findChild<QPushButton*>("cmdCancel"));
        });
        TabTo(view);
        Enter(view);
        ASSERT_EQ(previews, 1) << "Enter on the focused View button did not show the inputs";
        auto* leave = notice.findChild<QRadioButton*>("optLeave");
        Click(leave);
        Enter(leave);
        EXPECT_EQ(previews, 1) << "Enter on an option showed the inputs again";
        auto* cont = notice.findChild<QPushButton*>("cmdOK");
        ASSERT_TRUE(cont->isEnabled());
        TabTo(cont);
        Enter(cont);
        continued = !notice.isVisible();
        if (!continued) Click(cont);
    });
    dialogs.files.push_back({DataFile("Ridge.kvi"), QString()});
    Trigger("mnuOpen");
    EXPECT_TRUE(dialogs.modalSteps.empty());
    EXPECT_FALSE(continued) << "Enter on Continue rewrote the deposition values";
    EXPECT_EQ(previews, 1);
    EXPECT_EQ(dialogs.fileRequests.size(), fileDialogs + 1) << "Enter in the preview offered to save it";
    Database opened(DataFile("C_Ridge.kv3"), Database::Mode::ReadOnly);
    QSqlQuery tree = opened.Exec("SELECT FuelBedNeedlesProportion FROM EditTrees");
    ASSERT_TRUE(tree.next());
    EXPECT_DOUBLE_EQ(tree.value(0).toDouble(), 0.3);  // "leave as is" for a cut tree
}

// The windows with one button close on Enter: the species list and the
// About box.
TEST_F(EnterKey, TheOneButtonWindowsCloseOnEnter) {
    StartWithNewProject("Lists.kv3");
    AnswerEverythingByEnter();
    bool listClosed = false;
    dialogs.modalSteps.push_back([&](QDialog& list) {
        Activate(&list);
        auto* rows = list.findChild<QTreeWidget*>("lstView");
        ClickItem(rows, rows->model()->index(0, 0));
        Enter(rows);
        listClosed = !list.isVisible();
        if (!listClosed) Click(list.findChild<QPushButton*>("cmdClose"));
    });
    Trigger("mnuViewTreeSpecies");
    EXPECT_TRUE(dialogs.modalSteps.empty());
    EXPECT_TRUE(listClosed);

    Trigger("mnuAbout");
    // The About box deletes itself on close.
    QPointer<QDialog> about = FindControl<QDialog>("frmAbout");
    ASSERT_TRUE(about);
    Activate(about);
    Enter(about);
    EXPECT_FALSE(about && about->isVisible());
}

}  // namespace
}  // namespace kv::test
