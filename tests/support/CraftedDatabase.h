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
    RunWithAnotherTool(path, statements);
}

}  // namespace kv::test
