// A save never replaces a project file the user may not write (mode 0444),
// though the rename needs only the folder to be writable.
#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFileInfo>

#include "ProjectFixture.h"

namespace kv::test {
namespace {

using ReadOnlyProject = ProjectFixture;

// What a save makes of a project file of mode 0444: "" when it is refused,
// with the file unchanged and the reason named; otherwise what went wrong.
std::string SaveOverReadOnlyFile(const QString& folder) {
    QDir(folder).mkpath("Data");
    WriteMissingMasterDatabases(folder);
    ScriptedDialogs dialogs;
    PlainWindow window;
    ProjectFiles files(folder, dialogs, window);
    const QString path = QDir(folder).filePath("Data/stand.kv3");
    if (!files.NewProjectFile(path) || !files.SaveProjectFile()) return "the project could not be made";
    if (!QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther))
        return "the file could not be made read-only";
    QFile before(path);
    before.open(QIODevice::ReadOnly);
    const QByteArray bytes = before.readAll();
    window.areaName = "Changed";
    if (files.SaveProjectFile()) return "the save reported success";
    if (dialogs.messages.size() != 1) return "no message or more than one";
    const QString message = dialogs.messages.first();
    if (!message.contains(path) || !message.contains("Permission denied"))
        return "the message does not name the file and the reason: " + message.toStdString();
    QFile after(path);
    after.open(QIODevice::ReadOnly);
    if (after.readAll() != bytes) return "the file was replaced";
    if (QFileInfo(path).permissions() & QFileDevice::WriteOwner) return "the file became writable";
    return "";
}

// Root may write any file; the refusal is the user's, so the save runs as an
// ordinary user: as this one, or, under root, in a child that has become
// "nobody".
TEST_F(ReadOnlyProject, ReadOnlyProjectFileIsNotReplaced) {
    if (geteuid() != 0) {
        EXPECT_EQ(SaveOverReadOnlyFile(folder), "");
        return;
    }
    const passwd* nobody = getpwnam("nobody");
    if (!nobody) GTEST_SKIP() << "no user \"nobody\" to run the save as";
    int channel[2];
    ASSERT_EQ(pipe(channel), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(channel[0]);
        std::string outcome;
        if (setgroups(0, nullptr) != 0 || setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0) {
            outcome = "could not become nobody";
        } else {
            QTemporaryDir own;  // a folder of nobody's, gone before the child ends
            outcome = own.isValid() ? SaveOverReadOnlyFile(own.path()) : "no folder for nobody";
        }
        if (write(channel[1], outcome.data(), outcome.size()) < 0) _exit(2);
        _exit(outcome.empty() ? 0 : 1);
    }
    close(channel[1]);
    std::string outcome;
    char buffer[512];
    for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;) outcome.append(buffer, n);
    close(channel[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_EQ(outcome, "");
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

}  // namespace
}  // namespace kv::test
