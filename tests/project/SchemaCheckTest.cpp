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
#include "support/CraftedProjects.h"

namespace kv::test {
namespace {

const QString kClosing =
    ". A Kavarin project holds only the tables, columns and indexes Kavarin writes, declared as Kavarin declares "
    "them.";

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
    for (const CraftedProject& c : kCraftedProjects) {
        SCOPED_TRACE(c.name);
        const QString crafted = DataPath(QString("crafted%1.kv3").arg(++n));
        CraftProject(crafted, c);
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
    ASSERT_TRUE(RunWithAnotherTool(old, {"DROP TABLE Segments", "DROP INDEX EditTreesByPlotAndTree"}));
    EXPECT_EQ(CheckProjectFile(old), "3.5");

    const QString current = DataPath("current.kv3");
    QFile::copy(old, current);
    ASSERT_TRUE(RunWithAnotherTool(current, {"UPDATE DBinformation SET TableStructureVersion = '3.9'",
                                 "CREATE TABLE Segments (ID INTEGER PRIMARY KEY, PlotID INTEGER, RunningMean DOUBLE, "
                                 "BulkDensityFoliage DOUBLE, BulkDensity1Hour DOUBLE, WeightPerAcreFoliageand1Hour "
                                 "DOUBLE, BulkDensityFoliageAnd1Hour DOUBLE, MaxCrownBulkDensityFlag BOOLEAN, "
                                 "CriticalCrownBulkDensityFlag BOOLEAN)"}));
    const Refusal whole = RefusalOf([&] { CheckProjectFile(current); });
    EXPECT_EQ(whole.number, err::ForeignSchema);
    EXPECT_EQ(whole.description, current.toStdString() + " cannot be opened: the table Environment lacks the column "
                                                          "Spot1HrFMSpotIgniteRef" + kClosing.toStdString());

    const QString odd = DataPath("odd.kv3");
    QFile::copy(old, odd);
    ASSERT_TRUE(RunWithAnotherTool(odd, {"ALTER TABLE EditTrees ADD COLUMN SpeciesText TEXT CHECK (SpeciesText <> '')"}));
    EXPECT_EQ(RefusalOf([&] { CheckProjectFile(odd); }).description,
              odd.toStdString() + " cannot be opened: the column SpeciesText of table EditTrees is declared "
                                  "\"SpeciesText TEXT CHECK(SpeciesText <> '')\" where Kavarin declares "
                                  "\"SpeciesText TEXT\"" + kClosing.toStdString());
}

// The import lists the FVS variants from the translation table's columns:
// one of another variant is let be when it is declared as the program's
// variant columns are, any other column is refused.
TEST_F(SchemaCheck, TheTranslationTableMayHoldOtherVariantsOnly) {
    const QString translation = Path(FvsTranslationFileName);
    const struct {
        const char* added;
        const char* refusal;  // none: accepted
    } cases[] = {
        {"FVSXX TEXT COLLATE NOCASE", nullptr},
        {"FVSYY TEXT", "the column FVSYY of table FVSTranslate is declared \"FVSYY TEXT\" where Kavarin declares "
                       "\"FVSYY TEXT COLLATE NOCASE\""},
        {"Remarks TEXT COLLATE NOCASE", "the table FVSTranslate has a column \"Remarks\" that Kavarin does not write"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.added);
        QFile::remove(translation);
        WriteMasterDatabaseWhenMissing(folder, FvsTranslationFileName);
        ASSERT_TRUE(RunWithAnotherTool(translation, {QString("ALTER TABLE FVSTranslate ADD COLUMN %1").arg(c.added)}));
        const Refusal refusal = RefusalOf([&] {
            Database db(translation, ConnectionRules{DatabaseKind::FvsTranslation, true, true});
        });
        if (!c.refusal) {
            EXPECT_EQ(refusal.number, 0) << refusal.description;
            continue;
        }
        EXPECT_EQ(refusal.number, err::ForeignSchema);
        EXPECT_EQ(refusal.description, translation.toStdString() + " cannot be opened: " + c.refusal +
                                           ". The FVS translation database holds only the tables, columns and "
                                           "indexes Kavarin writes, declared as Kavarin declares them.");
    }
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
