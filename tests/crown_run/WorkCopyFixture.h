#pragma once
// A fresh project database from the master, open like the work copy.
#include <QDir>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "project/Database.h"
#include "project/FileCopy.h"
#include "project/MasterDatabases.h"
#include "support/AnotherTool.h"

namespace kv::test {

class WorkCopyFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        WriteMasterDatabaseWhenMissing(dir.path(), MasterProjectFileName);
        const QString path = QDir(dir.path()).filePath("KV_W_O_R_K.MDB");
        CopyFileAtomically(QDir(dir.path()).filePath(MasterProjectFileName), path);
        db = std::make_unique<Database>(path);
    }
    void TearDown() override { db.reset(); }

    // What the file holds, read by another tool (the program's own
    // connection prepares none of the test's sums and lists).
    QVariant Value(const QString& sql) {
        QVariant value;
        EXPECT_TRUE(WorkWithAnotherTool(db->Path(), [&](QSqlDatabase other) {
            QSqlQuery query(sql, other);
            if (query.next()) value = query.value(0);
        }));
        return value;
    }

    QTemporaryDir dir;
    std::unique_ptr<Database> db;
};

}  // namespace kv::test
