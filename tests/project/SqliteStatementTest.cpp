// SQLite's own statements on the Qt driver's connection.
#include <QSqlDatabase>

#include <gtest/gtest.h>

#include "project/SqliteStatement.h"

namespace kv::test {
namespace {

// SQLite itself tells bytes once read as a text as a text; the statement
// keeps telling the kind the cell came with.
TEST(SqliteStatement, ACellKeepsItsKindOnceRead) {
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "sqlite-statement-test");
        db.setDatabaseName(":memory:");
        ASSERT_TRUE(db.open());
        SqliteStatement row(db, "SELECT X'2020', 12, 1.5, 'a', NULL", "read a row");
        ASSERT_TRUE(row.Step());
        using Kind = SqliteStatement::Kind;
        const Kind kinds[] = {Kind::Blob, Kind::Integer, Kind::Real, Kind::Text, Kind::Null};
        for (int column = 0; column < 5; ++column) {
            row.Text(column);
            EXPECT_EQ(row.KindOf(column), kinds[column]) << column;
        }
        EXPECT_EQ(row.Text(0), "  ");
        EXPECT_FALSE(row.Step());
    }
    QSqlDatabase::removeDatabase("sqlite-statement-test");
}

}  // namespace
}  // namespace kv::test
