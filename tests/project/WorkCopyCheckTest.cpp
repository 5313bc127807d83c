// The work copy is checked at each save as any file the program opens: one
// changed by another program, damaged or gone is never copied into the
// project; the user is told, and a new work copy made from the last good
// state holds what the window shows, so the next save has one to write.
#include <functional>

#include <QFile>
#include <QFileInfo>

#include "ProjectFixture.h"
#include "project/ProjectDatabase.h"
#include "support/CraftedDatabase.h"

namespace kv::test {
namespace {

class WorkCopyCheck : public ProjectFixture {
protected:
    int Trees(const QString& path) { return Scalar(path, "SELECT COUNT(*) FROM EditTrees").toInt(); }
    QString SavedMessage() const { return dialogs.messages.isEmpty() ? QString() : dialogs.messages.last(); }
};

TEST_F(WorkCopyCheck, AWorkCopyChangedBehindTheProgramIsNeverSavedAndIsMadeAgain) {
    const QString path = DataPath("stand.kv3");
    const QString workCopy = Path(WorkCopyFileName);
    const struct {
        const char* name;
        QStringList change;   // another program's, on the open work copy
        const char* reason;   // what the message names
        int treesAfter;       // in the new work copy: the tree list's 5, or the 3 last saved
    } cases[] = {
        {"a trigger",
         {"CREATE TRIGGER rewrite AFTER UPDATE ON BoundaryUnit BEGIN UPDATE EditTrees SET DBH = 99; END"},
         "trigger \"rewrite\" on table BoundaryUnit",
         5},
        {"a table of its own", {"CREATE TABLE Extra (x)"}, "it holds a table \"Extra\" that Kavarin does not write", 5},
        {"a conflict clause in the tree table",
         {"PRAGMA writable_schema = ON",
          "UPDATE sqlite_master SET sql = replace(sql, 'TreeNum INTEGER,', 'TreeNum INTEGER NOT NULL ON CONFLICT "
          "IGNORE,') WHERE name = 'EditTrees'"},
         "the column TreeNum of table EditTrees is declared \"TreeNum INTEGER NOT NULL ON CONFLICT IGNORE\"",
         3},
        {"a removal", {}, "is gone: another program removed or replaced it", 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(path);
        MakeSavedProject(path, "Saved", 3);
        AddTrees(2);  // in the tree list, not saved
        window.areaName = "Typed";
        const QByteArray saved = Bytes(path);
        if (c.change.isEmpty())
            ASSERT_TRUE(QFile::remove(workCopy));
        else
            ASSERT_TRUE(RunWithAnotherTool(workCopy, c.change));

        dialogs.messages.clear();
        EXPECT_FALSE(files->SaveProjectFile());
        EXPECT_EQ(Bytes(path), saved);
        ASSERT_EQ(dialogs.messages.size(), 1);
        // The work copy named once, by the reason or else in front of it.
        EXPECT_TRUE(SavedMessage().startsWith("The project was not saved: the work copy "))
            << SavedMessage().toStdString();
        EXPECT_EQ(SavedMessage().count(workCopy), 1) << SavedMessage().toStdString();
        EXPECT_TRUE(SavedMessage().contains(c.reason)) << SavedMessage().toStdString();

        // A sound work copy is open again, holding what the window shows.
        ASSERT_TRUE(files->IsOpen());
        EXPECT_TRUE(window.bound);
        EXPECT_EQ(CheckProjectFile(workCopy), "3.9");
        EXPECT_EQ(Trees(workCopy), c.treesAfter);
        EXPECT_EQ(Scalar(workCopy, "SELECT Name FROM BoundaryUnit").toString(), "Typed");

        // The next save writes it.
        dialogs.messages.clear();
        EXPECT_TRUE(files->SaveProjectFile()) << SavedMessage().toStdString();
        EXPECT_EQ(CheckProjectFile(path), "3.9");
        EXPECT_EQ(Trees(path), c.treesAfter);
        EXPECT_EQ(Scalar(path, "SELECT Name FROM BoundaryUnit").toString(), "Typed");
    }
}

// Damage found by SQLite's own check: nothing is read from the work copy,
// the new one starts from the project as last saved.
TEST_F(WorkCopyCheck, ADamagedWorkCopyIsNeverSavedAndNothingIsReadFromIt) {
    const QString path = DataPath("stand.kv3");
    MakeSavedProject(path, "Saved", 3);
    AddTrees(40);
    window.areaName = "Typed";
    const QByteArray saved = Bytes(path);
    const QString workCopy = Path(WorkCopyFileName);
    DamagePageOf(workCopy, "EditTrees");
    EXPECT_FALSE(files->SaveProjectFile());
    EXPECT_EQ(Bytes(path), saved);
    ASSERT_FALSE(dialogs.messages.isEmpty());
    EXPECT_TRUE(dialogs.messages.last().contains(workCopy + " is damaged: ")) << dialogs.messages.last().toStdString();
    EXPECT_TRUE(dialogs.messages.last().contains("the notes, the trees, the tree classes and the crown results as "
                                                 "last saved in " + path))
        << dialogs.messages.last().toStdString();
    EXPECT_EQ(CheckProjectFile(workCopy), "3.9");
    EXPECT_EQ(Trees(workCopy), 3);
    EXPECT_EQ(Scalar(workCopy, "SELECT Name FROM BoundaryUnit").toString(), "Typed");
    EXPECT_TRUE(files->SaveProjectFile());
}

// A new project made on the name of another (the user agreed to replace
// it) has no last good file before its first save: a work copy refused then
// is made again from the master template, and nothing of the project being
// replaced (trees, tree classes, results, notes) comes into it; the message
// names no file of it. The next save replaces that file without asking.
TEST_F(WorkCopyCheck, ANewProjectOnAnotherProjectsNameTakesNothingOfIt) {
    const QString path = DataPath("stand.kv3");
    const QString workCopy = Path(WorkCopyFileName);
    const struct {
        const char* name;
        std::function<void()> refuse;
    } cases[] = {
        {"a damaged work copy", [&] { DamagePageOf(workCopy, "EditTrees"); }},
        {"a tree table changed by another program",
         [&] {
             ASSERT_TRUE(RunWithAnotherTool(
                 workCopy, {"PRAGMA writable_schema = ON",
                            "UPDATE sqlite_master SET sql = replace(sql, 'TreeNum INTEGER,', 'TreeNum INTEGER NOT NULL "
                            "ON CONFLICT IGNORE,') WHERE name = 'EditTrees'"}));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(path);
        MakeSavedProject(path, "Replaced", 3);
        ASSERT_TRUE(RunWithAnotherTool(
            path, {"INSERT INTO TreeClass (SetName, treeclassid, StructStage, PropFoliage) VALUES ('Dry', 1, 'D', 1)",
                   "INSERT INTO Plots (PlotNum) VALUES (1)", "UPDATE BoundaryUnit SET Notes = 'Replaced notes'"}));
        const QByteArray replaced = Bytes(path);

        ASSERT_TRUE(files->NewProjectFile(path));
        window.areaName = "New";
        c.refuse();
        dialogs.messages.clear();
        EXPECT_FALSE(files->SaveProjectFile());
        EXPECT_EQ(Bytes(path), replaced);
        ASSERT_EQ(dialogs.messages.size(), 1);
        EXPECT_FALSE(SavedMessage().contains(path)) << SavedMessage().toStdString();
        EXPECT_EQ(Trees(workCopy), 0);
        EXPECT_EQ(Scalar(workCopy, "SELECT COUNT(*) FROM TreeClass").toInt(), 0);
        EXPECT_EQ(Scalar(workCopy, "SELECT COUNT(*) FROM Plots").toInt(), 0);
        EXPECT_TRUE(Scalar(workCopy, "SELECT Notes FROM BoundaryUnit").isNull());

        dialogs.messages.clear();
        EXPECT_TRUE(files->SaveProjectFile()) << SavedMessage().toStdString();
        EXPECT_TRUE(dialogs.questions.isEmpty()) << dialogs.questions.join("; ").toStdString();
        EXPECT_EQ(Scalar(path, "SELECT Name FROM BoundaryUnit").toString(), "New");
        EXPECT_EQ(Trees(path), 0);
    }
}

}  // namespace
}  // namespace kv::test
