/*
 * Opens Qt SQLite connections under restrictions. OpenGuardedConnection checks the file before
 * SQLite opens it, then opens with a busy timeout, read-only when asked unless its own journal
 * must be rolled back. GuardConnection then turns off triggers, views, untrusted schema use and
 * extension loading, sets defensive mode and installs the statement authorizer. CheckSchema runs
 * next, and quick_check runs when the rules ask. A failure after addDatabase closes and
 * unregisters the named connection before rethrowing, and CloseConnection does the same teardown
 * for a connection that exists.
 */
#include "project/GuardedConnection.h"

#include <sqlite3.h>

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include "project/Database.h"
#include "project/DatabaseFileCheck.h"
#include "project/SqlAuthorizer.h"
#include "project/SqliteStatement.h"
#include "project/StorageError.h"

namespace kv {

namespace {

// The message is read at once, and DatabaseFailureNumber chooses the error number from its text.
[[noreturn]] void Unsecured(sqlite3* db, const QString& path) {
    const QString detail = QString::fromUtf8(sqlite3_errmsg(db));
    RaiseStorageError(DatabaseFailureNumber(detail),
                      QString("Unable to secure the connection to %1: %2").arg(path, detail));
}

// SQLite reports each fault it finds on a line of its own, a hundred of
// them for one damaged page: the first few are shown, each cut short, and
// how many more there are.
QString DamageShown(const QStringList& lines) {
    // With 5 lines, the first 3 are shown and then "and 2 more lines". A 200-character line is cut
    // to 160 followed by "...".
    constexpr int kLinesShown = 3;
    constexpr int kLineLength = 160;
    QStringList shown;
    for (const QString& line : lines.mid(0, kLinesShown))
        shown << (line.size() > kLineLength ? line.left(kLineLength) + "..." : line);
    const qsizetype more = lines.size() - shown.size();
    if (more > 0) shown << QString("and %1 more %2").arg(more).arg(more == 1 ? "line" : "lines");
    return shown.join('\n');
}

}  // namespace

void GuardConnection(sqlite3* db, const QString& path, DatabaseKind kind) {
    // A single refused setting raises, so a connection is never used with only part of the
    // settings in force.
    for (const auto& [option, value] : {std::pair{SQLITE_DBCONFIG_ENABLE_TRIGGER, 0},
                                        std::pair{SQLITE_DBCONFIG_ENABLE_VIEW, 0},
                                        std::pair{SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0},
                                        std::pair{SQLITE_DBCONFIG_DEFENSIVE, 1},
                                        std::pair{SQLITE_DBCONFIG_ENABLE_FTS3_TOKENIZER, 0},
                                        std::pair{SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0}})
        if (sqlite3_db_config(db, option, value, nullptr) != SQLITE_OK) Unsecured(db, path);
    // Extension loading is also turned off through its own C API call, apart from the dbconfig
    // option.
    if (sqlite3_enable_load_extension(db, 0) != SQLITE_OK) Unsecured(db, path);
    // Both settings read nothing of the file.
    if (sqlite3_exec(db, "PRAGMA cell_size_check = ON; PRAGMA mmap_size = 0", nullptr, nullptr, nullptr) != SQLITE_OK)
        Unsecured(db, path);
    // A Building database may run schema statements, and any other kind only data statements.
    AuthorizeProgramStatements(db, kind == DatabaseKind::Building ? StatementScope::Schema : StatementScope::Data);
}

void CheckIntegrity(QSqlDatabase db, const QString& path) {
    QSqlQuery check(db);
    check.setForwardOnly(true);
    // When quick_check cannot run at all, the generic DatabaseFailure number becomes
    // DamagedDatabase, and more specific numbers are kept.
    if (!check.exec("PRAGMA quick_check")) {
        const QString detail = check.lastError().text();
        const int32_t number = DatabaseFailureNumber(detail);
        RaiseStorageError(number == err::DatabaseFailure ? err::DamagedDatabase : number,
                          QString("%1 is damaged: %2").arg(path, detail));
    }
    QStringList verdict;
    while (check.next()) verdict << check.value(0).toString().split('\n', Qt::SkipEmptyParts);
    // An error while stepping is added, so a check cut short can never read as "ok".
    if (check.lastError().isValid()) verdict << check.lastError().text();
    // Only a verdict of exactly one line "ok" passes.
    if (verdict == QStringList{"ok"}) return;
    if (verdict.isEmpty()) verdict << "SQLite's check gave no verdict";
    RaiseStorageError(err::DamagedDatabase, QString("%1 is damaged: %2").arg(path, DamageShown(verdict)));
}

QSqlDatabase OpenGuardedConnection(const QString& connectionName, const QString& path, const ConnectionRules& rules) {
    // Before SQLite opens it: a file refused leaves nothing beside it.
    const bool ownJournalToRollBack = CheckDatabaseFile(path, rules.kind, rules.readOnly);
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", connectionName);
    db.setDatabaseName(path);
    QString options = "QSQLITE_BUSY_TIMEOUT=2000";
    // A journal that must be rolled back needs a writable connection, because the rollback writes
    // the database file. So read-only is dropped then.
    if (rules.readOnly && !ownJournalToRollBack) options += ";QSQLITE_OPEN_READONLY";
    db.setConnectOptions(options);
    try {
        if (!db.open())
            RaiseStorageError(err::NotAProjectFile, QString("The file %1 cannot be opened as a database: %2")
                                                        .arg(path, db.lastError().text()));
        sqlite3* handle = SqliteHandle(db);
        if (!handle)
            RaiseStorageError(err::DatabaseFailure, QString("The file %1 is not open as a database.").arg(path));
        GuardConnection(handle, path, rules.kind);
        // The schema first: the integrity check would evaluate the CHECK
        // constraints a refused schema could carry.
        CheckSchema(db, rules.kind, Completeness::AsDeclared, path);
        if (rules.checkIntegrity) CheckIntegrity(db, path);
    } catch (...) {
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(connectionName);
        throw;
    }
    return db;
}

void CloseConnection(const QString& connectionName) {
    if (!QSqlDatabase::contains(connectionName)) return;
    // Passing false keeps Qt from reopening a connection that is already closed.
    QSqlDatabase::database(connectionName, false).close();
    QSqlDatabase::removeDatabase(connectionName);
}

}  // namespace kv
