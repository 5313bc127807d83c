// The keys of the tree class scenario manager's grid: Enter belongs to the
// pick list or the cell the user is in and never reaches the window's
// buttons; a deleted scenario takes its classes and any open pick list off
// the grid.
#include <QApplication>
#include <QListWidget>
#include <QPushButton>

#include "TreeListPaths.h"
#include "import/LookupDatabases.h"
#include "import/ui/TreeClassGrid.h"
#include "import/ui/frmTreeClassTable.h"
#include "project/Database.h"

namespace kv::test {
namespace {

class ScenarioManagerKeys : public TreeListPaths {
protected:
    // The user's only scenario, "Thin2", of one class.
    ScenarioManagerKeys() {
        Database lookup(EnsureTreeClassLookup(Home()), ConnectionRules{DatabaseKind::TreeClassLookup});
        const int thin = lookup.Exec("INSERT INTO Sets (SetName) VALUES ('Thin2')").lastInsertId().toInt();
        lookup.Exec("INSERT INTO Classes (SetID, treeclassid, StructStage, PropFoliage, Prop1hr, Prop10hr, "
                    "Prop100hr, Prop1000hr) VALUES (?, 1, 'S', 0.5, 0.5, 0.5, 0.5, 0.5)",
                    {thin});
    }
    // The manager opened from the main window, `steps` taken in it.
    void InTheManager(std::function<void(frmTreeClassTable&)> steps) {
        StartOnTheTreeList("Manager.kv3");
        ShowPagesOf("cmdTreeClasses");
        bool shown = false;
        dialogs.modalSteps.push_back([&](QDialog& d) {
            shown = true;
            steps(static_cast<frmTreeClassTable&>(d));
        });
        Click("cmdTreeClasses");
        EXPECT_TRUE(shown) << "the manager did not open";
    }
    static QModelIndex ClassCell(const frmTreeClassTable& m, int column) {
        return m.grdTreeClass->model()->index(0, column);
    }
    // What the lookup database holds of Thin2's class: its stage and fractions.
    QStringList StoredThin2() const {
        Database lookup(EnsureTreeClassLookup(Home()), ConnectionRules{DatabaseKind::TreeClassLookup});
        QSqlQuery rows = lookup.Exec("SELECT c.StructStage, c.PropFoliage, c.Prop1hr FROM Classes c "
                                     "JOIN Sets s ON s.ID = c.SetID WHERE s.SetName = 'Thin2'");
        QStringList stored;
        while (rows.next())
            stored << rows.value(0).toString().trimmed() << rows.value(1).toString() << rows.value(2).toString();
        return stored;
    }
    bool AskedToDelete() const {
        for (const MessageRequest& message : dialogs.messages)
            if (message.text.startsWith("Delete the tree class scenario")) return true;
        return false;
    }
};

// Enter in an open pick list takes its highlighted entry and closes it;
// Enter in a cell ends its edit; Enter on a cell not in edit does nothing.
// No Enter presses "Delete Scenario": the lookup database keeps Thin2.
TEST_F(ScenarioManagerKeys, EnterInAPickListOrACellDeletesNothing) {
    // Were a question to come, it would be answered Yes.
    dialogs.answers = {MessageAnswer::Yes, MessageAnswer::Yes, MessageAnswer::Yes};
    InTheManager([this](frmTreeClassTable& m) {
        ClickListItem(m.lstSet, "Thin2");
        TreeClassGridView* grid = m.grdTreeClass;
        // The fraction list opened by a double click, on the cell's 0.50.
        DoubleClickAt(grid->viewport(), grid->visualRect(ClassCell(m, class_column::PropFoliage)).center());
        ASSERT_TRUE(m.lstPropCrwn->isVisible());
        ASSERT_EQ(QApplication::focusWidget(), m.lstPropCrwn);
        PressKey(Qt::Key_Down);
        EXPECT_TRUE(m.lstPropCrwn->isVisible());  // an arrow only moves the highlight
        PressKey(Qt::Key_Return);
        EXPECT_FALSE(m.lstPropCrwn->isVisible());
        EXPECT_EQ(ClassCell(m, class_column::PropFoliage).data().toString(), "0.55");
        EXPECT_EQ(QApplication::focusWidget(), grid) << FocusHolder().toStdString();
        PressKey(Qt::Key_Return);  // on the cell, not in edit
        EXPECT_TRUE(m.isVisible());

        // The stage list by F4; Escape closes it and nothing else.
        ClickItem(grid, ClassCell(m, class_column::StructStage));
        PressKey(Qt::Key_F4);
        ASSERT_TRUE(m.lstCrownClass->isVisible());
        PressKey(Qt::Key_Escape);
        EXPECT_FALSE(m.lstCrownClass->isVisible());
        EXPECT_TRUE(m.isVisible());
        EXPECT_EQ(QApplication::focusWidget(), grid) << FocusHolder().toStdString();
        PressKey(Qt::Key_F4);
        PressKey(Qt::Key_Down);
        ASSERT_NE(m.lstCrownClass->currentItem(), nullptr);
        EXPECT_EQ(m.lstCrownClass->currentItem()->text(), "CD - Co-dominant");
        PressKey(Qt::Key_Enter);
        EXPECT_FALSE(m.lstCrownClass->isVisible());
        EXPECT_EQ(ClassCell(m, class_column::StructStage).data().toString(), "CD");

        // A fraction typed and ended by Enter.
        ClickItem(grid, ClassCell(m, class_column::PropFoliage + 1));
        kv::test::TypeKeys("0.3");
        PressKey(Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), grid) << "still in edit: " << FocusHolder().toStdString();
        EXPECT_EQ(ClassCell(m, class_column::PropFoliage + 1).data().toString(), "0.30");
        EXPECT_TRUE(m.isVisible());
        EXPECT_FALSE(AskedToDelete());
        Click(m.cmdSaveClose);
    });
    EXPECT_FALSE(AskedToDelete());
    EXPECT_EQ(StoredThin2(), (QStringList{"CD", "0.55", "0.3"}));
}

// A scenario deleted (the question answered Yes) while its fraction list is
// open: the grid shows the scenario then chosen, here none, without the
// deleted class and without the list.
TEST_F(ScenarioManagerKeys, AfterADeletionTheGridShowsTheChosenScenarioWithoutAPickList) {
    dialogs.answers = {MessageAnswer::Yes};
    InTheManager([this](frmTreeClassTable& m) {
        ClickListItem(m.lstSet, "Thin2");
        TreeClassGridView* grid = m.grdTreeClass;
        DoubleClickAt(grid->viewport(), grid->visualRect(ClassCell(m, class_column::PropFoliage)).center());
        ASSERT_TRUE(m.lstPropCrwn->isVisible());
        Click(m.cmdDeleteSet);
        ASSERT_TRUE(AskedToDelete());
        EXPECT_EQ(m.lstSet->findItems("Thin2", Qt::MatchExactly).size(), 0);
        EXPECT_EQ(m.lstSet->currentItem(), nullptr);
        EXPECT_EQ(grid->model()->rowCount(), 0);
        EXPECT_FALSE(m.lstPropCrwn->isVisible());
        EXPECT_FALSE(m.lstCrownClass->isVisible());
        // Nothing left to add classes to or to delete.
        EXPECT_FALSE(m.cmdAddClass->isEnabled());
        EXPECT_FALSE(m.cmdDeleteClass->isEnabled());
        m.reject();
    });
    EXPECT_TRUE(StoredThin2().isEmpty());
}

}  // namespace
}  // namespace kv::test
