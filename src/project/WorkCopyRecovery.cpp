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

// Every row of `table` from `from` in place of those of `to`, column by
// column as the program declares them, each value bound as it is stored.
void CarryRows(QSqlDatabase from, Database& to, const QString& table) {
    QStringList columns;
    QStringList marks;
    for (const ColumnInfo& column : to.Columns(table)) {
        columns << QuotedIdentifier(column.name);
        marks << "?";
    }
    to.Exec(QString("DELETE FROM %1").arg(QuotedIdentifier(table)));
    const QString what = QString("make a new work copy (%1)").arg(to.Path());
    SqliteStatement read(from,
                         QString("SELECT %1 FROM %2 ORDER BY %3")
                             .arg(columns.join(", "), QuotedIdentifier(table), columns.first())
                             .toStdString(),
                         what);
    SqliteStatement write(to.Handle(),
                          QString("INSERT INTO %1 (%2) VALUES (%3)")
                              .arg(QuotedIdentifier(table), columns.join(", "), marks.join(", "))
                              .toStdString(),
                          what);
    while (read.Step()) {
        for (int i = 0; i < columns.size(); ++i) write.BindValueOf(i + 1, read, i);
        write.Run();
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
            for (const QString& table : carried) CarryRows(refused, to, table);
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
