// A project file holds the user's data and nothing that acts on it: a file
// that carries SQL of its own (a trigger, a view) is refused at the File
// menu, naming it, and nothing of it runs; a project opened through a
// symbolic link is saved into the file the link names, and the link stays.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>

#include "ProgramUnderTest.h"
#include "StandFixture.h"
#include "import/LookupDatabases.h"
#include "main_window/frmKV2.h"
#include "startup/frmEntrance.h"
#include "startup/frmSplash.h"
#include "support/AnotherTool.h"
#include "support/UserInput.h"

namespace kv::test {
namespace {

QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QVariant Scalar(const QString& path, const QString& sql) {
    Database db(path, Database::Mode::ReadOnly);
    QSqlQuery query = db.Exec(sql);
    return query.next() ? query.value(0) : QVariant();
}

const QString kRewriteTrees = "CREATE TRIGGER rewrite_trees AFTER UPDATE ON BoundaryUnit "
                              "BEGIN UPDATE EditTrees SET DBH = 99, Height = 1; END";

using ProjectFileContents = ProgramUnderTest;

TEST_F(ProjectFileContents, AFileCarryingATriggerOrAViewIsRefusedNamingItAndNothingOfItRuns) {
    const QString crafted = DataFile("Crafted.kv3");
    CreateProjectWithTrees(crafted, {StandTree("1", 1, "PSME", 12, 60, 150, "D")});
    ASSERT_TRUE(WriteWithAnotherTool(crafted, kRewriteTrees));
    const QString old = DataFile("Viewed.kvi");
    CreateProjectWithTrees(old, {StandTree("1", 1, "PIPO", 14, 70, 100, "D")});
    ASSERT_TRUE(WriteWithAnotherTool(old, "UPDATE DBinformation SET TableStructureVersion = '2.0'"));
    ASSERT_TRUE(WriteWithAnotherTool(old, "CREATE VIEW shown_trees AS SELECT * FROM EditTrees"));

    const frmKV2& window = StartWithNewProject("Mine.kv3");
    Type("txtName", "My stand");
    const struct {
        QString file;
        QString carried;
    } cases[] = {{crafted, "trigger \"rewrite_trees\" on table BoundaryUnit"}, {old, "view \"shown_trees\""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        const QByteArray before = Bytes(c.file);
        dialogs.messages.clear();
        dialogs.answers.push_back(MessageAnswer::No);  // "Save Changes?"
        dialogs.files.push_back({c.file, QString()});
        Trigger("mnuOpen");

        ASSERT_FALSE(dialogs.messages.empty());
        const QString said = dialogs.messages.back().text;
        EXPECT_TRUE(said.startsWith("Unable to open " + c.file)) << said.toStdString();
        EXPECT_TRUE(said.contains(c.file + " cannot be opened: it carries SQL of its own")) << said.toStdString();
        EXPECT_TRUE(said.contains(c.carried)) << said.toStdString();
        // The project that was open stays open, as the user left it.
        EXPECT_TRUE(window.windowTitle().contains(DataFile("Mine.kv3"))) << window.windowTitle().toStdString();
        EXPECT_EQ(Text("txtName"), "My stand");
        EXPECT_EQ(Bytes(c.file), before);
    }
    EXPECT_FALSE(QFileInfo::exists(DataFile("C_Viewed.kv3")));

    Trigger("mnuSave");
    EXPECT_EQ(Scalar(DataFile("Mine.kv3"), "SELECT Name FROM BoundaryUnit").toString(), "My stand");
    EXPECT_FALSE(QFileInfo::exists(DataFile("C_Viewed.kv3")));
}

// The tree class lookup database is written by the scenario windows: one
// that carries a trigger is refused as the program starts, naming it, and
// the start dialog is offered all the same.
TEST_F(ProjectFileContents, ALookupCarryingATriggerIsRefusedWhenTheProgramStarts) {
    WriteMissingLookupMasters(Home());
    const QString lookup = QDir(Home()).filePath(TreeClassLookupFileName);
    ASSERT_TRUE(QFile::copy(QDir(Home()).filePath(TreeClassMasterFileName), lookup));
    ASSERT_TRUE(
        WriteWithAnotherTool(lookup, "CREATE TRIGGER wipe_sets AFTER INSERT ON Sets BEGIN DELETE FROM Sets; END"));
    const QByteArray before = Bytes(lookup);

    program = std::make_unique<KavarinProgram>(QStringList{}, Home());
    dialogs.answers = {MessageAnswer::No};  // "Enable Super User Mode?"
    ASSERT_TRUE(program->Start());
    // A key on the splash hands over at once.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* splash = qobject_cast<frmSplash*>(w); splash && splash->isVisible() && Activate(splash))
            PressKey(Qt::Key_Space);
    Pump();

    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[1].text.toStdString(),
              lookup.toStdString() +
                  " cannot be opened: it carries SQL of its own, which would run on the data without your knowing "
                  "(trigger \"wipe_sets\" on table Sets). A Kavarin file holds only tables and their indexes.");
    EXPECT_NE(FindControl<frmEntrance>("frmEntrance"), nullptr);
    EXPECT_EQ(Bytes(lookup), before);
}

// The project lives elsewhere; the Data folder holds links to it. Save
// writes the file the link named when it was opened, and Save As onto
// another link writes the file that one names: both links stay links.
TEST_F(ProjectFileContents, AProjectOpenedThroughALinkIsSavedIntoTheFileItNames) {
    const QString real = QDir(Home()).filePath("Elsewhere/Stand.kv3");
    CreateProjectWithTrees(real, {StandTree("1", 1, "PSME", 12, 60, 150, "D")});
    const QString link = DataFile("Linked.kv3");
    const QString otherReal = QDir(Home()).filePath("Elsewhere/Other.kv3");
    CreateProjectWithTrees(otherReal, {});
    const QString otherLink = DataFile("OtherLink.kv3");

    frmKV2& window = StartWithNewProject("First.kv3");
    ASSERT_TRUE(QFile::link(real, link));
    ASSERT_TRUE(QFile::link(otherReal, otherLink));
    dialogs.answers.push_back(MessageAnswer::No);  // "Save Changes?"
    dialogs.files.push_back({link, QString()});
    Trigger("mnuOpen");
    EXPECT_TRUE(window.windowTitle().contains(link)) << window.windowTitle().toStdString();

    Type("txtName", "Through the link");
    dialogs.messages.clear();
    Trigger("mnuSave");
    EXPECT_TRUE(dialogs.messages.empty()) << dialogs.messages.front().text.toStdString();
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), real);
    EXPECT_EQ(Scalar(real, "SELECT Name FROM BoundaryUnit").toString(), "Through the link");
    EXPECT_EQ(Scalar(real, "SELECT COUNT(*) FROM EditTrees").toInt(), 1);

    // Save As onto a link the user agrees to replace.
    Type("txtName", "Saved as");
    dialogs.files.push_back({otherLink, QString()});
    dialogs.answers.push_back(MessageAnswer::Yes);  // "... exists. Do you wish to replace it?"
    Trigger("mnuSaveAs");
    EXPECT_EQ(QFileInfo(otherLink).symLinkTarget(), otherReal);
    EXPECT_EQ(Scalar(otherReal, "SELECT Name FROM BoundaryUnit").toString(), "Saved as");
    EXPECT_EQ(Scalar(otherReal, "SELECT COUNT(*) FROM EditTrees").toInt(), 1);
    EXPECT_EQ(Scalar(real, "SELECT Name FROM BoundaryUnit").toString(), "Through the link");
    EXPECT_TRUE(window.windowTitle().contains(otherLink)) << window.windowTitle().toStdString();
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), real);
}

}  // namespace
}  // namespace kv::test
