// Reading the tree table into an analysis area.
#include "EditTreesRow.h"
#include "WorkCopyFixture.h"
#include "common/KavarinError.h"
#include "crown_run/TreeTableReader.h"
#include "model/BoundaryUnit.h"
#include "model/TreeSpecies.h"

namespace kv::test {
namespace {

class TreeTableReaderTest : public WorkCopyFixture {
protected:
    // A complete row; `changes` overrides columns (a null QVariant empties one).
    void AddRow(const QString& plot, int treeNum, const QVariantMap& changes = {}) {
        InsertTreeRow(*db, plot, treeNum, 20.0, changes);
    }

    TreeTableReading Read(const AreaAssumptions& assumptions = {}) {
        return ReadAnalysisArea(db->Handle(), assumptions, species, unit);
    }

    TreeSpecies species;
    BoundaryUnit unit;
};

TEST_F(TreeTableReaderTest, AssumptionsComeFromTheFactorsPage) {
    AddRow("1", 1);
    AreaAssumptions a;
    a.Name = "Ridge";
    a.EastWest = 1;
    a.MinimumTopDIB = 5;
    a.CoDominantAdjust = 0.7;
    a.CriticalBulkDensity = 0.0011;
    a.RunningMean = 5;
    a.RunningMeanCBD = 15;
    Read(a);
    EXPECT_EQ(unit.Name, "Ridge");
    EXPECT_EQ(unit.EastWest, 1);
    EXPECT_EQ(unit.MinimumTopDIB, 5);
    EXPECT_DOUBLE_EQ(unit.DominantBiomassAdjust, 1.0);
    EXPECT_DOUBLE_EQ(unit.CoDominantBiomassAdjust, 0.7);
    EXPECT_DOUBLE_EQ(unit.CriticalBulkDensity, 0.0011);
    EXPECT_DOUBLE_EQ(unit.RunningAverageMeanWindow, 5);
    EXPECT_DOUBLE_EQ(unit.RunningAveragemeanwindowCBD, 15);
}

TEST_F(TreeTableReaderTest, PlotsGroupInPlotAndTreeOrder) {
    AddRow("8", 1);
    AddRow("7", 2);
    AddRow(" 7 ", 1);
    AddRow("8", 0, {{"DBH", 4.0}});
    AddRow(QString(), 3, {{"PlotID", QVariant()}});
    AddRow("   ", 4);
    const TreeTableReading reading = Read();
    ASSERT_EQ(unit.Plots.Count(), 2u);
    EXPECT_EQ(unit.Plots.Item(1).PlotNum, "7");
    EXPECT_EQ(unit.Plots.Item(2).PlotNum, "8");
    ASSERT_EQ(unit.Plots.Item(1).Trees.Count(), 2u);
    EXPECT_EQ(unit.Plots.Item(1).Trees.Item(1).TreeNum, "1");
    EXPECT_EQ(unit.Plots.Item(1).Trees.Item(2).TreeNum, "2");
    EXPECT_EQ(unit.Plots.Item(2).Trees.Item(1).TreeNum, "0");
    // Rows without a plot give no tree but count for spotting.
    ASSERT_EQ(reading.Skipped.size(), 2u);
    EXPECT_EQ(reading.Skipped[0].Reason, "the row belongs to no plot");
    EXPECT_DOUBLE_EQ(reading.TpaSum, 6 * 20.0);
    EXPECT_DOUBLE_EQ(reading.DbhSum, 5 * 10.0 * 20 + 4.0 * 20);
}

TEST_F(TreeTableReaderTest, PlotsSortWithoutRegardToCaseAndTreesByNumber) {
    AddRow("B", 1);
    AddRow("a", 10);
    AddRow("a", 9, {{"Height", 61.5}});
    AddRow("a", 2, {{"Height", 60.5}});
    Read();
    ASSERT_EQ(unit.Plots.Count(), 2u);
    EXPECT_EQ(unit.Plots.Item(1).PlotNum, "a");
    EXPECT_EQ(unit.Plots.Item(2).PlotNum, "B");
    const Trees& trees = unit.Plots.Item(1).Trees;
    ASSERT_EQ(trees.Count(), 3u);
    EXPECT_EQ(trees.Item(1).TreeNum, "2");
    EXPECT_EQ(trees.Item(2).TreeNum, "9");
    EXPECT_EQ(trees.Item(3).TreeNum, "10");
    // Heights become whole feet, a half going to the even neighbour.
    EXPECT_EQ(trees.Item(1).Height, 60);
    EXPECT_EQ(trees.Item(2).Height, 62);
}

TEST_F(TreeTableReaderTest, LettersCaseDoesNotMakeAPlotTwice) {
    AddRow("a", 1);
    AddRow("A", 2);
    EXPECT_THROW(Read(), KavarinError);
    EXPECT_EQ(unit.Plots.Count(), 1u);

    // " 7 " sorts before "1" and "7" after it: the trimmed identifier comes
    // back after another plot and is refused the same way.
    db->Exec("DELETE FROM EditTrees");
    AddRow(" 7 ", 1);
    AddRow("1", 1);
    AddRow("7", 2);
    EXPECT_THROW(Read(), KavarinError);
    EXPECT_EQ(unit.Plots.Count(), 2u);
}

TEST_F(TreeTableReaderTest, EmptyCellsAreRepairedOrTheRowIsReported) {
    AddRow("1", 1, {{"DBH", QVariant()}, {"CrownDia", QVariant()}, {"TreeClass", QVariant()},
                    {"CutProportion", QVariant()}, {"BolesLeftProportion", QVariant()},
                    {"RottenProportion", QVariant()}});
    AddRow("1", 2, {{"Height", QVariant()}});
    AddRow("1", 3, {{"CrownRatio", QVariant()}});
    AddRow("1", 4, {{"TreesPerAcre", "many"}});
    AddRow("1", 5, {{"Canopy10HourProportion", QVariant()}});
    AddRow("1", 6, {{"Height", 40000}});
    AddRow("1", 7, {{"Height", 250}, {"SpeciesCode", " NTPA "}});
    const TreeTableReading reading = Read();

    EXPECT_EQ(Value("SELECT COUNT(*) FROM EditTrees WHERE DBH = 0 AND CrownDia = 0 AND TreeClass = 0 "
                    "AND CutProportion = 0 AND BolesLeftProportion = 0 AND RottenProportion = 0").toInt(), 1);
    EXPECT_TRUE(Value("SELECT Height FROM EditTrees WHERE TreeNum = 2").isNull());
    EXPECT_EQ(Value("SELECT Height FROM EditTrees WHERE TreeNum = 7").toInt(), 250);

    const Trees& trees = unit.Plots.Item(1).Trees;
    ASSERT_EQ(trees.Count(), 2u);
    EXPECT_EQ(trees.Item(1).DBH, 0.0);
    EXPECT_EQ(trees.Item(2).Height, 200);
    EXPECT_EQ(trees.Item(2).SpeciesCode, " NTPA ");

    ASSERT_EQ(reading.Skipped.size(), 5u);
    const QStringList reasons = {"Height is empty", "CrownRatio is empty", "TreesPerAcre is not a number",
                                 "Canopy10HourProportion is empty", "Height is out of range"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(reading.Skipped[i].Reason, reasons[i]);
        EXPECT_EQ(reading.Skipped[i].TreeNum, QString::number(i + 2));
        EXPECT_EQ(reading.Skipped[i].PlotID, "1");
    }
    // NTPA is excluded from the spotting sums, as is the row without a number
    // of trees; the others count.
    EXPECT_DOUBLE_EQ(reading.TpaSum, 5 * 20.0);
    EXPECT_DOUBLE_EQ(reading.DbhSum, (0 + 4 * 10.0) * 20);
}

// The empty cells are repaired as though before the reading: also when the
// reading stops at a row before them. A cell of spaces is empty and
// repaired; one of a tab is empty too, but SQL's TRIM leaves it.
TEST_F(TreeTableReaderTest, EmptyCellsAreRepairedWhereverTheReadingStops) {
    AddRow("1", 1, {{"DBH", "\t"}});
    AddRow("1", 2, {{"CrownDia", "  "}});
    AddRow("a", 1);
    AddRow("A", 2);
    AddRow("b", 1, {{"RottenProportion", QVariant()}});
    EXPECT_THROW(Read(), KavarinError);
    EXPECT_EQ(Value("SELECT DBH FROM EditTrees WHERE PlotID = '1' AND TreeNum = 1").toString(), "\t");
    EXPECT_EQ(Value("SELECT CrownDia FROM EditTrees WHERE PlotID = '1' AND TreeNum = 2").toDouble(), 0.0);
    EXPECT_EQ(Value("SELECT RottenProportion FROM EditTrees WHERE PlotID = 'b'").toDouble(), 0.0);
    EXPECT_TRUE(Value("SELECT COUNT(*) FROM EditTrees WHERE RottenProportion IS NULL").toInt() == 0);
    ASSERT_EQ(unit.Plots.Count(), 2u);
    EXPECT_EQ(unit.Plots.Item(1).Trees.Count(), 1u);  // the tree of a repaired crown diameter
}

}  // namespace
}  // namespace kv::test
