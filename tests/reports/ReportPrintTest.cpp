#include <functional>

#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "SampleReport.h"
#include "reports/ReportPaginator.h"
#include "reports/ReportPrintSetup.h"
#include "reports/ReportPrinter.h"
#include "common/KavarinError.h"
#include "support/FileSizeLimit.h"
#include "support/ScriptedDialogs.h"

namespace kv {
namespace {

// Prints on the session's printer, turned into a PDF file for the test.
class ReportPrintTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reports().printerInstalled = [] { return true; };
        test::ComposeSampleReport(80);
        Reports().surface.EndDocument();
        kept = CurrentReportPrintSetup();
        CurrentReportPrintSetup().printerName.clear();
        CurrentReportPrintSetup().pdfFile = dir.filePath("printed.pdf");
    }
    void TearDown() override { CurrentReportPrintSetup() = kept; }

    // The sizes of the printed pages in points (1/72 in), from the PDF's
    // media boxes.
    QList<QSizeF> PrintedPageSizes() const {
        QFile printed(dir.filePath("printed.pdf"));
        if (!printed.open(QIODevice::ReadOnly)) return {};
        const QString text = QString::fromLatin1(printed.readAll());
        QList<QSizeF> sizes;
        const QRegularExpression box(R"(/MediaBox \[\s*0\s+0\s+([0-9.]+)\s+([0-9.]+)\s*\])");
        for (auto match = box.globalMatch(text); match.hasNext();) {
            const QRegularExpressionMatch m = match.next();
            sizes << QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
        }
        return sizes;
    }
    ReportPrintSetup kept;
    test::ScriptedDialogs dialogs;
    test::TemporarySettings settings;
    QTemporaryDir dir;
};

TEST_F(ReportPrintTest, PrintsEveryPageAndTheDialogCanCancel) {
    EXPECT_FALSE(PrintReport(nullptr, Reports().surface.Document(), true));  // the dialog is cancelled
    EXPECT_FALSE(QFile::exists(dir.filePath("printed.pdf")));

    EXPECT_TRUE(PrintReport(nullptr, Reports().surface.Document(), false));
    QFile printed(dir.filePath("printed.pdf"));
    ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
    const QByteArray bytes = printed.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page "), 2);
    EXPECT_EQ(ReportPrinter().pageLayout().orientation(), QPageLayout::Portrait);
}

// A print into a PDF file that cannot be written whole (the disk full) says
// so, and the file printed before stays as it was.
TEST_F(ReportPrintTest, APrintIntoAFileThatCannotBeWrittenWholeLeavesTheOlderFile) {
    const QString path = dir.filePath("printed.pdf");
    {
        QFile older(path);
        ASSERT_TRUE(older.open(QIODevice::WriteOnly));
        older.write("the older print");
    }
    {
        test::FileSizeLimit full(4096);
        EXPECT_THROW(PrintReport(nullptr, Reports().surface.Document(), false), KavarinError);
    }
    QFile older(path);
    ASSERT_TRUE(older.open(QIODevice::ReadOnly));
    EXPECT_EQ(older.readAll(), QByteArray("the older print"));
}

// A set-up that cannot print is refused, naming what is wrong.
TEST(ReportPrintSetupTest, ASetUpThatCannotPrintIsNamed) {
    QTemporaryDir dir;
    ReportPrintSetup pdf;
    pdf.pdfFile = dir.filePath("out.pdf");
    EXPECT_EQ(ProblemWith(pdf), "");
    struct Case {
        std::function<void(ReportPrintSetup&)> change;
        QString problem;
    };
    const Case cases[] = {
        {[](ReportPrintSetup& s) { s.pdfFile = "  "; }, "PDF file: give the name of the file to print into"},
        {[&](ReportPrintSetup& s) { s.pdfFile = dir.filePath("none/out.pdf"); },
         "PDF file: the folder " + dir.filePath("none") + " does not exist"},
        {[](ReportPrintSetup& s) { s.marginsInches = QMarginsF(4.25, 0, 4.25, 0); },
         "Margins: they leave no room on the paper for the report"},
        {[](ReportPrintSetup& s) { s.marginsInches = QMarginsF(0, 0, 0, -1); }, "Margins: a margin below 0"},
    };
    for (const Case& c : cases) {
        ReportPrintSetup setup = pdf;
        c.change(setup);
        EXPECT_EQ(ProblemWith(setup), c.problem);
    }
    ReportPrintSetup printer;
    printer.printerName = "Office";  // no file asked for
    EXPECT_EQ(ProblemWith(printer), "");
}

// The set-up's paper, orientation and margins are the print's: a Letter
// portrait page fitted into A4 landscape within half-inch margins. The
// first page is drawn as a picture to find where the print begins.
TEST_F(ReportPrintTest, ThePrintTakesThePaperOrientationAndMarginsOfTheSetUp) {
    ReportPrintSetup& setup = CurrentReportPrintSetup();
    setup.paper = QPageSize::A4;
    setup.orientation = ReportPrintSetup::Orientation::Landscape;
    setup.marginsInches = QMarginsF(0.5, 0.5, 0.5, 0.5);
    ASSERT_TRUE(PrintReport(nullptr, Reports().surface.Document(), false));
    const QList<QSizeF> sizes = PrintedPageSizes();
    ASSERT_EQ(sizes.size(), 2);
    for (const QSizeF& size : sizes) {
        EXPECT_NEAR(size.width(), 841.89, 0.5);  // A4 long side, 297 mm
        EXPECT_NEAR(size.height(), 595.28, 0.5);
    }

    QProcess pdftoppm;
    pdftoppm.start("pdftoppm", {"-r", "72", "-png", "-f", "1", "-l", "1", "-singlefile", dir.filePath("printed.pdf"),
                                dir.filePath("page")});
    ASSERT_TRUE(pdftoppm.waitForFinished(60000));
    const QImage page(dir.filePath("page.png"));
    ASSERT_FALSE(page.isNull());
    // The report's page (Letter, 8.5 x 11 in) scaled to the 7.27 in between
    // the top and bottom margins: 7.27 / 11 of its size, the report's own
    // margins inside it. Nothing prints in the half-inch margins.
    QRect inked;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, y)) < 200) inked |= QRect(x, y, 1, 1);
    ASSERT_FALSE(inked.isEmpty());
    const double scale = (595.28 - 72) / (11 * 72);
    EXPECT_GE(inked.left(), 36 + 1000 / 20.0 * scale - 2);
    EXPECT_GE(inked.top(), 36);
    EXPECT_LE(inked.right(), 36 + 8.5 * 72 * scale);
    EXPECT_LE(inked.bottom(), page.height() - 36);
}

}  // namespace
}  // namespace kv
