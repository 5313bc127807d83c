/*
 * Runs single SQLite statements on the connection underneath a Qt database and raises a storage
 * error naming `what_` whenever SQLite reports a failure. The constructor prepares the statement.
 * Values are then bound, and Step is called until it returns false while Integer, Real and Text
 * read the row it last stored. Reset, or Run for a statement without rows, readies the statement
 * for new bindings. The column values cached by Step belong to SQLite and stay valid only until
 * the next Step, Reset or the destructor.
 */
#include "project/SqliteStatement.h"

#include <sqlite3.h>

#include <QSqlDriver>
#include <QVariant>

#include "project/StorageError.h"

namespace kv {

// Qt's SQLite driver exposes its connection as a QVariant holding a `sqlite3*`; any other driver,
// or a closed database, yields null here.
sqlite3* SqliteHandle(QSqlDatabase db) {
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0) return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
}

namespace {
SqliteStatement::Kind KindOfValue(sqlite3_value* value) {
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER: return SqliteStatement::Kind::Integer;
    case SQLITE_FLOAT: return SqliteStatement::Kind::Real;
    case SQLITE_TEXT: return SqliteStatement::Kind::Text;
    case SQLITE_BLOB: return SqliteStatement::Kind::Blob;
    default: return SqliteStatement::Kind::Null;
    }
}

[[noreturn]] void NotOpen(const QString& what) {
    RaiseStorageError(err::DatabaseFailure, QString("Unable to %1: the database is not open").arg(what));
}
}  // namespace

SqliteStatement::SqliteStatement(QSqlDatabase db, std::string_view sql, const QString& what)
    : db_(SqliteHandle(db)), what_(what) {
    if (!db_) NotOpen(what_);
    // Only the first statement in `sql` is compiled; any text after it is ignored because the tail
    // pointer is not asked for.
    if (sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &statement_, nullptr) != SQLITE_OK)
        Fail();
    // The cached row is sized once to the statement's column count, which is zero for statements
    // that return no rows.
    row_.resize(static_cast<std::size_t>(sqlite3_column_count(statement_)));
    kinds_.resize(row_.size());
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(statement_); }

void SqliteStatement::Fail() const {
    RaiseStorageError(err::DatabaseFailure, QString("Unable to %1: %2").arg(what_, QString::fromUtf8(sqlite3_errmsg(db_))));
}

void SqliteStatement::Bind(int position, double value) {
    if (sqlite3_bind_double(statement_, position, value) != SQLITE_OK) Fail();
}

void SqliteStatement::Bind(int position, int64_t value) {
    if (sqlite3_bind_int64(statement_, position, value) != SQLITE_OK) Fail();
}

// SQLITE_TRANSIENT makes SQLite copy the text, so `utf8` need not outlive the call.
void SqliteStatement::BindText(int position, std::string_view utf8) {
    if (sqlite3_bind_text(statement_, position, utf8.data(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT) !=
        SQLITE_OK)
        Fail();
}

// Binds the value in `column` of the other statement's current row, so a row read from one
// statement can be written by this one without conversion; the other statement must have just
// stepped to a row.
void SqliteStatement::BindValueOf(int position, const SqliteStatement& row, int column) {
    if (sqlite3_bind_value(statement_, position, row.row_[static_cast<std::size_t>(column)]) != SQLITE_OK) Fail();
}

bool SqliteStatement::Step() {
    switch (sqlite3_step(statement_)) {
    case SQLITE_ROW:
        for (std::size_t column = 0; column < row_.size(); ++column) {
            row_[column] = sqlite3_column_value(statement_, static_cast<int>(column));
            // The kind is recorded as stepped, before any reading converts the value.
            kinds_[column] = KindOfValue(row_[column]);
        }
        return true;
    case SQLITE_DONE: return false;
    default: Fail();
    }
}

void SqliteStatement::Run() {
    // Any row the statement yields is ignored; Reset keeps the bindings, so Run can be called
    // again after rebinding only some positions.
    Step();
    Reset();
}

void SqliteStatement::Reset() { sqlite3_reset(statement_); }

int64_t SqliteStatement::Integer(int column) const { return sqlite3_value_int64(row_[column]); }

double SqliteStatement::Real(int column) const { return sqlite3_value_double(row_[column]); }

std::string_view SqliteStatement::Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(row_[column]));
    // A NULL value yields an empty view; the length comes from sqlite3_value_bytes, so text
    // holding zero bytes is kept whole.
    return text ? std::string_view(text, static_cast<std::size_t>(sqlite3_value_bytes(row_[column])))
                : std::string_view();
}

int64_t SqliteStatement::LastInsertRowId() const { return sqlite3_last_insert_rowid(db_); }

int SqliteVariableLimit(QSqlDatabase db, const QString& what) {
    sqlite3* handle = SqliteHandle(db);
    if (!handle) NotOpen(what);
    // A limit of -1 reads the current maximum number of bound parameters without changing it.
    return sqlite3_limit(handle, SQLITE_LIMIT_VARIABLE_NUMBER, -1);
}

}  // namespace kv
