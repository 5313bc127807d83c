#pragma once
// Projects crafted by another tool, each carrying one kind of declaration
// that SQLite lets a file make beyond the program's own schema, with what a
// refusal names.
#include <cstdint>

#include <QString>
#include <QStringList>

#include "project/StorageError.h"
#include "support/CraftedDatabase.h"

namespace kv::test {

// The tree table's last column and what follows it in the master script.
inline const QString kTreeTableEnd = "  RottenProportion DOUBLE\n);";

// One case: how the file is changed, then what its refusal is expected to name. Cases made by text
// changes leave `afterwards` empty, and cases made by statements leave `script` empty; no entry
// here uses both.
struct CraftedProject {
    const char* name;
    // Pairs applied in order to the script text. Every occurrence of each first text is replaced,
    // and a first text that is not found fails an EXPECT in CraftFromScript, so each must match
    // the master script exactly as written, spaces and newlines included.
    TextReplacements script;    // made in the master script's text
    // Run in order once the file is built, stopping at the first statement that fails, which then
    // fails the ASSERT in CraftProject; an empty list only opens and closes the file.
    QStringList afterwards;     // then run on the file
    // The texts drop the space before an opening parenthesis that the replacements have: the
    // script's "CHECK (DBH < 100)" appears here as "CHECK(DBH < 100)", and "AS (DBH * 3)" appears
    // as "AS(DBH * 3)".
    const char* finding;        // what the refusal names
    // Only the trigger and view entries here set this, to err::StoredSql; every other entry keeps
    // the default.
    int32_t number = err::ForeignSchema;
};

// Lets later statements on the same connection change sqlite_master directly. It lasts only for
// that connection, so it sits in the same `afterwards` list, before the UPDATE or INSERT that
// needs it.
inline const QString kWritableSchema = "PRAGMA writable_schema = ON";

// Each kind of declaration SQLite lets a file make beyond the program's own.
inline const CraftedProject kCraftedProjects[] = {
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

// Builds the crafted project `c` at `path`.
inline void CraftProject(const QString& path, const CraftedProject& c) {
    // Removes any file already at `path`, then builds a new one from the master project script
    // with `c.script` applied; an empty `script` builds the schema unchanged.
    CraftFromScript(path, MasterProjectFileName, c.script);
    // A second connection, opened after the first has been closed and removed, runs the entry's
    // statements on the built file.
    ASSERT_TRUE(RunWithAnotherTool(path, c.afterwards));
}

}  // namespace kv::test
