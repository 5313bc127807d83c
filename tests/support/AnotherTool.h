#pragma once
// A database file changed by another tool: a plain connection of the test's
// own, none of the program's guards on it.
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QUuid>

#include <gtest/gtest.h>

namespace kv::test {

// Runs `sql` on the file; the connection is gone again whatever happened.
// The caller checks the result (ASSERT_TRUE), so that a test whose change
// could not be made stops there.
[[nodiscard]] inline ::testing::AssertionResult WriteWithAnotherTool(const QString& path, const QString& sql) {
    const QString name = QUuid::createUuid().toString();
    ::testing::AssertionResult result = ::testing::AssertionSuccess();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
        db.setDatabaseName(path);
        if (!db.open()) {
            result = ::testing::AssertionFailure() << "cannot open " << path.toStdString() << ": "
                                                   << db.lastError().text().toStdString();
        } else {
            QSqlQuery query(db);
            if (!query.exec(sql))
                result = ::testing::AssertionFailure() << sql.toStdString() << " on " << path.toStdString() << ": "
                                                       << query.lastError().text().toStdString();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return result;
}

}  // namespace kv::test
