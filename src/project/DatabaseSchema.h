#pragma once
// What a database declares, as SQLite itself reports it: the entries of
// sqlite_master, and for each ordinary table its columns (PRAGMA
// table_xinfo, with the collation SQLite gives each column) and its indexes
// (PRAGMA index_list and index_xinfo), beside the declarations read from
// the SQL text (SqlTokens.h) for what the pragmas do not show: CHECK
// constraints and conflict clauses.
#include <QList>
#include <QString>

#include "project/SqlTokens.h"

struct sqlite3;

namespace kv {

struct SchemaEntry {
    QString type;   // as recorded: SQLite goes by the SQL, whatever the type says
    QString name;
    QString table;  // tbl_name
    QString sql;    // empty for the index SQLite makes for a UNIQUE constraint
    SqlDeclaration declaration;
};

struct ColumnShape {
    QString name;
    QString type;
    bool notNull = false;
    QString defaultValue;  // as written; empty when none
    int primaryKey = 0;    // its place in the primary key, 0 when not in it
    int hidden = 0;        // 2 and 3: generated columns
    QString collation;
    bool autoIncrement = false;
};

struct IndexColumnShape {
    QString name;  // empty for an expression
    int column = 0;
    bool descending = false;
    QString collation;
    bool key = false;
};

struct IndexShape {
    QString name;
    bool unique = false;
    QString origin;  // c: CREATE INDEX, u: UNIQUE, pk: PRIMARY KEY
    bool partial = false;
    QList<IndexColumnShape> columns;
};

struct TableShape {
    QString name;
    QList<ColumnShape> columns;
    QList<IndexShape> indexes;
    int entry = -1;  // its place among the entries of sqlite_master
};

struct DatabaseSchema {
    QList<SchemaEntry> entries;  // in the order of sqlite_master
    // The ordinary tables (not virtual), by the entries' order.
    QList<TableShape> tables;

    const TableShape* Table(const QString& name) const;  // without regard to case
    const SchemaEntry* Entry(const QString& name) const;
};

// Reads the schema of the open database `db`; raises a storage error with
// what SQLite said when it cannot (a damaged schema among others). The
// pragmas run only on ordinary tables: a virtual table of a module that is
// not there could not even be asked.
DatabaseSchema ReadDatabaseSchema(sqlite3* db, const QString& path);

// The items of a table's declaration: the column of that name ("" for a
// table constraint: CHECK, UNIQUE, PRIMARY KEY, FOREIGN KEY, CONSTRAINT).
QString DeclaredColumn(const SqlTokens& item);

}  // namespace kv
