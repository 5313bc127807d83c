#pragma once
// Rows of one table written many to a statement ("INSERT INTO t (a, b)
// VALUES (?, ?), (?, ?), ...") for the result tables of a hundred thousand
// rows and more: SQLite then runs one statement for every batch of rows
// instead of one a row, a quarter less work a row. Rows go in the order they
// are added, so the table gives them the keys a statement a row would.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <QSqlDatabase>
#include <QString>

#include "project/SqliteStatement.h"

namespace kv {

class BatchedInsert {
public:
    using Value = std::variant<int64_t, double>;

    // `columns`: the table and its columns, e.g. "Trees (PlotID, BasalArea)",
    // `columnCount` of them. Raises a storage error naming `what` when the
    // statement is refused.
    BatchedInsert(QSqlDatabase db, std::string_view columns, int columnCount, const QString& what);

    // The next value of the row being added, in column order.
    void Add(Value value) { values_.push_back(value); }
    // Ends the row: a full batch is written.
    void EndRow();
    // Writes the rows still held; the caller's transaction makes them part
    // of the table with the rest.
    void Finish();

private:
    std::string Sql(int rows) const;
    void Write(SqliteStatement& statement);

    QSqlDatabase db_;
    std::string head_;
    int columnCount_;
    QString what_;
    int rowsPerStatement_;
    SqliteStatement full_;
    std::vector<Value> values_;
};

}  // namespace kv
