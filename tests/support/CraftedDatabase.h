#pragma once
// Database files crafted by another tool: built from one of the program's own
// master scripts with parts of its text replaced (AnotherTool.h then changes
// them further), as a file from outside may be made.
#include <utility>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include "project/MasterDatabases.h"
#include "support/AnotherTool.h"

namespace kv::test {

using TextReplacements = QList<std::pair<QString, QString>>;

// The master script of `masterFileName` with each text replaced (each must
// be found), built into a new file at `path` by another tool.
inline void CraftFromScript(const QString& path, const QString& masterFileName,
                            const TextReplacements& replacements = {}) {
    QString script = MasterScript(masterFileName);
    for (const auto& [from, to] : replacements) {
        EXPECT_TRUE(script.contains(from)) << from.toStdString();
        script.replace(from, to);
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile::remove(path);
    QStringList statements;
    QString statement;
    for (const QString& line : script.split('\n')) {
        if (line.trimmed().startsWith("--")) continue;
        statement += line + '\n';
        if (line.trimmed().endsWith(';')) {
            statements << statement.trimmed();
            statement.clear();
        }
    }
    ASSERT_TRUE(RunWithAnotherTool(path, statements));
}

// Damages one byte of `table`'s root page: the kind of page it is. The
// change counter in the file's header moves, as any writer's does, so that a
// connection open on the file reads it again.
inline void DamagePageOf(const QString& path, const QString& table) {
    qint64 page = 0;
    ASSERT_TRUE(WorkWithAnotherTool(path, [&](QSqlDatabase db) {
        QSqlQuery root(db);
        root.prepare("SELECT rootpage FROM sqlite_master WHERE name = ?");
        root.addBindValue(table);
        if (root.exec() && root.next()) page = root.value(0).toLongLong();
    }));
    ASSERT_GT(page, 1);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    constexpr qint64 pageSize = 4096;  // SQLite's own
    file.seek((page - 1) * pageSize);
    file.putChar('\x07');
    char counter = 0;
    file.seek(27);
    file.getChar(&counter);
    file.seek(27);
    file.putChar(static_cast<char>(counter + 1));
}

}  // namespace kv::test
