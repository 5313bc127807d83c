/*
 * Keeps SQL stored in a database file from running and refuses a file that carries any.
 * GuardAgainstStoredSql first switches triggers and views off on the connection, so nothing stored
 * runs even while the schema is read. It then lists every trigger and view in sqlite_master and
 * raises StoredSql naming each one.
 */
#include "project/StoredSql.h"

#include <sqlite3.h>

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include "project/Database.h"
#include "project/SqliteStatement.h"
#include "project/StorageError.h"

namespace kv {

namespace {

// Even a file that slipped past the refusal (or a connection a test makes)
// runs none of it: SQLite's own switches for triggers and views, and no
// function with side effects inside the schema.
void SwitchOffStoredSql(QSqlDatabase db, const QString& path) {
    sqlite3* handle = SqliteHandle(db);
    // Without SQLite's own handle none of the switches can be set, so the file is refused here.
    if (!handle)
        RaiseStorageError(err::DatabaseFailure, QString("The file %1 is not open as a database.").arg(path));
    // Every switch must take or the file is refused: trusted schema off limits the functions the
    // schema may call, and defensive on refuses writes that could damage the file. The nullptr
    // asks for no report of the new setting.
    for (const auto& [option, value] : {std::pair{SQLITE_DBCONFIG_ENABLE_TRIGGER, 0},
                                        std::pair{SQLITE_DBCONFIG_ENABLE_VIEW, 0},
                                        std::pair{SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0},
                                        std::pair{SQLITE_DBCONFIG_DEFENSIVE, 1}})
        if (sqlite3_db_config(handle, option, value, nullptr) != SQLITE_OK)
            RaiseStorageError(err::DatabaseFailure, QString("Unable to secure the connection to %1: %2")
                                                        .arg(path, QString::fromUtf8(sqlite3_errmsg(handle))));
}

}  // namespace

void GuardAgainstStoredSql(QSqlDatabase db, const QString& path) {
    SwitchOffStoredSql(db, path);
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec("SELECT type, name, tbl_name FROM sqlite_master WHERE type IN ('trigger', 'view') "
                    "ORDER BY type, name")) {
        const QString detail = query.lastError().text();
        RaiseStorageError(DatabaseFailureNumber(detail), path + ": " + detail);
    }
    QStringList carried;
    while (query.next()) {
        const QString name = query.value(1).toString();
        // Ordered by type and then name, triggers come first: a trigger t on Trees and a view v
        // give "trigger "t" on table Trees; view "v"".
        if (query.value(0).toString() == "trigger")
            carried << QString("trigger \"%1\" on table %2").arg(name, query.value(2).toString());
        else
            carried << QString("view \"%1\"").arg(name);
    }
    if (carried.isEmpty()) return;
    RaiseStorageError(err::StoredSql,
                      QString("%1 cannot be opened: it carries SQL of its own, which would run on the data "
                              "without your knowing (%2). A Kavarin file holds only tables and their indexes.")
                          .arg(path, carried.join("; ")));
}

}  // namespace kv
