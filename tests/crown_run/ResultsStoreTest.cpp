// Storing the results of a computed analysis area.
#include "WorkCopyFixture.h"
#include "common/KavarinError.h"
#include "crown_run/ResultsStore.h"
#include "model/BoundaryUnit.h"

namespace kv::test {
namespace {

// An area with plots of the given tree counts; values tell the rows apart.
BoundaryUnit ComputedArea(const std::vector<int>& treesPerPlot, int layers = 2) {
    // Crown base heights run 1, 2, 3 … over all trees of all plots in the order they are added, so
    // a stored tree's value tells its place. Plot p gets basal area 100 + p and base height 10 +
    // p. Layer l gets a running mean of 0.01 × l, and only layer 1 is flagged as the densest.
    BoundaryUnit unit;
    unit.Name = "Ridge";
    unit.MinimumTopDIB = 4;
    unit.EastWest = 1;
    int n = 0;
    for (std::size_t p = 0; p < treesPerPlot.size(); ++p) {
        const std::string id = std::to_string(p + 1);
        bplot& plot = unit.Plots.Add(id, id);
        plot.PlotOutput.BasalArea = 100 + p;
        plot.PlotOutput.CanopyBaseHeight = 10 + p;
        plot.PlotOutput.WeightNetPerAcreFoliageSegment = 5;
        for (int t = 0; t < treesPerPlot[p]; ++t) {
            tree filled;
            filled.TreeNum = std::to_string(t + 1);
            filled.TreeOutput.CrownBaseHeight = ++n;
            filled.TreeOutput.WeightNetPerAcre1HourSegment = 0.5;
            plot.Trees.Add(filled);
        }
        for (int l = 0; l < layers; ++l) {
            Segment& layer = plot.PlotOutput.Segments.Add(l, 0.01 * l, 0.002, 0.003, 40);
            layer.MaxCrownBulkDensityFlag = l == 1;
        }
    }
    return unit;
}

using ResultsStoreTest = WorkCopyFixture;

TEST_F(ResultsStoreTest, RowsOfEachPlotCarryItsKey) {
    // Plots {3, 2} give 5 trees, and plot 2 holds the fourth and fifth, hence 4.0 and 5.0. With 2
    // layers per plot, exactly 2 flags are set.
    SaveCalculationResults(db->Handle(), ComputedArea({3, 2}), "1.000", "0.900");
    EXPECT_EQ(Value("SELECT COUNT(*) FROM Plots").toInt(), 2);
    const qint64 k1 = Value("SELECT ID FROM Plots WHERE PlotNum = '1'").toLongLong();
    const qint64 k2 = Value("SELECT ID FROM Plots WHERE PlotNum = '2'").toLongLong();
    EXPECT_EQ(Value(QString("SELECT COUNT(*) FROM Trees WHERE PlotID = %1").arg(k1)).toInt(), 3);
    EXPECT_EQ(Value(QString("SELECT COUNT(*) FROM Trees WHERE PlotID = %1").arg(k2)).toInt(), 2);
    EXPECT_EQ(Value(QString("SELECT GROUP_CONCAT(CrownBaseHeight) FROM (SELECT CrownBaseHeight FROM Trees "
                            "WHERE PlotID = %1 ORDER BY ID)").arg(k2)).toString(), "4.0,5.0");
    EXPECT_EQ(Value(QString("SELECT COUNT(*) FROM Segments WHERE PlotID = %1").arg(k1)).toInt(), 2);
    EXPECT_DOUBLE_EQ(Value("SELECT CanopyBaseHeight FROM Plots WHERE PlotNum = '2'").toDouble(), 11);
    EXPECT_DOUBLE_EQ(Value("SELECT WeightPerAcreFoliageSegment FROM Plots LIMIT 1").toDouble(), 5);
    EXPECT_DOUBLE_EQ(Value("SELECT WeightNetCrownPerAcre1HourSegment FROM Trees LIMIT 1").toDouble(), 0.5);
    EXPECT_EQ(Value("SELECT SUM(MaxCrownBulkDensityFlag) FROM Segments").toInt(), 2);
    // cbdadjust reads back as the exact text passed, "0.900".
    EXPECT_EQ(Value("SELECT cbdadjust FROM BoundaryUnit").toString(), "0.900");
    EXPECT_EQ(Value("SELECT EastWest FROM BoundaryUnit").toInt(), 1);
}

// Many trees and layers are written many rows to a statement: every row
// keeps its place, its values and the key of its plot, whatever the count.
TEST_F(ResultsStoreTest, ManyRowsKeepTheirOrderAndTheirPlots) {
    // 150 + 1 + 0 + 70 + 3 = 224 trees, and 5 plots × 21 layers = 105 segment rows. The empty
    // third plot must show a count of 0.
    const std::vector<int> trees = {150, 1, 0, 70, 3};
    SaveCalculationResults(db->Handle(), ComputedArea(trees, 21), "1.000", "1.000");
    EXPECT_EQ(Value("SELECT COUNT(*) FROM Trees").toInt(), 224);
    // Tree IDs are expected to follow write order from 1, matching the running crown base height,
    // so no tree is reordered or skipped.
    EXPECT_EQ(Value("SELECT COUNT(*) FROM Trees WHERE ID <> CrownBaseHeight").toInt(), 0);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM Segments").toInt(), 105);
    int before = 0;
    for (std::size_t p = 0; p < trees.size(); ++p) {
        SCOPED_TRACE(p);
        const qint64 key = Value(QString("SELECT ID FROM Plots WHERE PlotNum = '%1'").arg(p + 1)).toLongLong();
        // For a plot without trees, MIN and MAX are NULL, and IFNULL turns them into the expected
        // "0 0 0". Otherwise a plot's IDs span before + 1 to before + its count.
        EXPECT_EQ(Value(QString("SELECT COUNT(*) || ' ' || IFNULL(MIN(ID), 0) || ' ' || IFNULL(MAX(ID), 0) "
                                "FROM Trees WHERE PlotID = %1").arg(key)).toString(),
                  QString("%1 %2 %3")
                      .arg(trees[p])
                      .arg(trees[p] ? before + 1 : 0)
                      .arg(trees[p] ? before + trees[p] : 0));
        // Running means of 0.00 to 0.20, times 100, give 0.0 to 20.0 in layer order for every
        // plot.
        EXPECT_EQ(Value(QString("SELECT GROUP_CONCAT(RunningMean * 100) FROM (SELECT RunningMean FROM Segments "
                                "WHERE PlotID = %1 ORDER BY ID)").arg(key)).toString(),
                  "0.0,1.0,2.0,3.0,4.0,5.0,6.0,7.0,8.0,9.0,10.0,11.0,12.0,13.0,14.0,15.0,16.0,17.0,18.0,19.0,20.0");
        before += trees[p];
    }
}

TEST_F(ResultsStoreTest, SecondRunReplacesTheFirstAndKeepsTheAreaRow) {
    // The save starts from an area row whose Notes and FOCanopyBaseHeight are NULL, and it writes
    // them as a single space and 0.
    db->Exec("UPDATE BoundaryUnit SET Notes = NULL, Slope = '35', FOCanopyBaseHeight = NULL");
    const qint64 areaRow = Value("SELECT ID FROM BoundaryUnit").toLongLong();
    SaveCalculationResults(db->Handle(), ComputedArea({3, 2}), "1.000", "1.000");
    EXPECT_EQ(Value("SELECT Notes FROM BoundaryUnit").toString(), " ");
    EXPECT_EQ(Value("SELECT FOCanopyBaseHeight FROM BoundaryUnit").toInt(), 0);

    db->Exec("UPDATE BoundaryUnit SET Notes = 'Burned in 1988'");
    // The second area has one plot, one tree, no layers, an empty name and a new MinimumTopDIB.
    // Earlier plots, trees and segments are all replaced, but the area row keeps its ID, notes,
    // slope and former name while MinimumTopDIB takes the new value.
    BoundaryUnit second = ComputedArea({1}, 0);
    second.Name.clear();
    second.MinimumTopDIB = 6;
    SaveCalculationResults(db->Handle(), second, "1.000", "1.000");
    EXPECT_EQ(Value("SELECT COUNT(*) FROM Plots").toInt(), 1);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM Trees").toInt(), 1);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM Segments").toInt(), 0);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM BoundaryUnit").toInt(), 1);
    EXPECT_EQ(Value("SELECT ID FROM BoundaryUnit").toLongLong(), areaRow);
    EXPECT_EQ(Value("SELECT Notes FROM BoundaryUnit").toString(), "Burned in 1988");
    EXPECT_EQ(Value("SELECT Name FROM BoundaryUnit").toString(), "Ridge");
    EXPECT_EQ(Value("SELECT Slope FROM BoundaryUnit").toString(), "35");
    EXPECT_EQ(Value("SELECT MinimumTopDIB FROM BoundaryUnit").toInt(), 6);
}

TEST_F(ResultsStoreTest, KeysBeyond16BitsAndFailuresLeaveTheFormerResults) {
    // 32770 plots push plot keys past the int16 maximum of 32767. Only the last plot has trees, so
    // the smallest tree PlotID must be that large key.
    std::vector<int> trees(32770, 0);
    trees.back() = 2;
    SaveCalculationResults(db->Handle(), ComputedArea(trees, 0), "1.000", "1.000");
    const qint64 key = Value("SELECT ID FROM Plots WHERE PlotNum = '32770'").toLongLong();
    EXPECT_GT(key, 32767);
    EXPECT_EQ(Value("SELECT MIN(PlotID) FROM Trees").toLongLong(), key);

    // Dropping Segments through a separate connection makes the next save throw. The counts then
    // show the earlier 2 trees and 32770 plots still in place, not the 5 new trees.
    ASSERT_TRUE(RunWithAnotherTool(db->Path(), {"DROP TABLE Segments"}));
    EXPECT_THROW(SaveCalculationResults(db->Handle(), ComputedArea({5}), "1.000", "1.000"), KavarinError);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM Trees").toInt(), 2);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM Plots").toInt(), 32770);
}

TEST_F(ResultsStoreTest, AnAreaWithoutItsRowGetsOne) {
    // With the area row deleted, the save inserts a new one, and Notes again defaults to a space.
    db->Exec("DELETE FROM BoundaryUnit");
    SaveCalculationResults(db->Handle(), ComputedArea({1}), "1.000", "1.000");
    EXPECT_EQ(Value("SELECT COUNT(*) FROM BoundaryUnit").toInt(), 1);
    EXPECT_EQ(Value("SELECT Notes FROM BoundaryUnit").toString(), " ");
    EXPECT_EQ(Value("SELECT Name FROM BoundaryUnit").toString(), "Ridge");
}

}  // namespace
}  // namespace kv::test
