// The graph printouts: one page each under the common header, printed
// after the printer dialog; charts drawn on white.
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "DocumentContents.h"
#include "FixtureArea.h"
#include "reports/GraphPrintouts.h"
#include "reports/ReportModule.h"
#include "reports/ReportPaginator.h"
#include "support/ScriptedDialogs.h"

namespace kv {
namespace {

// Each test starts with Reports().printerInstalled replaced by a function that always returns
// true, so the printing path runs as if a printer were present.
class GraphPrintoutsTest : public ::testing::Test {
protected:
    void SetUp() override { Reports().printerInstalled = [] { return true; }; }
    // A solid-colour 200 by 100 image for the composers to place; the tests check only where and
    // how large each image is put on the page, not its pixels.
    static QImage Picture(QColor color) {
        QImage image(200, 100, QImage::Format_RGB32);
        image.fill(color);
        return image;
    }
    // Paginates the document now held by the report surface and collects the rectangles of its
    // image items on the first page, in item order. Having more than one page is reported as a
    // failure, but the places found on page 0 are still returned.
    std::vector<QRectF> PicturePlaces() {
        const ReportPaginator pages(Reports().surface.Document());
        EXPECT_EQ(pages.PageCount(), 1);
        std::vector<QRectF> places;
        for (const auto& item : pages.PageItems(0))
            if (auto* image = std::get_if<ReportPaginator::ImageItem>(&item)) places.push_back(image->rect);
        return places;
    }
    test::ScriptedDialogs dialogs;
    test::TemporarySettings settings;
    // The report site comes from the fixture area's settings, so the header has a site line to
    // print.
    ReportSite site = test::FixtureAreaSettings().site;
};

TEST_F(GraphPrintoutsTest, LoadingSummaryPlacesBothChartsAndPrintsAfterTheDialog) {
    ComposeLoadingSummaryGraph(site, Picture(Qt::red), Picture(Qt::blue));
    QTemporaryDir out;
    const QString pdf = out.filePath("summary.pdf");
    // This step is run when the print dialog opens. It switches the chosen printer to PDF output
    // in the temporary folder, so nothing reaches a real printer.
    dialogs.modalSteps.push_back([&](QDialog& dialog) {
        auto& print = dynamic_cast<QPrintDialog&>(dialog);
        print.accept();  // takes the dialog's printer settings, then the test's file
        print.printer()->setOutputFormat(QPrinter::PdfFormat);
        print.printer()->setOutputFileName(pdf);
    });
    // EndReportAndPrint returns true only because the scripted step accepts the dialog.
    EXPECT_TRUE(EndReportAndPrint());
    const ReportDocument& document = Reports().surface.Document();
    // The header starts with the report title, then "\r", which separates the header's lines, then
    // the site line.
    EXPECT_TRUE(document.headerText.startsWith("Kavarin - Bulk Loading Summary Graph\rSite:"));
    EXPECT_EQ(test::Paragraphs(document), QStringList{" "});
    const auto places = PicturePlaces();
    ASSERT_EQ(places.size(), 2u);
    // Sizes are in twips, at 1440 per inch: 6 in by 3.5 in is 8640 by 5040.
    EXPECT_EQ(places[0].size(), QSizeF(6 * 1440, 3.5 * 1440));
    EXPECT_GT(places[0].top(), 2200);  // below the blank line under the header
    // The second chart sits at x = 1000 and y = 6 in (8640 twips), which is below the first chart.
    EXPECT_EQ(places[1].topLeft(), QPointF(1000, 6 * 1440));
    QFile printed(pdf);
    ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
    EXPECT_TRUE(printed.readAll().startsWith("%PDF"));
    EXPECT_TRUE(Reports().surface.HasDocument());  // kept until the next report
}

// A rejected dialog makes EndReportAndPrint return false, yet the composed document is still there
// to inspect.
TEST_F(GraphPrintoutsTest, BulkDensityNamesThePlotAndACancelledDialogPrintsNothing) {
    ComposeBulkDensityGraph(site, "7", Picture(Qt::green));
    dialogs.modalSteps.push_back([](QDialog& dialog) { dialog.reject(); });
    EXPECT_FALSE(EndReportAndPrint());
    EXPECT_TRUE(Reports().surface.Document().headerText.startsWith("Kavarin - Bulk Density Graph\r"));
    EXPECT_EQ(test::Paragraphs(Reports().surface.Document()),
              (QStringList{" ", QString(26, ' ') + "Bulk Density of Segments Based on Segment Averaging - Plot: 7", " "}));
    const auto places = PicturePlaces();
    ASSERT_EQ(places.size(), 1u);
    // 6.8 in by 4 in, which is 9792 by 5760 twips.
    EXPECT_EQ(places[0].size(), QSizeF(6.8 * 1440, 4 * 1440));
}

TEST_F(GraphPrintoutsTest, ChartPictureIsDrawnOnWhiteAndTheChartKeepsItsColours) {
    // The chart is given the same grey for its background and its plot area, so the test can tell
    // whether the picture was drawn on white.
    auto* chart = new QChart;
    chart->setBackgroundBrush(QColor(212, 208, 200));
    chart->setPlotAreaBackgroundBrush(QColor(212, 208, 200));
    chart->setPlotAreaBackgroundVisible(true);
    auto* set = new QBarSet("Loads");
    *set << 1 << 3 << 2;
    auto* series = new QBarSeries;
    series->append(set);
    chart->addSeries(series);
    chart->createDefaultAxes();
    // The view takes ownership of the chart, and the chart owns the series and its bar set.
    QChartView view(chart);
    const QImage picture = ChartPicture(view, LoadingChartPictureSize());
    // ChartPicture renders at three times the requested size. The 6 : 3.5 ratio (about 1.714)
    // shows that the size keeps the loading chart's page proportions.
    EXPECT_EQ(picture.size(), LoadingChartPictureSize() * 3);
    EXPECT_NEAR(static_cast<double>(picture.width()) / picture.height(), 6 / 3.5, 0.01);
    EXPECT_EQ(picture.pixelColor(5, 5), QColor(Qt::white));
    int drawn = 0;  // bars, axes and labels
    // Every third pixel in each direction is sampled. More than 1000 non-white samples shows that
    // the chart content was drawn, not only the white fill.
    for (int y = 0; y < picture.height(); y += 3)
        for (int x = 0; x < picture.width(); x += 3) drawn += picture.pixelColor(x, y) != QColor(Qt::white);
    EXPECT_GT(drawn, 1000);
    // After rendering, the chart's own grey brushes are as they were before.
    EXPECT_EQ(chart->backgroundBrush().color(), QColor(212, 208, 200));
    EXPECT_EQ(chart->plotAreaBackgroundBrush().color(), QColor(212, 208, 200));
}

}  // namespace
}  // namespace kv
