// A save that fails or is killed at any point leaves the previous project
// file complete and readable.
#include <sys/wait.h>
#include <unistd.h>

#include <QDirIterator>
#include <QFileInfo>

#include "ProjectFixture.h"
#include "project/ProjectDatabase.h"

namespace kv::test {
namespace {

using SaveReliability = ProjectFixture;

// Thrown by a save-step hook to make the save fail at that step; its text is the "power failure"
// the error dialog is expected to show after "Error: 0".
struct StepFailure : std::runtime_error {
    StepFailure() : std::runtime_error("power failure") {}
};

TEST_F(SaveReliability, SaveFailingAfterAnyStepKeepsTheOldFile) {
    const QString path = DataPath("stand.kv3");
    MakeSavedProject(path, "Saved", 3);
    // Each pass adds one tree without saving, so after three failed passes the 3 saved trees plus
    // 3 added give the 6 the final save must write.
    for (SaveStep failing : {SaveStep::SettingsWritten, SaveStep::ConnectionClosed, SaveStep::CopyWritten}) {
        // Cast to int so a failure's output shows which step was failing.
        SCOPED_TRACE(static_cast<int>(failing));
        const QByteArray before = Bytes(path);
        // Cleared each pass so that exactly one message is counted for this pass's failed save.
        dialogs.messages.clear();
        files->SetSaveStepHook([failing](SaveStep step) {
            if (step == failing) throw StepFailure();
        });
        AddTrees(1);
        window.areaName = "Unsaved change";
        EXPECT_FALSE(files->SaveProjectFile());
        ASSERT_EQ(dialogs.messages.size(), 1);
        EXPECT_EQ(dialogs.messages.first(), "Error while saving file: \rError: 0 power failure");
        EXPECT_EQ(Bytes(path), before);
        EXPECT_EQ(CheckProjectFile(path), "3.9");
        EXPECT_EQ(Scalar(path, "SELECT Name FROM BoundaryUnit").toString(), "Saved");
        // The work copy still holds everything and is open again.
        EXPECT_TRUE(files->IsOpen());
        EXPECT_TRUE(window.bound);
        EXPECT_EQ(files->CurrentProjectFile(), path);
    }
    // An empty hook removes the injected failure, so this save has to succeed.
    files->SetSaveStepHook({});
    ASSERT_TRUE(files->SaveProjectFile());
    EXPECT_EQ(Scalar(path, "SELECT COUNT(*) FROM EditTrees").toInt(), 6);
    // No temporary file is left behind.
    QStringList left = QDir(DataPath("")).entryList(QDir::Files);
    EXPECT_EQ(left, QStringList{"stand.kv3"});
}

TEST_F(SaveReliability, FailuresAfterTheRenameLeaveTheNewFileComplete) {
    const QString path = DataPath("stand.kv3");
    MakeSavedProject(path, "Saved", 3);
    // These steps come after the copy replaced the project file, so the file must already hold
    // this pass's new area name even though the save reports failure.
    for (SaveStep failing : {SaveStep::CopyRenamed, SaveStep::WorkCopyReopened}) {
        files->SetSaveStepHook([failing](SaveStep step) {
            if (step == failing) throw StepFailure();
        });
        // A name distinct per step, so each pass can tell its own save's content from the previous
        // pass's.
        window.areaName = QString("New %1").arg(static_cast<int>(failing));
        EXPECT_FALSE(files->SaveProjectFile());
        EXPECT_EQ(CheckProjectFile(path), "3.9");
        EXPECT_EQ(Scalar(path, "SELECT Name FROM BoundaryUnit").toString(), window.areaName);
    }
}

TEST_F(SaveReliability, FailedSettingsStopTheSaveBeforeAnythingIsCopied) {
    const QString path = DataPath("stand.kv3");
    MakeSavedProject(path, "Saved");
    const QByteArray before = Bytes(path);
    // The window refuses to store its settings, which is meant to stop the save before any copy is
    // made.
    window.failSettingsSave = true;
    EXPECT_FALSE(files->SaveProjectFile());
    EXPECT_EQ(dialogs.messages.last(), "Error while saving file: \rError: 0 settings refused");
    EXPECT_EQ(Bytes(path), before);
    EXPECT_TRUE(files->IsOpen());
}

TEST_F(SaveReliability, SaveAsFailingKeepsTheTargetAndTheOpenProject) {
    const QString path = DataPath("stand.kv3");
    MakeSavedProject(path, "Saved");
    const QString target = DataPath("target.kv3");
    WriteBytes(target, "older file");
    files->SetSaveStepHook([](SaveStep step) {
        if (step == SaveStep::CopyWritten) throw StepFailure();
    });
    EXPECT_FALSE(files->SaveProjectFileAs(target));
    // Save As fails before the target is touched, so the target keeps its bytes and the open
    // project stays on the old path.
    EXPECT_EQ(Bytes(target), QByteArray("older file"));
    EXPECT_EQ(files->CurrentProjectFile(), path);
    EXPECT_TRUE(files->IsOpen());
    EXPECT_TRUE(window.bound);
}

// The save runs in a child process that dies without any clean-up at the
// chosen step; the parent then finds the old file as it was.
TEST_F(SaveReliability, ProcessKilledDuringSaveLosesNothingSavedBefore) {
    const QString path = DataPath("stand.kv3");
    MakeSavedProject(path, "Saved", 3);
    for (SaveStep dying : {SaveStep::ConnectionClosed, SaveStep::CopyWritten}) {
        const QByteArray before = Bytes(path);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            files->SetSaveStepHook([dying](SaveStep step) {
                // _exit skips destructors and exit handlers, so the process dies at this step with
                // no clean-up; status 0 marks that the step was reached.
                if (step == dying) _exit(0);
            });
            window.areaName = "Never saved";
            files->SaveProjectFile();
            // Reached only if the save returned without hitting the chosen step, which the parent
            // sees as status 1.
            _exit(1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
        EXPECT_EQ(Bytes(path), before);
        EXPECT_EQ(CheckProjectFile(path), "3.9");
    }
    // The next run of the program opens the saved project.
    ProjectFiles fresh(folder, dialogs, window);
    // A new ProjectFiles opens the file as the next run of the program would.
    ASSERT_TRUE(fresh.OpenProjectFile(path));
    EXPECT_EQ(window.loadedName, "Saved");
}

}  // namespace
}  // namespace kv::test
