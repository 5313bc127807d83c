// Damaged and hostile files and the traces of killed runs: none of them may
// corrupt a project, take the place of the open one, or stay behind.
#include <QDir>
#include <QFileInfo>

#include "ProjectFixture.h"
#include "project/FileCopy.h"
#include "project/ProjectDatabase.h"
#include "project/StaleFiles.h"
#include "project/kill/KillContent.h"
#include "support/AnotherTool.h"
#include "support/InterruptedWrites.h"

namespace kv::test {
namespace {

using killtest::ContentHash;

// A run killed inside a commit of trees and of the area's name.
void LeaveHalfWrittenTrees(const QString& path) {
    QStringList statements;
    for (int i = 0; i < 200; ++i)
        statements << "INSERT INTO EditTrees (PlotID, SpeciesText) VALUES ('junk', '" + QString(300, 'x') + "')";
    statements << "UPDATE BoundaryUnit SET Name = 'half written'";
    LeaveHotJournal(path, statements);
}

// What an open makes of a project file: its content with the tree table's
// texts trimmed and empty ones made empty texts.
QByteArray OpenedContent(const QString& path) {
    const QString copy = path + ".opened";
    QFile::remove(copy);
    EXPECT_TRUE(QFile::copy(path, copy));
    QByteArray hash;
    {
        Database db(copy);
        TrimTreeTableTexts(db);
        hash = ContentHash(db.Handle());
    }
    QFile::remove(copy);
    return hash;
}

int TreeCount(QSqlDatabase db) {
    QSqlQuery query("SELECT COUNT(*) FROM EditTrees", db);
    return query.next() ? query.value(0).toInt() : -1;
}

using DataSafety = ProjectFixture;

TEST_F(DataSafety, JournalOfAKilledRunNeverReachesTheNextProject) {
    const QString a = DataPath("a.kv3");
    const QString b = DataPath("b.kv3");
    MakeSavedProject(a, "Stand A", 3);
    MakeSavedProject(b, "Stand B", 5);
    for (const QString& next : {b, a}) {
        SCOPED_TRACE(next.toStdString());
        ASSERT_TRUE(files->OpenProjectFile(a));
        files.reset();  // the run ends without closing anything
        LeaveHalfWrittenTrees(Path(WorkCopyFileName));

        // The next start opens a project: it holds exactly the file's content.
        files = std::make_unique<ProjectFiles>(folder, dialogs, window);
        ASSERT_TRUE(files->OpenProjectFile(next));
        EXPECT_EQ(window.loadedName, next == a ? "Stand A" : "Stand B");
        EXPECT_EQ(TreeCount(files->ProjectConnection()), next == a ? 3 : 5);
        EXPECT_EQ(ContentHash(files->ProjectConnection()), OpenedContent(next));
        EXPECT_FALSE(QFileInfo::exists(Path(WorkCopyFileName) + "-journal"));
    }
    // New starts from the master the same way.
    files.reset();
    LeaveHalfWrittenTrees(Path(WorkCopyFileName));
    files = std::make_unique<ProjectFiles>(folder, dialogs, window);
    ASSERT_TRUE(files->NewProjectFile(DataPath("new.kv3")));
    EXPECT_EQ(TreeCount(files->ProjectConnection()), 0);
    EXPECT_EQ(ContentHash(files->ProjectConnection()), ContentHash(Path(MasterProjectFileName)));
}

TEST_F(DataSafety, JournalBesideAProjectFileIsExplainedAndNothingChanges) {
    const QString open = DataPath("open.kv3");
    const QString other = DataPath("other.kv3");
    MakeSavedProject(other, "Other", 2);
    MakeSavedProject(open, "Open", 4);
    const QByteArray otherBytes = Bytes(other);
    for (const char* ending : {"-journal", "-wal"}) {
        SCOPED_TRACE(ending);
        const QString journal = other + ending;
        WriteBytes(journal, QByteArray(512, '\x5a'));
        dialogs.messages.clear();
        EXPECT_FALSE(files->OpenProjectFile(other));
        ASSERT_EQ(dialogs.messages.size(), 1);
        const QString message = dialogs.messages.first();
        EXPECT_TRUE(message.startsWith(other + " cannot be opened: beside it lies " + journal));
        EXPECT_TRUE(message.contains("move " + journal + " to another folder"));
        EXPECT_FALSE(message.contains("readonly"));
        EXPECT_EQ(Bytes(other), otherBytes);
        EXPECT_EQ(Bytes(journal), QByteArray(512, '\x5a'));
        EXPECT_EQ(files->CurrentProjectFile(), open);
        EXPECT_EQ(TreeCount(files->ProjectConnection()), 4);
        QFile::remove(journal);
    }
    // An empty journal is no unfinished change.
    WriteBytes(other + "-journal", "");
    EXPECT_TRUE(files->OpenProjectFile(other));
}

// A structure conversion reads the column names of the file it converts.
TEST_F(DataSafety, ColumnNameInjectionIsRefusedNamingTheFile) {
    const QString open = DataPath("open.kv3");
    MakeSavedProject(open, "Open", 2);
    const QString hostile = DataPath("hostile.kv3");
    MakeSavedProject(hostile, "Hostile", 3);
    ASSERT_TRUE(files->OpenProjectFile(open));
    ASSERT_TRUE(RunWithAnotherTool(hostile, {"UPDATE DBinformation SET TableStructureVersion = '3.8'",
                                 "ALTER TABLE EditTrees ADD COLUMN \"x\"\" FROM sqlite_master --\" TEXT"}));
    const QByteArray before = Bytes(hostile);
    EXPECT_FALSE(files->OpenProjectFile(hostile));
    ASSERT_FALSE(dialogs.messages.isEmpty());
    EXPECT_TRUE(dialogs.messages.last().contains(hostile + " cannot be opened: the table EditTrees has a column "
                                                 "\"x\" FROM sqlite_master --\" that Kavarin does not write"))
        << dialogs.messages.last().toStdString();
    EXPECT_EQ(Bytes(hostile), before);
    EXPECT_EQ(files->CurrentProjectFile(), open);
    EXPECT_EQ(TreeCount(files->ProjectConnection()), 2);
    EXPECT_TRUE(QDir(DataPath("")).entryList({"*" + TemporaryNameMark + "*"}).isEmpty());

    EXPECT_EQ(QuotedIdentifier("x\" FROM sqlite_master --"), "\"x\"\" FROM sqlite_master --\"");
}

// A file that passes every check but whose settings the window cannot take.
TEST_F(DataSafety, RefusedOpenLeavesThePreviousProjectAndSaveWritesOnlyIt) {
    const QString refused = DataPath("refused.kv3");
    MakeSavedProject(refused, "Unloadable", 6);
    const QString mine = DataPath("mine.kv3");
    MakeSavedProject(mine, "Mine", 2);
    ASSERT_TRUE(files->OpenProjectFile(mine));
    AddTrees(1);                      // edited in the grid, not saved
    window.areaName = "Mine, typed";  // typed in the window, not saved
    const QString caption = window.caption;
    const QByteArray refusedBytes = Bytes(refused);

    window.refusedName = "Unloadable";
    dialogs.messages.clear();
    EXPECT_FALSE(files->OpenProjectFile(refused));
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages.first(),
              "Unable to open " + refused + "\nsettings of Unloadable unreadable\nThe file was left as it was.");

    // As if the open had never been tried: the window shows what it showed,
    // the grid is bound to the same trees, the caption names the project.
    EXPECT_EQ(files->CurrentProjectFile(), mine);
    EXPECT_TRUE(files->IsOpen());
    EXPECT_TRUE(window.bound);
    EXPECT_EQ(window.loadedName, "Mine, typed");
    EXPECT_EQ(window.caption, caption);
    EXPECT_EQ(TreeCount(files->ProjectConnection()), 3);
    EXPECT_TRUE(QDir(folder).entryList({"*" + TemporaryNameMark + "*"}).isEmpty());

    ASSERT_TRUE(files->SaveProjectFile());
    EXPECT_EQ(Bytes(refused), refusedBytes);
    EXPECT_EQ(Scalar(mine, "SELECT Name FROM BoundaryUnit").toString(), "Mine, typed");
    EXPECT_EQ(Scalar(mine, "SELECT COUNT(*) FROM EditTrees").toInt(), 3);
}

TEST_F(DataSafety, RefusedOpenAtStartLeavesNoProjectOpen) {
    const QString refused = DataPath("refused.kv3");
    MakeSavedProject(refused, "Unloadable", 2);
    ProjectFiles fresh(folder, dialogs, window);
    window.refusedName = "Unloadable";
    EXPECT_FALSE(fresh.OpenProjectFile(refused));
    EXPECT_FALSE(fresh.IsOpen());
    EXPECT_TRUE(fresh.CurrentProjectFile().isEmpty());
    EXPECT_FALSE(fresh.SaveProjectFile());
    EXPECT_EQ(Scalar(refused, "SELECT Name FROM BoundaryUnit").toString(), "Unloadable");
}

TEST_F(DataSafety, StartUpRemovesOnlyOurOwnTemporaryFiles) {
    QDir(folder).mkpath("Logs");
    const QStringList ours{"TMKFileList3.txt.kvtmp-aB3dEf",
                           "addspecies3.txt.kvtmp-004711",
                           "KV_W_O_R_K.MDB.kvtmp-previous",
                           "TMKFileList3.txt.bZkBgW",
                           "MasterKV3.Mdb.QwErTy",
                           "MasterKV3.Mdb.QwErTy-journal",
                           "Data/stand.kv3.kvtmp-XyZ123",
                           "Data/stand.kv3.kvtmp-XyZ123-journal",
                           "Data/stand.kv3.bZkBgW",
                           "Data/kvconvert.AbCdEf",
                           "Logs/run.mdb.kvtmp-Ab12Cd"};
    const QStringList theirs{"notes.txt",
                             "TMKFileList3.txt",
                             "Data/stand.kv3",
                             "Data/stand.kv3.backup",
                             "Data/stand.kv3.Backup",
                             "Data/stand.kv3.BACKUP",
                             "Data/stand.kv3.old123",
                             "Data/letter.txt.bZkBgW",
                             "Data/kvtmp-AbCdEf",
                             "Data/stand.kvtmp-",
                             "other.txt.bZkBgW",
                             "Logs/run.mdb"};
    for (const QString& name : ours + theirs) WriteBytes(Path(name), "x");
    const QStringList removed = RemoveStaleTemporaryFiles(folder);
    EXPECT_EQ(removed.size(), ours.size());
    for (const QString& name : ours) EXPECT_FALSE(QFileInfo::exists(Path(name))) << name.toStdString();
    for (const QString& name : theirs) EXPECT_TRUE(QFileInfo::exists(Path(name))) << name.toStdString();
}

// Every file the project files write appears whole under its own name or
// not at all, and leaves nothing beside it.
TEST_F(DataSafety, AtomicWritesLeaveNoTemporaryFile) {
    const QString target = DataPath("list.txt");
    WriteFileAtomically(target, "first");
    {
        AtomicFile file(target);
        file.Write("never committed");
        EXPECT_TRUE(IsOwnTemporaryFile(QFileInfo(file.TemporaryPath()).fileName(), FolderKind::DataFolder));
    }
    EXPECT_EQ(Bytes(target), QByteArray("first"));
    EXPECT_EQ(QDir(DataPath("")).entryList(QDir::Files), QStringList{"list.txt"});
}

}  // namespace
}  // namespace kv::test
