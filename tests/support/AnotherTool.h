#pragma once
// A database file read or changed by another tool: a plain connection of the
// test's own, none of the program's guards on it (a writable schema
// included), as a file from outside may be made.
#include <functional>

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <gtest/gtest.h>

namespace kv::test {

// Runs `work` on a plain connection to `path` (created when missing).
inline void WorkWithAnotherTool(const QString& path, const std::function<void(QSqlDatabase)>& work) {
    const QString name = QUuid::createUuid().toString();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open()) << db.lastError().text().toStdString();
        work(db);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

// Runs each statement in turn.
inline void RunWithAnotherTool(const QString& path, const QStringList& statements) {
    WorkWithAnotherTool(path, [&](QSqlDatabase db) {
        QSqlQuery query(db);
        for (const QString& sql : statements)
            EXPECT_TRUE(query.exec(sql)) << sql.toStdString() << ": " << query.lastError().text().toStdString();
    });
}

inline void WriteWithAnotherTool(const QString& path, const QString& sql) { RunWithAnotherTool(path, {sql}); }

}  // namespace kv::test
