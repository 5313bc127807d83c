// A tree list entered without the mouse: the keys reach Add, the cells take
// the measures, F4 opens a cell's picker, an arrow, a letter or Enter picks,
// and after every pick the keys act on the grid again: on the cell picked
// for, or after Enter on the next cell (Enter moves on as Tab does
// everywhere in the window). A tree class cell that refuses the cursor keeps
// the keys.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QTabWidget>

#include "TreeListPaths.h"
#include "import/LookupDatabases.h"
#include "project/Database.h"

namespace kv::test {
namespace {

class TreeByKeys : public TreeListPaths {
protected:
    // Tab from control to control until `target` holds the focus, as a user
    // finds a control without the mouse.
    void TabTo(const QString& target) {
        QWidget* control = Control<QWidget>(target);
        for (int presses = 0; presses < 40 && QApplication::focusWidget() != control; ++presses) PressKey(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), control) << "Tab never reached " << target.toStdString();
    }
    // The picker F4 opened on the current cell, holding the keys; nullptr when none.
    QListWidget* PressF4() {
        PressKey(Qt::Key_F4);
        auto* list = qobject_cast<QListWidget*>(QApplication::focusWidget());
        if (list && list->isVisible()) return list;
        ADD_FAILURE() << "F4 opened no picker; the keys go to " << FocusHolder().toStdString();
        return nullptr;
    }
    // After a pick the grid holds the keys, on the cell picked for.
    void ExpectKeysInGridAt(int row, int column) {
        EXPECT_EQ(QApplication::focusWidget(), Grid()) << "the keys go to " << FocusHolder().toStdString();
        EXPECT_EQ(Grid()->CurrentCell(), Grid()->Records()->index(row, column));
    }
    // Tab on to the cell of `column` in the current row.
    void TabToColumn(int column) {
        for (int presses = 0; presses < grid::ColumnCount && Grid()->CurrentCell().column() != column; ++presses)
            PressKey(Qt::Key_Tab);
        ASSERT_EQ(Grid()->CurrentCell().column(), column);
    }
    // A scenario "Dry" in the lookup database, of one class, 2.
    void AddDryScenario() {
        Database lookup(EnsureTreeClassLookup(Home()), ConnectionRules{DatabaseKind::TreeClassLookup});
        const int dry = lookup.Exec("INSERT INTO Sets (SetName) VALUES ('Dry')").lastInsertId().toInt();
        lookup.Exec("INSERT INTO Classes (SetID, treeclassid, StructStage, PropFoliage, Prop1hr, Prop10hr, "
                    "Prop100hr, Prop1000hr) VALUES (?, 2, 'I', 0.5, 0.4, 0.3, 0.2, 0.1)",
                    {dry});
    }
    // The highlighted entry of a list.
    QString Picked(const QListWidget* list) const {
        return list->currentItem() ? list->currentItem()->text() : QString();
    }
};

// Add, the measures typed, species and crown class chosen by F4 and the
// keys of the list, the rest typed, Tab on to Add for the next tree: no
// mouse on the way, and the work copy holds both trees.
TEST_F(TreeByKeys, ATreeIsEnteredWholeByTheKeyboard) {
    StartOnTheTreeList("Keys.kv3");
    TabTo("cmdAdd");
    PressKey(Qt::Key_Space);
    ASSERT_EQ(Rows(), 1);
    ExpectKeysInGridAt(0, grid::PlotID);

    TabToColumn(grid::DBH);
    TypeKeys("12.5");  // Tab ends the edit
    ASSERT_EQ(Grid()->CurrentCell().column(), grid::SpeciesText);
    // The species list opens with nothing highlighted: a letter picks the
    // first species of that letter, an arrow the next one.
    QListWidget* species = PressF4();
    ASSERT_NE(species, nullptr);
    kv::test::TypeKeys("D");  // "Dogwood, Pacific (x)"
    ExpectKeysInGridAt(0, grid::SpeciesText);
    ASSERT_NE(PressF4(), nullptr);
    PressKey(Qt::Key_Down);
    ExpectKeysInGridAt(0, grid::SpeciesText);
    EXPECT_EQ(Shown(0, grid::SpeciesText), "Douglas-fir");

    PressKey(Qt::Key_Tab);
    EXPECT_EQ(Grid()->CurrentCell().column(), grid::Height);
    TypeKeys("60");
    TabToColumn(grid::CrownRatio);
    TypeKeys(".5");
    TypeKeys("150");
    ASSERT_EQ(Grid()->CurrentCell().column(), grid::CrownClass);
    ASSERT_NE(PressF4(), nullptr);
    PressKey(Qt::Key_Down);  // "D  - Dominant"
    ASSERT_NE(PressF4(), nullptr);
    PressKey(Qt::Key_Down);  // "CD - Co-dominant"
    ExpectKeysInGridAt(0, grid::CrownClass);
    // Right goes to the next cell, not to the window's tabs.
    PressKey(Qt::Key_Right);
    EXPECT_EQ(Grid()->CurrentCell().column(), grid::CanopyNeedlesProportion);
    EXPECT_EQ(Control<QTabWidget>("tabMain")->currentIndex(), 0);
    TypeKeys("0.8");
    TabToColumn(grid::RottenProportion);
    PressKey(Qt::Key_Tab);  // past the last cell of the last tree: on to Add
    ASSERT_EQ(QApplication::focusWidget(), Control<QWidget>("cmdAdd")) << FocusHolder().toStdString();
    PressKey(Qt::Key_Space);
    ASSERT_EQ(Rows(), 2);
    ExpectKeysInGridAt(1, grid::PlotID);

    // The second tree: each list opens on the entry used last, Enter takes
    // it and moves on to the next cell.
    TabToColumn(grid::DBH);
    TypeKeys("8");
    species = PressF4();
    ASSERT_NE(species, nullptr);
    EXPECT_EQ(Picked(species), "Douglas-fir");
    PressKey(Qt::Key_Return);
    EXPECT_FALSE(species->isVisible());
    ExpectKeysInGridAt(1, grid::Height);
    TypeKeys("40");
    TabToColumn(grid::CrownClass);
    QListWidget* crownClass = PressF4();
    ASSERT_NE(crownClass, nullptr);
    EXPECT_EQ(Picked(crownClass), "CD - Co-dominant");
    PressKey(Qt::Key_Return);
    ExpectKeysInGridAt(1, grid::CanopyNeedlesProportion);

    EXPECT_EQ(StoredRows(), 2);
    EXPECT_DOUBLE_EQ(Stored(0, grid::DBH).toDouble(), 12.5);
    EXPECT_EQ(Stored(0, grid::SpeciesCode).toString(), "PSME");
    EXPECT_DOUBLE_EQ(Stored(0, grid::Height).toDouble(), 60);
    EXPECT_DOUBLE_EQ(Stored(0, grid::CrownRatio).toDouble(), 0.5);
    EXPECT_DOUBLE_EQ(Stored(0, grid::TreesPerAcre).toDouble(), 150);
    EXPECT_EQ(Stored(0, grid::CrownClass).toString(), "CD");
    EXPECT_DOUBLE_EQ(Stored(0, grid::CanopyNeedlesProportion).toDouble(), 0.8);
    EXPECT_EQ(Stored(1, grid::TreeNum).toInt(), 2);
    EXPECT_DOUBLE_EQ(Stored(1, grid::DBH).toDouble(), 8);
    EXPECT_EQ(Stored(1, grid::SpeciesCode).toString(), "PSME");
    EXPECT_EQ(Stored(1, grid::SpeciesText).toString(), "Douglas-fir");
    EXPECT_DOUBLE_EQ(Stored(1, grid::Height).toDouble(), 40);
    EXPECT_EQ(Stored(1, grid::CrownClass).toString(), "CD");
}

// Enter in each picker takes the highlighted entry, as a click on it does:
// the entry used last in the species, crown class and tree class lists,
// the cell's own value in the two fraction lists (with what that value
// brings to the row). The cursor then moves on to the next cell.
TEST_F(TreeByKeys, EnterTakesTheHighlightedEntryInEveryPicker) {
    AddDryScenario();
    StartOnTheTreeList("Enter.kv3");
    ShowPagesOf("cboTreeClassSelected");
    Choose("cboTreeClassSelected", "Dry");
    ShowPagesOf("grdinput");
    Click("cmdAdd");
    Click("cmdAdd");
    Pick(0, grid::SpeciesText, "Fir, Grand");
    Pick(0, grid::CrownClass, "I  - Intermediate");
    Pick(0, grid::TreeClass, "2");

    struct Case {
        int column;
        const char* highlighted;
        int next;
    };
    for (const Case& c : {Case{grid::SpeciesText, "Fir, Grand", grid::Height},
                          Case{grid::CrownClass, "I  - Intermediate", grid::CanopyNeedlesProportion},
                          Case{grid::TreeClass, "2", grid::CrownClass}}) {
        SCOPED_TRACE(c.highlighted);
        ClickCell(1, c.column);
        QListWidget* list = PressF4();
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(Picked(list), c.highlighted);
        PressKey(Qt::Key_Enter);  // the keypad's Enter as the main one
        EXPECT_FALSE(list->isVisible());
        ExpectKeysInGridAt(1, c.next);
    }
    EXPECT_EQ(Stored(1, grid::SpeciesCode).toString(), "ABGR");
    EXPECT_EQ(Stored(1, grid::TreeClass).toInt(), 2);
    // The class brings its crown class and fractions.
    EXPECT_EQ(Stored(1, grid::CrownClass).toString(), "I");
    EXPECT_DOUBLE_EQ(Stored(1, grid::Canopy1000HourProportion).toDouble(), 0.1);

    // A crown fraction with the automatic copy: the cell's 0.50 goes into all five.
    Click("chkAutoDup");
    ClickCell(1, grid::CanopyNeedlesProportion);
    QListWidget* fractions = PressF4();
    ASSERT_NE(fractions, nullptr);
    EXPECT_EQ(Picked(fractions), "0.50");
    PressKey(Qt::Key_Return);
    ExpectKeysInGridAt(1, grid::Canopy1HourProportion);
    for (int c = grid::CanopyNeedlesProportion; c <= grid::Canopy1000HourProportion; ++c)
        EXPECT_DOUBLE_EQ(Stored(1, c).toDouble(), 0.5) << c;

    // A cut of 0.00 taken again clears the boles left and the rotten part.
    TypeInto(1, grid::BolesLeftProportion, ".6");
    ClickCell(1, grid::CutProportion);
    QListWidget* proportions = PressF4();
    ASSERT_NE(proportions, nullptr);
    EXPECT_EQ(Picked(proportions), "0.00");
    PressKey(Qt::Key_Return);
    ExpectKeysInGridAt(1, grid::FuelBedNeedlesProportion);
    EXPECT_DOUBLE_EQ(Stored(1, grid::BolesLeftProportion).toDouble(), 0);
}

// After a pick by the mouse, by an arrow key, and after Escape, Right, Tab
// and F4 act on the grid from the cell picked for; the window's tabs stay.
TEST_F(TreeByKeys, AfterAPickTheKeysActOnThePickedCell) {
    StartOnTheTreeList("Focus.kv3");
    Click("cmdAdd");
    auto* tabs = Control<QTabWidget>("tabMain");

    Pick(0, grid::SpeciesText, "Douglas-fir");  // by the mouse
    ExpectKeysInGridAt(0, grid::SpeciesText);
    PressKey(Qt::Key_Right);
    EXPECT_EQ(Grid()->CurrentCell().column(), grid::Height);
    EXPECT_EQ(tabs->currentIndex(), 0);

    ClickCell(0, grid::CrownClass);
    ASSERT_NE(PressF4(), nullptr);
    PressKey(Qt::Key_Down);  // by an arrow
    ExpectKeysInGridAt(0, grid::CrownClass);
    PressKey(Qt::Key_Tab);
    EXPECT_EQ(Grid()->CurrentCell().column(), grid::CanopyNeedlesProportion);
    // F4 opens the picker of the cell the cursor is now in.
    QListWidget* next = PressF4();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->objectName(), "lstPropCrwn");

    PressKey(Qt::Key_Escape);  // nothing chosen
    EXPECT_FALSE(next->isVisible());
    ExpectKeysInGridAt(0, grid::CanopyNeedlesProportion);
    PressKey(Qt::Key_Right);
    EXPECT_EQ(Grid()->CurrentCell().column(), grid::Canopy1HourProportion);
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_DOUBLE_EQ(Stored(0, grid::CanopyNeedlesProportion).toDouble(), 1);
}

// Mended: Tab in an open picker closed it and sent the keys to the window's
// tabs ("Inputs"), and the next Right turned to "Quick Results". Tab and
// Shift+Tab close the picker without a choice and move on in the grid, as
// they do there; the keys stay in the grid.
TEST_F(TreeByKeys, TabInAnOpenPickerMovesOnInTheGrid) {
    StartOnTheTreeList("TabInPicker.kv3");
    Click("cmdAdd");
    auto* tabs = Control<QTabWidget>("tabMain");
    const QString species = Shown(0, grid::SpeciesText), ratio = Shown(0, grid::CrownRatio),
                  crownClass = Shown(0, grid::CrownClass);

    // Shift+Tab as X sends it: Backtab with Shift. The crown diameter is
    // hidden until a species needs it.
    struct Case {
        int column;
        int key;
        Qt::KeyboardModifiers modifiers;
        int next;
        int right;  // the cell Right moves on to from there
    };
    for (const Case& c : {Case{grid::SpeciesText, Qt::Key_Tab, Qt::NoModifier, grid::Height, grid::CrownRatio},
                          Case{grid::CrownRatio, Qt::Key_Backtab, Qt::ShiftModifier, grid::Height, grid::CrownRatio},
                          Case{grid::CrownClass, Qt::Key_Tab, Qt::NoModifier, grid::CanopyNeedlesProportion,
                               grid::Canopy1HourProportion}}) {
        SCOPED_TRACE(c.column);
        ClickCell(0, c.column);
        QListWidget* list = PressF4();
        ASSERT_NE(list, nullptr);
        PressKey(c.key, c.modifiers);
        EXPECT_FALSE(list->isVisible());
        ExpectKeysInGridAt(0, c.next);
        PressKey(Qt::Key_Right);
        EXPECT_EQ(Grid()->CurrentCell().column(), c.right);
        EXPECT_EQ(tabs->currentIndex(), 0);
    }
    // Nothing was chosen.
    EXPECT_EQ(Shown(0, grid::SpeciesText), species);
    EXPECT_EQ(Shown(0, grid::CrownRatio), ratio);
    EXPECT_EQ(Shown(0, grid::CrownClass), crownClass);
}

// An empty tree class cell refuses Tab with "Tree Class:  not found"; the
// digits typed next go into that cell, and Tab then takes the class.
TEST_F(TreeByKeys, ARefusedTreeClassCellKeepsTheKeys) {
    AddDryScenario();
    StartOnTheTreeList("Refused.kv3");
    ShowPagesOf("cboTreeClassSelected");
    Choose("cboTreeClassSelected", "Dry");
    ShowPagesOf("grdinput");
    Click("cmdAdd");
    ClickCell(0, grid::TreesPerAcre);
    PressKey(Qt::Key_Tab);
    ASSERT_EQ(Grid()->CurrentCell().column(), grid::TreeClass);
    PressKey(Qt::Key_Tab);
    EXPECT_EQ(Status(), "Tree Class:  not found");
    ExpectKeysInGridAt(0, grid::TreeClass);
    TypeKeys("2");  // fails when the keys would go elsewhere
    EXPECT_EQ(Grid()->CurrentCell().column(), grid::CrownClass);
    EXPECT_EQ(Stored(0, grid::TreeClass).toInt(), 2);
    EXPECT_EQ(Stored(0, grid::CrownClass).toString(), "I");
    EXPECT_DOUBLE_EQ(Stored(0, grid::CanopyNeedlesProportion).toDouble(), 0.5);
}

}  // namespace
}  // namespace kv::test
