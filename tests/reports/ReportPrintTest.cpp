#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "SampleReport.h"
#include "reports/ReportPrinter.h"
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
        ReportPrinter().setOutputFormat(QPrinter::PdfFormat);
        ReportPrinter().setOutputFileName(dir.filePath("printed.pdf"));
    }
    void TearDown() override { ReportPrinter().setOutputFileName(QString()); }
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

}  // namespace
}  // namespace kv
