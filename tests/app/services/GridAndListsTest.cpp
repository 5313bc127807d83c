/*
 * Tests the tree grid's column table, its database-backed model and editor delegate, the crown
 * diameter column toggle, the report list layouts with their sort-column maps, and the fixed
 * drop-down fillers. The fixture makes a SQLite table EditTrees in a temporary folder, with one
 * column per entry of TreeGridColumns(), so the table's shape always follows the column table.
 * Rows go in through AddTree before Bind creates the model, selects, attaches it to the view and
 * lays the view out. Bind must come after the rows, because the first select is what the model
 * shows.
 */
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "app/services/ReportLists.h"
#include "app/services/TreeGridLayout.h"
#include "model/TreeSpecies.h"

namespace kv {
namespace {

TEST(TreeGridLayout, TwentyFiveColumnsInTheirFixedOrder) {
    const auto& columns = TreeGridColumns();
    ASSERT_EQ(columns.size(), 25u);
    EXPECT_EQ(columns[grid::SpeciesCode].field, "SpeciesCode");
    EXPECT_FALSE(columns[grid::SpeciesCode].shown);
    EXPECT_TRUE(columns[grid::SpeciesText].locked);
    EXPECT_EQ(columns[grid::SpeciesText].pickerKey, "SpeciesDD");
    EXPECT_EQ(columns[grid::TreeClass].pickerKey, "ClassDD");
    EXPECT_EQ(columns[grid::CrownClass].pickerKey, "CrownDD");
    // Columns 12 to 16 share one picker and 17 to 24 another, so the index ranges themselves are
    // part of the fixed order being checked.
    for (int i = 12; i <= 16; ++i) EXPECT_EQ(columns[static_cast<std::size_t>(i)].pickerKey, "PropCrownDD");
    for (int i = 17; i <= 24; ++i) EXPECT_EQ(columns[static_cast<std::size_t>(i)].pickerKey, "PropDD");
    EXPECT_EQ(columns[grid::TreesPerAcre].entryLimit, 0);
    // The lower-case name still finds the column, so lookup by field name ignores case.
    EXPECT_EQ(TreeGridColumnOf("rottenproportion"), grid::RottenProportion);
    EXPECT_EQ(TreeGridCaption(12), "<-----\n\n\nFoliage");
    EXPECT_EQ(TreeGridCaption(18), "<------\n\nFoliage \n(Crowns)");
    EXPECT_EQ(TreeGridCaption(0), "");
}

class TreeGridTest : public ::testing::Test {
protected:
    TreeGridTest() {
        // A named connection keeps this test apart from Qt's default connection; the destructor
        // removes it by the same name.
        db = QSqlDatabase::addDatabase("QSQLITE", "tree-grid-test");
        db.setDatabaseName(dir.filePath("work.db"));
        db.open();
        QStringList fields;
        // ID becomes an integer primary key and every other field is TEXT, so the model is handed
        // stored text such as "12.34" and must do its own formatting.
        for (const TreeGridColumn& c : TreeGridColumns())
            fields << (c.field == "ID" ? "ID INTEGER PRIMARY KEY" : c.field + " TEXT");
        QSqlQuery(db).exec("CREATE TABLE EditTrees (" + fields.join(", ") + ")");
    }
    ~TreeGridTest() override {
        // The view is detached before the model is deleted so it never holds a dangling model
        // pointer. The handle is reset before removeDatabase so no copy of the connection is still
        // in use when it is removed.
        grid.setModel(nullptr);
        delete model;
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase("tree-grid-test");
    }
    // Only these six fields are set, with TreesPerAcre '5' and CrownRatio '0.4'; the remaining
    // columns stay null.
    void AddTree(const QString& plot, int number, const QString& species, const QString& dbh = "12.34") {
        QSqlQuery q(db);
        q.prepare("INSERT INTO EditTrees (PlotID, TreeNum, SpeciesCode, DBH, TreesPerAcre, CrownRatio) "
                  "VALUES (?, ?, ?, ?, '5', '0.4')");
        q.addBindValue(plot);
        q.addBindValue(number);
        q.addBindValue(species);
        q.addBindValue(dbh);
        q.exec();
    }
    void Bind() {
        model = new TreeGridModel(nullptr, db);
        model->select();
        grid.setModel(model);
        LayOutTreeGrid(&grid);
    }

    QTemporaryDir dir;
    QSqlDatabase db;
    // Owned here and deleted in the destructor; it stays null when Bind never runs, and deleting
    // null does nothing.
    TreeGridModel* model = nullptr;
    // Members are destroyed in reverse order, so the temporary folder goes last, after the
    // database file is closed.
    QTableView grid;
    TreeSpecies catalogue;
};

// Plot "2" is inserted first, yet row 0 holds plot "1", so the model orders its rows. DBH "8"
// shows as "8.0" and "12.34" as "12.3", TreesPerAcre "5" as "5.000" and CrownRatio "0.4" as
// "0.40".
TEST_F(TreeGridTest, ShowsTheTreesInTheirFormatsAndOrder) {
    AddTree("2", 1, "PSME");
    AddTree("1", 2, "PIPO", "8");
    Bind();
    ASSERT_EQ(model->rowCount(), 2);
    EXPECT_EQ(model->data(model->index(0, grid::PlotID)).toString(), "1");
    EXPECT_EQ(model->data(model->index(0, grid::DBH)).toString(), "8.0");
    EXPECT_EQ(model->data(model->index(1, grid::DBH)).toString(), "12.3");
    EXPECT_EQ(model->data(model->index(0, grid::TreesPerAcre)).toString(), "5.000");
    EXPECT_EQ(model->data(model->index(0, grid::CrownRatio)).toString(), "0.40");
    EXPECT_FALSE(model->flags(model->index(0, grid::CrownClass)) & Qt::ItemIsEditable);
    EXPECT_TRUE(model->flags(model->index(0, grid::DBH)) & Qt::ItemIsEditable);
    EXPECT_EQ(model->headerData(grid::CutProportion, Qt::Horizontal, grid::PickerKeyRole).toString(), "PropDD");
    EXPECT_TRUE(grid.isColumnHidden(grid::ID));
    EXPECT_TRUE(grid.isColumnHidden(grid::SpeciesCode));
    EXPECT_EQ(grid.columnWidth(grid::SpeciesText), 2000 / 15);
    EXPECT_TRUE(grid.tabKeyNavigation());
}

TEST_F(TreeGridTest, EditorsKeepToTheEntryLimits) {
    AddTree("1", 1, "PSME");
    Bind();
    TreeGridDelegate delegate;
    QWidget parent;
    // The lambda yields null when the delegate's editor is not a QLineEdit; only the PlotID result
    // is checked for that.
    auto editorFor = [&](int column) {
        return qobject_cast<QLineEdit*>(delegate.createEditor(&parent, {}, model->index(0, column)));
    };
    QLineEdit* plot = editorFor(grid::PlotID);
    ASSERT_NE(plot, nullptr);
    EXPECT_EQ(plot->maxLength(), 4);
    QLineEdit* tree = editorFor(grid::TreeNum);
    EXPECT_EQ(tree->maxLength(), 3);
    // validate takes the cursor position by reference, so it needs a variable.
    int position = 0;
    QString typed = "12a";
    EXPECT_EQ(tree->validator()->validate(typed, position), QValidator::Invalid);
    QLineEdit* perAcre = editorFor(grid::TreesPerAcre);
    // An entry limit of 0 leaves QLineEdit's default maximum of 32767, that is, no limit set.
    EXPECT_EQ(perAcre->maxLength(), 32767);
}

TEST_F(TreeGridTest, CrownDiameterColumnFollowsPinyonAndJuniper) {
    AddTree("1", 1, "PSME");
    Bind();
    // The current cell is set first so the test can check that showing or hiding the column does
    // not move it.
    const QModelIndex current = model->index(0, grid::DBH);
    grid.setCurrentIndex(current);
    HideUnusedCrownDiaColumn(&grid, catalogue);
    EXPECT_TRUE(grid.isColumnHidden(grid::CrownDia));
    AddTree("1", 2, "pied");  // surrogate PIMO, code in lower case
    // The new row was added after Bind with no new select by the test, so the check must see the
    // table's present rows.
    HideUnusedCrownDiaColumn(&grid, catalogue);
    EXPECT_FALSE(grid.isColumnHidden(grid::CrownDia));
    EXPECT_EQ(grid.currentIndex(), current);
    QSqlQuery(db).exec("DELETE FROM EditTrees");
    HideUnusedCrownDiaColumn(&grid, catalogue);
    EXPECT_TRUE(grid.isColumnHidden(grid::CrownDia));
}

TEST(TreeGridLayout, CrownDiameterCheckWithoutATreeListFails) {
    QTableView grid;
    TreeSpecies catalogue;
    // A view with no model attached makes the check throw rather than guess.
    EXPECT_ANY_THROW(HideUnusedCrownDiaColumn(&grid, catalogue));
}

// The fuel model list has 38 columns. Column 9 is captioned "Live Shrub" but keyed "Live Woody",
// so keys and captions are separate. A column without a width, such as ID at 2, is hidden.
TEST(ReportLists, ColumnsKeysAndSortPairs) {
    QTreeWidget models;
    LayOutReportList(&models, FuelModelListColumns());
    EXPECT_EQ(models.columnCount(), 38);
    EXPECT_EQ(models.headerItem()->text(9), "Live Shrub");
    EXPECT_EQ(ColumnByKey(&models, "Live Woody"), 9);
    EXPECT_EQ(ColumnByKey(&models, "Seq"), 37);
    EXPECT_TRUE(models.isColumnHidden(2));   // ID: a data column without width
    EXPECT_TRUE(models.isColumnHidden(20));
    EXPECT_FALSE(models.isColumnHidden(18));
    EXPECT_EQ(models.columnWidth(0), 3250 / 15);
    // Each shown fuel model column maps to a sort column 19 further on: 0 to 19, 3 to 22 and 18 to
    // 37. Column 25 has none and gives -1.
    EXPECT_EQ(FuelModelSortColumn(0), 19);
    EXPECT_EQ(FuelModelSortColumn(3), 22);
    EXPECT_EQ(FuelModelSortColumn(18), 37);
    EXPECT_EQ(FuelModelSortColumn(25), -1);

    QTreeWidget effects;
    LayOutReportList(&effects, TreeEffectsListColumns());
    EXPECT_EQ(effects.columnCount(), 20);
    EXPECT_EQ(effects.headerItem()->text(2), "Dia");
    // Effects columns 1 to 9 sort by the column 9 further on; column 0 sorts by 19 and column 12
    // has no sort column.
    EXPECT_EQ(TreeEffectsSortColumn(0), 19);
    EXPECT_EQ(TreeEffectsSortColumn(1), 10);
    EXPECT_EQ(TreeEffectsSortColumn(9), 18);
    EXPECT_EQ(TreeEffectsSortColumn(12), -1);
}

TEST(ReportLists, FixedDropDownLists) {
    QComboBox carry, shading, species, downWind;
    // With false the list has two entries and selects "3 - Timber Litter", whose item data is 3;
    // with true it has four.
    FillFireCarry(&carry, false);
    ASSERT_EQ(carry.count(), 2);
    EXPECT_EQ(carry.currentText(), "3 - Timber Litter");
    EXPECT_EQ(carry.currentData().toInt(), 3);
    FillFireCarry(&carry, true);
    EXPECT_EQ(carry.count(), 4);
    // The shading list holds 11 entries and starts on "50".
    FillShading(&shading);
    EXPECT_EQ(shading.count(), 11);
    EXPECT_EQ(shading.currentText(), "50");
    FillSpeciesSpot(&species);
    EXPECT_EQ(species.itemText(8), "Loblolly Pine");
    EXPECT_EQ(species.itemText(1), "Douglas fir, Subapline Fir");
    FillCanopyDownWind(&downWind);
    EXPECT_EQ(downWind.itemData(1).toInt(), 1);
    EXPECT_EQ(downWind.currentText(), "Open");
}

}  // namespace
}  // namespace kv
