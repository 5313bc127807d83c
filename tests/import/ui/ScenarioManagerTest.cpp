// The tree class scenario manager driven by its controls: opening on the
// main window's scenario, adding and deleting scenarios and classes, the
// grid's pick lists and typing, validation before closing, and choosing a
// scenario for the project.
#include <QAction>
#include <QLabel>
#include <QApplication>
#include <QKeyEvent>

#include "ImportUiFixture.h"
#include "support/QtPrinters.h"
#include "import/ui/TreeClassGrid.h"
#include "import/ui/frmTreeClassTable.h"

namespace kv::test {
namespace {

// Key presses as the keyboard sends them, through the editor's filters.
void TypeKeys(QWidget* target, const QString& text) {
    // Each character goes out as a KeyPress whose key code is its upper-case form and whose text
    // is the character itself, so filters that look at either one see it; no key release is sent.
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, ch.toUpper().unicode(), Qt::NoModifier, QString(ch));
        QApplication::sendEvent(target, &press);
    }
}

class ScenarioManagerTest : public ImportUiTest {
protected:
    // The step is queued before the click because the click opens the manager as a modal window,
    // and the scripted dialogs run the queued step inside it. The cast assumes the next modal
    // window is the manager.
    void OpenManager(std::function<void(frmTreeClassTable&)> step) {
        OnModal([step](QDialog& dialog) { step(static_cast<frmTreeClassTable&>(dialog)); });
        window->show();
        ShowPagesOf(Named<QPushButton>("cmdTreeClasses"));
        kv::test::Click(Named<QPushButton>("cmdTreeClasses"));
    }
    // Joins the shown text of the columns from TreeClassID to Prop1000hr with spaces. The grid
    // shows fractions with two decimals, so 0.25 reads "0.25" and 1 reads "1.00".
    static QStringList Rows(frmTreeClassTable& m) {
        QStringList rows;
        const QAbstractItemModel* classes = m.grdTreeClass->model();
        for (int row = 0; row < classes->rowCount(); ++row) {
            QStringList cells;
            for (int column = class_column::TreeClassID; column <= class_column::Prop1000hr; ++column)
                cells << classes->index(row, column).data().toString();
            rows << cells.join(' ');
        }
        return rows;
    }
};

// The project's TreeClass row names Fire, so loading the project selects Fire, which sits in row 2
// after NONE and Thin.
TEST_F(ScenarioManagerTest, OpensOnTheScenarioInUseWithItsClasses) {
    AddScenario("Thin", {{1, "D", 1, 1, 1, 1, 1}});
    AddScenario("Fire", {{1, "S", 0.25, 0.5, 0.75, 1, 1.5}, {2, "CD", 1, 1, 1, 1, 1}});
    project->Exec("INSERT INTO TreeClass (SetName, treeclassid, StructStage) VALUES ('Fire', 1, 'S')");
    LoadProjectScenario();
    bool ran = false;
    OpenManager([&](frmTreeClassTable& m) {
        ran = true;
        EXPECT_EQ(m.windowTitle(), "Tree Class Scenario Manager");
        EXPECT_TRUE(Session().scenarioDialogOpen);
        EXPECT_EQ(Items(m.lstSet), (QStringList{"NONE", "Thin", "Fire"}));
        EXPECT_EQ(m.lstSet->currentRow(), 2);
        EXPECT_EQ(Rows(m), (QStringList{"1 S 0.25 0.50 0.75 1.00 1.50", "2 CD 1.00 1.00 1.00 1.00 1.00"}));
        const QAbstractItemModel* classes = m.grdTreeClass->model();
        EXPECT_EQ(classes->headerData(class_column::PropFoliage, Qt::Horizontal).toString(), "Fraction\nFoliage");
        EXPECT_EQ(classes->headerData(class_column::TreeClassID, Qt::Horizontal).toString(), "Tree\nClass");
        EXPECT_TRUE(m.grdTreeClass->isColumnHidden(class_column::ID));
        EXPECT_EQ(Items(m.lstCrownClass),
                  (QStringList{"D  - Dominant", "CD - Co-dominant", "I  - Intermediate", "S  - Suppressed"}));
        // The 41 entries are 0.00 to 2.00 in steps of 0.05, since entry 40 is 40 × 0.05 = 2.00.
        EXPECT_EQ(m.lstPropCrwn->count(), 41);
        EXPECT_EQ(m.lstPropCrwn->item(40)->text(), "2.00");
        for (QPushButton* button : {m.cmdAddClass, m.cmdDeleteClass, m.cmdDeleteSet}) EXPECT_TRUE(button->isEnabled());
        // Picking NONE empties the grid and disables every button that works on a scenario.
        ClickRow(m.lstSet, 0);
        EXPECT_EQ(Rows(m), QStringList{});
        for (QPushButton* button : {m.cmdAddClass, m.cmdDeleteClass, m.cmdDeleteSet}) EXPECT_FALSE(button->isEnabled());
        m.reject();  // the close box
    });
    EXPECT_TRUE(ran);
    EXPECT_FALSE(Session().scenarioDialogOpen);
    // Closing with the close box leaves the project's classes unchanged, so the main list still
    // holds its one class.
    EXPECT_EQ(Items(Named<QListWidget>("lstTreeClass")), QStringList{"1"});
}

TEST_F(ScenarioManagerTest, EmptyDatabaseOffersOnlyNone) {
    OpenManager([&](frmTreeClassTable& m) {
        EXPECT_EQ(Items(m.lstSet), QStringList{"NONE"});
        EXPECT_EQ(m.lstSet->currentRow(), -1);
        EXPECT_FALSE(m.cmdDeleteSet->isEnabled());
        EXPECT_FALSE(m.cmdAddClass->isEnabled());
        EXPECT_TRUE(m.ValidTC());
        m.reject();
    });
}

TEST_F(ScenarioManagerTest, ScenariosAndClassesAreAddedAndDeleted) {
    AddScenario("Thin", {{1, "D", 1, 1, 1, 1, 1}});
    // The first answer is kept as typed. " none" and "thin  " are both refused as existing names,
    // so the check ignores case and surrounding spaces. The empty answer adds nothing and shows no
    // message.
    typed = {"  Spruce ", " none", "thin  ", ""};
    OpenManager([&](frmTreeClassTable& m) {
        kv::test::Click(m.cmdAddSet);
        EXPECT_EQ(m.lstSet->currentItem()->text(), "  Spruce ");  // stored as typed, and selected
        // A new scenario starts with one class, 1 D, with every fraction at 1.
        EXPECT_EQ(Rows(m), QStringList{"1 D 1.00 1.00 1.00 1.00 1.00"});
        kv::test::Click(m.cmdAddSet);
        kv::test::Click(m.cmdAddSet);
        kv::test::Click(m.cmdAddSet);  // an empty answer does nothing
        EXPECT_EQ(Items(m.lstSet), (QStringList{"NONE", "Thin", "  Spruce "}));

        // Spruce, with SetID 2, goes from class 1 to classes 1, 2 and 3. Deleting the class in row
        // 1 leaves 1 and 3, and the next add takes 3 + 1 = 4.
        kv::test::Click(m.cmdAddClass);
        kv::test::Click(m.cmdAddClass);
        ClickItem(m.grdTreeClass, m.grdTreeClass->model()->index(1, class_column::TreeClassID));
        kv::test::Click(m.cmdDeleteClass);
        kv::test::Click(m.cmdAddClass);  // one above the highest: never a second class 3
        EXPECT_EQ(Column(*lookup, "SELECT treeclassid FROM Classes WHERE SetID = 2 ORDER BY ID"),
                  (QStringList{"1", "3", "4"}));

        // Deleting asks first: No keeps the scenario and its classes.
        dialogs.answers = {MessageAnswer::No, MessageAnswer::Yes};
        kv::test::Click(m.cmdDeleteSet);
        EXPECT_EQ(Items(m.lstSet), (QStringList{"NONE", "Thin", "  Spruce "}));
        kv::test::Click(m.cmdDeleteSet);
        EXPECT_EQ(Items(m.lstSet), (QStringList{"NONE", "Thin"}));
        // After the delete the selection falls back to NONE in row 0.
        EXPECT_EQ(m.lstSet->currentRow(), 0);
        m.reject();
    });
    // One prompt per click, including the one answered with an empty name.
    EXPECT_EQ(prompts, QStringList(4, "Enter Name of Tree Class Scenario"));
    EXPECT_EQ(MessageTexts(),
              (QStringList{"Scenario name already exists", "Scenario name already exists",
                           "Delete the tree class scenario \"  Spruce \" and its 3 tree class(es)?",
                           "Delete the tree class scenario \"  Spruce \" and its 3 tree class(es)?"}));
    EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Critical);
    // Only Thin's class is left, so the delete also removed Spruce's three classes.
    EXPECT_EQ(Count(*lookup, "Classes"), 1);
}

TEST_F(ScenarioManagerTest, PickListsAndTypingWriteTheCells) {
    AddScenario("Fire", {{1, "S", 1.5, 0, 0, 0, 0}});
    OpenManager([&](frmTreeClassTable& m) {
        ClickRow(m.lstSet, 1);
        QAbstractItemModel* classes = m.grdTreeClass->model();
        const QModelIndex foliage = classes->index(0, class_column::PropFoliage);
        ClickItem(m.grdTreeClass, foliage);
        // Opening the list marks the cell's current value, "1.50". Entry 7 is 7 × 0.05, so
        // choosing it writes "0.35" and hides the list.
        m.CellButtonClicked(foliage);
        EXPECT_EQ(foliage.data(Qt::EditRole).toDouble(), 1.5);  // opening the list writes nothing
        EXPECT_TRUE(m.lstPropCrwn->isVisible());
        EXPECT_EQ(m.lstPropCrwn->currentItem()->text(), "1.50");
        m.FractionChosen(7);
        EXPECT_FALSE(m.lstPropCrwn->isVisible());
        EXPECT_EQ(foliage.data().toString(), "0.35");

        const QModelIndex stage = classes->index(0, class_column::StructStage);
        ClickItem(m.grdTreeClass, stage);
        m.CellButtonClicked(stage);
        EXPECT_TRUE(m.lstCrownClass->isVisible());
        // Crown class codes are two characters wide: the first entry writes "D " with a trailing
        // space, and the second writes "CD".
        m.CrownClassChosen(0);
        EXPECT_EQ(stage.data().toString(), "D ");
        ClickItem(m.grdTreeClass, stage);
        m.CellButtonClicked(stage);
        m.CrownClassChosen(1);
        EXPECT_EQ(stage.data().toString(), "CD");

        // Typing into a fraction cell: digits and one point; a letter is dropped.
        const QModelIndex hour = classes->index(0, class_column::PropFoliage + 1);
        ClickItem(m.grdTreeClass, hour);
        m.grdTreeClass->edit(hour);
        QLineEdit* line = static_cast<TreeClassDelegate*>(m.grdTreeClass->itemDelegate())->OpenEditor();
        ASSERT_NE(line, nullptr);
        line->clear();
        TypeKeys(line, "0.5.1x7");
        EXPECT_EQ(line->text(), "0.51");
        // With all of the text selected, a point replaces it, and then "25" makes ".25".
        line->selectAll();
        TypeKeys(line, ".");
        EXPECT_EQ(line->text(), ".");
        TypeKeys(line, "25");
        // Save and Close commits the open editor, so Prop1hr is stored as 0.25, as the query after
        // the dialog shows.
        kv::test::Click(m.cmdSaveClose);
        EXPECT_EQ(m.result(), QDialog::Accepted);
    });
    EXPECT_EQ(Column(*lookup, "SELECT StructStage || ' ' || PropFoliage || ' ' || Prop1hr FROM Classes"),
              QStringList{"CD 0.35 0.25"});
}

TEST_F(ScenarioManagerTest, ClosingButtonsValidateEveryScenarioFirst) {
    AddScenario("Good", {{1, "D", 1, 1, 1, 1, 1}});
    const int bad = AddScenario("Bad", {{2, "C", 1, 1, 1, 1, 1}});
    AddScenario("Empty", {});
    OpenManager([&](frmTreeClassTable& m) {
        // Good is selected, but both closing buttons check Bad, whose stage "C" is not a crown
        // class code. They give the same message, the result stays 0, and Good stays selected.
        ClickRow(m.lstSet, 1);
        kv::test::Click(m.cmdSaveClose);
        kv::test::Click(m.cmdAccept);
        EXPECT_EQ(m.result(), 0);
        EXPECT_EQ(m.lstSet->currentRow(), 1);  // the failing scenario is not selected
        // "cd " now passes the stage check, so case and a trailing space are accepted, but 2.01 is
        // outside 0 to 2.
        lookup->Exec("UPDATE Classes SET StructStage = 'cd ', PropFoliage = 2.01 WHERE SetID = ?", {bad});
        kv::test::Click(m.cmdSaveClose);
        // With Bad valid, the next failure is Empty, which has no classes.
        lookup->Exec("UPDATE Classes SET PropFoliage = 2 WHERE SetID = ?", {bad});
        kv::test::Click(m.cmdSaveClose);
        ClickRow(m.lstSet, 0);
        kv::test::Click(m.cmdSaveClose);  // "NONE" closes at once
        EXPECT_EQ(m.result(), QDialog::Accepted);
    });
    EXPECT_EQ(MessageTexts(), (QStringList{"Error - Set: Bad, Class: 2\n invalid Stuctual Stage code",
                                          "Error - Set: Bad, Class: 2\n invalid Stuctual Stage code",
                                          "Error - Set: Bad, Class: 2\n Fraction Foliage must be 0 to 2",
                                          "Error - Set: Empty\n has no tree class records"}));
    // Stage errors use the exclamation icon, while the fraction error shows no icon.
    EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(dialogs.messages[2].icon, MessageIcon::None);
}

// Accepting Fire while a tree exists asks whether to apply the scenario, and the scripted Yes
// applies it.
TEST_F(ScenarioManagerTest, ChosenScenarioIsCopiedIntoTheProjectAndOfferedToTheTrees) {
    AddScenario("Thin", {{1, "D", 1, 1, 1, 1, 1}});
    AddScenario("Fire", {{1, "S ", 0.25, 0.5, 0.75, 1, 1}, {2, "I", 0.5, 0.5, 0.5, 0.5, 0.5}});
    AddTree("1", 1, 1);  // a single tree is offered the scenario too
    LoadProjectScenario();
    dialogs.answers = {MessageAnswer::Yes};
    OpenManager([&](frmTreeClassTable& m) {
        ClickRow(m.lstSet, 2);
        kv::test::Click(m.cmdAccept);
        EXPECT_EQ(m.result(), QDialog::Accepted);
    });
    EXPECT_EQ(MessageTexts(), QStringList{"You have tree records and have changed the\nTree Class Scenario Table. "
                                          "Do you wish to\napply this new scenario to the existing trees?"});
    EXPECT_EQ(Named<QComboBox>("cboTreeClassSelected")->currentText(), "Fire");
    EXPECT_EQ(Items(Named<QComboBox>("cboTreeClassSelected")), (QStringList{"NONE", "Thin", "Fire"}));
    // Choosing a scenario shows the tree class column in the grid and enables the tree class menu
    // item.
    EXPECT_FALSE(window->TreeList().Grid()->isColumnHidden(grid::TreeClass));
    EXPECT_TRUE(window->mnuViewTreeClass->isEnabled());
    EXPECT_EQ(Column(*project, "SELECT SetName || treeclassid FROM TreeClass ORDER BY ID"),
              (QStringList{"Fire1", "Fire2"}));
    EXPECT_EQ(Items(Named<QListWidget>("lstTreeClass")), (QStringList{"1", "2"}));
    // The tree of class 1 takes the class's StructStage as its crown class, trailing space
    // included, and its PropFoliage as the needle proportion.
    EXPECT_EQ(Column(*project, "SELECT CrownClass || '|' || CanopyNeedlesProportion FROM EditTrees"),
              QStringList{"S |0.25"});
    EXPECT_TRUE(window->CrownCalculationNeeded());

    // Back to "NONE": the list, column and menu follow; the project keeps no
    // classes, so that it is opened again under "NONE".
    OpenManager([&](frmTreeClassTable& m) {
        ClickRow(m.lstSet, 0);
        kv::test::Click(m.cmdAccept);
    });
    EXPECT_EQ(Named<QComboBox>("cboTreeClassSelected")->currentText(), "NONE");
    EXPECT_TRUE(window->TreeList().Grid()->isColumnHidden(grid::TreeClass));
    EXPECT_FALSE(window->mnuViewTreeClass->isEnabled());
    EXPECT_EQ(Count(*project, "TreeClass"), 0);
    EXPECT_EQ(Items(Named<QListWidget>("lstTreeClass")), QStringList{});
}

// Choosing Fire in the main window's list, rather than in the manager, also asks to apply it to
// the trees.
TEST_F(ScenarioManagerTest, UserChoiceInTheMainWindowAsksToApply) {
    AddScenario("Fire", {{1, "I", 0.5, 0.5, 0.5, 0.5, 0.5}});
    AddTree("1", 1, 0);
    AddTree("1", 2, 7);
    LoadProjectScenario();
    dialogs.answers = {MessageAnswer::Yes};
    window->show();
    ShowPagesOf(Named<QComboBox>("cboTreeClassSelected"));
    ChooseEntry(Named<QComboBox>("cboTreeClassSelected"), "Fire");
    // The tree with class 0 is given class 1 and its crown class I. The tree with class 7, which
    // Fire lacks, keeps 7 and S.
    EXPECT_EQ(Column(*project, "SELECT TreeClass || CrownClass FROM EditTrees ORDER BY TreeNum"),
              (QStringList{"1I", "7S"}));
    ASSERT_EQ(dialogs.messages.size(), 2u);
    // The second message names the unmatched class 7 on a line of its own.
    EXPECT_TRUE(dialogs.messages[1].text.contains("\n7\n"));
    EXPECT_TRUE(window->CrownCalculationNeeded());
}

TEST_F(ScenarioManagerTest, ManagerFromTheImportDialogRefillsItsList) {
    AddScenario("Thin", {{1, "D", 1, 1, 1, 1, 1}});
    LoadProjectScenario();
    typed = {"Fire"};
    // The outer step runs inside the import dialog opened by ImportTreeList. The manager's step is
    // queued there before the dialog's button is clicked, so it runs inside the manager's own
    // modal window.
    OnModal([&](QDialog& dialog) {
        OnModal([&](QDialog& manager) {
            auto& m = static_cast<frmTreeClassTable&>(manager);
            kv::test::Click(m.cmdAddSet);
            kv::test::Click(m.cmdAccept);
        });
        Click(dialog, "cmdTreeClasses");
        auto* list = Find<QComboBox>(dialog, "cboTreeClassSelected");
        EXPECT_EQ(Items(list), (QStringList{"NONE", "Thin", "Fire"}));
        EXPECT_EQ(list->currentText(), "Fire");
        Click(dialog, "cmdCancel");
    });
    imports->ImportTreeList();
    // Cancelling the import dialog still leaves the scenario chosen in the manager. The project
    // holds Fire's starting class D, and with no trees, no question is asked.
    EXPECT_EQ(Named<QComboBox>("cboTreeClassSelected")->currentText(), "Fire");
    EXPECT_EQ(Column(*project, "SELECT StructStage FROM TreeClass"), QStringList{"D"});
    EXPECT_TRUE(dialogs.messages.empty());
}

}  // namespace
}  // namespace kv::test
