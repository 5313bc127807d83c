#pragma once
// A fresh project database from the master, open like the work copy.
#include <QDir>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "project/Database.h"
#include "project/FileCopy.h"
#include "project/MasterDatabases.h"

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

    QVariant Value(const QString& sql) {
        QSqlQuery query = db->Exec(sql);
        return query.next() ? query.value(0) : QVariant();
    }

    QTemporaryDir dir;
    std::unique_ptr<Database> db;
};

}  // namespace kv::test
