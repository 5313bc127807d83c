// Projects kept outside the program folder and reached through symbolic
// links in its Data folder: a version-2 file a link leads to is never
// written, the trace of an unfinished change is looked for beside the file
// a link names, Save As never puts a file in a link's place without asking,
// and the copies that killed saves left beside a project go when it is
// opened again.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>

#include "ProgramUnderTest.h"
#include "StandFixture.h"
#include "main_window/frmKV2.h"
#include "project/FileCopy.h"
#include "project/ProjectDatabase.h"
#include "support/AnotherTool.h"
#include "support/FileBytes.h"

namespace kv::test {
namespace {

// Empty when there is no such project.
QString AreaName(const QString& project) {
    if (!QFileInfo(project).isFile()) return QString();
    Database db(project, Database::Mode::ReadOnly);
    QSqlQuery query = db.Exec("SELECT Name FROM BoundaryUnit");
    return query.next() ? query.value(0).toString() : QString();
}

class ProjectsElsewhere : public ProgramUnderTest {
protected:
    // A folder of the user's outside the program folder.
    QString Elsewhere(const QString& name) const { return settings.dir.filePath("elsewhere/" + name); }
    // `link` in the Data folder, leading to `target`.
    QString LinkInData(const QString& link, const QString& target) const {
        QDir().mkpath(Home() + "/Data");
        return QFile::link(target, DataFile(link)) ? DataFile(link) : QString();
    }
    QStringList MessageTexts() const {
        QStringList texts;
        for (const MessageRequest& message : dialogs.messages) texts << message.text;
        return texts;
    }
    void Open(const QString& path) {
        dialogs.answers.push_back(MessageAnswer::No);  // "Save Changes?"
        dialogs.files.push_back({path, QString()});
        Trigger("mnuOpen");
    }
};

// Opened through a link of a project's name, a version-2 file (of its own
// structure or already of the current one) opens through a converted copy
// beside it, and the saves write that copy.
TEST_F(ProjectsElsewhere, AVersion2FileALinkLeadsToIsConvertedIntoACopyAndNeverWritten) {
    const frmKV2& window = StartWithNewProject("First.kv3");
    for (const QString structure : {"2.0", "3.9"}) {
        SCOPED_TRACE(structure.toStdString());
        const QString name = "Ridge" + QString(structure).remove('.');
        const QString old = Elsewhere(name + ".kvi");
        CreateProjectWithTrees(old, {StandTree("1", 1, "PIPO", 14, 70, 100, "D")});
        ASSERT_TRUE(WriteWithAnotherTool(old, "UPDATE DBinformation SET TableStructureVersion = '" + structure + "'"));
        const QString link = LinkInData(name + ".kv3", old);
        ASSERT_FALSE(link.isEmpty());
        const QByteArray before = FileBytes(old);

        Open(link);
        const QString copy = Elsewhere("C_" + name + ".kv3");
        EXPECT_TRUE(window.windowTitle().contains(copy)) << window.windowTitle().toStdString();
        Type("txtName", "Worked on");
        Trigger("mnuSave");
        EXPECT_EQ(FileBytes(old), before);
        EXPECT_EQ(AreaName(copy), "Worked on");
        EXPECT_EQ(QFileInfo(link).symLinkTarget(), old);
    }
}

// A journal with content beside a project is the trace of a change another
// program did not finish, and SQLite keeps it beside the file a link names.
TEST_F(ProjectsElsewhere, TheUnfinishedChangeOfALinkedProjectIsLookedForBesideTheFileItNames) {
    const QString real = Elsewhere("Stand.kv3");
    CreateProjectWithTrees(real, {StandTree("1", 1, "PSME", 12, 60, 150, "D")});
    const QString link = LinkInData("Linked.kv3", real);
    ASSERT_FALSE(link.isEmpty());
    const frmKV2& window = StartWithNewProject("First.kv3");

    const struct {
        const char* where;
        QString journal;
        bool refused;
    } cases[] = {{"beside the file", real + "-journal", true}, {"beside the link", link + "-journal", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        ASSERT_TRUE(WriteFileBytes(c.journal, "an unfinished change"));
        const QByteArray before = FileBytes(real);
        dialogs.messages.clear();
        Open(link);
        if (c.refused) {
            ASSERT_FALSE(dialogs.messages.empty());
            const QString said = dialogs.messages.back().text;
            EXPECT_TRUE(said.startsWith(link + " cannot be opened: beside it lies " + c.journal +
                                        ", left by a program that stopped"))
                << said.toStdString();
            EXPECT_TRUE(window.windowTitle().contains(DataFile("First.kv3"))) << window.windowTitle().toStdString();
        } else {
            EXPECT_EQ(dialogs.messages.size(), 1u) << dialogs.messages.back().text.toStdString();  // "Save Changes?"
            EXPECT_TRUE(window.windowTitle().contains(link)) << window.windowTitle().toStdString();
        }
        EXPECT_EQ(FileBytes(real), before);
        ASSERT_TRUE(QFile::remove(c.journal));
    }
}

// Save As onto a link that a save cannot write through (it leads nowhere,
// or to a version-2 file, which is never written) asks as for any name in
// use; agreed to, the link becomes the project file, and what it named stays
// as it was.
TEST_F(ProjectsElsewhere, SaveAsOntoALinkThatCannotBeWrittenThroughAsksBeforeTheLinkIsReplaced) {
    const QString archive = Elsewhere("Archive.kvi");
    CreateProjectWithTrees(archive, {StandTree("1", 1, "PIPO", 14, 70, 100, "D")});
    const QByteArray archived = FileBytes(archive);
    const frmKV2& window = StartWithNewProject("First.kv3");
    Type("txtName", "Saved as");

    const struct {
        const char* link;
        QString target;
        MessageAnswer answer;
    } cases[] = {
        {"Nowhere.kv3", Elsewhere("gone/Stand.kv3"), MessageAnswer::No},
        {"Nowhere2.kv3", Elsewhere("gone/Stand.kv3"), MessageAnswer::Yes},
        {"Archive.kv3", archive, MessageAnswer::No},
        {"Archive2.kv3", archive, MessageAnswer::Yes},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.link) + (c.answer == MessageAnswer::Yes ? ", replaced" : ", kept"));
        const QString link = LinkInData(c.link, c.target);
        ASSERT_FALSE(link.isEmpty());
        dialogs.messages.clear();
        dialogs.files = {{link, QString()}};
        dialogs.answers = {c.answer};
        Trigger("mnuSaveAs");
        const QStringList asked = MessageTexts();
        EXPECT_EQ(asked, QStringList{link + " exists. Do you wish to replace it?"});
        if (c.answer == MessageAnswer::Yes) {
            EXPECT_FALSE(QFileInfo(link).isSymLink());
            EXPECT_EQ(AreaName(link), "Saved as");
            EXPECT_TRUE(window.windowTitle().contains(link)) << window.windowTitle().toStdString();
        } else {
            EXPECT_EQ(QFileInfo(link).symLinkTarget(), c.target);
        }
        EXPECT_FALSE(QFileInfo::exists(Elsewhere("gone/Stand.kv3")));
        EXPECT_EQ(FileBytes(archive), archived);
    }
}

// A save killed while it wrote a project outside the program folder leaves
// a whole copy "<name>.kvtmp-XXXXXX" beside it, which start-up never sees.
// The next open of that project removes those of its own name, and leaves
// the rest: another project's, other names, and the copy a save of another
// run of the program is writing now.
TEST_F(ProjectsElsewhere, CopiesLeftByKilledSavesOfAProjectGoWhenItIsOpenedAgain) {
    const QString real = Elsewhere("Stand.kv3");
    CreateProjectWithTrees(real, {StandTree("1", 1, "PSME", 12, 60, 150, "D")});
    const QString link = LinkInData("Linked.kv3", real);
    ASSERT_FALSE(link.isEmpty());
    const QStringList leftByKilledSaves{"Stand.kv3.kvtmp-aB3dEf", "Stand.kv3.kvtmp-004711",
                                        "Stand.kv3.kvtmp-Qr56St", "Stand.kv3.kvtmp-Qr56St-journal",
                                        "Stand.kv3.kvtmp-Xy12Zw-journal"};
    const QStringList others{"Other.kv3.kvtmp-aB3dEf", "stand.kv3.kvtmp-aB3dEf", "Stand.kv3.kvtmp-aB3",
                             "Stand.kv3.kvtmp-aB3dEfG", "Stand.kv3.kvtmp-aB3dEf.kept", "Stand.kv3.old"};
    for (const QString& name : leftByKilledSaves + others)
        ASSERT_TRUE(WriteFileBytes(Elsewhere(name), FileBytes(real)));
    // A save of another run, under way: its copy has its name (as every
    // copy has just before its rename, or from the start on file systems
    // without unnamed files).
    AtomicFile running(real);
    running.Write(FileBytes(real));
    const QString runningCopy = running.TemporaryPath();

    const frmKV2& window = StartWithNewProject("First.kv3");
    Open(link);
    EXPECT_TRUE(window.windowTitle().contains(link)) << window.windowTitle().toStdString();
    for (const QString& name : leftByKilledSaves)
        EXPECT_FALSE(QFileInfo::exists(Elsewhere(name))) << name.toStdString();
    for (const QString& name : others) EXPECT_TRUE(QFileInfo::exists(Elsewhere(name))) << name.toStdString();
    EXPECT_TRUE(QFileInfo::exists(runningCopy));
    running.Commit();
    EXPECT_EQ(CheckProjectFile(real), "3.9");
}

}  // namespace
}  // namespace kv::test
