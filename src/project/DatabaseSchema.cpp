#include "project/DatabaseSchema.h"

#include <sqlite3.h>

#include "project/Database.h"
#include "project/StorageError.h"

namespace kv {

namespace {

// A NULL value comes back as a null QString. The byte count is asked for after
// sqlite3_column_text, so the length is that of the UTF-8 text just fetched.
QString TextOf(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? QString::fromUtf8(text, sqlite3_column_bytes(statement, column)) : QString();
}

// Runs `sql` on `db` and hands each row to `row`.
template <class Row>
void ForEachRow(sqlite3* db, const QString& path, const QString& sql, Row row) {
    sqlite3_stmt* statement = nullptr;
    const QByteArray text = sql.toUtf8();
    // The message is read before the statement is finalized, so finalizing cannot replace it.
    // Finalizing a statement that failed to prepare (still null) does nothing, so both the prepare
    // and step failures leave no statement open.
    auto fail = [&] {
        const QString detail = QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_finalize(statement);
        RaiseStorageError(DatabaseFailureNumber(detail),
                          QString("Unable to read the schema of %1: %2").arg(path, detail));
    };
    // Passing the byte size makes SQLite read exactly the UTF-8 of `sql`.
    if (sqlite3_prepare_v2(db, text.constData(), static_cast<int>(text.size()), &statement, nullptr) != SQLITE_OK)
        fail();
    for (;;) {
        const int step = sqlite3_step(statement);
        if (step == SQLITE_DONE) break;
        // Any other result, such as busy, error or corrupt, ends the read through fail.
        if (step != SQLITE_ROW) fail();
        row(statement);
    }
    sqlite3_finalize(statement);
}

QList<ColumnShape> ReadColumns(sqlite3* db, const QString& path, const QString& table) {
    QList<ColumnShape> columns;
    // table_xinfo also lists hidden columns. Its fields are 1 name, 2 type, 3 notnull, 4 default
    // as written, 5 place in the primary key and 6 hidden.
    ForEachRow(db, path, QString("PRAGMA main.table_xinfo(%1)").arg(QuotedIdentifier(table)), [&](sqlite3_stmt* row) {
        ColumnShape column;
        column.name = TextOf(row, 1);
        column.type = TextOf(row, 2);
        column.notNull = sqlite3_column_int(row, 3) != 0;
        column.defaultValue = TextOf(row, 4);
        column.primaryKey = sqlite3_column_int(row, 5);
        column.hidden = sqlite3_column_int(row, 6);
        columns.append(column);
    });
    // The pragmas do not tell a column's collation.
    const QByteArray tableName = table.toUtf8();
    for (ColumnShape& column : columns) {
        const char* collation = nullptr;
        int autoIncrement = 0;
        if (sqlite3_table_column_metadata(db, "main", tableName.constData(), column.name.toUtf8().constData(),
                                          nullptr, &collation, nullptr, nullptr, &autoIncrement) != SQLITE_OK) {
            const QString detail = QString::fromUtf8(sqlite3_errmsg(db));
            RaiseStorageError(DatabaseFailureNumber(detail),
                              QString("Unable to read the schema of %1: %2").arg(path, detail));
        }
        // A null collation is stored as BINARY.
        column.collation = QString::fromUtf8(collation ? collation : "BINARY");
        column.autoIncrement = autoIncrement != 0;
    }
    return columns;
}

QList<IndexShape> ReadIndexes(sqlite3* db, const QString& path, const QString& table) {
    QList<IndexShape> indexes;
    // The index_list fields are 1 name, 2 unique, 3 origin and 4 partial.
    ForEachRow(db, path, QString("PRAGMA main.index_list(%1)").arg(QuotedIdentifier(table)), [&](sqlite3_stmt* row) {
        IndexShape index;
        index.name = TextOf(row, 1);
        index.unique = sqlite3_column_int(row, 2) != 0;
        index.origin = TextOf(row, 3);
        index.partial = sqlite3_column_int(row, 4) != 0;
        indexes.append(index);
    });
    // Runs only after index_list has been finalized. The braced list fills IndexColumnShape in
    // member order: name (2), column number (1), descending (3), collation (4) and key (5).
    for (IndexShape& index : indexes)
        ForEachRow(db, path, QString("PRAGMA main.index_xinfo(%1)").arg(QuotedIdentifier(index.name)),
                   [&](sqlite3_stmt* row) {
                       index.columns.append({TextOf(row, 2), sqlite3_column_int(row, 1),
                                             sqlite3_column_int(row, 3) != 0, TextOf(row, 4),
                                             sqlite3_column_int(row, 5) != 0});
                   });
    return indexes;
}

}  // namespace

// A linear scan where the first match wins. For example, "Orders" finds a table named "orders".
const TableShape* DatabaseSchema::Table(const QString& name) const {
    for (const TableShape& table : tables)
        if (table.name.compare(name, Qt::CaseInsensitive) == 0) return &table;
    return nullptr;
}

// Entries cover every row of sqlite_master (tables, indexes, views, triggers), so a name shared by
// two of them yields the earlier in rowid order.
const SchemaEntry* DatabaseSchema::Entry(const QString& name) const {
    for (const SchemaEntry& entry : entries)
        if (entry.name.compare(name, Qt::CaseInsensitive) == 0) return &entry;
    return nullptr;
}

DatabaseSchema ReadDatabaseSchema(sqlite3* db, const QString& path) {
    DatabaseSchema schema;
    ForEachRow(db, path, "SELECT type, name, tbl_name, sql FROM main.sqlite_master ORDER BY rowid",
               [&](sqlite3_stmt* row) {
                   // The trailing {} leaves the declaration empty until ReadDeclaration fills it
                   // on the next line.
                   SchemaEntry entry{TextOf(row, 0), TextOf(row, 1), TextOf(row, 2), TextOf(row, 3), {}};
                   entry.declaration = ReadDeclaration(entry.sql);
                   schema.entries.append(entry);
               });
    // An index loop, because each table records its entry's position `i`. The entries list is not
    // changed inside the loop, so the reference `entry` stays valid.
    for (int i = 0; i < schema.entries.size(); ++i) {
        const SchemaEntry& entry = schema.entries[i];
        // Only a table SQLite knows under the entry's name is asked about.
        if (entry.declaration.kind != SqlDeclaration::Kind::Table ||
            entry.declaration.name.compare(entry.name, Qt::CaseInsensitive) != 0)
            continue;
        TableShape table;
        table.name = entry.declaration.name;
        table.entry = i;
        table.columns = ReadColumns(db, path, table.name);
        table.indexes = ReadIndexes(db, path, table.name);
        schema.tables.append(table);
    }
    return schema;
}

// Gives the first token when it is a name and none of the constraint words. For example, "id
// INTEGER PRIMARY KEY" gives "id", while "PRIMARY KEY (a, b)" and an empty item give "".
QString DeclaredColumn(const SqlTokens& item) {
    if (item.isEmpty() || !item.first().IsName()) return QString();
    for (const char* constraint : {"CONSTRAINT", "PRIMARY", "UNIQUE", "CHECK", "FOREIGN"})
        if (item.first().IsWord(constraint)) return QString();
    return item.first().text;
}

}  // namespace kv
