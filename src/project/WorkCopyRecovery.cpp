#include "project/WorkCopyRecovery.h"

#include <sqlite3.h>

#include <QFile>

#include "common/KavarinError.h"
#include "project/Database.h"
#include "project/DatabaseSchema.h"
#include "project/FileCopy.h"
#include "project/GuardedConnection.h"
#include "project/ProjectDatabase.h"
#include "project/SchemaCheck.h"
#include "project/SqliteStatement.h"
#include "project/StorageError.h"

namespace kv {

namespace {

// The tables of the refused work copy whose rows are plain data as the
// program writes them; none when its pages fail the integrity check.
QStringList CarriedTables(QSqlDatabase refused) {
    sqlite3* handle = SqliteHandle(refused);
    if (!handle) return {};
    try {
        CheckIntegrity(refused, refused.databaseName());
        return SoundTables(ReadDatabaseSchema(handle, refused.databaseName()), DatabaseKind::Project);
    } catch (const KavarinError&) {
        return {};
    }
}

class Statement {
public:
    Statement(sqlite3* db, const QString& sql, const QString& path) : db_(db), path_(path) {
        const QByteArray text = sql.toUtf8();
        if (sqlite3_prepare_v2(db, text.constData(), static_cast<int>(text.size()), &statement_, nullptr) != SQLITE_OK)
            Fail();
    }
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    sqlite3_stmt* operator*() const { return statement_; }
    [[noreturn]] void Fail() const {
        RaiseStorageError(err::DatabaseFailure, QString("Unable to make a new work copy (%1): %2")
                                                    .arg(path_, QString::fromUtf8(sqlite3_errmsg(db_))));
    }

private:
    sqlite3* db_;
    QString path_;
    sqlite3_stmt* statement_ = nullptr;
};

// Every row of `table` from `from` in place of those of `to`, column by
// column as the program declares them, each value bound as it is stored.
void CarryRows(sqlite3* from, Database& to, const QString& table) {
    QStringList columns;
    QStringList marks;
    for (const ColumnInfo& column : to.Columns(table)) {
        columns << QuotedIdentifier(column.name);
        marks << "?";
    }
    to.Exec(QString("DELETE FROM %1").arg(QuotedIdentifier(table)));
    const Statement read(from, QString("SELECT %1 FROM %2 ORDER BY %3")
                                   .arg(columns.join(", "), QuotedIdentifier(table), columns.first()),
                         to.Path());
    const QString insert = QString("INSERT INTO %1 (%2) VALUES (%3)")
                               .arg(QuotedIdentifier(table), columns.join(", "), marks.join(", "));
    const Statement write(SqliteHandle(to.Handle()), insert, to.Path());
    for (;;) {
        const int step = sqlite3_step(*read);
        if (step == SQLITE_DONE) break;
        if (step != SQLITE_ROW) read.Fail();
        for (int i = 0; i < columns.size(); ++i)
            if (sqlite3_bind_value(*write, i + 1, sqlite3_column_value(*read, i)) != SQLITE_OK) write.Fail();
        if (sqlite3_step(*write) != SQLITE_DONE) write.Fail();
        sqlite3_reset(*write);
    }
}

}  // namespace

QStringList BuildWorkCopyFrom(const QString& base, QSqlDatabase refused, const QString& target) {
    const QStringList carried = CarriedTables(refused);
    CopyFileAtomically(base, target, {}, Durability::ForThisRun);
    try {
        Database to(target);
        to.Begin();
        try {
            for (const QString& table : carried) CarryRows(SqliteHandle(refused), to, table);
            to.Commit();
        } catch (...) {
            to.Rollback();
            throw;
        }
    } catch (...) {
        QFile::remove(target);
        throw;
    }
    return carried;
}

}  // namespace kv
