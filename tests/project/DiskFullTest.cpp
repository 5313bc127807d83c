// A save that runs out of room leaves the saved project as it was and says
// why, in the system's words, naming the file.
#include <QFileInfo>
#include <memory>

#include "ProjectFixture.h"
#include "support/FileSizeLimit.h"
#include "support/SmallFileSystem.h"

namespace kv::test {
namespace {

using DiskFull = ProjectFixture;

// The project file on a file system with room for it but not for its next
// copy: the save fails, the message gives the system's reason, and the file
// and the work copy keep everything.
TEST_F(DiskFull, SaveOnAFullFileSystemKeepsTheFileAndSaysWhy) {
    const QString scratch = DataPath("sized.kv3");
    MakeSavedProject(scratch, "Saved", 3);
    const qint64 size = QFileInfo(scratch).size();

    SmallFileSystem small;
    if (const std::optional<QString> reason = small.Mount(size + size / 2)) GTEST_SKIP() << reason->toStdString();
    const QString path = small.FilePath("stand.kv3");
    ASSERT_TRUE(QFile::copy(scratch, path));
    ASSERT_TRUE(files->OpenProjectFile(path));
    const QByteArray before = Bytes(path);

    AddTrees(2);
    window.areaName = "Unsaved change";
    dialogs.messages.clear();
    EXPECT_FALSE(files->SaveProjectFile());
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages.first().contains(path)) << dialogs.messages.first().toStdString();
    EXPECT_TRUE(dialogs.messages.first().contains("No space left on device")) << dialogs.messages.first().toStdString();
    EXPECT_EQ(Bytes(path), before);
    EXPECT_EQ(QDir(small.Path()).entryList(QDir::Files), QStringList{"stand.kv3"});
    EXPECT_TRUE(files->IsOpen());
    EXPECT_EQ(Scalar(files->WorkCopyPath(), "SELECT Name FROM BoundaryUnit").toString(), "Unsaved change");
}

// The same with no privilege: once the work copy is closed, no file may grow
// past half the project's size, so the copy's writes come up short.
TEST_F(DiskFull, SaveWhoseCopyComesUpShortKeepsTheFileAndSaysWhy) {
    const QString path = DataPath("stand.kv3");
    MakeSavedProject(path, "Saved", 3);
    const QByteArray before = Bytes(path);
    std::unique_ptr<FileSizeLimit> limit;
    files->SetSaveStepHook([&](SaveStep step) {
        if (step == SaveStep::ConnectionClosed) limit = std::make_unique<FileSizeLimit>(before.size() / 2);
    });
    AddTrees(2);
    window.areaName = "Unsaved change";
    EXPECT_FALSE(files->SaveProjectFile());
    limit.reset();
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages.first().contains(path)) << dialogs.messages.first().toStdString();
    EXPECT_TRUE(dialogs.messages.first().contains("File too large")) << dialogs.messages.first().toStdString();
    EXPECT_EQ(Bytes(path), before);
    EXPECT_EQ(QDir(DataPath("")).entryList(QDir::Files), QStringList{"stand.kv3"});
}

}  // namespace
}  // namespace kv::test
