#include "reports/GraphPrintouts.h"

#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QPainter>

#include "reports/ReportFrame.h"
#include "reports/ReportModule.h"
#include "reports/ReportPrinter.h"

namespace kv {
namespace {

// Charts are laid out as on a screen of this resolution: their texts then
// take the share of the printed size they take on screen, and legends fit.
constexpr double kChartDpi = 120;
constexpr int kPrintScale = 3;

void BlankLine() {
    QString blank = " ";
    PrintReportParagraph(blank);
}

QSize InchesToPixels(double width, double height) {
    return QSize(qRound(width * kChartDpi), qRound(height * kChartDpi));
}

}  // namespace

QSize LoadingChartPictureSize() { return InchesToPixels(6, 3.5); }
QSize BulkDensityChartPictureSize() { return InchesToPixels(6.8, 4); }

void ComposeLoadingSummaryGraph(const ReportSite& site, const QImage& composition, const QImage& shares,
                                QWidget* parent) {
    PrepareReportPage(false, parent);
    SetReportHeaderFooter(kLoadingSummaryGraphTitle, site);
    BlankLine();
    ReportSurface& surface = Reports().surface;
    surface.DrawPicture(composition, TwipsFromMeasure("6in"), TwipsFromMeasure("3.5in"));
    surface.SetCurrentY(TwipsFromMeasure("6in"));
    surface.DrawPicture(shares, TwipsFromMeasure("6in"), TwipsFromMeasure("3.5in"));
}

void ComposeBulkDensityGraph(const ReportSite& site, const QString& plot, const QImage& profile, QWidget* parent) {
    PrepareReportPage(false, parent);
    SetReportHeaderFooter(kBulkDensityGraphTitle, site);
    BlankLine();
    QString caption = QString(26, ' ') + "Bulk Density of Segments Based on Segment Averaging - Plot: " + plot;
    PrintReportParagraph(caption);
    BlankLine();
    Reports().surface.DrawPicture(profile, TwipsFromMeasure("6.8in"), TwipsFromMeasure("4in"));
}

bool EndReportAndPrint(QWidget* parent) {
    ReportSurface& surface = Reports().surface;
    surface.EndDocument();
    return PrintReport(parent, surface.Document(), true);
}

QImage ChartPicture(QChartView& view, QSize size) {
    QChart* chart = view.chart();
    const QBrush background = chart->backgroundBrush();
    const QBrush plotArea = chart->plotAreaBackgroundBrush();
    const QBrush around = view.backgroundBrush();
    chart->setBackgroundBrush(Qt::white);
    chart->setPlotAreaBackgroundBrush(Qt::white);
    view.setBackgroundBrush(Qt::white);
    // Shown off the screen, so that the chart is laid out at the new size.
    view.setAttribute(Qt::WA_DontShowOnScreen);
    view.show();
    view.resize(size);
    chart->resize(QSizeF(size));
    QCoreApplication::sendPostedEvents();
    QImage picture(size * kPrintScale, QImage::Format_RGB32);
    picture.setDevicePixelRatio(kPrintScale);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        view.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)), view.rect());
    }
    view.hide();
    view.setBackgroundBrush(around);
    chart->setBackgroundBrush(background);
    chart->setPlotAreaBackgroundBrush(plotArea);
    picture.setDevicePixelRatio(1);
    return picture;
}

QImage ShownChartPicture(QChartView& shown, QSize size) {
    QChart* chart = shown.chart();
    if (!chart) {
        QImage blank(size, QImage::Format_RGB32);
        blank.fill(Qt::white);
        return blank;
    }
    // A view holds its chart in its scene; a stand-in keeps the window's
    // view whole while the chart is away.
    auto* standIn = new QChart;
    shown.setChart(standIn);
    QImage picture;
    {
        QChartView drawing(chart);
        picture = ChartPicture(drawing, size);
        drawing.setChart(new QChart);  // gives the chart back, deleted with the view
    }
    shown.setChart(chart);
    delete standIn;
    return picture;
}

}  // namespace kv
