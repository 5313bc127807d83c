#pragma once
// A database file is accepted only when its schema is one this program
// writes. What it writes comes from its own master scripts in data/ (built
// once into a database in memory and read as SQLite reports it), so that one
// source describes what is written and what is accepted: the same tables
// with the same columns, declared types, keys, collations and indexes, and
// nothing else. No CHECK constraint, generated column, conflict clause,
// virtual table, trigger or view (whatever the letter case of its recorded
// type), no table or index of its own. A dead-and-down inventory is written
// by another tool: any plain tables and indexes, but none of that either.
#include <QSqlDatabase>
#include <QString>

#include "project/DatabaseSchema.h"

namespace kv {

enum class DatabaseKind {
    // A project of the current structure or of an older one (the conversion
    // reads those: tables and columns may be fewer), a version 2 project,
    // the work copy and the project master.
    Project,
    RunLog,           // a fire behaviour run log and its master
    TreeClassLookup,  // LUTreeClass3.mdb and its master
    // LU_TMK3.MDB. Its variant columns ("FVS" and the variant) may be more
    // or fewer than the program writes: the import lists what it finds.
    FvsTranslation,
    Inventory,  // a dead-and-down inventory, written by another tool
    // A database the program is building from one of its scripts: nothing
    // is checked, and its tables may be created.
    Building,
};

enum class Completeness {
    AsDeclared,  // what the file holds must be as written; it may hold less
    Whole,       // and it must hold every table, column and index
};

// Raises StoredSql naming every trigger and view `schema` declares, or
// ForeignSchema naming the first object or column that differs from what
// `kind` allows. `path` names the file in the messages.
void CheckSchema(const DatabaseSchema& schema, DatabaseKind kind, Completeness completeness, const QString& path);
// The same on an open connection.
void CheckSchema(QSqlDatabase db, DatabaseKind kind, Completeness completeness, const QString& path);

// The program's tables of `kind` whose declaration in `schema` is exactly
// the program's: their rows are plain data, read without anything the file
// declares running. Used to carry what can be kept out of a refused file.
QStringList SoundTables(const DatabaseSchema& schema, DatabaseKind kind);

}  // namespace kv
