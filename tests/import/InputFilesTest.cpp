// The import's readers of files from outside (a Standard or FVS tree list,
// the FVS translation table, the tree class lookup) read only regular files:
// a named pipe, a socket, a folder or a device, also through a link, is
// refused at once, naming it, and the lookup is never replaced by a new one.
#include <QFileInfo>
#include <QSqlDatabase>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "import/FvsTranslation.h"
#include "import/LookupDatabases.h"
#include "import/TextLines.h"
#include "support/SpecialFiles.h"

namespace kv::test {
namespace {

TEST(ImportInputFiles, EachReaderRefusesWhatIsNoRegularFileNamingItWithoutWaiting) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::vector<SpecialFile> lists = MakeSpecialFiles(dir.filePath("lists").toStdString(), "trees.trl");
    const std::vector<SpecialFile> tables = MakeSpecialFiles(dir.filePath("tables").toStdString(), "LU_TMK3.MDB");
    const std::vector<SpecialFile> lookups =
        MakeSpecialFiles(dir.filePath("lookups").toStdString(), "LUTreeClass3.mdb");
    const PipeWriterLater writer(lists), tableWriter(tables), lookupWriter(lookups);
    for (const SpecialFile& list : lists) {
        SCOPED_TRACE("a tree list as " + list.what);
        EXPECT_EQ(Refusal([&] { ReadTextLines(QString::fromStdString(list.path)); }), list.Said());
    }
    for (const SpecialFile& table : tables) {
        SCOPED_TRACE("the translation table as " + table.what);
        EXPECT_EQ(Refusal([&] { FvsTranslateTable::Read(QString::fromStdString(table.path)); }),
                  table.Said() + "\nThe file was left as it was.");
    }
    for (const SpecialFile& lookup : lookups) {
        SCOPED_TRACE("the lookup as " + lookup.what);
        const QString path = QString::fromStdString(lookup.path);
        EXPECT_EQ(EnsureTreeClassLookup(QFileInfo(path).path()), path);
        EXPECT_EQ(Refusal([&] { OpenTreeClassLookupConnection(path); }), lookup.Said());
        EXPECT_FALSE(QSqlDatabase::contains(TreeClassLookupConnection));
        EXPECT_FALSE(QFileInfo(path).isFile());
    }
}

}  // namespace
}  // namespace kv::test
