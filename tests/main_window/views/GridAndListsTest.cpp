/*
 * Tests the tree grid's fixed column table, the check for whether a tree list needs crown
 * diameters, column widths and cell formats, and the report lists' columns and fixed drop-down
 * fillers. Only TreeTableTest needs a database. It builds an EditTrees table with one column per
 * grid column in a SQLite file inside a temporary directory, opened under its own connection name.
 * It drops that connection when the test ends. The other tests work on bare Qt widgets with no
 * shared state.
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

#include "main_window/views/ReportLists.h"
#include "main_window/views/TreeGridLayout.h"
#include "model/TreeSpecies.h"

namespace kv {
namespace {

TEST(TreeGridLayout, TwentyFiveColumnsInTheirFixedOrder) {
    const auto& columns = TreeGridColumns();
    // Indices 12 to 24 below run to the last of these 25 columns, split between the two proportion
    // pickers.
    ASSERT_EQ(columns.size(), 25u);
    EXPECT_EQ(columns[grid::SpeciesCode].field, "SpeciesCode");
    EXPECT_FALSE(columns[grid::SpeciesCode].shown);
    EXPECT_TRUE(columns[grid::SpeciesText].locked);
    EXPECT_EQ(columns[grid::SpeciesText].pickerKey, "SpeciesDD");
    EXPECT_EQ(columns[grid::TreeClass].pickerKey, "ClassDD");
    EXPECT_EQ(columns[grid::CrownClass].pickerKey, "CrownDD");
    for (int i = 12; i <= 16; ++i) EXPECT_EQ(columns[static_cast<std::size_t>(i)].pickerKey, "PropCrownDD");
    for (int i = 17; i <= 24; ++i) EXPECT_EQ(columns[static_cast<std::size_t>(i)].pickerKey, "PropDD");
    EXPECT_EQ(columns[grid::TreesPerAcre].entryLimit, 0);
    EXPECT_EQ(TreeGridColumnOf("rottenproportion"), grid::RottenProportion);
    EXPECT_EQ(TreeGridCaption(12), "<-----\n\n\nFoliage");
    EXPECT_EQ(TreeGridCaption(18), "<------\n\nFoliage \n(Crowns)");
    EXPECT_EQ(TreeGridCaption(0), "");
}

// A tree table of the grid's columns in a database of the test's own.
class TreeTableTest : public ::testing::Test {
protected:
    TreeTableTest() {
        // A named connection keeps this database apart from the application's default connection
        // and lets the destructor remove exactly this one.
        db = QSqlDatabase::addDatabase("QSQLITE", "tree-grid-test");
        db.setDatabaseName(dir.filePath("work.db"));
        db.open();
        QStringList fields;
        for (const TreeGridColumn& c : TreeGridColumns())
            fields << (c.field == "ID" ? "ID INTEGER PRIMARY KEY" : c.field + " TEXT");
        QSqlQuery(db).exec("CREATE TABLE EditTrees (" + fields.join(", ") + ")");
    }
    // Closing and releasing the handle before removeDatabase matters, because Qt warns when a
    // connection is removed while a QSqlDatabase still refers to it.
    ~TreeTableTest() override {
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase("tree-grid-test");
    }
    void AddTree(const QString& species) {
        QSqlQuery q(db);
        // Only plot, tree number and species are filled; every other column of the row stays null.
        q.prepare("INSERT INTO EditTrees (PlotID, TreeNum, SpeciesCode) VALUES ('1', 1, ?)");
        q.addBindValue(species);
        q.exec();
    }

    QTemporaryDir dir;
    QSqlDatabase db;
    TreeSpecies catalogue;
};

TEST_F(TreeTableTest, CrownDiameterIsNeededForPinyonAndJuniperOnly) {
    // With no rows at all, the check answers false rather than failing.
    EXPECT_FALSE(TreeListNeedsCrownDiameter(db, catalogue));  // an empty tree list
    AddTree("PSME");
    AddTree("?");
    EXPECT_FALSE(TreeListNeedsCrownDiameter(db, catalogue));
    AddTree("pied");  // surrogate PIMO, code in lower case
    EXPECT_TRUE(TreeListNeedsCrownDiameter(db, catalogue));
}

TEST(TreeGridLayout, CrownDiameterCheckWithoutATreeListFails) {
    TreeSpecies catalogue;
    // A default-constructed QSqlDatabase is invalid, so there is no EditTrees table to query, and
    // the check must throw.
    EXPECT_ANY_THROW(TreeListNeedsCrownDiameter(QSqlDatabase(), catalogue));
}

TEST(TreeGridLayout, ColumnsAreWideEnoughForTheirCaptionsAndValues) {
    QTableView grid;
    // Column 0 is skipped; its caption is the empty string checked above.
    for (int c = 1; c < grid::ColumnCount; ++c) {
        const TreeGridColumn& column = TreeGridColumns()[static_cast<std::size_t>(c)];
        const int width = TreeGridColumnWidth(&grid, c);
        // Widths are stored in twips at 15 per pixel, so the grid may widen a column but never
        // make it narrower than that.
        EXPECT_GE(width, column.widthTwips / 15) << c;
        for (const QString& line : column.captionLines)
            EXPECT_GT(width, grid.horizontalHeader()->fontMetrics().horizontalAdvance(line)) << c;
    }
    EXPECT_GT(TreeGridColumnWidth(&grid, grid::DBH), grid.fontMetrics().horizontalAdvance("999.9"));
    // Each column has its own decimals: DBH one, trees per acre three, crown ratio two. A string
    // value is parsed before it is formatted.
    EXPECT_EQ(FormatTreeGridCell(grid::DBH, 12.34), "12.3");
    EXPECT_EQ(FormatTreeGridCell(grid::TreesPerAcre, 5), "5.000");
    EXPECT_EQ(FormatTreeGridCell(grid::CrownRatio, "0.4"), "0.40");
}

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
    // 3250 twips divided by 15 gives 216 pixels after integer division.
    EXPECT_EQ(models.columnWidth(0), 3250 / 15);
    // Each visible column maps to the hidden column holding its sort key; -1 means the column has
    // no sort key.
    EXPECT_EQ(FuelModelSortColumn(0), 19);
    EXPECT_EQ(FuelModelSortColumn(3), 22);
    EXPECT_EQ(FuelModelSortColumn(18), 37);
    EXPECT_EQ(FuelModelSortColumn(25), -1);

    QTreeWidget effects;
    LayOutReportList(&effects, TreeEffectsListColumns());
    EXPECT_EQ(effects.columnCount(), 20);
    EXPECT_EQ(effects.headerItem()->text(2), "Dia");
    EXPECT_EQ(TreeEffectsSortColumn(0), 19);
    EXPECT_EQ(TreeEffectsSortColumn(1), 10);
    EXPECT_EQ(TreeEffectsSortColumn(9), 18);
    EXPECT_EQ(TreeEffectsSortColumn(12), -1);
}

TEST(ReportLists, FixedDropDownLists) {
    QComboBox carry, shading, species, downWind;
    // Without the extra entries, two carriers are listed and carrier 3 is preselected; passing
    // true adds two more.
    FillFireCarry(&carry, false);
    ASSERT_EQ(carry.count(), 2);
    EXPECT_EQ(carry.currentText(), "3 - Timber Litter");
    EXPECT_EQ(carry.currentData().toInt(), 3);
    FillFireCarry(&carry, true);
    EXPECT_EQ(carry.count(), 4);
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
