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

inline void WriteWithAnotherTool(const QString& path, const QString& sql) {
    const QString name = QUuid::createUuid().toString();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery query(db);
        EXPECT_TRUE(query.exec(sql)) << query.lastError().text().toStdString();
    }
    QSqlDatabase::removeDatabase(name);
}

}  // namespace kv::test
