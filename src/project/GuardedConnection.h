#pragma once
// The one place that opens a database file for the program. Every database
// comes from outside (a project, the work copy, a run log, the tree class
// lookup, a master, an inventory, the FVS translation table), so every
// connection is guarded as SQLite advises for files of unknown origin before
// anything of the file is read: no triggers, views, extension loading or
// two-argument tokenizer function, defensive mode, no trust in the schema's
// functions, cell size checks on, memory mapping off, and an authorizer
// that lets the connection prepare only the program's own kinds of
// statement (SqlAuthorizer.h). Then the file's schema must be one the
// program writes for its kind (SchemaCheck.h), and where asked its pages
// must pass SQLite's own integrity check.
#include <QSqlDatabase>
#include <QString>

#include "project/SchemaCheck.h"

struct sqlite3;

namespace kv {

struct ConnectionRules {
    DatabaseKind kind = DatabaseKind::Project;
    bool readOnly = false;
    // PRAGMA quick_check at open; a file that fails it is refused as damaged.
    bool checkIntegrity = false;
};

// Opens the existing file `path` as the connection `connectionName` (the
// name must not be in use). Raises, leaving no connection of that name:
// FileFailure when there is no such file; NotARegularFile, WriteAheadLog or
// UnfinishedChange when it is refused before SQLite opens it
// (DatabaseFileCheck.h); NotAProjectFile when it cannot be opened as a
// database, DamagedDatabase when it fails the integrity check, StoredSql or
// ForeignSchema when its schema is refused. A file to be only read is
// opened for writing when a journal of the program's own write lies beside
// it, so that SQLite rolls that write back.
QSqlDatabase OpenGuardedConnection(const QString& connectionName, const QString& path, const ConnectionRules& rules);

// Closes and forgets the connection (nothing when there is none).
void CloseConnection(const QString& connectionName);

// The guards alone, on an open connection: what OpenGuardedConnection
// applies before it reads anything of the file.
void GuardConnection(sqlite3* db, const QString& path, DatabaseKind kind);

// SQLite's own quick integrity check; raises DamagedDatabase naming the
// file, the first few faults SQLite found and how many more there are.
void CheckIntegrity(QSqlDatabase db, const QString& path);

}  // namespace kv
