#include "project/BatchedInsert.h"

#include <algorithm>

#include "project/StorageError.h"

namespace kv {

namespace {
// Enough to make SQLite's work per statement vanish beside its work per row;
// statements of more rows measure no faster.
constexpr int kRowsPerStatement = 64;
}  // namespace

BatchedInsert::BatchedInsert(QSqlDatabase db, std::string_view columns, int columnCount, const QString& what)
    : db_(db),
      head_("INSERT INTO " + std::string(columns) + " VALUES "),
      columnCount_(columnCount),
      what_(what),
      // A statement takes no more values than the library allows.
      rowsPerStatement_(std::max(1, std::min(kRowsPerStatement, SqliteVariableLimit(db, what) / columnCount))),
      full_(db, Sql(rowsPerStatement_), what) {
    values_.reserve(static_cast<std::size_t>(rowsPerStatement_ * columnCount_));
}

std::string BatchedInsert::Sql(int rows) const {
    std::string row = "(";
    for (int c = 0; c < columnCount_; ++c) row += c ? ", ?" : "?";
    row += ")";
    std::string sql = head_;
    for (int r = 0; r < rows; ++r) sql += (r ? ", " : "") + row;
    return sql;
}

void BatchedInsert::EndRow() {
    if (values_.size() % static_cast<std::size_t>(columnCount_) != 0)
        RaiseStorageError(err::DatabaseFailure, QString("Unable to %1: a row is incomplete").arg(what_));
    if (values_.size() == static_cast<std::size_t>(rowsPerStatement_ * columnCount_)) Write(full_);
}

void BatchedInsert::Finish() {
    if (values_.empty()) return;
    SqliteStatement rest(db_, Sql(static_cast<int>(values_.size()) / columnCount_), what_);
    Write(rest);
}

void BatchedInsert::Write(SqliteStatement& statement) {
    int position = 0;
    for (const Value& value : values_) std::visit([&](auto v) { statement.Bind(++position, v); }, value);
    statement.Run();
    values_.clear();
}

}  // namespace kv
