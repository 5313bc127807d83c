// Databases that carry SQL of their own: refused by every connection of the
// program, naming the file and what it carries; and on a connection of ours
// a trigger never runs.
#include <QFile>

#include "ProjectFixture.h"
#include "common/KavarinError.h"
#include "project/ProjectDatabase.h"
#include "project/StorageError.h"
#include "support/AnotherTool.h"

namespace kv::test {
namespace {

class StoredSql : public ProjectFixture {
protected:
    static std::string FailureOf(const std::function<void()>& action, int32_t number) {
        try {
            action();
        } catch (const KavarinError& e) {
            EXPECT_EQ(e.Number(), number) << e.Description();
            return e.Description();
        }
        ADD_FAILURE() << "nothing was refused";
        return {};
    }
};

TEST_F(StoredSql, AFileCarryingTriggersOrViewsIsRefusedNamingEachOfThem) {
    const QString path = DataPath("mine.kv3");
    MakeSavedProject(path, "Mine");
    const QString crafted = DataPath("crafted.kv3");
    ASSERT_TRUE(QFile::copy(path, crafted));
    ASSERT_TRUE(WriteWithAnotherTool(crafted, "CREATE TRIGGER rewrite_trees AFTER UPDATE ON BoundaryUnit "
                                              "BEGIN UPDATE EditTrees SET DBH = 99, Height = 1; END"));
    ASSERT_TRUE(WriteWithAnotherTool(crafted, "CREATE VIEW big_trees AS SELECT * FROM EditTrees WHERE DBH > 20"));
    const QByteArray craftedBytes = Bytes(crafted);

    const std::string expected = crafted.toStdString() +
                                 " cannot be opened: it carries SQL of its own, which would run on the data without "
                                 "your knowing (trigger \"rewrite_trees\" on table BoundaryUnit; view \"big_trees\"). "
                                 "A Kavarin file holds only tables and their indexes.";
    // The open's check, and any other connection the program makes (a run
    // log, a lookup, the work copy) through its one database class.
    EXPECT_EQ(FailureOf([&] { CheckProjectFile(crafted); }, err::StoredSql), expected);
    EXPECT_EQ(FailureOf([&] { Database db(crafted); }, err::StoredSql), expected);

    EXPECT_FALSE(files->OpenProjectFile(crafted));
    ASSERT_FALSE(dialogs.messages.isEmpty());
    EXPECT_EQ(dialogs.messages.last().toStdString(), expected + "\nThe file was left as it was.");
    EXPECT_EQ(files->CurrentProjectFile(), path);
    EXPECT_EQ(Bytes(crafted), craftedBytes);
    window.areaName = "Still mine";
    EXPECT_TRUE(files->SaveProjectFile());
    EXPECT_EQ(Scalar(path, "SELECT Name FROM BoundaryUnit").toString(), "Still mine");
    EXPECT_EQ(Scalar(path, "SELECT MAX(DBH) FROM EditTrees").toDouble(), 13);
}

// Should a trigger reach a file while the program has it open (another tool
// writing it), the program's own changes still run none of it.
TEST_F(StoredSql, ATriggerAddedWhileTheFileIsOpenDoesNotRun) {
    const QString path = DataPath("open.kv3");
    MakeSavedProject(path, "Open");
    Database db(path);
    ASSERT_TRUE(WriteWithAnotherTool(path, "CREATE TRIGGER rewrite_trees AFTER UPDATE ON BoundaryUnit "
                                           "BEGIN UPDATE EditTrees SET DBH = 99; END"));
    db.Exec("UPDATE BoundaryUnit SET Name = 'Changed'");
    QSqlQuery largest = db.Exec("SELECT MAX(DBH) FROM EditTrees");
    ASSERT_TRUE(largest.next());
    EXPECT_EQ(largest.value(0).toDouble(), 13);
}

}  // namespace
}  // namespace kv::test
