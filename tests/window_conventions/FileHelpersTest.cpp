/*
 * Tests the file helpers: FormatTwoDecimals rounding, splitting a path into name and folder under
 * both separators, and RunAndWait, which starts a program, waits for its exit code and reports a
 * start that failed.
 */
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "common/KavarinError.h"
#include "support/ScriptedDialogs.h"
#include "window_conventions/FileHelpers.h"

namespace kv {
namespace {

TEST(FormatTwoDecimals, NumbersDotAndOtherTexts) {
    // "0.005" rounds up to "0.01", "." is kept as it is, and texts that are not numbers, including
    // an empty one, give "".
    const std::pair<const char*, const char*> cases[] = {
        {"3", "3.00"}, {"3.456", "3.46"}, {".", "."}, {"abc", ""}, {"", ""},
        {"0.005", "0.01"}, {"-1.5", "-1.50"}, {"12345.678", "12345.68"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(FormatTwoDecimals(QString(in)), out) << in;
}

TEST(PathParts, NameAndFolder) {
    EXPECT_EQ(FileNameFromPath("C:\\Data\\a.kv3"), "a.kv3");
    EXPECT_EQ(FolderFromPath("C:\\Data\\a.kv3"), "C:\\Data");
    EXPECT_EQ(FileNameFromPath("/home/u/Data/a.kv3"), "a.kv3");
    EXPECT_EQ(FolderFromPath("/home/u/Data/a.kv3"), "/home/u/Data");
    EXPECT_EQ(FileNameFromPath("a.kv3"), "a.kv3");
    // With no separator the whole text is the name and the folder is empty.
    EXPECT_EQ(FolderFromPath("a.kv3"), "");
}

TEST(RunAndWait, WaitsForTheProgramAndReportsAFailedStart) {
    const RunOutcome ran = RunAndWait("/bin/sh", {"-c", "exit 3"});
    EXPECT_TRUE(ran.started);
    EXPECT_EQ(ran.exitCode, 3);
    const RunOutcome missing = RunAndWait("/nonexistent/Quorlin3", {});
    EXPECT_FALSE(missing.started);
    // A program that cannot start reports started as false together with a non-empty error text.
    EXPECT_FALSE(missing.error.isEmpty());
}

TEST(RunAndWait, ArgumentsReachTheProgramUnchanged) {
    QTemporaryDir dir;
    // The name holds a semicolon and a space. The file with exactly that name must appear and no
    // file named injected, so the argument reaches touch as one argument, never split up or read
    // by a shell.
    const QString target = dir.filePath("a; touch injected");
    const RunOutcome ran = RunAndWait("/usr/bin/touch", {target});
    EXPECT_TRUE(ran.started);
    EXPECT_TRUE(QFile::exists(target));
    EXPECT_FALSE(QFile::exists(dir.filePath("injected")));
}

}  // namespace
}  // namespace kv
