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

// The tables of one crown calculation's results.
const QStringList CrownResultTables = {"Plots", "Trees", "Segments"};

// The tables of the refused work copy whose rows are plain data as the
// program writes them; none when its pages fail the integrity check.
QStringList CarriedTables(QSqlDatabase refused) {
    sqlite3* handle = SqliteHandle(refused);
    if (!handle) return {};
    QStringList sound;
    try {
        CheckIntegrity(refused, refused.databaseName());
        sound = SoundTables(ReadDatabaseSchema(handle, refused.databaseName()), DatabaseKind::Project);
    } catch (const KavarinError&) {
        return {};
    }
    // The crown results of one calculation go together or not at all.
    for (const QString& table : CrownResultTables)
        if (!sound.contains(table)) {
            for (const QString& result : CrownResultTables) sound.removeAll(result);
            break;
        }
    return sound;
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

// "the a, the b and the c"
QString TheParts(const QStringList& parts) {
    QStringList named;
    for (const QString& part : parts) named << "the " + part;
    if (named.size() < 2) return named.join(QString());
    return named.mid(0, named.size() - 1).join(", ") + " and " + named.last();
}

// "no a, b or c"
QString NoParts(const QStringList& parts) {
    if (parts.size() < 2) return "no " + parts.join(QString());
    return "no " + parts.mid(0, parts.size() - 1).join(", ") + " or " + parts.last();
}

}  // namespace

QString RebuiltWorkCopyContents(const QStringList& carried, bool notesKept, const std::optional<QString>& savedBase) {
    // The parts of a project the window does not show, by the tables that
    // hold them: a part is the work copy's only when all its tables are.
    const QList<std::pair<QString, QStringList>> parts = {
        {"notes", {"BoundaryUnit"}},
        {"trees", {"EditTrees"}},
        {"tree classes", {"TreeClass"}},
        {"crown results", CrownResultTables},
    };
    QStringList held = {"the settings the window shows"};
    if (notesKept) held << "the notes as they were last stored";
    QStringList fromWorkCopy;
    QStringList fromBase;
    for (const auto& [part, tables] : parts) {
        if (part == "notes" && notesKept) continue;
        bool all = true;
        for (const QString& table : tables) all = all && carried.contains(table);
        (all ? fromWorkCopy : fromBase) << part;
    }
    if (!fromWorkCopy.isEmpty()) held << TheParts(fromWorkCopy) + " as the work copy held them";
    if (!fromBase.isEmpty())
        held << (savedBase ? TheParts(fromBase) + " as last saved in " + *savedBase
                           : NoParts(fromBase) + ": they could not be read from the work copy");
    const QString last = held.takeLast();
    return "Kavarin goes on with a new work copy holding " + (held.isEmpty() ? last : held.join(", ") + " and " + last) +
           ". Save again to keep them.";
}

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
