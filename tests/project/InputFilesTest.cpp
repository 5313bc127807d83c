// The storage layer's readers of files from outside (the check of a project
// File > Open names, the copy of it into the work copy, every database
// connection, the family file list) read only regular files: a named pipe, a
// socket, a folder or a device, also through a link, is refused at once,
// naming it, and left as it is.
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "common/KavarinError.h"
#include "project/FamilyFileList.h"
#include "project/FileCopy.h"
#include "project/GuardedConnection.h"
#include "project/ProjectDatabase.h"
#include "support/SpecialFiles.h"

namespace kv::test {
namespace {

TEST(InputFiles, EachReaderRefusesWhatIsNoRegularFileNamingItWithoutWaiting) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::vector<SpecialFile> files = MakeSpecialFiles(dir.filePath("x").toStdString(), "x.kv3");
    const std::vector<SpecialFile> lists = MakeSpecialFiles(dir.filePath("lists").toStdString(), "TMKFileList3.txt");
    const PipeWriterLater writer(files), listWriter(lists);
    const QString target = dir.filePath("copy.kv3");
    for (const SpecialFile& file : files) {
        SCOPED_TRACE(file.what);
        const QString path = QString::fromStdString(file.path);
        EXPECT_EQ(Refusal([&] { CheckProjectFile(path); }), file.Said());
        EXPECT_EQ(Refusal([&] { CopyFileAtomically(path, target); }), file.Said());
        EXPECT_FALSE(QFileInfo::exists(target));
        const ConnectionRules readOnly{DatabaseKind::Project, true};
        EXPECT_EQ(Refusal([&] { OpenGuardedConnection("special", path, readOnly); }), file.Said());
        EXPECT_FALSE(QSqlDatabase::contains("special"));
    }
    for (const SpecialFile& list : lists) {
        SCOPED_TRACE("the family file list as " + list.what);
        const QString path = QString::fromStdString(list.path);
        QStringList messages;
        AddToFileList(QFileInfo(path).path(), "/home/ann/Data/Stand.kv3", "kv3",
                      [&](const QString& message) { messages << message; });
        EXPECT_EQ(messages, QStringList{QString("Problem saving to TMK list\r%1-%2")
                                            .arg(err::NotARegularFile)
                                            .arg(QString::fromStdString(list.Said()))});
        EXPECT_FALSE(QFileInfo(path).isFile());
    }
}

}  // namespace
}  // namespace kv::test
