#pragma once
// SQLite's own statements on the connection the Qt driver holds, for the
// tables of a hundred thousand rows and more that the crown calculation
// reads and writes. Qt's query classes cost microseconds for every value
// bound or read (Qt 6.4 makes a placeholder name on each positional bind);
// these cost nanoseconds. Values are only ever bound, never written into
// the statement's text. The driver links the system's SQLite library, as
// this layer does, so both work on the one connection.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include <QSqlDatabase>
#include <QString>

struct sqlite3;
struct sqlite3_stmt;
struct sqlite3_value;

namespace kv {

class SqliteStatement {
public:
    // Prepares `sql` on the connection; raises a storage error naming `what`
    // when the connection is no SQLite connection or refuses the statement.
    SqliteStatement(QSqlDatabase db, std::string_view sql, const QString& what);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // 1-based positions, as SQL counts its parameters.
    void Bind(int position, double value);
    void Bind(int position, int64_t value);
    void BindText(int position, std::string_view utf8);
    // The cell `column` of the row `row` gave last, as it is stored.
    void BindValueOf(int position, const SqliteStatement& row, int column);

    // Runs the statement to its next row: true for a row, false when it is
    // done. Raises a storage error when it fails.
    bool Step();
    // Runs a statement that gives no rows and makes it ready to run again.
    void Run();
    void Reset();

    // The row Step gave; 0-based columns. A cell's kind is the one it came
    // with, whatever was read of it since.
    enum class Kind { Integer, Real, Text, Blob, Null };
    Kind KindOf(int column) const { return kinds_[static_cast<std::size_t>(column)]; }
    int64_t Integer(int column) const;
    double Real(int column) const;
    std::string_view Text(int column) const;  // UTF-8

    int64_t LastInsertRowId() const;

private:
    [[noreturn]] void Fail() const;

    sqlite3* db_ = nullptr;
    sqlite3_stmt* statement_ = nullptr;
    QString what_;
    // The cells of the row Step gave, taken once a cell: each call of
    // SQLite's column functions takes the connection's lock, its value
    // functions none (the connection serves one thread only).
    std::vector<sqlite3_value*> row_;
    // Their kinds, taken before anything is read: reading bytes as a text
    // changes the kind SQLite tells afterwards.
    std::vector<Kind> kinds_;
};

// SQLite's own handle of the connection; null when it is no open SQLite
// connection.
sqlite3* SqliteHandle(QSqlDatabase db);

// The most values one statement on the connection takes; raises a storage
// error naming `what` when the connection is no SQLite connection.
int SqliteVariableLimit(QSqlDatabase db, const QString& what);

}  // namespace kv
