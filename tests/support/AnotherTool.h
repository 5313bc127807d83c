#pragma once
// A database file read or changed by another tool: a plain connection of the
// test's own, none of the program's guards on it (a writable schema
// included), as a file from outside may be made.
//
// Each helper returns whether it could do its part and removes its
// connection whatever happened; the caller checks the result (ASSERT_TRUE),
// so that a test whose change could not be made stops there.
#include <functional>

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <gtest/gtest.h>

namespace kv::test {

// Runs `work` on a plain connection to `path` (created when missing). The
// failures `work` itself checks are the caller's own.
[[nodiscard]] inline ::testing::AssertionResult WorkWithAnotherTool(const QString& path,
                                                                  const std::function<void(QSqlDatabase)>& work) {
    const QString name = QUuid::createUuid().toString();
    ::testing::AssertionResult result = ::testing::AssertionSuccess();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
        db.setDatabaseName(path);
        if (db.open())
            work(db);
        else
            result = ::testing::AssertionFailure() << "cannot open " << path.toStdString() << ": "
                                                   << db.lastError().text().toStdString();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return result;
}

// Runs each statement in turn, up to the first that fails.
[[nodiscard]] inline ::testing::AssertionResult RunWithAnotherTool(const QString& path,
                                                                 const QStringList& statements) {
    ::testing::AssertionResult failed = ::testing::AssertionSuccess();
    ::testing::AssertionResult opened = WorkWithAnotherTool(path, [&](QSqlDatabase db) {
        QSqlQuery query(db);
        for (const QString& sql : statements) {
            if (query.exec(sql)) continue;
            failed = ::testing::AssertionFailure() << sql.toStdString() << " on " << path.toStdString() << ": "
                                                   << query.lastError().text().toStdString();
            return;
        }
    });
    return opened ? failed : opened;
}

[[nodiscard]] inline ::testing::AssertionResult WriteWithAnotherTool(const QString& path, const QString& sql) {
    return RunWithAnotherTool(path, {sql});
}

}  // namespace kv::test
