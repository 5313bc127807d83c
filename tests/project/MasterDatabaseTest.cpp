// The masters built from the program's SQL text, structure versions, the
// upgrade of an old master and the conversion of an old project.
#include <QFileInfo>
#include <QSqlQuery>

#include "ProjectFixture.h"
#include "project/ProjectDatabase.h"

namespace kv::test {
namespace {

// Opens the file read-only under the rules of `kind` (Project unless given) and lists the column
// names in the order Columns returns them; the connection closes when `db` leaves scope.
QStringList ColumnNames(const QString& path, const QString& table, DatabaseKind kind = DatabaseKind::Project) {
    Database db(path, ConnectionRules{kind, true});
    QStringList names;
    for (const ColumnInfo& column : db.Columns(table)) names << column.name;
    return names;
}

using MasterDatabases = ProjectFixture;

TEST_F(MasterDatabases, ProjectMasterHoldsEveryTableAtTheCurrentVersion) {
    const QString master = Path(MasterProjectFileName);
    // CheckProjectFile returns the structure version it reads from the file; a freshly written
    // master must be at "3.9".
    EXPECT_EQ(CheckProjectFile(master), "3.9");
    const QStringList environment = ColumnNames(master, "Environment");
    // A sample that includes the two spotting columns new in 3.9, which MakeOldStructure removes
    // to build the older layout.
    for (const char* column : {"cfbmethod", "FuelModelID", "DDWwoody", "fuelmodelset", "SpotCanopyDownWind",
                               "Spot1HrFMSpotIgniteRef"})
        EXPECT_TRUE(environment.contains(column)) << column;
    const QStringList area = ColumnNames(master, "BoundaryUnit");
    for (const char* column : {"Name", "fireonly", "RunningAveragemeanwindowCBD", "MinimumTopDIB", "cbdadjust", "Notes"})
        EXPECT_TRUE(area.contains(column)) << column;
    // Exactly 25 tree columns with the key first; the next test compares the full ordered list.
    EXPECT_EQ(ColumnNames(master, "EditTrees").size(), 25);
    EXPECT_EQ(ColumnNames(master, "EditTrees").first(), "ID");
    EXPECT_EQ(ColumnNames(master, "Plots").size(), 20);
    EXPECT_TRUE(ColumnNames(master, "Trees").contains("CrownBaseHeight"));
    EXPECT_TRUE(ColumnNames(master, "Segments").contains("CriticalCrownBulkDensityFlag"));
    EXPECT_TRUE(ColumnNames(master, "TreeClass").contains("treeclassid"));
    // A new project has its analysis-area row and no environment row.
    EXPECT_EQ(Scalar(master, "SELECT COUNT(*) FROM BoundaryUnit").toInt(), 1);
    EXPECT_EQ(Scalar(master, "SELECT COUNT(*) FROM Environment").toInt(), 0);
}

// Every column the settings transfer, the tree list and the scenarios rely
// on, spelled as they use them.
TEST_F(MasterDatabases, ProjectMasterHoldsEverySettingsTreeAndScenarioColumn) {
    const QString master = Path(MasterProjectFileName);
    // Each entry pairs a table with the columns that code reads from it, spelled with the case it
    // uses.
    struct Table { const char* name; QStringList columns; };
    const Table tables[] = {
        {"Environment",
         {"cfbmethod", "FuelMoist1Hour", "RefFuelMoist1Hour", "FuelMoist10Hour", "FuelMoist100Hour",
          "FuelMoistHerb", "FuelMoistWoody", "WindSpeed", "Windreduction", "FireHours", "Slope", "FoliarMoist",
          "CanopyBulkDensMethod", "FuelModelID", "DDWFuelbedDepth", "ddwFoliage", "DDW1Hour", "DDW10Hour",
          "DDW100Hour", "DDW1000Hour", "DDWHerb", "DDWwoody", "DDWArea", "DDWFile", "Temp", "fuelmodelset",
          "SpotTemp", "Spot1HrFM", "SpotShading", "SpotWS", "SpotTreeHeight", "SpotCoverHeight", "SpotDBH",
          "SpotTreesTorch", "SpotSpecies", "SpotCanopyDownWind", "Spot1HrFMSpotIgniteRef"}},
        {"BoundaryUnit",
         {"Name", "fireonly", "FOCanopyBaseHeight", "FOCanopyBulkDensity", "FOCanopyCeilingHeight", "Slope",
          "DominantBiomassAdjust", "CoDominantBiomassAdjust", "IntermediateBiomassAdjust",
          "SuppressedBiomassAdjust", "CriticalBulkDensity", "Activity", "predominantspecies",
          "RunningAverageMeanWindow", "RunningAveragemeanwindowCBD", "EastWest",
          "Proportion1hourFuelsCrowningContribution", "TakenBy", "Organization", "DateTaken", "MinimumTopDIB",
          "cbHadjust", "cbdadjust", "Notes"}},
        {"EditTrees",
         {"ID", "PlotID", "TreeNum", "DBH", "SpeciesCode", "SpeciesText", "Height", "CrownDia", "CrownRatio",
          "TreesPerAcre", "TreeClass", "CrownClass", "CanopyNeedlesProportion", "Canopy1HourProportion",
          "Canopy10HourProportion", "Canopy100HourProportion", "Canopy1000HourProportion", "CutProportion",
          "FuelBedNeedlesProportion", "FuelBed1HourProportion", "FuelBed10HourProportion",
          "FuelBed100HourProportion", "FuelBed1000HourProportion", "BolesLeftProportion", "RottenProportion"}},
        {"TreeClass",
         {"SetName", "treeclassid", "StructStage", "PropFoliage", "Prop1hr", "Prop10hr", "Prop100hr",
          "Prop1000hr"}},
        {"DBinformation", {"TableStructureVersion"}},
    };
    for (const Table& table : tables) {
        // Each column is checked on its own, so a failure names table and column rather than just
        // reporting that two lists differ.
        const QStringList present = ColumnNames(master, table.name);
        for (const QString& column : table.columns)
            EXPECT_TRUE(present.contains(column)) << table.name << "." << column.toStdString();
    }
    // The grid shows the tree columns in this order, the key first.
    EXPECT_EQ(ColumnNames(master, "EditTrees"), tables[2].columns);
}

TEST_F(MasterDatabases, LogMasterHoldsBothTables) {
    const QString master = Path(MasterLogFileName);
    // The log master is opened under RunLog rules, not the default Project rules.
    const QStringList area = ColumnNames(master, "FBAreaResults", DatabaseKind::RunLog);
    EXPECT_EQ(area.first(), "ID");
    for (const char* column : {"runID", "OverideCBHUsed", "Surflamelength", "CanopyFuelLoadingForCrowning",
                               "EllipticalFireSize"})
        EXPECT_TRUE(area.contains(column)) << column;
    EXPECT_TRUE(ColumnNames(master, "FBTreeEffects", DatabaseKind::RunLog).contains("ProbabiltyOfMortality"));
}

TEST_F(MasterDatabases, AnExistingMasterIsNotRewritten) {
    const QString master = Path(MasterProjectFileName);
    const QByteArray before = Bytes(master);
    { Database db(master); db.Exec("UPDATE BoundaryUnit SET Name = 'Mine'"); }
    // With the master present, WriteMissingMasterDatabases must leave it as it is, so the mark
    // survives.
    WriteMissingMasterDatabases(folder);
    EXPECT_EQ(Scalar(master, "SELECT Name FROM BoundaryUnit").toString(), "Mine");
    QFile::remove(master);
    WriteMissingMasterDatabases(folder);
    // Once the file is removed it is written again from the program's text; the check compares its
    // size with the original, not its bytes.
    EXPECT_EQ(Bytes(master).size(), before.size());
}

TEST(StructureVersions, CompareAsNumbersWithOneDecimal) {
    // Versions compare as numbers, so a trailing zero or surrounding spaces make no difference.
    EXPECT_TRUE(StructureVersionsEqual("3.9", "3.90"));
    EXPECT_TRUE(StructureVersionsEqual("3.9", " 3.9 "));
    EXPECT_FALSE(StructureVersionsEqual("3.8", "3.9"));
    // A version that is not a number is formatted unchanged and compared without regard to case.
    EXPECT_EQ(FormatStructureVersion("abc"), "abc");
    EXPECT_TRUE(StructureVersionsEqual("ABC", "abc"));
}

// A master of the previous structure: the environment lacks the two spotting
// columns of 3.9.
void MakeOldStructure(const QString& path, const QString& version) {
    // The master's SQL text is edited by exact string replacement; if its layout changes so that a
    // pattern no longer matches, the replacement does nothing and the "old" structure stays
    // current.
    QString script = MasterScript(MasterProjectFileName);
    // The order of these two steps matters: the first swaps the two 3.9 spotting columns for
    // SpotSpecies2, which places it right after "SpotSpecies SMALLINT,".
    script.replace("  SpotCanopyDownWind DOUBLE,\n  Spot1HrFMSpotIgniteRef DOUBLE\n", "  SpotSpecies2 SMALLINT\n");
    // Only that placement lets the second step drop SpotSpecies2 together with the comma on
    // SpotSpecies, leaving a valid column list.
    script.replace("  SpotSpecies SMALLINT,\n  SpotSpecies2 SMALLINT\n", "  SpotSpecies SMALLINT\n");
    // The version row is stamped with whatever version the caller passes.
    script.replace("VALUES ('3.9')", "VALUES ('" + version + "')");
    script.replace("  SpeciesText TEXT,\n", "");  // an old tree table without species names
    CreateDatabaseFromScript(path, script);
}

TEST_F(MasterDatabases, UpgradeAddsTheSpottingColumnsToAnOldMaster) {
    const QString master = Path(MasterProjectFileName);
    QFile::remove(master);
    MakeOldStructure(master, "3.8");
    { Database db(master); db.Exec("INSERT INTO Environment (FuelMoist1Hour) VALUES (6)"); }
    ASSERT_FALSE(ColumnNames(master, "Environment").contains("SpotCanopyDownWind"));
    // Upgrading must add both spotting columns and raise the stamp to "3.9".
    UpgradeMasterDatabase(master);
    EXPECT_EQ(Scalar(master, "SELECT TableStructureVersion FROM DBinformation").toString(), "3.9");
    // The environment row that existed before the upgrade reads 0.0 in the new column and not
    // NULL, so added columns get a default and not an empty value.
    EXPECT_EQ(Scalar(master, "SELECT SpotCanopyDownWind FROM Environment").toDouble(), 0.0);
    EXPECT_FALSE(Scalar(master, "SELECT Spot1HrFMSpotIgniteRef FROM Environment").isNull());

    const QByteArray upgraded = Bytes(master);
    // A master already at the current version is left byte for byte unchanged.
    UpgradeMasterDatabase(master);
    EXPECT_EQ(Bytes(master), upgraded);
}

TEST_F(MasterDatabases, ConversionCarriesSettingsTreesAndScenarioOnACopy) {
    const QString old = DataPath("old.kv3");
    MakeOldStructure(old, "3.8");
    {
        Database db(old);
        // Padded texts and a NULL show what conversion trims and what it keeps as NULL.
        db.Exec("INSERT INTO Environment (FuelMoist1Hour, WindSpeed, DDWArea, fuelmodelset) VALUES (6, 12, '  North  ', NULL)");
        db.Exec("UPDATE BoundaryUnit SET Name = '  Ridge  ', Notes = 'kept notes'");
        db.Exec("INSERT INTO EditTrees (PlotID, TreeNum, DBH, SpeciesCode) VALUES (' 7 ', 1, 12.5, ' PIPO ')");
        db.Exec("INSERT INTO EditTrees (PlotID, TreeNum, DBH, SpeciesCode) VALUES ('8', 2, NULL, '   ')");
        db.Exec("INSERT INTO TreeClass (SetName, treeclassid, StructStage) VALUES ('Thin', 1, 'D')");
        // A plot row in the old file; the checks below expect none in the converted file.
        db.Exec("INSERT INTO Plots (PlotNum) VALUES ('7')");
    }
    const QByteArray before = Bytes(old);
    const QString converted = DataPath("converted.kv3");
    // Conversion builds a separate destination from the current master, and the source must come
    // out byte for byte unchanged.
    ConvertProjectDatabase(old, Path(MasterProjectFileName), converted);
    EXPECT_EQ(Bytes(old), before);

    EXPECT_EQ(CheckProjectFile(converted), "3.9");
    EXPECT_EQ(Scalar(converted, "SELECT WindSpeed FROM Environment").toDouble(), 12.0);
    EXPECT_EQ(Scalar(converted, "SELECT SpotCanopyDownWind FROM Environment").toDouble(), 0.0);
    EXPECT_EQ(Scalar(converted, "SELECT Spot1HrFMSpotIgniteRef FROM Environment").toDouble(), 0.0);
    // Padded texts arrive trimmed: "  North  " becomes "North", " 7 " becomes "7", " PIPO "
    // becomes "PIPO"; the NULL fuelmodelset stays NULL.
    EXPECT_EQ(Scalar(converted, "SELECT DDWArea FROM Environment").toString(), "North");
    EXPECT_TRUE(Scalar(converted, "SELECT fuelmodelset FROM Environment").isNull());
    EXPECT_EQ(Scalar(converted, "SELECT Name FROM BoundaryUnit").toString(), "Ridge");
    EXPECT_EQ(Scalar(converted, "SELECT Notes FROM BoundaryUnit").toString(), "kept notes");
    // The analysis area stays one row; its notes are carried over unchanged.
    EXPECT_EQ(Scalar(converted, "SELECT COUNT(*) FROM BoundaryUnit").toInt(), 1);
    EXPECT_EQ(Scalar(converted, "SELECT COUNT(*) FROM EditTrees").toInt(), 2);
    EXPECT_EQ(Scalar(converted, "SELECT PlotID FROM EditTrees WHERE TreeNum = 1").toString(), "7");
    EXPECT_EQ(Scalar(converted, "SELECT SpeciesCode FROM EditTrees WHERE TreeNum = 1").toString(), "PIPO");
    // A blank text comes over as it was; a column new in the master is "?".
    EXPECT_EQ(Scalar(converted, "SELECT SpeciesCode FROM EditTrees WHERE TreeNum = 2").toString(), "   ");
    EXPECT_EQ(Scalar(converted, "SELECT SpeciesText FROM EditTrees WHERE TreeNum = 2").toString(), "?");
    EXPECT_TRUE(Scalar(converted, "SELECT DBH FROM EditTrees WHERE TreeNum = 2").isNull());
    EXPECT_EQ(Scalar(converted, "SELECT SetName FROM TreeClass").toString(), "Thin");
    // Plots rows are not carried over: the converted file has none, though the old one had one.
    EXPECT_EQ(Scalar(converted, "SELECT COUNT(*) FROM Plots").toInt(), 0);
}

TEST_F(MasterDatabases, ConversionOfAnEmptyTreeTableGivesNoTrees) {
    const QString old = DataPath("empty.kv3");
    MakeOldStructure(old, "3.5");
    // Source and destination are the same path here, so conversion must also work in place on an
    // old file whose tree table is empty.
    ConvertProjectDatabase(old, Path(MasterProjectFileName), old);
    EXPECT_EQ(CheckProjectFile(old), "3.9");
    EXPECT_EQ(Scalar(old, "SELECT COUNT(*) FROM EditTrees").toInt(), 0);
    EXPECT_EQ(Scalar(old, "SELECT COUNT(*) FROM BoundaryUnit").toInt(), 1);
    // An old file with no environment row gives none after conversion.
    EXPECT_EQ(Scalar(old, "SELECT COUNT(*) FROM Environment").toInt(), 0);
}

}  // namespace
}  // namespace kv::test
