// A database file is accepted only with a schema the program writes: each
// kind of declaration a file could carry besides is refused naming the first
// object or column that differs, the file unchanged; and whatever a check
// could miss, a connection of the program runs nothing a file declares.
#include <sqlite3.h>

#include <QFile>
#include <QSqlError>

#include "ProjectFixture.h"
#include "common/KavarinError.h"
#include "project/GuardedConnection.h"
#include "project/ProjectDatabase.h"
#include "project/SqliteStatement.h"
#include "project/StorageError.h"
#include "support/CraftedDatabase.h"

namespace kv::test {
namespace {

const QString kClosing =
    ". A Kavarin project holds only the tables, columns and indexes Kavarin writes, declared as Kavarin declares "
    "them.";

// The tree table's last column and what follows it in the master script.
const QString kTreeTableEnd = "  RottenProportion DOUBLE\n);";

struct Refusal {
    int32_t number = 0;
    std::string description;
};

Refusal RefusalOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const KavarinError& e) {
        return {e.Number(), e.Description()};
    }
    return {};
}

struct CraftedCase {
    const char* name;
    TextReplacements script;    // made in the master script's text
    QStringList afterwards;     // then run on the file
    const char* finding;        // what the refusal names
    int32_t number = err::ForeignSchema;
};

const QString kWritableSchema = "PRAGMA writable_schema = ON";

// Each kind of declaration SQLite lets a file make beyond the program's own.
const CraftedCase kCraftedProjects[] = {
    {"a CHECK that registers a tokenizer",
     {{kTreeTableEnd, "  RottenProportion DOUBLE,\n  CHECK (length(fts3_tokenizer('simple', x'4141414141414141')) > 0)\n);"}},
     {},
     "the table EditTrees declares \"CHECK(length(fts3_tokenizer('simple', x'4141414141414141')) > 0)\""},
    {"a CHECK on a column",
     {{"  DBH DOUBLE,\n  SpeciesCode", "  DBH DOUBLE CHECK (DBH < 100),\n  SpeciesCode"}},
     {},
     "the column DBH of table EditTrees is declared \"DBH DOUBLE CHECK(DBH < 100)\" where Kavarin declares "
     "\"DBH DOUBLE\""},
    {"UNIQUE ON CONFLICT IGNORE",
     {{"  TreeNum INTEGER,\n  DBH", "  TreeNum INTEGER UNIQUE ON CONFLICT IGNORE,\n  DBH"}},
     {},
     "the column TreeNum of table EditTrees is declared \"TreeNum INTEGER UNIQUE ON CONFLICT IGNORE\" where "
     "Kavarin declares \"TreeNum INTEGER\""},
    {"UNIQUE ON CONFLICT REPLACE",
     {{"  PlotID TEXT COLLATE NOCASE,\n  TreeNum", "  PlotID TEXT COLLATE NOCASE UNIQUE ON CONFLICT REPLACE,\n  TreeNum"}},
     {},
     "the column PlotID of table EditTrees is declared \"PlotID TEXT COLLATE NOCASE UNIQUE ON CONFLICT REPLACE\" "
     "where Kavarin declares \"PlotID TEXT COLLATE NOCASE\""},
    {"a table UNIQUE constraint",
     {{kTreeTableEnd, "  RottenProportion DOUBLE,\n  UNIQUE (PlotID, TreeNum) ON CONFLICT IGNORE\n);"}},
     {},
     "the table EditTrees declares \"UNIQUE(PlotID, TreeNum) ON CONFLICT IGNORE\""},
    {"NOT NULL ON CONFLICT REPLACE",
     {{"  SpeciesText TEXT,\n  Height", "  SpeciesText TEXT NOT NULL ON CONFLICT REPLACE DEFAULT '',\n  Height"}},
     {},
     "the column SpeciesText of table EditTrees is declared \"SpeciesText TEXT NOT NULL ON CONFLICT REPLACE "
     "DEFAULT ''\" where Kavarin declares \"SpeciesText TEXT\""},
    {"a generated column",
     {{"  Height DOUBLE,\n  CrownDia", "  Height DOUBLE AS (DBH * 3),\n  CrownDia"}},
     {},
     "the column Height of table EditTrees is a generated column (\"Height DOUBLE AS(DBH * 3)\")"},
    {"another declared type",
     {{"  CrownRatio DOUBLE,\n  TreesPerAcre", "  CrownRatio REAL,\n  TreesPerAcre"}},
     {},
     "the column CrownRatio of table EditTrees is declared \"CrownRatio REAL\" where Kavarin declares "
     "\"CrownRatio DOUBLE\""},
    {"another collation",
     {{"  SpeciesCode TEXT COLLATE NOCASE,", "  SpeciesCode TEXT COLLATE RTRIM,"}},
     {},
     "the column SpeciesCode of table EditTrees is declared \"SpeciesCode TEXT COLLATE RTRIM\" where Kavarin "
     "declares \"SpeciesCode TEXT COLLATE NOCASE\""},
    {"a column of its own",
     {{kTreeTableEnd, "  RottenProportion DOUBLE,\n  Owner TEXT\n);"}},
     {},
     "the table EditTrees has a column \"Owner\" that Kavarin does not write"},
    {"a table declared STRICT",
     {{"CREATE TABLE DBinformation (\n  ID INTEGER PRIMARY KEY,\n  TableStructureVersion TEXT COLLATE NOCASE\n);",
       "CREATE TABLE DBinformation (\n  ID INTEGER PRIMARY KEY,\n  TableStructureVersion TEXT COLLATE NOCASE\n) "
       "STRICT;"}},
     {},
     "the table DBinformation is declared with \"STRICT\" after its columns"},
    {"a trigger recorded as 'Trigger'",
     {},
     {"CREATE TRIGGER rewrite_trees AFTER UPDATE ON BoundaryUnit BEGIN UPDATE EditTrees SET DBH = 99; END",
      kWritableSchema, "UPDATE sqlite_master SET type = 'Trigger' WHERE name = 'rewrite_trees'"},
     "trigger \"rewrite_trees\" on table BoundaryUnit",
     err::StoredSql},
    {"a view recorded as 'VIEW'",
     {},
     {"CREATE VIEW shown AS SELECT * FROM EditTrees", kWritableSchema,
      "UPDATE sqlite_master SET type = 'VIEW' WHERE name = 'shown'"},
     "view \"shown\"",
     err::StoredSql},
    {"a table recorded as 'TABLE'",
     {},
     {kWritableSchema, "UPDATE sqlite_master SET type = 'TABLE' WHERE name = 'Segments'"},
     "the table \"Segments\" is recorded with the type \"TABLE\""},
    {"an FTS3 table in place of Plots",
     {},
     {"DROP TABLE Plots", "CREATE VIRTUAL TABLE Plots USING fts3(PlotNum)"},
     "it holds a virtual table \"Plots\" (module fts3)"},
    {"an FTS4 table beside the program's",
     {},
     {"CREATE VIRTUAL TABLE Remarks USING fts4(body)"},
     "it holds a virtual table \"Remarks\" (module fts4)"},
    {"an FTS5 table beside the program's",
     {},
     {"CREATE VIRTUAL TABLE Remarks USING fts5(body)"},
     "it holds a virtual table \"Remarks\" (module fts5)"},
    {"an R*Tree in place of Segments",
     {},
     {"DROP TABLE Segments", "CREATE VIRTUAL TABLE Segments USING rtree(ID, low, high)"},
     "it holds a virtual table \"Segments\" (module rtree)"},
    {"a dbstat table",
     {},
     {"CREATE VIRTUAL TABLE pages USING dbstat"},
     "it holds a virtual table \"pages\" (module dbstat)"},
    {"a table of a module that is not there, in place of Trees",
     {},
     {"DROP TABLE Trees", kWritableSchema,
      "INSERT INTO sqlite_master VALUES ('table', 'Trees', 'Trees', 0, 'CREATE VIRTUAL TABLE Trees USING nowhere(x)')"},
     "it holds a virtual table \"Trees\" (module nowhere)"},
    {"a table of its own",
     {},
     {"CREATE TABLE Extra (x)"},
     "it holds a table \"Extra\" that Kavarin does not write"},
    {"an index of its own",
     {},
     {"CREATE INDEX TreesByHeight ON EditTrees (Height)"},
     "it holds an index \"TreesByHeight\" on table EditTrees that Kavarin does not write"},
    {"the program's index made UNIQUE",
     {{"CREATE INDEX EditTreesByPlotAndTree", "CREATE UNIQUE INDEX EditTreesByPlotAndTree"}},
     {},
     "the index EditTreesByPlotAndTree on table EditTrees is declared \"CREATE UNIQUE INDEX "
     "EditTreesByPlotAndTree ON EditTrees(PlotID, TreeNum)\" where Kavarin declares \"CREATE INDEX "
     "EditTreesByPlotAndTree ON EditTrees(PlotID, TreeNum)\""},
    {"the program's index on an expression",
     {{"ON EditTrees (PlotID, TreeNum);", "ON EditTrees (PlotID, TreeNum + 0);"}},
     {},
     "the index EditTreesByPlotAndTree on table EditTrees is declared \"CREATE INDEX EditTreesByPlotAndTree ON "
     "EditTrees(PlotID, TreeNum + 0)\" where Kavarin declares \"CREATE INDEX EditTreesByPlotAndTree ON "
     "EditTrees(PlotID, TreeNum)\""},
};

using SchemaCheck = ProjectFixture;

TEST_F(SchemaCheck, EveryFileTheProgramWritesIsAccepted) {
    for (const QString& master : {TreeClassMasterFileName, FvsTranslationFileName})
        WriteMasterDatabaseWhenMissing(folder, master);
    const struct {
        QString master;
        DatabaseKind kind;
    } masters[] = {{MasterProjectFileName, DatabaseKind::Project},
                   {MasterLogFileName, DatabaseKind::RunLog},
                   {TreeClassMasterFileName, DatabaseKind::TreeClassLookup},
                   {FvsTranslationFileName, DatabaseKind::FvsTranslation}};
    for (const auto& m : masters) {
        SCOPED_TRACE(m.master.toStdString());
        Database db(Path(m.master), ConnectionRules{m.kind, true, true});
        EXPECT_NO_THROW(CheckSchema(db.Handle(), m.kind, Completeness::Whole, db.Path()));
    }
    // A saved project, and the work copy while it is open.
    const QString path = DataPath("saved.kv3");
    MakeSavedProject(path, "Saved");
    EXPECT_EQ(CheckProjectFile(path), "3.9");
    EXPECT_NO_THROW(CheckSchema(files->ProjectConnection(), DatabaseKind::Project, Completeness::Whole, "work copy"));
}

TEST_F(SchemaCheck, EachDeclarationBeyondTheProgramsIsRefusedNamingIt) {
    int n = 0;
    for (const CraftedCase& c : kCraftedProjects) {
        SCOPED_TRACE(c.name);
        const QString crafted = DataPath(QString("crafted%1.kv3").arg(++n));
        CraftFromScript(crafted, MasterProjectFileName, c.script);
        RunWithAnotherTool(crafted, c.afterwards);
        const QByteArray before = Bytes(crafted);

        const Refusal refusal = RefusalOf([&] { CheckProjectFile(crafted); });
        EXPECT_EQ(refusal.number, c.number);
        if (c.number == err::StoredSql)
            EXPECT_EQ(refusal.description, crafted.toStdString() +
                                               " cannot be opened: it carries SQL of its own, which would run on the "
                                               "data without your knowing (" + c.finding +
                                               "). A Kavarin file holds only tables and their indexes.");
        else
            EXPECT_EQ(refusal.description,
                      crafted.toStdString() + " cannot be opened: " + c.finding + kClosing.toStdString());
        // Every connection of the program refuses it, leaving none behind.
        const QStringList connections = QSqlDatabase::connectionNames();
        EXPECT_EQ(RefusalOf([&] { Database db(crafted); }).number, c.number);
        EXPECT_EQ(QSqlDatabase::connectionNames(), connections);
        EXPECT_EQ(Bytes(crafted), before);
    }
}

// The conversion reads older structures: fewer tables and columns are
// accepted there, in the master's declarations only; a current project
// must hold them all.
TEST_F(SchemaCheck, OlderStructuresMayHoldLessButNothingElse) {
    const QString old = DataPath("old.kv3");
    CraftFromScript(old, MasterProjectFileName,
                    {{"  SpeciesText TEXT,\n", ""},
                     {"VALUES ('3.9')", "VALUES ('3.5')"},
                     {"  SpotCanopyDownWind DOUBLE,\n  Spot1HrFMSpotIgniteRef DOUBLE\n", "  SpotCanopyDownWind DOUBLE\n"}});
    RunWithAnotherTool(old, {"DROP TABLE Segments", "DROP INDEX EditTreesByPlotAndTree"});
    EXPECT_EQ(CheckProjectFile(old), "3.5");

    const QString current = DataPath("current.kv3");
    QFile::copy(old, current);
    RunWithAnotherTool(current, {"UPDATE DBinformation SET TableStructureVersion = '3.9'",
                                 "CREATE TABLE Segments (ID INTEGER PRIMARY KEY, PlotID INTEGER, RunningMean DOUBLE, "
                                 "BulkDensityFoliage DOUBLE, BulkDensity1Hour DOUBLE, WeightPerAcreFoliageand1Hour "
                                 "DOUBLE, BulkDensityFoliageAnd1Hour DOUBLE, MaxCrownBulkDensityFlag BOOLEAN, "
                                 "CriticalCrownBulkDensityFlag BOOLEAN)"});
    const Refusal whole = RefusalOf([&] { CheckProjectFile(current); });
    EXPECT_EQ(whole.number, err::ForeignSchema);
    EXPECT_EQ(whole.description, current.toStdString() + " cannot be opened: the table Environment lacks the column "
                                                          "Spot1HrFMSpotIgniteRef" + kClosing.toStdString());

    const QString odd = DataPath("odd.kv3");
    QFile::copy(old, odd);
    RunWithAnotherTool(odd, {"ALTER TABLE EditTrees ADD COLUMN SpeciesText TEXT CHECK (SpeciesText <> '')"});
    EXPECT_EQ(RefusalOf([&] { CheckProjectFile(odd); }).description,
              odd.toStdString() + " cannot be opened: the column SpeciesText of table EditTrees is declared "
                                  "\"SpeciesText TEXT CHECK(SpeciesText <> '')\" where Kavarin declares "
                                  "\"SpeciesText TEXT\"" + kClosing.toStdString());
}

// Whatever a schema check could miss, a connection of the program prepares
// only the program's kinds of statement and functions, and the tokenizer
// function cannot take an address: here a file's CHECK constraint calls it
// on a guarded connection that skipped the check.
TEST_F(SchemaCheck, AGuardedConnectionRunsOnlyTheProgramsStatements) {
    const QString path = DataPath("guarded.kv3");
    MakeSavedProject(path, "Guarded");
    Database db(path);
    for (const char* sql : {"SELECT fts3_tokenizer('simple')", "SELECT load_extension('libc.so.6')",
                            "ATTACH DATABASE ':memory:' AS other", "CREATE TABLE Extra (x)",
                            "PRAGMA writable_schema = ON", "SELECT upper(Name) FROM BoundaryUnit",
                            "DROP TABLE Segments"}) {
        SCOPED_TRACE(sql);
        QSqlQuery query(db.Handle());
        EXPECT_FALSE(query.exec(sql));
        EXPECT_TRUE(query.lastError().text().contains("not authorized")) << query.lastError().text().toStdString();
    }
    EXPECT_NO_THROW(db.Exec("UPDATE EditTrees SET PlotID = TRIM(COALESCE(PlotID, '')) WHERE ID = ?", {1}));
    EXPECT_EQ(Scalar(path, "SELECT COUNT(*) FROM EditTrees").toInt(), 3);

    const QString crafted = DataPath("tokenizer.kv3");
    CraftFromScript(crafted, MasterProjectFileName,
                    {{kTreeTableEnd, "  RottenProportion DOUBLE,\n  CHECK (fts3_tokenizer('simple', "
                                     "x'4141414141414141') IS NOT NULL)\n);"}});
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(crafted.toUtf8().constData(), &raw), SQLITE_OK);
    GuardConnection(raw, crafted, DatabaseKind::Project);
    EXPECT_NE(sqlite3_exec(raw, "INSERT INTO EditTrees (PlotID) VALUES ('1')", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_STREQ(sqlite3_errmsg(raw), "fts3tokenize disabled");
    sqlite3_close(raw);
}

}  // namespace
}  // namespace kv::test
