/*
 * Checks a database file's schema against what the program itself writes for that kind of file,
 * and refuses the file with a storage error naming its path and the first thing found wrong. The
 * QSqlDatabase overload of CheckSchema reads the schema through the SQLite handle and passes it to
 * the DatabaseSchema overload. That overload refuses triggers and views, requires the kind's key
 * tables, and then walks the file: every sqlite_master entry (EntryFinding), then every table,
 * either against the program's own table (WrittenTable) or, for another tool's file, for plain
 * data only, then the tables missing when the file must be whole. The program's own schemas are
 * built once per master file name from its script in an in-memory database and cached. SoundTables
 * reuses the same checks to list the tables of a file whose columns match exactly.
 */
#include "project/SchemaCheck.h"

#include <map>
#include <mutex>
#include <optional>

#include <sqlite3.h>

#include <QStringList>

#include "project/MasterDatabases.h"
#include "project/SqliteStatement.h"
#include "project/StorageError.h"

namespace kv {

namespace {

using Finding = std::optional<QString>;

// The schema a master script declares, built once into a database in memory.
DatabaseSchema BuildWrittenSchema(const QString& masterFileName) {
    // The script is run whole into a fresh in-memory database, so the resulting schema is exactly
    // what SQLite makes of it.
    const QString script = MasterScript(masterFileName);
    sqlite3* db = nullptr;
    const QString where = "the script of " + masterFileName;
    char* error = nullptr;
    // When sqlite3_open fails, sqlite3_exec is never reached and `error` stays null, so the
    // message then comes from sqlite3_errmsg.
    if (sqlite3_open(":memory:", &db) != SQLITE_OK ||
        sqlite3_exec(db, script.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        // The exec error text is preferred when there is one; sqlite3_free on a null pointer does
        // nothing.
        const QString detail = QString::fromUtf8(error ? error : sqlite3_errmsg(db));
        sqlite3_free(error);
        sqlite3_close(db);
        // The handle is closed before the error is raised, so no in-memory database outlives the
        // failure.
        RaiseStorageError(err::DatabaseFailure, QString("Unable to build %1: %2").arg(where, detail));
    }
    // The in-memory database is closed whether ReadDatabaseSchema returns or throws.
    try {
        DatabaseSchema schema = ReadDatabaseSchema(db, where);
        sqlite3_close(db);
        return schema;
    } catch (...) {
        sqlite3_close(db);
        throw;
    }
}

// The mutex is held across the build, so two threads asking for the same master build it once.
// References returned stay valid because std::map never moves its elements on insertion. A build
// that throws does so before emplace runs, so nothing is cached and the next call tries again.
const DatabaseSchema& WrittenSchema(const QString& masterFileName) {
    static std::mutex guard;
    static std::map<QString, DatabaseSchema> built;
    const std::lock_guard lock(guard);
    auto found = built.find(masterFileName);
    if (found == built.end()) found = built.emplace(masterFileName, BuildWrittenSchema(masterFileName)).first;
    return found->second;
}

// What a kind of file may declare.
struct Expectation {
    // The program's own schema; none for a file another tool writes.
    const DatabaseSchema* written = nullptr;
    // Always whole (every kind but a project, whose older structures hold less).
    bool whole = false;
    // The tables without which a file is not of the kind at all, and what
    // it is not then ("a Kavarin project file").
    QStringList required;
    // Used in the not-of-this-kind message, for example "a Kavarin run log".
    QString kindName;
    // Columns of this prefix may be more or fewer than written, each declared
    // as the written one of the prefix.
    QString variablePrefix;
    // Appended after the finding, so a refusal reads "<path> cannot be opened: <finding>.
    // <closing>".
    QString closing;  // the sentence after a finding
};

// The lambda makes a whole expectation in which every table of the master's schema is required. A
// project relaxes it to four required tables and a caller-chosen completeness. An FVS translation
// also accepts any number of FVS-prefixed columns. An inventory or building has no written schema,
// so only plain data is asked of it.
Expectation ExpectationOf(DatabaseKind kind) {
    auto written = [](const QString& master, const QString& kindName, const QString& what) {
        Expectation expectation;
        expectation.written = &WrittenSchema(master);
        expectation.whole = true;
        for (const TableShape& table : expectation.written->tables) expectation.required << table.name;
        expectation.kindName = kindName;
        expectation.closing =
            what + " holds only the tables, columns and indexes Kavarin writes, declared as Kavarin declares them.";
        return expectation;
    };
    switch (kind) {
    case DatabaseKind::Project: {
        Expectation project = written(MasterProjectFileName, "a Kavarin project file", "A Kavarin project");
        // Older structures may lack the rest; the conversion reads these.
        project.whole = false;
        // Only these four tables decide whether a file is a project at all, since older structures
        // may lack the others.
        project.required = QStringList{"Environment", "BoundaryUnit", "EditTrees", "DBinformation"};
        return project;
    }
    case DatabaseKind::RunLog: return written(MasterLogFileName, "a Kavarin run log", "A Kavarin run log");
    case DatabaseKind::TreeClassLookup:
        return written(TreeClassMasterFileName, "a tree class lookup", "The tree class lookup");
    case DatabaseKind::FvsTranslation: {
        Expectation translation =
            written(FvsTranslationFileName, "an FVS translation database", "The FVS translation database");
        translation.variablePrefix = "FVS";
        return translation;
    }
    case DatabaseKind::Inventory:
    case DatabaseKind::Building:
        break;
    }
    Expectation inventory;
    inventory.closing = "Kavarin reads a dead-and-down inventory only when its tables hold plain data.";
    return inventory;
}

QString Quoted(const QString& text) { return '"' + text + '"'; }

// SQLite treats table, column and index names case-insensitively, so every name comparison here
// does the same.
bool SameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Every reported attribute except the name must agree (callers pair columns by name first); type
// and collation are compared case-insensitively.
bool SameColumn(const ColumnShape& a, const ColumnShape& b) {
    return SameName(a.type, b.type) && a.notNull == b.notNull && a.defaultValue == b.defaultValue &&
           a.primaryKey == b.primaryKey && a.hidden == b.hidden && SameName(a.collation, b.collation) &&
           a.autoIncrement == b.autoIncrement;
}

// Index columns are compared position by position. A column's number counts only as to whether it
// is negative, so the same index on a column that sits at another position in its table still
// matches.
bool SameIndex(const IndexShape& a, const IndexShape& b) {
    if (a.unique != b.unique || a.origin != b.origin || a.partial != b.partial || a.columns.size() != b.columns.size())
        return false;
    for (int i = 0; i < a.columns.size(); ++i) {
        const IndexColumnShape& x = a.columns[i];
        const IndexColumnShape& y = b.columns[i];
        if (!SameName(x.name, y.name) || (x.column < 0) != (y.column < 0) || x.descending != y.descending ||
            !SameName(x.collation, y.collation) || x.key != y.key)
            return false;
    }
    return true;
}

// The declared item whose column name matches, or null when no item declares that column.
const SqlTokens* ItemOf(const SchemaEntry& entry, const QString& column) {
    for (const SqlTokens& item : entry.declaration.items)
        if (SameName(DeclaredColumn(item), column)) return &item;
    return nullptr;
}

// One table of the file against the program's own.
class WrittenTable {
public:
    // Holds only references, so each check must be made and used while both schemas and the
    // expectation still live, as both callers do on the stack.
    WrittenTable(const DatabaseSchema& file, const TableShape& table, const DatabaseSchema& written,
                 const TableShape& want, const Expectation& expectation)
        : file_(file), table_(table), written_(written), want_(want), expectation_(expectation) {}

    // The columns as declared (a CHECK constraint or a conflict clause shows
    // only there), then as SQLite reports them.
    Finding Columns(Completeness completeness) const {
        // The declaration is checked first because a CHECK constraint or conflict clause on a
        // column appears only in its SQL text, not in what SQLite reports.
        for (const SqlTokens& item : Entry().declaration.items) {
            const QString column = DeclaredColumn(item);
            // An item that declares no column, such as a table constraint, is refused outright.
            if (column.isEmpty()) return Of(QString("declares %1").arg(Quoted(TokensText(item))));
            if (!Wanted(column)) return OwnColumn(column);
            if (IsGenerated(Reported(column))) return Generated(column);
            // The declared item must equal the written one token for token; a variable column is
            // compared with its model's item under its own name.
            if (item != WantedItem(column)) return Differs(column);
        }
        // Anything declared after the column list is refused, whatever it is.
        if (!Entry().declaration.tail.isEmpty())
            return Of(QString("is declared with %1 after its columns")
                          .arg(Quoted(TokensText(Entry().declaration.tail))));
        // Columns may be missing but never reordered. With written columns A, B, C, a file
        // reporting A, C, B fails at B (place 1 after 2), while A, C passes. Variable columns have
        // place -1 and may sit anywhere.
        int lastPlace = -1;
        QStringList present;
        for (const ColumnShape& column : table_.columns) {
            present << column.name.toUpper();
            const ColumnShape* want = Wanted(column.name);
            if (!want) return OwnColumn(column.name);
            if (IsGenerated(&column)) return Generated(column.name);
            if (!SameColumn(column, *want))
                return Column(column.name, QString("is reported by SQLite as %1 where Kavarin writes %2")
                                               .arg(Quoted(Described(column)), Quoted(Described(*want))));
            if (const int place = Place(column.name); place >= 0) {
                if (place < lastPlace) return Column(column.name, "is not in its place");
                lastPlace = place;
            }
        }
        // Missing columns count only when the file must be whole, and a variable-prefix column is
        // never required.
        if (completeness == Completeness::Whole)
            for (const ColumnShape& column : want_.columns)
                if (!present.contains(column.name.toUpper()) && !IsVariable(column.name))
                    return Of(QString("lacks the column %1").arg(column.name));
        return std::nullopt;
    }

    // Each index must exist both in the written table and, under its name, in the entries of both
    // schemas. Its shape, declared columns and UNIQUE must agree. The message shows both SQL texts
    // as their tokens rejoined.
    Finding Indexes(Completeness completeness) const {
        QStringList present;
        for (const IndexShape& index : table_.indexes) {
            present << index.name.toUpper();
            const IndexShape* want = WantedIndex(index.name);
            const SchemaEntry* entry = file_.Entry(index.name);
            const SchemaEntry* wantEntry = written_.Entry(index.name);
            if (!want || !entry || !wantEntry)
                return Of(QString("has an index %1 that Kavarin does not write").arg(Quoted(index.name)));
            if (!SameIndex(index, *want) || entry->declaration.items != wantEntry->declaration.items ||
                entry->declaration.unique != wantEntry->declaration.unique)
                return QString("the index %1 on table %2 is declared %3 where Kavarin declares %4")
                    .arg(index.name, table_.name, Quoted(TokensText(TokenizeSql(entry->sql))),
                         Quoted(TokensText(TokenizeSql(wantEntry->sql))));
        }
        // A missing index is a finding only when the file must be whole.
        if (completeness == Completeness::Whole)
            for (const IndexShape& index : want_.indexes)
                if (!present.contains(index.name.toUpper())) return Of(QString("lacks its index %1").arg(index.name));
        return std::nullopt;
    }

private:
    const SchemaEntry& Entry() const { return file_.entries[table_.entry]; }
    const SchemaEntry& WantEntry() const { return written_.entries[want_.entry]; }

    // The position in the written table, or -1 for a name it lacks or for any variable-prefix
    // column, so those are matched through Variable instead.
    int Place(const QString& column) const {
        for (int i = 0; i < want_.columns.size(); ++i)
            if (SameName(want_.columns[i].name, column) && !IsVariable(column)) return i;
        return -1;
    }
    bool IsVariable(const QString& column) const {
        return !expectation_.variablePrefix.isEmpty() &&
               column.startsWith(expectation_.variablePrefix, Qt::CaseInsensitive);
    }
    // The written column a column of the variable prefix is declared as.
    const ColumnShape* Variable(const QString& column) const {
        if (!IsVariable(column)) return nullptr;
        for (const ColumnShape& want : want_.columns)
            if (IsVariable(want.name)) return &want;
        return nullptr;
    }
    // For a variable column, the model's item is copied with its first token, the column name,
    // replaced. A file column FVS7 is therefore expected to read like the model's declaration with
    // the name FVS7.
    SqlTokens WantedItem(const QString& column) const {
        if (const SqlTokens* item = ItemOf(WantEntry(), column); item && !IsVariable(column)) return *item;
        const ColumnShape* model = Variable(column);
        const SqlTokens* item = model ? ItemOf(WantEntry(), model->name) : nullptr;
        if (!item) return {};
        SqlTokens named = *item;
        named.first().text = column;
        return named;
    }
    const ColumnShape* Wanted(const QString& column) const {
        const int place = Place(column);
        return place >= 0 ? &want_.columns[place] : Variable(column);
    }
    const ColumnShape* Reported(const QString& column) const {
        for (const ColumnShape& shape : table_.columns)
            if (SameName(shape.name, column)) return &shape;
        return nullptr;
    }
    // Hidden values 2 and 3 are what SQLite's table_xinfo reports for dynamic and stored generated
    // columns.
    static bool IsGenerated(const ColumnShape* column) {
        return column && (column->hidden == 2 || column->hidden == 3);
    }
    // A column's attributes as SQLite reports them.
    static QString Described(const ColumnShape& column) {
        QString text = column.type.isEmpty() ? QStringLiteral("no type") : column.type;
        if (column.notNull) text += " NOT NULL";
        if (!column.defaultValue.isEmpty()) text += " DEFAULT " + column.defaultValue;
        if (column.primaryKey > 0) text += " PRIMARY KEY";
        if (column.autoIncrement) text += " AUTOINCREMENT";
        return text + " COLLATE " + column.collation;
    }
    const IndexShape* WantedIndex(const QString& name) const {
        for (const IndexShape& index : want_.indexes)
            if (SameName(index.name, name)) return &index;
        return nullptr;
    }
    // Falls back to the bare name when the declaration holds no item for the column.
    QString Declared(const QString& column) const {
        const SqlTokens* item = ItemOf(Entry(), column);
        return item ? TokensText(*item) : column;
    }

    // Findings are phrased to follow "cannot be opened:" in CheckSchema's message.
    QString Of(const QString& what) const { return QString("the table %1 %2").arg(table_.name, what); }
    QString Column(const QString& column, const QString& what) const {
        return QString("the column %1 of table %2 %3").arg(column, table_.name, what);
    }
    QString OwnColumn(const QString& column) const {
        return Of(QString("has a column %1 that Kavarin does not write").arg(Quoted(column)));
    }
    QString Generated(const QString& column) const {
        return Column(column, QString("is a generated column (%1)").arg(Quoted(Declared(column))));
    }
    QString Differs(const QString& column) const {
        return Column(column, QString("is declared %1 where Kavarin declares %2")
                                  .arg(Quoted(Declared(column)), Quoted(TokensText(WantedItem(column)))));
    }

    const DatabaseSchema& file_;
    const TableShape& table_;
    const DatabaseSchema& written_;
    const TableShape& want_;
    const Expectation& expectation_;
};

// True when `first` appears as a word and, if `second` is given, is immediately followed by it. An
// ON that does not precede CONFLICT does not count.
bool HoldsWords(const SqlTokens& item, const char* first, const char* second = nullptr) {
    for (int i = 0; i < item.size(); ++i)
        if (item[i].IsWord(first) && (!second || (i + 1 < item.size() && item[i + 1].IsWord(second)))) return true;
    return false;
}

// A table of another tool's file: any plain data, nothing that acts.
Finding ToolTableFinding(const DatabaseSchema& file, const TableShape& table) {
    // Another tool's table may have any columns, but none generated and no CHECK or conflict
    // clause, since those act on the data.
    for (const ColumnShape& column : table.columns)
        if (column.hidden == 2 || column.hidden == 3)
            return QString("the column %1 of table %2 is a generated column").arg(column.name, table.name);
    for (const SqlTokens& item : file.entries[table.entry].declaration.items) {
        if (HoldsWords(item, "CHECK"))
            return QString("the table %1 declares a CHECK constraint (%2)").arg(table.name, Quoted(TokensText(item)));
        if (HoldsWords(item, "ON", "CONFLICT"))
            return QString("the table %1 declares a conflict clause (%2)").arg(table.name, Quoted(TokensText(item)));
    }
    return std::nullopt;
}

// The entries of sqlite_master, each for what SQLite makes of its SQL.
Finding EntryFinding(const SchemaEntry& entry, const DatabaseSchema* written) {
    const SqlDeclaration& declared = entry.declaration;
    switch (declared.kind) {
    case SqlDeclaration::Kind::VirtualTable:
        return QString("it holds a virtual table %1 (module %2)").arg(Quoted(declared.name), declared.module);
    case SqlDeclaration::Kind::Table:
        if (entry.type != "table")
            return QString("the table %1 is recorded with the type %2").arg(Quoted(declared.name), Quoted(entry.type));
        // Both the entry name and the table it is recorded under must be the declared table.
        if (!SameName(entry.name, declared.name) || !SameName(entry.table, declared.name))
            return QString("the schema entry %1 declares the table %2").arg(Quoted(entry.name), Quoted(declared.name));
        if (written && !written->Table(declared.name))
            return QString("it holds a table %1 that Kavarin does not write").arg(Quoted(declared.name));
        return std::nullopt;
    case SqlDeclaration::Kind::Index: {
        if (entry.type != "index")
            return QString("the index %1 is recorded with the type %2").arg(Quoted(declared.name), Quoted(entry.type));
        if (!SameName(entry.name, declared.name) || !SameName(entry.table, declared.onTable))
            return QString("the schema entry %1 declares the index %2 on table %3")
                .arg(Quoted(entry.name), Quoted(declared.name), declared.onTable);
        const SchemaEntry* want = written ? written->Entry(declared.name) : nullptr;
        // An index is accepted only when the written schema has it by name and on the same table.
        if (written && (!want || !SameName(want->table, declared.onTable)))
            return QString("it holds an index %1 on table %2 that Kavarin does not write")
                .arg(Quoted(declared.name), declared.onTable);
        return std::nullopt;
    }
    case SqlDeclaration::Kind::Trigger:
    case SqlDeclaration::Kind::View:
        // RefuseStoredSql has already raised for any trigger or view before this is reached.
        return std::nullopt;  // refused before, all of them together
    case SqlDeclaration::Kind::Other:
        break;
    }
    // The index SQLite makes for a UNIQUE or PRIMARY KEY constraint has no
    // SQL; it is judged with its table's declaration.
    if (entry.sql.isEmpty() && entry.type == "index" && entry.name.startsWith("sqlite_autoindex_")) return std::nullopt;
    return QString("its schema holds an entry %1 of the type %2 that Kavarin does not write")
        .arg(Quoted(entry.name), Quoted(entry.type));
}

// Every trigger and view is gathered first, so a single message names all of them rather than only
// the first.
void RefuseStoredSql(const DatabaseSchema& schema, const QString& path) {
    QStringList carried;
    for (const SchemaEntry& entry : schema.entries) {
        if (entry.declaration.kind == SqlDeclaration::Kind::Trigger)
            carried << QString("trigger \"%1\" on table %2").arg(entry.declaration.name, entry.table);
        else if (entry.declaration.kind == SqlDeclaration::Kind::View)
            carried << QString("view \"%1\"").arg(entry.declaration.name);
    }
    if (carried.isEmpty()) return;
    RaiseStorageError(err::StoredSql,
                      QString("%1 cannot be opened: it carries SQL of its own, which would run on the data "
                              "without your knowing (%2). A Kavarin file holds only tables and their indexes.")
                          .arg(path, carried.join("; ")));
}

// Entries are judged before tables, and tables before missing tables; only the first finding is
// returned.
Finding FirstFinding(const DatabaseSchema& schema, const Expectation& expectation, Completeness completeness) {
    const DatabaseSchema* written = expectation.written;
    for (const SchemaEntry& entry : schema.entries)
        if (Finding finding = EntryFinding(entry, written)) return finding;
    for (const TableShape& table : schema.tables) {
        if (!written) {
            if (Finding finding = ToolTableFinding(schema, table)) return finding;
            continue;
        }
        // EntryFinding has already returned a finding for any table entry the written schema
        // lacks, so each table reached here is expected to have a written counterpart.
        const WrittenTable check(schema, table, *written, *written->Table(table.name), expectation);
        if (Finding finding = check.Columns(completeness)) return finding;
        if (Finding finding = check.Indexes(completeness)) return finding;
    }
    // Missing tables matter only when the file must be whole.
    if (written && completeness == Completeness::Whole)
        for (const TableShape& want : written->tables)
            if (!schema.Table(want.name)) return QString("the table %1 is missing").arg(want.name);
    return std::nullopt;
}

}  // namespace

// A building file is not checked at all. The order of checks is stored SQL, then required tables
// (NotAProjectFile), then everything else (ForeignSchema). A file lacking EditTrees is called not
// a project even if it also holds a trigger.
void CheckSchema(const DatabaseSchema& schema, DatabaseKind kind, Completeness completeness, const QString& path) {
    if (kind == DatabaseKind::Building) return;
    RefuseStoredSql(schema, path);
    const Expectation expectation = ExpectationOf(kind);
    // A file without them is another kind of file (an entry of the name
    // that is no plain table is named below for what it is).
    for (const QString& table : expectation.required)
        if (!schema.Entry(table))
            RaiseStorageError(err::NotAProjectFile,
                              QString("%1 is not %2: it has no table %3.").arg(path, expectation.kindName, table));
    // Kinds marked whole are checked as whole whatever the caller asked; only a project keeps the
    // caller's completeness.
    if (expectation.whole) completeness = Completeness::Whole;
    if (const Finding finding = FirstFinding(schema, expectation, completeness))
        RaiseStorageError(err::ForeignSchema,
                          QString("%1 cannot be opened: %2. %3").arg(path, *finding, expectation.closing));
}

void CheckSchema(QSqlDatabase db, DatabaseKind kind, Completeness completeness, const QString& path) {
    if (kind == DatabaseKind::Building) return;
    // The schema is read through the connection's SQLite handle; a connection without one is
    // refused as not open.
    sqlite3* handle = SqliteHandle(db);
    if (!handle)
        RaiseStorageError(err::DatabaseFailure, QString("The file %1 is not open as a database.").arg(path));
    CheckSchema(ReadDatabaseSchema(handle, path), kind, completeness, path);
}

// Lists the written tables whose entry passes and whose columns match in full; indexes are not
// considered. Kinds with no written schema give an empty list.
QStringList SoundTables(const DatabaseSchema& schema, DatabaseKind kind) {
    const Expectation expectation = ExpectationOf(kind);
    QStringList sound;
    if (!expectation.written) return sound;
    for (const TableShape& want : expectation.written->tables) {
        const TableShape* table = schema.Table(want.name);
        // A table that is absent, or whose entry fails, is left out rather than refused.
        if (!table || EntryFinding(schema.entries[table->entry], expectation.written)) continue;
        const WrittenTable check(schema, *table, *expectation.written, want, expectation);
        if (!check.Columns(Completeness::Whole)) sound << want.name;
    }
    return sound;
}

}  // namespace kv
