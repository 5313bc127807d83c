/*
 * Writes composed sample reports to PDF and inspects them with the poppler command-line tools:
 * pdfinfo for page count and size, pdftotext for each page's text, and pdftoppm for a picture of a
 * page. The expected page count comes from ReportPaginator over the same document, so the PDF
 * writer and the paginator must agree. When a tool is not installed, the test skips after the PDF
 * has been written.
 */
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "SampleReport.h"
#include "reports/ReportPaginator.h"
#include "support/ScriptedDialogs.h"

namespace kv {
namespace {

// Runs a poppler tool and returns what it printed.
QString RunTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // A tool that runs past 60 seconds or exits non-zero yields an empty string, so any contains()
    // check on its output fails instead of hanging.
    if (!process.waitForFinished(60000) || process.exitCode() != 0) return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

class ReportPdfTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reports().printerInstalled = [] { return true; };
        // REPORTS_TEST_OUTPUT keeps the PDF and its page pictures for a look.
        folder = qEnvironmentVariable("REPORTS_TEST_OUTPUT", dir.path());
        // mkpath, because the folder named by the variable may not exist yet.
        QDir().mkpath(folder);
    }
    QString PageText(const QString& pdf, int page) {
        // -layout keeps the columns apart, -f and -l limit the output to one page, and "-" sends
        // the text to standard output.
        return RunTool("pdftotext", {"-layout", "-f", QString::number(page), "-l", QString::number(page), pdf, "-"});
    }
    test::ScriptedDialogs dialogs;
    test::TemporarySettings settings;
    QTemporaryDir dir;
    QString folder;
};

TEST_F(ReportPdfTest, PagesCarryHeaderFooterAndTheRepeatedTableHeader) {
    // 150 plot rows carry the table over several pages.
    test::ComposeSampleReport(150);
    Reports().surface.EndDocument();
    const ReportDocument& document = Reports().surface.Document();
    const QString pdf = folder + "/sample.pdf";
    WriteReportPdf(document, pdf);
    const int pages = ReportPaginator(document).PageCount();
    ASSERT_GE(pages, 4);
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "poppler-utils missing";

    // Letter portrait is 612 x 792 points.
    EXPECT_TRUE(RunTool("pdfinfo", {pdf}).contains(QRegularExpression(QString("Pages:\\s+%1\\n").arg(pages))));
    EXPECT_TRUE(RunTool("pdfinfo", {pdf}).contains(QRegularExpression("Page size:\\s+612 x 792 pts")));
    for (int page = 1; page <= pages; ++page) {
        const QString text = PageText(pdf, page);
        EXPECT_TRUE(text.contains("Kavarin - Fuel Loading Outputs Report")) << page;
        EXPECT_TRUE(text.contains(QString("Page: %1").arg(page))) << page;
        EXPECT_TRUE(text.contains("North Ridge \\ {Unit 7}")) << page;
        // Every page before the last must repeat the table heading; the last page is not required
        // to.
        if (page < pages) EXPECT_TRUE(text.contains("Canopy and Surface Deposition Values By Plot")) << page;
    }
    // Non-Latin characters must be embedded so that text extraction gives them back.
    EXPECT_TRUE(PageText(pdf, 1).contains("Grüße, Ωμέγα"));

    // Pages 1 and 2 are drawn at 60 dpi into PNG files named after the page prefix.
    RunTool("pdftoppm", {"-r", "60", "-png", "-f", "1", "-l", "2", pdf, folder + "/page"});
    const QImage second(folder + "/page-2.png");
    ASSERT_FALSE(second.isNull());
    // The grey of the repeated heading cells is there, near the top.
    bool grey = false;
    // Only the top third is scanned for an exact 179,179,179 pixel, and the loops stop at the
    // first hit.
    for (int y = 0; y < second.height() / 3 && !grey; ++y)
        for (int x = 0; x < second.width() && !grey; ++x) grey = second.pixel(x, y) == qRgb(179, 179, 179);
    EXPECT_TRUE(grey);
}

TEST_F(ReportPdfTest, LandscapePageIsWide) {
    test::ComposeSampleReport(2, true);
    Reports().surface.EndDocument();
    const QString pdf = folder + "/landscape.pdf";
    WriteReportPdf(Reports().surface.Document(), pdf);
    if (QStandardPaths::findExecutable("pdfinfo").isEmpty()) GTEST_SKIP() << "poppler-utils missing";
    // Landscape swaps the sides to 792 x 612.
    EXPECT_TRUE(RunTool("pdfinfo", {pdf}).contains(QRegularExpression("Page size:\\s+792 x 612 pts")));
}

}  // namespace
}  // namespace kv
