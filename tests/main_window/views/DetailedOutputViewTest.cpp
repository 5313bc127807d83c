#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "main_window/views/DetailedOutputView.h"
#include "main_window/views/ViewFixture.h"

namespace kv::test {
namespace {

class DetailedOutputViewTest : public ViewFixture {
protected:
    DetailedOutputViewTest() { ShowForUser(view); }

    // What a print of the output to a PDF file reads, as pdftotext gives it.
    QString PrintedText(bool selectionOnly) {
        const QString pdf = dir.filePath(selectionOnly ? "selection.pdf" : "all.pdf");
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        if (selectionOnly) printer.setPrintRange(QPrinter::Selection);
        view.PrintOn(printer);
        QProcess tool;
        tool.start("pdftotext", {pdf, "-"});
        tool.waitForFinished(60000);
        return QString::fromUtf8(tool.readAllStandardOutput());
    }

    DetailedOutputView view;
    QTemporaryDir dir;
};

// The output is shown as it was written, and Print prints the lines the user
// selected, or the whole output when nothing is selected.
TEST_F(DetailedOutputViewTest, PrintsTheSelectedLinesOrTheWholeOutput) {
    view.ShowOutput("Kavarin - dump\r\nPlot: 1\r\nTree:  1 \r\nPlot: 2\r\n");
    EXPECT_EQ(view.Output(), "Kavarin - dump\nPlot: 1\nTree:  1 \nPlot: 2\n");
    EXPECT_FALSE(view.HasSelection());
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "poppler-utils missing";
    const QString all = PrintedText(false);
    EXPECT_TRUE(all.contains("Kavarin - dump")) << all.toStdString();
    EXPECT_TRUE(all.contains("Plot: 2")) << all.toStdString();

    auto* box = view.findChild<QPlainTextEdit*>("rtOut");
    ASSERT_TRUE(Click(box));
    ASSERT_TRUE(PressKey(Qt::Key_Home, Qt::ControlModifier));
    ASSERT_TRUE(PressKey(Qt::Key_Down));
    ASSERT_TRUE(PressKey(Qt::Key_Down, Qt::ShiftModifier, 2));  // "Plot: 1" and "Tree:  1"
    EXPECT_TRUE(view.HasSelection());
    const QString selected = PrintedText(true);
    EXPECT_TRUE(selected.contains("Plot: 1")) << selected.toStdString();
    EXPECT_TRUE(selected.contains("Tree:")) << selected.toStdString();
    EXPECT_FALSE(selected.contains("Kavarin - dump")) << selected.toStdString();
    EXPECT_FALSE(selected.contains("Plot: 2")) << selected.toStdString();
}

}  // namespace
}  // namespace kv::test
