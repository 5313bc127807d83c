#pragma once
// Working in the tree-list grid as a user does: clicking cells, typing into
// them, pressing their drop-down buttons and picking from the pop-up lists;
// what the grid stored is read back from the work copy.
#include <QListWidget>
#include <QPushButton>
#include <QSqlQuery>

#include "ProgramUnderTest.h"
#include "main_window/KeyedToolBar.h"
#include "main_window/frmKV2.h"
#include "main_window/views/TreeGridLayout.h"
#include "main_window/views/TreeGridView.h"
#include "main_window/views/TreeListView.h"
#include "support/UserInput.h"

namespace kv::test {

class TreeListPaths : public ProgramUnderTest {
protected:
    // A new project on the "Analysis Area and Plots" tab.
    frmKV2& StartOnTheTreeList(const QString& file = "Trees.kv3") {
        frmKV2& window = StartWithNewProject(file);
        ShowPage("tabMain", 0);
        ShowPage("tabBU", 1);
        return window;
    }

    TreeGridView* Grid() const { return Control<TreeGridView>("grdinput"); }
    // Trees and their fields, whether a tree takes one line of the grid or
    // several ("Fit Columns"): the grid's cell showing a tree's field.
    int Rows() const { return Grid()->Records()->rowCount(); }
    QModelIndex Cell(int row, int column) const { return Grid()->ShownCell(Grid()->Records()->index(row, column)); }
    QString Shown(int row, int column) const { return Grid()->Records()->index(row, column).data().toString(); }

    // A click on the cell (the rules may keep the cursor where it was).
    void ClickCell(int row, int column) {
        ClickItem(Grid(), Cell(row, column));
        Pump();
    }
    // Keys typed into the current cell; the first opens its editor. Tab ends the edit.
    void TypeKeys(const QString& keys, bool finish = true) {
        QWidget* focus = QApplication::focusWidget();
        if (focus != Grid() && !Grid()->isAncestorOf(focus))
            ADD_FAILURE() << "the keys meant for the grid would go to " << FocusHolder().toStdString();
        else
            kv::test::TypeKeys(keys);
        if (finish && Grid()->OpenEditor()) PressIn(Grid(), Qt::Key_Tab);
        Pump();
    }
    void TypeInto(int row, int column, const QString& keys, bool finish = true) {
        ClickCell(row, column);
        TypeKeys(keys, finish);
    }

    // The drop-down button of the cell, then a click on the entry of the picker it opened.
    QListWidget* OpenPicker(int row, int column) {
        ClickCell(row, column);
        TreeGridView* grid = Grid();
        const QRect button = grid->DropDownRect(Cell(row, column));
        EXPECT_FALSE(button.isEmpty()) << "no drop-down button in column " << column;
        ClickAt(grid->viewport(), button.center());
        Pump();
        for (const char* name : {"lstSpecies", "lstTreeClass", "lstCrownClass", "lstProp", "lstPropCrwn"})
            if (auto* list = FindControl<QListWidget>(name); list && list->isVisible()) return list;
        return nullptr;
    }
    void Pick(int row, int column, const QString& entry) {
        QListWidget* list = OpenPicker(row, column);
        ASSERT_NE(list, nullptr) << "no picker opened in column " << column;
        const QList<QListWidgetItem*> found = list->findItems(entry, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << entry.toStdString();
        ClickItem(list, list->model()->index(list->row(found.front()), 0));
        Pump();
    }

    // A value of the tree row shown in grid row `row`, as the work copy holds
    // it once the grid has given up its edit (as when the user saves).
    QVariant Stored(int row, int column) const {
        Window().TreeList().CommitEdit();
        const QVariant id = Grid()->Records()->index(row, grid::ID).data(Qt::EditRole);
        QSqlQuery query(Window().TreeList().Database());
        query.prepare(QString("SELECT %1 FROM EditTrees WHERE ID = ?").arg(TreeGridColumns()[column].field));
        query.addBindValue(id);
        return query.exec() && query.next() ? query.value(0) : QVariant();
    }
    int StoredRows() const {
        QSqlQuery query(Window().TreeList().Database());
        return query.exec("SELECT COUNT(*) FROM EditTrees") && query.next() ? query.value(0).toInt() : -1;
    }

    // Pinyon ticked in the species list of the preferences: the picker lists
    // it once they close.
    void OfferPinyonAndJuniper() {
        dialogs.modalSteps.push_back([this](QDialog& preferences) {
            auto* species = preferences.findChild<QListWidget*>("lstSpecies");
            ASSERT_NE(species, nullptr);
            kv::test::ShowPagesOf(species);
            const QList<QListWidgetItem*> found = species->findItems("Pinyon, Twonneedle, PIED", Qt::MatchStartsWith);
            ASSERT_EQ(found.size(), 1);
            if (found.front()->checkState() != Qt::Checked) {
                ClickItem(species, species->model()->index(species->row(found.front()), 0));
                PressIn(species, Qt::Key_Space);
            }
            Click(preferences.findChild<QPushButton*>("cmdClose"));
        });
        Trigger("mnuPreferences");
        EXPECT_TRUE(dialogs.modalSteps.empty()) << "the preferences did not open";
    }

    // The crown results are made current, so that an edit must mark them stale.
    void MarkCrownCurrent() { Window().SetCrownCalcState(-1); }
    bool CrownNeeded() const { return Window().barMain->button("CalcCrown")->isEnabled(); }
};

}  // namespace kv::test
