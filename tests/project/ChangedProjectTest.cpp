// A save replaces a project file that another program (another user, or
// another program folder) saved since this one opened or last saved it only
// when the user agrees.
#include "ProjectFixture.h"

namespace kv::test {
namespace {

using ChangedProject = ProjectFixture;

// A second program (another user, or another program folder) with the same
// project open.
struct OtherProgram {
    explicit OtherProgram(const QString& project) {
        QDir(dir.path()).mkpath("Data");
        WriteMissingMasterDatabases(dir.path());
        files = std::make_unique<ProjectFiles>(dir.path(), dialogs, window);
        EXPECT_TRUE(files->OpenProjectFile(project));
    }
    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    PlainWindow window;
    std::unique_ptr<ProjectFiles> files;
};

TEST_F(ChangedProject, ProjectSavedByAnotherProgramIsReplacedOnlyWhenTheUserAgrees) {
    const QString path = DataPath("stand.kv3");
    MakeSavedProject(path, "Mine", 3);
    window.areaName = "Mine again";
    ASSERT_TRUE(files->SaveProjectFile());  // its own saves ask nothing
    EXPECT_TRUE(dialogs.questions.isEmpty());

    OtherProgram other(path);
    other.window.areaName = "Theirs";
    ASSERT_TRUE(other.files->SaveProjectFile());
    const QByteArray theirs = Bytes(path);

    // No: their work stays in the file, this project stays open unsaved.
    window.areaName = "Mine, later";
    dialogs.yesNoAnswers = {false};
    EXPECT_FALSE(files->SaveProjectFile());
    ASSERT_EQ(dialogs.questions.size(), 1);
    EXPECT_TRUE(dialogs.questions[0].startsWith(path + " has been changed since it was opened or last saved here"));
    EXPECT_EQ(dialogs.questionDefaults[0], QuestionDefault::No);  // Enter keeps their work
    EXPECT_EQ(Bytes(path), theirs);
    EXPECT_TRUE(files->IsOpen());

    // Yes: this project replaces it, and the next save asks no more.
    dialogs.yesNoAnswers = {true};
    EXPECT_TRUE(files->SaveProjectFile());
    EXPECT_EQ(Scalar(path, "SELECT Name FROM BoundaryUnit").toString(), "Mine, later");
    EXPECT_TRUE(files->SaveProjectFile());
    EXPECT_EQ(dialogs.questions.size(), 2);

    // The other program now finds the file changed under it in turn.
    other.dialogs.yesNoAnswers = {false};
    EXPECT_FALSE(other.files->SaveProjectFile());
    EXPECT_EQ(other.dialogs.questions.size(), 1);
}

}  // namespace
}  // namespace kv::test
