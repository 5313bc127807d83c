#pragma once
// What another program leaves beside a database when it stops in the middle
// of its work: a journal of a commit that never ended, or a write-ahead log
// whose changes are not yet in the file. Each is made by a child process of
// the test's own with a plain connection (AnotherTool.h), which ends without
// closing it.
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include "support/AnotherTool.h"

namespace kv::test {

// Runs `work` on a plain connection to `path` in a child process that ends
// at once after it, leaving whatever SQLite keeps beside the file as it was.
inline void StopInTheMiddle(const QString& path, const std::function<void(QSqlQuery&)>& work) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (!WorkWithAnotherTool(path, [&](QSqlDatabase db) {
                QSqlQuery query(db);
                work(query);
                _exit(0);
            }))
            _exit(1);
        _exit(1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// A run killed inside a commit: the database holds pages of the unfinished
// change (`statements`, or many rows of a table of its own) and a journal
// beside it that would roll them back.
inline void LeaveHotJournal(const QString& path, const QStringList& statements = {}) {
    StopInTheMiddle(path, [&](QSqlQuery& query) {
        query.exec("PRAGMA cache_size = 1");  // the change reaches the file before the commit
        query.exec("BEGIN");
        if (statements.isEmpty()) {
            query.exec("CREATE TABLE unfinished (x)");
            for (int i = 0; i < 200; ++i) query.exec("INSERT INTO unfinished VALUES (zeroblob(300))");
        }
        for (const QString& sql : statements) query.exec(sql);
    });
    ASSERT_GT(QFileInfo(path + "-journal").size(), 0);
}

// A change kept only in a write-ahead log beside the file; the file's header
// is set back to a rollback journal, so that the log alone says that there
// is one. No shared-memory index is left.
inline void LeaveWriteAheadLog(const QString& path) {
    StopInTheMiddle(path, [](QSqlQuery& query) {
        query.exec("PRAGMA journal_mode = WAL");
        query.exec("PRAGMA user_version = 7");
    });
    ASSERT_GT(QFileInfo(path + "-wal").size(), 0);
    QFile::remove(path + "-shm");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.seek(18));
    ASSERT_EQ(file.write("\x01\x01", 2), 2);
}

// A file whose header says that its changes go to a write-ahead log, as a
// tool leaves it once it has closed it cleanly: nothing lies beside it.
[[nodiscard]] inline ::testing::AssertionResult SetWriteAheadLogMode(const QString& path) {
    return RunWithAnotherTool(path, {"PRAGMA journal_mode = WAL"});
}

}  // namespace kv::test
