/*
 * Tests the file helpers. It checks two-decimal formatting of texts, splitting paths with either
 * separator, and choosing a report format from the filter and then the extension. It also checks
 * saving reports through injectable writers behind a replace prompt, running a program and waiting
 * for it, and extracting a resource. SaveReportTest stages an RTF file that saving copies, and a
 * PDF writer that can be made to throw. The scripted dialogs answer the replace prompt.
 */
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "ScriptedDialogs.h"
#include "app/services/FileHelpers.h"
#include "common/KavarinError.h"

namespace kv {
namespace {

TEST(FormatTwoDecimals, NumbersDotAndOtherTexts) {
    // A lone dot passes through unchanged, text that is not a number becomes empty, and 0.005
    // becomes 0.01.
    const std::pair<const char*, const char*> cases[] = {
        {"3", "3.00"}, {"3.456", "3.46"}, {".", "."}, {"abc", ""}, {"", ""},
        {"0.005", "0.01"}, {"-1.5", "-1.50"}, {"12345.678", "12345.68"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(FormatTwoDecimals(QString(in)), out) << in;
}

// Backslash and slash paths split alike. A bare name has an empty folder.
TEST(PathParts, NameAndFolder) {
    EXPECT_EQ(FileNameFromPath("C:\\Data\\a.kv3"), "a.kv3");
    EXPECT_EQ(FolderFromPath("C:\\Data\\a.kv3"), "C:\\Data");
    EXPECT_EQ(FileNameFromPath("/home/u/Data/a.kv3"), "a.kv3");
    EXPECT_EQ(FolderFromPath("/home/u/Data/a.kv3"), "/home/u/Data");
    EXPECT_EQ(FileNameFromPath("a.kv3"), "a.kv3");
    EXPECT_EQ(FolderFromPath("a.kv3"), "");
}

// A chosen filter wins over the extension. Without one, only the file name's own extension counts,
// compared in any case.
TEST(ReportFormat, ChosenFilterThenExtensionInAnyCase) {
    EXPECT_EQ(ReportFormatFor("/r/x.pdf", "WORD Richtext (*.rtf)"), ReportFormat::Rtf);
    EXPECT_EQ(ReportFormatFor("/r/x.rtf", "Portable Document Format (*.pdf)"), ReportFormat::Pdf);
    EXPECT_EQ(ReportFormatFor("/r/x.RTF", ""), ReportFormat::Rtf);
    EXPECT_EQ(ReportFormatFor("/r/x.pdf", ""), ReportFormat::Pdf);
    // A folder whose name holds ".rtf" decides nothing.
    EXPECT_EQ(ReportFormatFor("/r/old.rtf.files/x.pdf", ""), ReportFormat::Pdf);
}

class SaveReportTest : public ::testing::Test {
protected:
    SaveReportTest() {
        // An RTF save copies this staged file, so its content is known.
        rtfCopy = dir.filePath("tmp_TMK3.rtf");
        Write(rtfCopy, "{\\rtf1 new}");
        writers.rtfCopyPath = rtfCopy;
        // When `failPdf` is set, the writer raises an error before writing anything.
        writers.writePdf = [this](const QString& path) {
            if (failPdf) RaiseError(75, "printer gone");
            Write(path, "%PDF new");
        };
    }
    static void Write(const QString& path, const QByteArray& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    static QByteArray Read(const QString& path) {
        QFile f(path);
        // A missing or unreadable file reads as empty, so the comparisons fail rather than crash.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    test::ScriptedDialogs dialogs;
    QTemporaryDir dir;
    QString rtfCopy;
    ReportWriters writers;
    bool failPdf = false;
};

TEST_F(SaveReportTest, RtfIsACopyAndPdfIsWritten) {
    const QString rtf = dir.filePath("report.rtf");
    // The upper-case extension still selects PDF.
    const QString pdf = dir.filePath("report.PDF");
    EXPECT_TRUE(SaveReportFile(nullptr, rtf, "", writers));
    EXPECT_TRUE(SaveReportFile(nullptr, pdf, "", writers));
    EXPECT_EQ(Read(rtf), "{\\rtf1 new}");
    EXPECT_EQ(Read(pdf), "%PDF new");
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(SaveReportTest, ReplacingAsksOnceAndNoKeepsTheOldFile) {
    const QString path = dir.filePath("report.pdf");
    Write(path, "old");
    // Answering No returns false after a single prompt and leaves the old content in place.
    dialogs.answers = {MessageAnswer::No};
    EXPECT_FALSE(SaveReportFile(nullptr, path, "", writers));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, path + " exists. Do you wish to replace it?");
    EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(Read(path), "old");

    dialogs.answers = {MessageAnswer::Yes};
    EXPECT_TRUE(SaveReportFile(nullptr, path, "", writers));
    EXPECT_EQ(Read(path), "%PDF new");
}

TEST_F(SaveReportTest, FailedWriteLeavesTheOldReport) {
    const QString path = dir.filePath("report.pdf");
    Write(path, "old");
    dialogs.answers = {MessageAnswer::Yes};
    failPdf = true;
    // The writer's error reaches the caller and the old report survives. Hidden files are counted
    // too, so the count of 2 shows that nothing else was left in the folder.
    EXPECT_THROW(SaveReportFile(nullptr, path, "", writers), KavarinError);
    EXPECT_EQ(Read(path), "old");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);  // old + rtf copy
}

TEST(RunAndWait, WaitsForTheProgramAndReportsAFailedStart) {
    const RunOutcome ran = RunAndWait("/bin/sh", {"-c", "exit 3"});
    EXPECT_TRUE(ran.started);
    EXPECT_EQ(ran.exitCode, 3);
    // A program that cannot start reports `started` false and a non-empty error.
    const RunOutcome missing = RunAndWait("/nonexistent/Quorlin3", {});
    EXPECT_FALSE(missing.started);
    EXPECT_FALSE(missing.error.isEmpty());
}

TEST(RunAndWait, ArgumentsReachTheProgramUnchanged) {
    QTemporaryDir dir;
    // The name holds a semicolon and spaces. touch creates exactly that name and no "injected"
    // file, so the argument reaches touch as one piece and no shell splits it.
    const QString target = dir.filePath("a; touch injected");
    const RunOutcome ran = RunAndWait("/usr/bin/touch", {target});
    EXPECT_TRUE(ran.started);
    EXPECT_TRUE(QFile::exists(target));
    EXPECT_FALSE(QFile::exists(dir.filePath("injected")));
}

TEST(ExtractResource, MissingResourceGivesAFailureNumber) {
    QTemporaryDir dir;
    // A missing resource gives a non-zero result and creates no file.
    EXPECT_NE(ExtractResourceToFile(":/no/such/resource", dir.filePath("x")), 0);
    EXPECT_FALSE(QFile::exists(dir.filePath("x")));
}

}  // namespace
}  // namespace kv
