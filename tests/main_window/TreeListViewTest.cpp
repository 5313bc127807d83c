// The tree-list view alone over a work copy of the test's own: how its cells
// show the trees, and what its commands do to the table.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "main_window/CalcState.h"
#include "main_window/ProgramState.h"
#include "main_window/views/TreeGridLayout.h"
#include "main_window/views/TreeListView.h"
#include "model/TreeSpecies.h"
#include "project/Database.h"
#include "project/MasterDatabases.h"
#include "window_conventions/QtColor.h"

namespace kv::test {
namespace {

// Each test gets its own temporary work file, database, program state, CalcState and view. The
// view is built but not bound until a test calls BindTreeTable.
class TreeListViewTest : public ::testing::Test {
protected:
    TreeListViewTest() {
        const QString path = QDir(dir.path()).filePath("work.kv3");
        // The work file is made fresh from the master project script, so every test starts from
        // the same tables.
        CreateDatabaseFromScript(path, MasterScript(MasterProjectFileName));
        db = std::make_unique<Database>(path);
        CalcState::Commands c;
        // Each of these ten command slots gets its own action, parented to owner, before CalcState
        // takes the set.
        for (QAction** action : {&c.calcCrownKey, &c.calcFireKey, &c.logKey, &c.calculateCrown, &c.calculateFire,
                                 &c.reportsInput, &c.reportsOutputs, &c.loadingGraph, &c.bulkDensityGraph,
                                 &c.fireBehaviorReports})
            *action = new QAction(&owner);
        calc = new CalcState(std::move(c), program, &owner);
        view = std::make_unique<TreeListView>(*calc, program);
        view->resize(1200, 500);
    }
    // Releasing the view first ends it while the CalcState it was built on still exists.
    ~TreeListViewTest() override { view.reset(); }

    // Inserts a row straight into EditTrees, bypassing the view. Trees per acre 5, crown ratio 0.4
    // and crown diameter 8 are fixed, so tests vary only plot, number, species and DBH.
    void AddTree(const QString& plot, int number, const QString& code, const QString& name, double dbh = 12.34) {
        db->Exec("INSERT INTO EditTrees (PlotID, TreeNum, SpeciesCode, SpeciesText, DBH, TreesPerAcre, CrownRatio, "
                 "CrownDia) VALUES (?, ?, ?, ?, ?, 5, 0.4, 8)",
                 {plot, number, code, name, dbh});
    }
    QAbstractItemModel* Model() const { return view->Grid()->model(); }
    QVariant At(int row, int column, int role = Qt::DisplayRole) const {
        return Model()->data(Model()->index(row, column), role);
    }

    // Declared first, the temporary directory is destroyed last, after the database opened in it.
    QTemporaryDir dir;
    std::unique_ptr<Database> db;
    ProgramState program;
    // owner parents the actions and the CalcState, so it deletes them when the fixture ends.
    QObject owner;
    CalcState* calc = nullptr;
    std::unique_ptr<TreeListView> view;
};

// Plot "1" was added second yet shows first. DBH has one decimal (8 gives "8.0", 12.34 gives
// "12.3"), trees per acre three, and crown ratio two. The species code appears as the DBH tooltip.
TEST_F(TreeListViewTest, ShowsTheTreesInTheirFormatsAndPlotOrder) {
    AddTree("2", 1, "PSME", "Douglas-fir");
    AddTree("1", 2, "PIPO", "Pine, Ponderosa", 8);
    view->BindTreeTable(db->Handle());
    ASSERT_EQ(Model()->rowCount(), 2);
    EXPECT_EQ(At(0, grid::PlotID).toString(), "1");
    EXPECT_EQ(At(0, grid::DBH).toString(), "8.0");
    EXPECT_EQ(At(1, grid::DBH).toString(), "12.3");
    EXPECT_EQ(At(0, grid::TreesPerAcre).toString(), "5.000");
    EXPECT_EQ(At(0, grid::CrownRatio).toString(), "0.40");
    EXPECT_EQ(At(0, grid::DBH, Qt::ToolTipRole).toString(), "Species Code: PIPO");
    EXPECT_FALSE(Model()->flags(Model()->index(0, grid::CrownClass)) & Qt::ItemIsEditable);
    EXPECT_FALSE(Model()->flags(Model()->index(0, grid::SpeciesText)) & Qt::ItemIsEditable);
    EXPECT_TRUE(Model()->flags(Model()->index(0, grid::DBH)) & Qt::ItemIsEditable);
    EXPECT_EQ(Model()->headerData(grid::CutProportion, Qt::Horizontal, grid::PickerKeyRole).toString(), "PropDD");
    EXPECT_TRUE(view->Grid()->isColumnHidden(grid::ID));
    EXPECT_TRUE(view->Grid()->isColumnHidden(grid::SpeciesCode));
    EXPECT_TRUE(view->Grid()->isColumnHidden(grid::CrownDia));  // no pinyon or juniper listed
    // The species column is at least 2000 / 15 = 133 pixels wide.
    EXPECT_GE(view->Grid()->columnWidth(grid::SpeciesText), 2000 / 15);
    EXPECT_TRUE(view->Grid()->tabKeyNavigation());
}

// Add's last argument marks a species as excluded. An excluded name is red with "(x)", an unknown
// code is blue with "(x)", and "?" is blue with no mark. The PIED row makes the crown diameter
// column visible.
TEST_F(TreeListViewTest, SpeciesCellsShowWhatTheCatalogueSaysOfThem) {
    Species& other = program.SpeciesCatalogue.Add("OTRX", "OTR Other", "PSME", 30, "I", "OTRX", false);
    Species& excluded = program.SpeciesCatalogue.Add("EXCL", "Left Out", "PSME", 30, "I", "EXCL", true);
    AddTree("1", 1, "PIED", "Pinyon, Twonneedle");
    AddTree("1", 2, "EXCL", "Left Out");
    AddTree("1", 3, "NOPE", "Unknown");
    AddTree("1", 4, "OTRX", "OTR Other");
    AddTree("1", 5, "?", "?");
    view->BindTreeTable(db->Handle());
    const QColor red = ColorFromBgr(bgr::ErrorRed), blue = ColorFromBgr(bgr::MessageBlue);
    EXPECT_FALSE(view->Grid()->isColumnHidden(grid::CrownDia));
    EXPECT_EQ(At(0, grid::CrownDia, Qt::BackgroundRole).value<QColor>(), QColor(Qt::white));
    EXPECT_EQ(At(1, grid::CrownDia, Qt::BackgroundRole).value<QColor>(),
              At(1, grid::CrownDia, Qt::ForegroundRole).value<QColor>());  // grey on grey: not to be read
    EXPECT_EQ(At(1, grid::SpeciesText).toString(), "Left Out (x)");
    EXPECT_EQ(At(1, grid::SpeciesText, Qt::ForegroundRole).value<QColor>(), red);
    EXPECT_EQ(At(2, grid::SpeciesText).toString(), "Unknown (x)");
    EXPECT_EQ(At(2, grid::SpeciesText, Qt::ForegroundRole).value<QColor>(), blue);
    EXPECT_EQ(At(3, grid::SpeciesText, Qt::ForegroundRole).value<QColor>(), ColorFromBgr(0x00C000));
    EXPECT_EQ(At(4, grid::SpeciesText).toString(), "?");
    EXPECT_EQ(At(4, grid::SpeciesText, Qt::ForegroundRole).value<QColor>(), blue);
    QApplication::processEvents();  // the marks reach the view once the drawing is over
    // The note label takes the same red as the excluded rows.
    EXPECT_TRUE(view->findChild<QLabel*>("lblExcludedNote")->styleSheet().contains(red.name()));
    (void)other;
    (void)excluded;
}

// After the edit to row 1 is committed, row 1 is refreshed from its own record: its DBH stays
// "20.0", height 55 shows as "55", and row 0 keeps "10.0".
TEST_F(TreeListViewTest, AnEditedRowIsReadBackFromItsOwnRow) {
    AddTree("1", 1, "PSME", "Douglas-fir", 10);
    AddTree("1", 2, "PSME", "Douglas-fir", 20);
    view->BindTreeTable(db->Handle());
    Model()->setData(Model()->index(1, grid::Height), 55.0);
    view->CommitEdit();
    EXPECT_EQ(At(1, grid::DBH).toString(), "20.0");
    EXPECT_EQ(At(1, grid::Height).toString(), "55");
    EXPECT_EQ(At(0, grid::DBH).toString(), "10.0");
}

// FitColumns(true) adds one read-only column to the records model, and FitColumns(false) removes
// it and restores the widths. Two rounds check that the restore does not drift.
TEST_F(TreeListViewTest, FitColumnsTwiceLeavesTheColumnsAsTheyWere) {
    AddTree("1", 1, "PSME", "Douglas-fir");
    view->BindTreeTable(db->Handle());
    view->show();
    std::vector<int> widths;
    // The widths are taken once, before any fitting, as the reference for both rounds.
    for (int c = 0; c < grid::ColumnCount; ++c) widths.push_back(view->Grid()->columnWidth(c));
    for (int round = 0; round < 2; ++round) {
        view->FitColumns(true);
        QAbstractItemModel* trees = view->Grid()->Records();
        EXPECT_EQ(trees->columnCount(), grid::ColumnCount + 1);
        EXPECT_FALSE(trees->flags(trees->index(0, grid::ColumnCount)) & Qt::ItemIsEditable);
        view->FitColumns(false);
        EXPECT_EQ(Model()->columnCount(), grid::ColumnCount);
        for (int c = 0; c < grid::ColumnCount; ++c) EXPECT_EQ(view->Grid()->columnWidth(c), widths[c]) << c;
    }
}

TEST_F(TreeListViewTest, TheRecordCountFollowsAdditionsAndDeletions) {
    view->BindTreeTable(db->Handle());
    std::vector<int> counts;
    // Every emission is kept, but only the last is checked, since one addition may emit more than
    // once.
    QObject::connect(view.get(), &TreeListView::recordCountChanged, [&](int rows) { counts.push_back(rows); });
    view->AddTree();
    view->AddTree();
    ASSERT_GE(counts.size(), 2u);
    EXPECT_EQ(counts.back(), 2);
    view->Grid()->selectRow(0);
    // Row 0 is selected first because only selected rows are deleted.
    view->DeleteSelectedTrees();
    EXPECT_EQ(counts.back(), 1);
    EXPECT_EQ(view->RowCount(), 1);
}

}  // namespace
}  // namespace kv::test
