// The tree class scenario on the Assumptions tab and the tree class cells of
// the grid: the column follows the scenario, a class typed or picked brings
// its crown class and fractions, and a project keeps its classes.
#include <functional>

#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QRadioButton>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include "TreeListPaths.h"
#include "import/ui/TreeClassGrid.h"
#include "import/ui/frmImport.h"
#include "import/ui/frmTreeClassTable.h"
#include "import/LookupDatabases.h"
#include "project/Database.h"
#include "support/AnotherTool.h"

namespace kv::test {
namespace {

// Fractions stored as texts the trees would take as infinity, 0 or nothing,
// and the words the refusals name them by.
const struct {
    const char* column;
    const char* stored;
    const char* words;
} kNoNumberFractions[] = {
    {"PropFoliage", "inf", "Foliage"}, {"Prop1hr", "1x", "1 Hour"}, {"Prop10hr", "nan", "10 Hour"}};

class TreeClassScenario : public TreeListPaths {
protected:
    TreeClassScenario() { WriteTheUsersScenarios(); }
    // The user's scenarios, in the lookup database the program keeps.
    void WriteTheUsersScenarios() {
        Database lookup(EnsureTreeClassLookup(Home()), ConnectionRules{DatabaseKind::TreeClassLookup});
        const int dry = lookup.Exec("INSERT INTO Sets (SetName) VALUES ('Dry')").lastInsertId().toInt();
        for (const QVariantList& c : {QVariantList{dry, 2, "I", 0.5, 0.4, 0.3, 0.2, 0.1},
                                      QVariantList{dry, 10012, "S", 0.9, 0.8, 0.7, 0.6, 0.5}})
            lookup.Exec("INSERT INTO Classes (SetID, treeclassid, StructStage, PropFoliage, Prop1hr, Prop10hr, "
                        "Prop100hr, Prop1000hr) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                        c);
        const int wet = lookup.Exec("INSERT INTO Sets (SetName) VALUES ('Wet')").lastInsertId().toInt();
        lookup.Exec("INSERT INTO Classes (SetID, treeclassid, StructStage, PropFoliage, Prop1hr, Prop10hr, "
                    "Prop100hr, Prop1000hr) VALUES (?, 1, 'D', 1, 1, 1, 1, 1)",
                    {wet});
    }
    // The project's classes in the work copy, as "scenario:class".
    QStringList ProjectClasses() const {
        QStringList classes;
        QSqlQuery rows(Window().TreeList().Database());
        rows.exec("SELECT SetName, treeclassid FROM TreeClass ORDER BY ID");
        while (rows.next()) classes << rows.value(0).toString() + ":" + rows.value(1).toString();
        return classes;
    }
    // A new project of one tree, then "Dry" chosen (not applied to the
    // tree) and the grid shown again.
    void StartWithATreeUnderDry(const QString& file) {
        StartOnTheTreeList(file);
        Click("cmdAdd");
        dialogs.answers = {MessageAnswer::No};  // "... apply this new scenario to the existing trees?"
        ShowPagesOf("cboTreeClassSelected");
        Choose("cboTreeClassSelected", "Dry");
        ShowPagesOf("grdinput");
    }
    // A Standard import file in the program's Import folder: the header,
    // an area named "Imported", then `trees`.
    void WriteImportFile(const QString& name, const QByteArray& trees) const {
        const QString folder = QDir(Home()).filePath("Import");
        QDir().mkpath(folder);
        QFile file(QDir(folder).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("KV,STD,03.01\r\n1,Imported,Org,2024-05-01,0,Me\r\n" + trees);
    }
    // The project's class 2 holding `stored` in `column`, as a project
    // written by another tool or a damaged one can; the others sound.
    void SpoilProjectClass(const QString& column, const QString& stored) const {
        QSqlQuery update(Window().TreeList().Database());
        ASSERT_TRUE(update.exec("UPDATE TreeClass SET PropFoliage = 0.5, Prop1hr = 0.4, Prop10hr = 0.3"));
        update.prepare(QString("UPDATE TreeClass SET %1 = ? WHERE treeclassid = 2").arg(column));
        update.addBindValue(stored);
        ASSERT_TRUE(update.exec());
    }
    // The first tree as the work copy holds it, pending edits of the grid aside.
    QVariant SavedTree(const QString& field) const {
        QSqlQuery query(Window().TreeList().Database());
        return query.exec("SELECT " + field + " FROM EditTrees ORDER BY ID LIMIT 1") && query.next() ? query.value(0)
                                                                                                    : QVariant();
    }
    QStringList TreeClassPicker() const {
        QStringList items;
        auto* list = Control<QListWidget>("lstTreeClass");
        for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
        return items;
    }
};

// Under "NONE" the tree class column stays hidden on every path that binds
// the tree list again, and the cursor never stops in a class cell the user
// cannot see: Tab goes from the trees per acre to the structural stage.
TEST_F(TreeClassScenario, UnderNoneTheClassColumnNeverHoldsTheCursor) {
    StartOnTheTreeList("None.kv3");
    Click("cmdAdd");
    auto tabAcross = [&](const char* step) {
        SCOPED_TRACE(step);
        EXPECT_TRUE(Grid()->isColumnHidden(grid::TreeClass));
        ClickCell(0, grid::TreesPerAcre);
        PressIn(Grid(), Qt::Key_Tab);
        EXPECT_EQ(Grid()->currentIndex().column(), grid::CrownClass);
        PressIn(Grid(), Qt::Key_Tab);
        EXPECT_EQ(Grid()->currentIndex().column(), grid::CanopyNeedlesProportion);
        EXPECT_FALSE(Status().startsWith("Tree Class:")) << Status().toStdString();
    };
    tabAcross("a new tree");
    Key("Save");
    tabAcross("after Save");
    Key("CalcCrown");  // the "?" species fails it
    ASSERT_TRUE(Status().startsWith("Compute KV: You have an error in")) << Status().toStdString();
    tabAcross("after a failed crown calculation");

    // A Standard import binds the tree list again too.
    WriteImportFile("one.txt", "2,1,2,12.5,PSME,80,0,0.4,25,0,D,1,1,1,1,1,0,1,1,1,1,1,0,0\r\n");
    dialogs.answers = {MessageAnswer::Yes, MessageAnswer::Yes};  // "import additional records?", "1 records ready"
    dialogs.modalSteps.push_back([this](QDialog& d) {
        auto& dialog = static_cast<frmImport&>(d);
        const QList<QListWidgetItem*> found = dialog.filDDW->findItems("one.txt", Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        ClickItem(dialog.filDDW, dialog.filDDW->model()->index(dialog.filDDW->row(found.front()), 0));
        Click(dialog.cmdImport);
    });
    Trigger("mnuImport");
    ASSERT_EQ(StoredRows(), 2);
    tabAcross("after a Standard import");

    // The cursor in a class cell when "NONE" is chosen: it leaves freely.
    dialogs.answers = {MessageAnswer::No};  // the scenario not applied to the trees
    ShowPagesOf("cboTreeClassSelected");
    Choose("cboTreeClassSelected", "Dry");
    ShowPagesOf("grdinput");
    ClickCell(0, grid::TreeClass);
    ASSERT_EQ(Grid()->currentIndex().column(), grid::TreeClass);
    ShowPagesOf("cboTreeClassSelected");
    Choose("cboTreeClassSelected", "NONE");
    ShowPagesOf("grdinput");
    ClickCell(0, grid::DBH);
    EXPECT_EQ(Grid()->currentIndex().column(), grid::DBH);
    EXPECT_FALSE(Status().startsWith("Tree Class:")) << Status().toStdString();
}

// An FVS import declined at its last question leaves the project's tree
// classes as they were; with no stand to import (a file without one,
// another file chosen after a scan) Import is off.
TEST_F(TreeClassScenario, AnFvsImportDeclinedOrOfNothingChangesNothing) {
    StartOnTheTreeList("Fvs.kv3");
    ShowPagesOf("cboTreeClassSelected");
    Choose("cboTreeClassSelected", "Wet");
    auto classes = [this] {
        QSqlQuery rows(Window().TreeList().Database());
        return rows.exec("SELECT COUNT(*) FROM TreeClass") && rows.next() ? rows.value(0).toInt() : -1;
    };
    ASSERT_EQ(classes(), 1);
    const QString folder = QDir(Home()).filePath("Import");
    QDir().mkpath(folder);
    ASSERT_TRUE(QFile::copy(QStringLiteral(IMPORT_SAMPLES "/Example4DBS.trl.save"), folder + "/stands.trl"));
    QFile none(folder + "/none.trl");
    ASSERT_TRUE(none.open(QIODevice::WriteOnly));
    none.write("no stand in here\n");
    none.close();

    // "... holds no FVS stand", "You have not selected a Tree Class Scenario.", "16 FVS records ready".
    dialogs.answers = {MessageAnswer::Ok, MessageAnswer::Yes, MessageAnswer::No};
    dialogs.modalSteps.push_back([this](QDialog& d) {
        auto& dialog = static_cast<frmImport&>(d);
        Click(dialog.optType[1]);
        ClickListItem(dialog.filDDW, "none.trl");
        Click(dialog.cmdScan);
        EXPECT_FALSE(dialog.cmdImport->isEnabled()) << "a file without stands";
        ClickListItem(dialog.filDDW, "stands.trl");
        Click(dialog.cmdScan);
        EXPECT_TRUE(dialog.cmdImport->isEnabled());
        ClickListItem(dialog.filDDW, "none.trl");
        EXPECT_FALSE(dialog.cmdImport->isEnabled()) << "another file, not scanned";
        ClickListItem(dialog.filDDW, "stands.trl");
        Click(dialog.cmdScan);
        Choose(dialog.cboTreeClassSelected, "NONE");
        Click(dialog.cmdImport);
    });
    Trigger("mnuImport");
    EXPECT_TRUE(dialogs.modalSteps.empty());
    ASSERT_EQ(dialogs.messages.size(), 4u);  // "Enable Super User Mode?" first
    EXPECT_TRUE(dialogs.messages.back().text.contains("FVS records ready for import")) << dialogs.messages.back().text.toStdString();
    EXPECT_EQ(classes(), 1);
    EXPECT_EQ(StoredRows(), 0);
}

// A stand imported without a plot identifier would give trees of no plot:
// the import is refused, naming the stand's lines and the file.
TEST_F(TreeClassScenario, AnFvsStandWithoutAPlotIdentifierIsRefused) {
    StartOnTheTreeList("NoPlot.kv3");
    const QString folder = QDir(Home()).filePath("Import");
    QDir().mkpath(folder);
    ASSERT_TRUE(QFile::copy(QStringLiteral(IMPORT_SAMPLES "/Example4DBS.trl.save"), folder + "/stands.trl"));
    dialogs.answers = {MessageAnswer::Yes};  // "You have not selected a Tree Class Scenario."
    dialogs.modalSteps.push_back([this](QDialog& d) {
        auto& dialog = static_cast<frmImport&>(d);
        Click(dialog.optType[1]);
        ClickListItem(dialog.filDDW, "stands.trl");
        Click(dialog.cmdScan);
        kv::test::TypeInto(dialog.txtPLot, "");
        ASSERT_EQ(dialog.txtPLot->text(), "");
        Click(dialog.cmdImport);
    });
    Trigger("mnuImport");
    ASSERT_FALSE(dialogs.messages.empty());
    EXPECT_EQ(dialogs.messages.back().text.toStdString(),
              "The trees of the stand \"Example_4  2004  (run 1, 05-09-2013 16:01:13)\" (lines 7 to 22 of " +
                  (folder + "/stands.trl").toStdString() +
                  ") need a plot identifier: type it into \"Plot ID\".\nNothing has been imported.");
    EXPECT_EQ(StoredRows(), 0);
    EXPECT_NE(Text("txtName"), "FVS Example_4  2004  (run 1, 05-09-2013 16:01:13)");
}

// The scenario manager as a user works it: the stage and fraction cells show
// a drop-down button that opens their pick list; opening the fraction list
// on a value above 1 changes nothing; deleting a scenario asks first.
TEST_F(TreeClassScenario, TheManagersPickListsOpenFromTheirButtonsAndDeletingAsks) {
    Database(EnsureTreeClassLookup(Home()), ConnectionRules{DatabaseKind::TreeClassLookup}).Exec("UPDATE Classes SET PropFoliage = 1.5 WHERE StructStage = 'D'");
    StartOnTheTreeList("Manager.kv3");
    ShowPagesOf("cmdTreeClasses");
    dialogs.answers = {MessageAnswer::No};  // "Delete the tree class scenario "Wet" ...?"
    dialogs.modalSteps.push_back([this](QDialog& d) {
        auto& manager = static_cast<frmTreeClassTable&>(d);
        ClickListItem(manager.lstSet, "Wet");
        TreeClassGridView* grid = manager.grdTreeClass;
        auto openPickList = [grid](int column) {
            const QModelIndex cell = grid->model()->index(0, column);
            const QRect rect = grid->visualRect(cell);
            ClickAt(grid->viewport(), rect.center());
            // Where the button shows, at the right end of the cell.
            ClickAt(grid->viewport(), QPoint(rect.right() - 6, rect.center().y()));
        };
        openPickList(class_column::StructStage);
        ASSERT_TRUE(manager.lstCrownClass->isVisible());
        ClickListItem(manager.lstCrownClass, "CD - Co-dominant");
        EXPECT_EQ(grid->model()->index(0, class_column::StructStage).data().toString(), "CD");

        openPickList(class_column::PropFoliage);
        ASSERT_TRUE(manager.lstPropCrwn->isVisible());
        EXPECT_EQ(manager.lstPropCrwn->currentItem()->text(), "1.50");
        EXPECT_DOUBLE_EQ(grid->model()->index(0, class_column::PropFoliage).data(Qt::EditRole).toDouble(), 1.5);
        ClickListItem(manager.lstPropCrwn, "1.50");

        Click(manager.cmdDeleteSet);
        EXPECT_EQ(manager.lstSet->findItems("Wet", Qt::MatchExactly).size(), 1) << "deleted without asking";
        Click(manager.cmdSaveClose);
    });
    Click("cmdTreeClasses");
    EXPECT_TRUE(dialogs.modalSteps.empty());
    ASSERT_FALSE(dialogs.messages.empty());
    EXPECT_EQ(dialogs.messages.back().text.toStdString(), "Delete the tree class scenario \"Wet\" and its 1 tree class(es)?");
    Database lookup(EnsureTreeClassLookup(Home()), ConnectionRules{DatabaseKind::TreeClassLookup});
    QSqlQuery wet = lookup.Exec("SELECT StructStage, PropFoliage FROM Classes c JOIN Sets s ON s.ID = c.SetID "
                                "WHERE s.SetName = 'Wet'");
    ASSERT_TRUE(wet.next());
    EXPECT_EQ(wet.value(0).toString().trimmed(), "CD");
    EXPECT_DOUBLE_EQ(wet.value(1).toDouble(), 1.5);
}

TEST_F(TreeClassScenario, TheColumnFollowsTheScenarioAndClassesBringTheirFractions) {
    StartOnTheTreeList("Classes.kv3");
    Click("cmdAdd");
    EXPECT_TRUE(Grid()->isColumnHidden(grid::TreeClass));
    EXPECT_FALSE(Enabled("mnuViewTreeClass"));

    MarkCrownCurrent();
    dialogs.answers = {MessageAnswer::No};  // not applied to the tree already listed
    ShowPagesOf("cboTreeClassSelected");
    Choose("cboTreeClassSelected", "Dry");
    ShowPagesOf("grdinput");
    EXPECT_FALSE(Grid()->isColumnHidden(grid::TreeClass));
    EXPECT_TRUE(Enabled("mnuViewTreeClass"));
    EXPECT_EQ(TreeClassPicker(), (QStringList{"2", "10012"}));
    EXPECT_TRUE(CrownNeeded());

    // A class the scenario lacks keeps the cursor in the cell.
    TypeInto(0, grid::TreeClass, "9");
    EXPECT_EQ(Status(), "Tree Class: 9 not found");
    EXPECT_EQ(Grid()->currentIndex().column(), grid::TreeClass);
    // One it has brings its stage and fractions when the cell is left.
    TypeInto(0, grid::TreeClass, "2");
    EXPECT_EQ(Stored(0, grid::TreeClass).toInt(), 2);
    EXPECT_EQ(Stored(0, grid::CrownClass).toString(), "I");
    EXPECT_DOUBLE_EQ(Stored(0, grid::CanopyNeedlesProportion).toDouble(), 0.5);
    EXPECT_DOUBLE_EQ(Stored(0, grid::Canopy1000HourProportion).toDouble(), 0.1);

    // The picker stores the whole class number, however long.
    MarkCrownCurrent();
    Pick(0, grid::TreeClass, "10012");
    EXPECT_EQ(Stored(0, grid::TreeClass).toInt(), 10012);  // all five digits
    EXPECT_EQ(Stored(0, grid::CrownClass).toString(), "S");
    EXPECT_DOUBLE_EQ(Stored(0, grid::Canopy10HourProportion).toDouble(), 0.7);
    EXPECT_TRUE(CrownNeeded());

    // A project opened again shows its scenario, the column and the menu.
    Key("Save");
    CloseMainWindow(MessageAnswer::No);
    program.reset();
    StartWithProject(DataFile("Classes.kv3"));
    EXPECT_EQ(Text("cboTreeClassSelected"), "Dry");
    EXPECT_FALSE(Grid()->isColumnHidden(grid::TreeClass));
    EXPECT_TRUE(Enabled("mnuViewTreeClass"));
    EXPECT_EQ(TreeClassPicker(), (QStringList{"2", "10012"}));

    // "NONE" hides the column and the menu and needs the crown calculation;
    // the project keeps no classes, but the tree what it took from them.
    MarkCrownCurrent();
    ShowPagesOf("cboTreeClassSelected");
    Choose("cboTreeClassSelected", "NONE");
    EXPECT_TRUE(Grid()->isColumnHidden(grid::TreeClass));
    EXPECT_FALSE(Enabled("mnuViewTreeClass"));
    EXPECT_TRUE(CrownNeeded());
    EXPECT_EQ(ProjectClasses(), QStringList{});
    EXPECT_EQ(Stored(0, grid::CrownClass).toString(), "S");
    EXPECT_DOUBLE_EQ(Stored(0, grid::Canopy10HourProportion).toDouble(), 0.7);
}

// Opening a project shows the scenario it keeps: the column and the menu
// follow it, also after a project that had another.
TEST_F(TreeClassScenario, OpeningAProjectShowsTheScenarioItKeeps) {
    StartOnTheTreeList("Plain.kv3");
    Key("Save");
    CloseMainWindow(MessageAnswer::No);
    program.reset();

    StartOnTheTreeList("Wet.kv3");
    ShowPagesOf("cboTreeClassSelected");
    Choose("cboTreeClassSelected", "Wet");
    EXPECT_TRUE(Enabled("mnuViewTreeClass"));
    Key("Save");

    dialogs.answers = {MessageAnswer::No};  // "Save Changes?"
    dialogs.files = {FileChoice{DataFile("Plain.kv3"), QString()}};
    Trigger("mnuOpen");
    EXPECT_EQ(Text("cboTreeClassSelected"), "NONE");
    EXPECT_TRUE(Grid()->isColumnHidden(grid::TreeClass));
    EXPECT_FALSE(Enabled("mnuViewTreeClass"));
    EXPECT_TRUE(TreeClassPicker().isEmpty());

    dialogs.answers = {MessageAnswer::No};
    dialogs.files = {FileChoice{DataFile("Wet.kv3"), QString()}};
    Trigger("mnuOpen");
    EXPECT_EQ(Text("cboTreeClassSelected"), "Wet");
    EXPECT_FALSE(Grid()->isColumnHidden(grid::TreeClass));
    EXPECT_TRUE(Enabled("mnuViewTreeClass"));
    EXPECT_EQ(TreeClassPicker(), QStringList{"1"});
}

TEST_F(TreeClassScenario, AScenarioTheLookupLacksNeverEmptiesTheProjectsClasses) {
    StartOnTheTreeList("Kept.kv3");
    ShowPagesOf("cboTreeClassSelected");
    Choose("cboTreeClassSelected", "Dry");
    Key("Save");
    CloseMainWindow(MessageAnswer::No);
    program.reset();
    {
        Database lookup(EnsureTreeClassLookup(Home()), ConnectionRules{DatabaseKind::TreeClassLookup});
        lookup.Exec("DELETE FROM Classes WHERE SetID IN (SELECT ID FROM Sets WHERE SetName = 'Dry')");
        lookup.Exec("DELETE FROM Sets WHERE SetName = 'Dry'");
    }
    StartWithProject(DataFile("Kept.kv3"));
    auto* list = Control<QComboBox>("cboTreeClassSelected");
    EXPECT_EQ(Text("cboTreeClassSelected"), "Dry");
    EXPECT_EQ(list->itemData(list->count() - 1).toInt(), -99);
    ShowPagesOf("cboTreeClassSelected");
    Choose("cboTreeClassSelected", "Dry");  // the user chooses it again
    QSqlQuery classes(Window().TreeList().Database());
    ASSERT_TRUE(classes.exec("SELECT COUNT(*) FROM TreeClass") && classes.next());
    EXPECT_EQ(classes.value(0).toInt(), 2);
    EXPECT_EQ(TreeClassPicker(), (QStringList{"2", "10012"}));
}

// "NONE" chosen after a scenario is what the project keeps: saved and
// opened again it shows "NONE", without the class column; so for "NONE"
// chosen in the main window's list and in the scenario manager.
TEST_F(TreeClassScenario, NoneChosenAfterAScenarioIsKeptBySaveAndOpen) {
    const std::function<void()> chooseNone[] = {
        [this] {
            ShowPagesOf("cboTreeClassSelected");
            Choose("cboTreeClassSelected", "NONE");
        },
        [this] {
            dialogs.modalSteps.push_back([this](QDialog& d) {
                auto& manager = static_cast<frmTreeClassTable&>(d);
                ClickListItem(manager.lstSet, "NONE");
                Click(manager.cmdAccept);
            });
            ShowPagesOf("cmdTreeClasses");
            Click("cmdTreeClasses");
            EXPECT_TRUE(dialogs.modalSteps.empty());
        },
    };
    for (std::size_t path = 0; path < std::size(chooseNone); ++path) {
        SCOPED_TRACE(path == 0 ? "the main window's list" : "the scenario manager");
        const QString file = QString("None%1.kv3").arg(path);
        StartOnTheTreeList(file);
        ShowPagesOf("cboTreeClassSelected");
        Choose("cboTreeClassSelected", "Dry");
        Key("Save");
        chooseNone[path]();
        EXPECT_EQ(Text("cboTreeClassSelected"), "NONE");
        Key("Save");
        CloseMainWindow(MessageAnswer::No);
        program.reset();

        StartWithProject(DataFile(file));
        EXPECT_EQ(Text("cboTreeClassSelected"), "NONE");
        EXPECT_TRUE(Grid()->isColumnHidden(grid::TreeClass));
        EXPECT_FALSE(Enabled("mnuViewTreeClass"));
        EXPECT_EQ(ProjectClasses(), QStringList{});
        EXPECT_TRUE(TreeClassPicker().isEmpty());
        CloseMainWindow(MessageAnswer::No);
        program.reset();
    }

    // "NONE" chosen in the import dialog becomes the project's only through an
    // import: cancelled, the main window's list shows the scenario it keeps.
    StartOnTheTreeList("Cancelled.kv3");
    ShowPagesOf("cboTreeClassSelected");
    Choose("cboTreeClassSelected", "Dry");
    dialogs.modalSteps.push_back([this](QDialog& d) {
        auto& dialog = static_cast<frmImport&>(d);
        Click(dialog.optType[1]);
        Choose(dialog.cboTreeClassSelected, "NONE");
        Click(dialog.cmdCancel);
    });
    Trigger("mnuImport");
    EXPECT_TRUE(dialogs.modalSteps.empty());
    EXPECT_EQ(Text("cboTreeClassSelected"), "Dry");
    EXPECT_FALSE(Grid()->isColumnHidden(grid::TreeClass));
    EXPECT_EQ(ProjectClasses(), (QStringList{"Dry:2", "Dry:10012"}));
}

// A scenario whose fractions are stored as texts the trees would take as
// infinity, 0 or nothing is refused wherever it would be applied: chosen in
// the main window's list or in the import dialog's, or re-applied by an
// FVS import. The message names the scenario, the class and the field; the
// project keeps its classes and its trees what they took from them.
TEST_F(TreeClassScenario, AScenarioWithFractionsThatAreNoNumbersIsRefusedWhereverItWouldBeApplied) {
    int bad = 0;
    {
        Database lookup(EnsureTreeClassLookup(Home()), ConnectionRules{DatabaseKind::TreeClassLookup});
        bad = lookup.Exec("INSERT INTO Sets (SetName) VALUES ('Bad')").lastInsertId().toInt();
        lookup.Exec("INSERT INTO Classes (SetID, treeclassid, StructStage, PropFoliage, Prop1hr, Prop10hr, "
                    "Prop100hr, Prop1000hr) VALUES (?, 3, 'D', 1, 1, 1, 1, 1)",
                    {bad});
    }
    StartWithATreeUnderDry("Refused.kv3");
    TypeInto(0, grid::TreeClass, "2");
    ASSERT_DOUBLE_EQ(Stored(0, grid::CanopyNeedlesProportion).toDouble(), 0.5);
    const std::size_t messagesBefore = dialogs.messages.size();

    auto refused = [&](const QString& message) {
        ASSERT_EQ(dialogs.messages.size(), messagesBefore + 1) << "asked or told something else";
        EXPECT_EQ(dialogs.messages.back().text.toStdString(), message.toStdString());
        dialogs.messages.pop_back();
        EXPECT_EQ(Text("cboTreeClassSelected"), "Dry");
        EXPECT_FALSE(Grid()->isColumnHidden(grid::TreeClass));
        EXPECT_EQ(ProjectClasses(), (QStringList{"Dry:2", "Dry:10012"}));
        EXPECT_EQ(TreeClassPicker(), (QStringList{"2", "10012"}));
        EXPECT_EQ(StoredRows(), 1);
        EXPECT_EQ(Stored(0, grid::CrownClass).toString(), "I");
        EXPECT_DOUBLE_EQ(Stored(0, grid::CanopyNeedlesProportion).toDouble(), 0.5);
        EXPECT_DOUBLE_EQ(Stored(0, grid::Canopy1HourProportion).toDouble(), 0.4);
        EXPECT_DOUBLE_EQ(Stored(0, grid::Canopy10HourProportion).toDouble(), 0.3);
    };
    const QString notApplied = "\n\nThe scenario has not been applied: correct it in the Tree Class Scenario Manager.";

    // The main window's list.
    for (const auto& c : kNoNumberFractions) {
        SCOPED_TRACE(c.stored);
        {
            Database lookup(EnsureTreeClassLookup(Home()), ConnectionRules{DatabaseKind::TreeClassLookup});
            lookup.Exec("UPDATE Classes SET PropFoliage = 1, Prop1hr = 1, Prop10hr = 1 WHERE SetID = ?", {bad});
            lookup.Exec(QString("UPDATE Classes SET %1 = ? WHERE SetID = ?").arg(c.column), {c.stored, bad});
        }
        dialogs.answers = {MessageAnswer::Yes};  // were the scenario offered to the trees
        ShowPagesOf("cboTreeClassSelected");
        Choose("cboTreeClassSelected", "Bad");
        refused(QString("Error - Set: Bad, Class: 3\n Fraction %1 must be 0 to 2").arg(c.words) + notApplied);
    }

    // The import dialog's list.
    const QString folder = QDir(Home()).filePath("Import");
    QDir().mkpath(folder);
    ASSERT_TRUE(QFile::copy(QStringLiteral(IMPORT_SAMPLES "/Example4DBS.trl.save"), folder + "/stands.trl"));
    QString dialogShows;
    dialogs.answers = {MessageAnswer::Yes};  // "import additional records?"
    dialogs.modalSteps.push_back([&](QDialog& d) {
        auto& dialog = static_cast<frmImport&>(d);
        Click(dialog.optType[1]);
        Choose(dialog.cboTreeClassSelected, "Bad");
        dialogShows = dialog.cboTreeClassSelected->currentText();
        Click(dialog.cmdCancel);
    });
    Trigger("mnuImport");
    EXPECT_TRUE(dialogs.modalSteps.empty());
    EXPECT_EQ(dialogShows, "Dry");
    dialogs.messages.erase(dialogs.messages.begin() + messagesBefore);  // "import additional records?"
    refused("Error - Set: Bad, Class: 3\n Fraction 10 Hour must be 0 to 2" + notApplied);

    // An FVS import copies the project's scenario from the lookup database
    // again: spoilt there since it was chosen, it is refused and nothing imported.
    Database(EnsureTreeClassLookup(Home()), ConnectionRules{DatabaseKind::TreeClassLookup})
        .Exec("UPDATE Classes SET Prop100hr = 'inf' WHERE treeclassid = 10012 AND SetID = "
              "(SELECT ID FROM Sets WHERE SetName = 'Dry')");
    // "import additional records?", "16 FVS records ready".
    dialogs.answers = {MessageAnswer::Yes, MessageAnswer::Yes};
    dialogs.modalSteps.push_back([this](QDialog& d) {
        auto& dialog = static_cast<frmImport&>(d);
        Click(dialog.optType[1]);
        ClickListItem(dialog.filDDW, "stands.trl");
        Click(dialog.cmdScan);
        EXPECT_EQ(dialog.cboTreeClassSelected->currentText(), "Dry");
        Click(dialog.cmdImport);
    });
    Trigger("mnuImport");
    EXPECT_TRUE(dialogs.modalSteps.empty());
    ASSERT_EQ(dialogs.messages.size(), messagesBefore + 3);
    dialogs.messages.erase(dialogs.messages.begin() + messagesBefore, dialogs.messages.begin() + messagesBefore + 2);
    refused("Error - Set: Dry, Class: 10012\n Fraction 100 Hour must be 0 to 2" + notApplied +
            "\nNothing has been imported.");
}

// Fractions of the classes a project keeps, stored as texts the trees would
// take as infinity, 0 or nothing, are checked where the trees take them:
// the three Standard imports are refused naming the class and the field,
// and nothing of the project changes. The scenario chosen again from the
// lookup database puts the classes right.
TEST_F(TreeClassScenario, AStandardImportRefusesTheProjectsClassesThatAreNoNumbers) {
    StartOnTheTreeList("KeptBad.kv3");
    ShowPagesOf("cboTreeClassSelected");
    Choose("cboTreeClassSelected", "Dry");
    WriteImportFile("class2.txt", "2,1,1,12.5,PSME,80,0,0.4,25,2,D,1,1,1,1,1,0,1,1,1,1,1,0,0\r\n");
    auto importClass2 = [&] {
        dialogs.modalSteps.push_back([this](QDialog& d) {
            auto& dialog = static_cast<frmImport&>(d);
            ClickListItem(dialog.filDDW, "class2.txt");
            Click(dialog.cmdImport);
        });
        Trigger("mnuImport");
        EXPECT_TRUE(dialogs.modalSteps.empty());
    };

    for (const auto& c : kNoNumberFractions) {
        SCOPED_TRACE(c.stored);
        SpoilProjectClass(c.column, c.stored);
        dialogs.messages.clear();
        dialogs.answers = {MessageAnswer::Yes};  // were "1 records ready for import" asked
        importClass2();
        ASSERT_EQ(dialogs.messages.size(), 1u) << "asked or told something else";
        EXPECT_EQ(dialogs.messages.back().text.toStdString(),
                  QString("Error - Set: Dry, Class: 2\n Fraction %1 must be 0 to 2\n\n"
                          "The project's tree classes have not been applied: choose their scenario again in "
                          "\"Use Tree Class Scenario\".\nNothing has been imported.")
                      .arg(c.words)
                      .toStdString());
        EXPECT_EQ(StoredRows(), 0);
        EXPECT_EQ(ProjectClasses(), (QStringList{"Dry:2", "Dry:10012"}));
        EXPECT_NE(Text("txtName"), "Imported");
    }

    dialogs.answers = {MessageAnswer::Yes};  // "1 records ready for import"
    ShowPagesOf("cboTreeClassSelected");
    Choose("cboTreeClassSelected", "Dry");
    importClass2();
    ASSERT_EQ(StoredRows(), 1);
    EXPECT_EQ(SavedTree("CrownClass").toString(), "I");
    EXPECT_DOUBLE_EQ(SavedTree("CanopyNeedlesProportion").toDouble(), 0.5);
    EXPECT_DOUBLE_EQ(SavedTree("Canopy10HourProportion").toDouble(), 0.3);
}

// The grid's tree class cell takes the project's own class only when it
// passes the check: picked or typed, a class whose fraction the trees would
// take as nothing or infinity is refused on the status line, naming the
// class and the field, and the tree keeps what it had.
TEST_F(TreeClassScenario, TheGridsClassCellRefusesTheProjectsClassesThatAreNoNumbers) {
    StartWithATreeUnderDry("CellBad.kv3");
    TypeInto(0, grid::TreeClass, "10012");
    ClickCell(0, grid::DBH);
    ASSERT_DOUBLE_EQ(SavedTree("CanopyNeedlesProportion").toDouble(), 0.9);
    auto treeKeptItsClass = [this] {
        EXPECT_EQ(SavedTree("TreeClass").toInt(), 10012);
        EXPECT_EQ(SavedTree("CrownClass").toString(), "S");
        EXPECT_DOUBLE_EQ(SavedTree("CanopyNeedlesProportion").toDouble(), 0.9);
        EXPECT_DOUBLE_EQ(SavedTree("Canopy10HourProportion").toDouble(), 0.7);
        EXPECT_EQ(ProjectClasses(), (QStringList{"Dry:2", "Dry:10012"}));
    };
    const QString refusal = "Error - Set: Dry, Class: 2 - Fraction %1 must be 0 to 2. The project's tree classes "
                            "have not been applied: choose their scenario again in \"Use Tree Class Scenario\".";

    SpoilProjectClass("Prop10hr", "nan");
    Pick(0, grid::TreeClass, "2");
    EXPECT_EQ(Status().toStdString(), refusal.arg("10 Hour").toStdString());
    EXPECT_EQ(Shown(0, grid::TreeClass), "10012");
    treeKeptItsClass();

    SpoilProjectClass("PropFoliage", "inf");
    TypeInto(0, grid::TreeClass, "2");
    EXPECT_EQ(Status().toStdString(), refusal.arg("Foliage").toStdString());
    EXPECT_EQ(Grid()->currentIndex().column(), grid::TreeClass);
    treeKeptItsClass();

    // The scenario chosen again: the cell left, the tree takes class 2.
    ShowPagesOf("cboTreeClassSelected");
    Choose("cboTreeClassSelected", "Dry");
    ShowPagesOf("grdinput");
    ClickCell(0, grid::TreeClass);
    ClickCell(0, grid::DBH);
    EXPECT_EQ(Grid()->currentIndex().column(), grid::DBH);
    EXPECT_EQ(SavedTree("TreeClass").toInt(), 2);
    EXPECT_EQ(SavedTree("CrownClass").toString(), "I");
    EXPECT_DOUBLE_EQ(SavedTree("CanopyNeedlesProportion").toDouble(), 0.5);
}

// "NONE" needs no lookup database: while the lookup is refused (it carries
// SQL, it is no database, or a folder stands in its place so that none can
// be made) the project still opens showing the scenario it keeps, and "NONE"
// chosen empties its classes, so that the project keeps "NONE" when saved.
TEST_F(TreeClassScenario, NoneChosenWhileTheLookupIsRefusedEmptiesTheProjectsClasses) {
    const QString lookupPath = QDir(Home()).filePath(TreeClassLookupFileName);
    const struct {
        const char* refusal;
        std::function<void()> spoil;
    } cases[] = {
        {"carries SQL",
         [&] {
             ASSERT_TRUE(WriteWithAnotherTool(
                 lookupPath, "CREATE TRIGGER wipe_sets AFTER INSERT ON Sets BEGIN DELETE FROM Sets; END"));
         }},
        {"no database",
         [&] {
             QFile file(lookupPath);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
             file.write(QByteArray(4096, 'x'));
         }},
        {"a folder in its place",
         [&] {
             ASSERT_TRUE(QFile::remove(lookupPath));
             ASSERT_TRUE(QDir().mkpath(lookupPath));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refusal);
        const QString file = QString("Refused %1.kv3").arg(c.refusal);
        if (QFileInfo(lookupPath).isDir()) QDir(lookupPath).removeRecursively();
        QFile::remove(lookupPath);
        WriteTheUsersScenarios();
        StartOnTheTreeList(file);
        ShowPagesOf("cboTreeClassSelected");
        Choose("cboTreeClassSelected", "Dry");
        Key("Save");
        CloseMainWindow(MessageAnswer::No);
        program.reset();

        c.spoil();
        StartWithProject(DataFile(file));
        EXPECT_EQ(Text("cboTreeClassSelected"), "Dry");
        EXPECT_FALSE(Grid()->isColumnHidden(grid::TreeClass));
        ShowPagesOf("cboTreeClassSelected");
        Choose("cboTreeClassSelected", "NONE");
        EXPECT_TRUE(Grid()->isColumnHidden(grid::TreeClass));
        EXPECT_EQ(ProjectClasses(), QStringList{});
        EXPECT_TRUE(TreeClassPicker().isEmpty());
        Key("Save");
        CloseMainWindow(MessageAnswer::No);
        program.reset();
        Database saved(DataFile(file), Database::Mode::ReadOnly);
        QSqlQuery kept = saved.Exec("SELECT COUNT(*) FROM TreeClass");
        ASSERT_TRUE(kept.next());
        EXPECT_EQ(kept.value(0).toInt(), 0);
    }
}

}  // namespace
}  // namespace kv::test
