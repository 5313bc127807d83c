/*
 * Tests how a report is saved. ReportFormatFor chooses RTF or PDF from the name's last suffix
 * alone. SaveReportFile writes RTF by copying the file at writers.rtfCopyPath and PDF from the
 * bytes returned by writers.pdf. Before replacing an existing file it asks once, and it keeps that
 * file's modes. When writing fails it throws a KavarinError and leaves the earlier file whole,
 * with no partial file beside it. The fixture builds both writers in a temporary folder, and each
 * test changes `pdf` or `failPdf` to steer them.
 */
#include <sys/stat.h>

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "common/KavarinError.h"
#include "reports/ReportFile.h"
#include "support/FileSizeLimit.h"
#include "support/ScriptedDialogs.h"
#include "support/SmallFileSystem.h"

namespace kv {
namespace {

// Mended: the filter left in the save box decided, so "a.pdf" got RTF.
TEST(ReportFormat, TheNameEndingInRtfGetsRtfAnyOtherPdf) {
    // Only the final suffix decides, and upper case counts the same.
    EXPECT_EQ(ReportFormatFor("/r/x.rtf"), ReportFormat::Rtf);
    EXPECT_EQ(ReportFormatFor("/r/x.RTF"), ReportFormat::Rtf);
    EXPECT_EQ(ReportFormatFor("/r/x.pdf"), ReportFormat::Pdf);
    EXPECT_EQ(ReportFormatFor("/r/x"), ReportFormat::Pdf);
    EXPECT_EQ(ReportFormatFor("/r/x.rtf.bak"), ReportFormat::Pdf);
    // A folder whose name holds ".rtf" decides nothing.
    EXPECT_EQ(ReportFormatFor("/r/old.rtf/x.pdf"), ReportFormat::Pdf);
}

class SaveReportTest : public ::testing::Test {
protected:
    // The constructor body runs after every member is built, so `dir` already exists when the RTF
    // copy is written into it. The PDF writer reads `pdf` and `failPdf` when it is called, so a
    // test can change them first.
    SaveReportTest() {
        rtfCopy = dir.filePath("tmp_TMK3.rtf");
        Write(rtfCopy, "{\\rtf1 new}");
        writers.rtfCopyPath = rtfCopy;
        writers.pdf = [this] {
            // The PDF writer raises a KavarinError here instead of returning bytes.
            if (failPdf) RaiseError(75, "printer gone");
            return pdf;
        };
    }
    static void Write(const QString& path, const QByteArray& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    static QByteArray Read(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    test::ScriptedDialogs dialogs;
    QTemporaryDir dir;
    QString rtfCopy;
    ReportWriters writers;
    QByteArray pdf = "%PDF new";
    bool failPdf = false;
};

TEST_F(SaveReportTest, RtfIsACopyAndPdfIsWritten) {
    const QString rtf = dir.filePath("report.rtf");
    // ".PDF" in upper case is still saved as PDF.
    const QString pdf = dir.filePath("report.PDF");
    EXPECT_TRUE(SaveReportFile(nullptr, rtf, writers));
    EXPECT_TRUE(SaveReportFile(nullptr, pdf, writers));
    EXPECT_EQ(Read(rtf), "{\\rtf1 new}");
    EXPECT_EQ(Read(pdf), "%PDF new");
    // Neither file existed before, so no question was asked.
    EXPECT_TRUE(dialogs.messages.empty());
}

// Mended: a new PDF was readable by its owner only, a new RTF by all as
// the umask allows. Both now as the umask gives; a replaced file keeps its
// modes.
TEST_F(SaveReportTest, ModesAreTheUmasksForANewFileAndKeptForAReplacedOne) {
    // A umask of 022 makes new files rw-r--r--. The previous mask is saved and put back at the
    // end.
    const mode_t mask = ::umask(022);
    const QFile::Permissions usual = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser |
                                     QFile::ReadGroup | QFile::ReadOther;
    for (const char* name : {"new.rtf", "new.pdf"}) {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(SaveReportFile(nullptr, path, writers));
        EXPECT_EQ(QFile::permissions(path), usual) << name;
    }
    const QFile::Permissions own = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;
    for (const char* name : {"new.rtf", "new.pdf"}) {
        const QString path = dir.filePath(name);
        // The file is narrowed to owner-only modes, then replaced with a Yes answer. The narrowed
        // modes must survive the replacement.
        ASSERT_TRUE(QFile::setPermissions(path, own));
        dialogs.answers = {MessageAnswer::Yes};
        EXPECT_TRUE(SaveReportFile(nullptr, path, writers));
        EXPECT_EQ(QFile::permissions(path), own) << name;
    }
    ::umask(mask);
}

TEST_F(SaveReportTest, ReplacingAsksOnceAndEnterKeepsTheOldFile) {
    const QString path = dir.filePath("report.pdf");
    Write(path, "old");
    dialogs.answers = {test::kPressEnter};
    // Pressing Enter gives the default answer, No, so the save returns false and the file is left
    // untouched.
    EXPECT_FALSE(SaveReportFile(nullptr, path, writers));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, path + " exists. Do you wish to replace it?");
    EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(EnterAnswer(dialogs.messages[0]), MessageAnswer::No);
    EXPECT_EQ(Read(path), "old");

    dialogs.answers = {MessageAnswer::Yes};
    EXPECT_TRUE(SaveReportFile(nullptr, path, writers));
    EXPECT_EQ(Read(path), "%PDF new");
}

// A disk that fills while the report is written: the write comes up short.
// The earlier report stays whole, no part of the new one is left, and the
// failure names the file and the system's reason.
TEST_F(SaveReportTest, AReportThatDoesNotFitLeavesTheEarlierOne) {
    // The earlier file, 16020 bytes, is written before the limit takes effect. Each new report is
    // over 20000 bytes.
    const QByteArray old(16020, 'o');
    pdf = "%PDF-" + QByteArray(20000, 'p') + "%%EOF";
    Write(rtfCopy, "{\\rtf1 " + QByteArray(20000, 'r') + "}");
    for (const char* name : {"earlier.rtf", "earlier.pdf"}) {
        const QString path = dir.filePath(name);
        Write(path, old);
        dialogs.answers = {MessageAnswer::Yes};
        try {
            // `full` limits file writes to 4096 bytes only while it lives inside the try block, so
            // Read and entryList below run without the limit.
            test::FileSizeLimit full(4096);
            SaveReportFile(nullptr, path, writers);
            ADD_FAILURE() << name << " was saved";
        } catch (const KavarinError& e) {
            EXPECT_NE(e.Description().find(path.toStdString()), std::string::npos) << e.Description();
            EXPECT_NE(e.Description().find("File too large"), std::string::npos) << e.Description();
        }
        EXPECT_EQ(Read(path), old) << name;
    }
    // Hidden files are listed too, so a leftover dot-named temporary would show up. Only the two
    // earlier reports and the RTF copy remain.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"earlier.pdf", "earlier.rtf", "tmp_TMK3.rtf"}));
}

// The same on a file system that is really full (root only: it is mounted).
TEST_F(SaveReportTest, AReportOnAFullDiskLeavesTheEarlierOne) {
    test::SmallFileSystem small;
    // Mount returns a reason when no file system can be mounted, and the test is then skipped.
    if (const std::optional<QString> reason = small.Mount(64 * 1024)) GTEST_SKIP() << reason->toStdString();
    const QString path = small.FilePath("earlier.pdf");
    Write(path, QByteArray(16020, 'o'));
    // A PDF of over 100 KiB cannot fit on a 64 KiB file system.
    pdf = "%PDF-" + QByteArray(100 * 1024, 'p') + "%%EOF";
    dialogs.answers = {MessageAnswer::Yes};
    try {
        SaveReportFile(nullptr, path, writers);
        ADD_FAILURE() << "saved";
    } catch (const KavarinError& e) {
        EXPECT_NE(e.Description().find(path.toStdString()), std::string::npos) << e.Description();
        EXPECT_NE(e.Description().find("No space left on device"), std::string::npos) << e.Description();
    }
    EXPECT_EQ(Read(path), QByteArray(16020, 'o'));
    // Only the earlier report remains on the small file system.
    EXPECT_EQ(QDir(small.Path()).entryList(QDir::Files | QDir::Hidden), QStringList{"earlier.pdf"});
}

TEST_F(SaveReportTest, FailedWriteLeavesTheOldReport) {
    const QString path = dir.filePath("report.pdf");
    Write(path, "old");
    dialogs.answers = {MessageAnswer::Yes};
    failPdf = true;
    EXPECT_THROW(SaveReportFile(nullptr, path, writers), KavarinError);
    EXPECT_EQ(Read(path), "old");
    // The two files are the old report and the RTF copy; no partial PDF remains.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);  // old + rtf copy
}

}  // namespace
}  // namespace kv
