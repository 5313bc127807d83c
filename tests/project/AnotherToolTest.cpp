// The tests' stand-in for another tool that changes a database file: a
// change it cannot make is a failure its caller checks, so that the test
// stops there, and its connection goes whatever happened.
#include <QSqlDatabase>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "support/AnotherTool.h"

namespace kv::test {
namespace {

TEST(AnotherTool, AChangeThatCannotBeMadeIsTheCallersFailureAndLeavesNoConnection) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QStringList connections = QSqlDatabase::connectionNames();
    const struct {
        const char* what;
        QString path;
        QString sql;
    } cases[] = {{"no such folder", dir.filePath("gone/stand.kv3"), "CREATE TABLE Notes (Text TEXT)"},
                 {"no statement", dir.filePath("stand.kv3"), "CREATE NOTHING"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ::testing::AssertionResult result = WriteWithAnotherTool(c.path, c.sql);
        EXPECT_FALSE(result);
        EXPECT_EQ(QSqlDatabase::connectionNames(), connections);
    }
    EXPECT_TRUE(WriteWithAnotherTool(dir.filePath("stand.kv3"), "CREATE TABLE Notes (Text TEXT)"));
    EXPECT_EQ(QSqlDatabase::connectionNames(), connections);
}

}  // namespace
}  // namespace kv::test
