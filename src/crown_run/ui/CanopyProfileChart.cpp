#include "crown_run/ui/CanopyProfileChart.h"

#include <algorithm>

#include <QAreaSeries>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLegend>
#include <QLineSeries>
#include <QPalette>
#include <QValueAxis>

#include "common/Numbers.h"
#include "crown_run/PlotProfile.h"
#include "window_conventions/QtColor.h"

namespace kv {

namespace {

QValueAxis* DensityAxis(double top, double step, const QString& title) {
    auto* axis = new QValueAxis;
    // Six steps of r from 0 to 6 x r; a plot without density gets a nominal
    // scale, since an axis from 0 to 0 cannot be drawn.
    axis->setRange(0, top > 0 ? top : 0.001);
    axis->setTickCount(step > 0 ? 7 : 2);
    axis->setTitleText(title);
    QFont font = axis->labelsFont();
    font.setPointSize(8);
    axis->setLabelsFont(font);
    axis->setLabelFormat("%.4f");
    return axis;
}

// The large window gives the plot its whole width: the series names go in
// rows under it, each whole, as many to a row as fit.
void PutLegendUnderThePlot(QChart& chart) {
    QLegend* legend = chart.legend();
    legend->detachFromChart();
    legend->setAlignment(Qt::AlignTop);  // detached: rows from the top of its band
    // Two rows of names, with the legend's own margins around them.
    const int band = 2 * (QFontMetrics(legend->font()).height() + 12) + 12;
    chart.setMargins(QMargins(20, 20, 20, 20 + band));
    auto place = [&chart, legend, band] {
        const QSizeF size = chart.size();
        legend->setGeometry(QRectF(20, size.height() - 10 - band, size.width() - 40, band));
        legend->update();
    };
    QObject::connect(&chart, &QChart::geometryChanged, legend, place);
    place();
}

}  // namespace

void DrawPlotCanopyProfile(QChartView& view, const PlotProfile& profile, bool separateWindow) {
    const double r = profile.scaleStep;
    const std::size_t n = profile.positions;
    const double critical = profile.criticalDensity;

    // A new chart for every drawing: only this plot's data and labels remain,
    // and the view redraws once when it takes it.
    auto* chart = new QChart;
    chart->setTitle(QString::fromStdString(profile.header));
    QFont titleFont = chart->titleFont();
    titleFont.setBold(true);
    chart->setTitleFont(titleFont);
    chart->legend()->setVisible(true);
    // Beside the chart: the four series names in full.
    chart->legend()->setAlignment(Qt::AlignRight);
    if (separateWindow) PutLegendUnderThePlot(*chart);
    const QColor buttonFace = view.palette().color(QPalette::Button);
    chart->setBackgroundBrush(buttonFace);
    chart->setPlotAreaBackgroundBrush(buttonFace);
    chart->setPlotAreaBackgroundVisible(true);

    auto* heightAxis = new QValueAxis;
    heightAxis->setTitleText("Height Above the Ground");
    QFont axisFont = heightAxis->labelsFont();
    axisFont.setPointSize(8);
    heightAxis->setLabelsFont(axisFont);
    heightAxis->setLabelsAngle(0);
    heightAxis->setLabelFormat("%d");
    heightAxis->setRange(-0.5, std::max<double>(n, 1) + 0.5);
    chart->addAxis(heightAxis, Qt::AlignBottom);
    auto* yAxis = DensityAxis(6 * r, r, "Bulk Density (#/ft3)");
    auto* y2Axis = DensityAxis(6 * r, r, QString());
    chart->addAxis(yAxis, Qt::AlignLeft);
    chart->addAxis(y2Axis, Qt::AlignRight);

    // The band from the critical density to the top of the scale.
    auto* bandLow = new QLineSeries;
    auto* bandHigh = new QLineSeries;
    for (double x : {-0.5, std::max<double>(n, 1) + 0.5}) {
        bandLow->append(x, critical);
        bandHigh->append(x, 6 * r);
    }
    auto* band = new QAreaSeries(bandHigh, bandLow);
    // The area does not own its edges: make them its children so they go
    // with the chart.
    bandHigh->setParent(band);
    bandLow->setParent(band);
    band->setName("Critical Bulk Density");
    band->setColor(ColorFromBgr(0xC0C0FF));
    band->setBorderColor(ColorFromBgr(0x8080FF));
    chart->addSeries(band);
    band->attachAxis(heightAxis);
    band->attachAxis(yAxis);

    // Bars stand at their X: a real layer at its SegmentNumber (its bottom
    // height), a padding position past the plot's top at its own number.
    const auto& bars = profile.bars;
    double lastX = 0;
    for (const auto& bar : bars) lastX = std::max(lastX, bar.first);
    auto* barSet = new QBarSet(separateWindow ? "CBH/CCH Running Mean Segment Bulk Density"
                                              : "CBH/CCH Segment Bulk Density");
    if (!bars.empty()) {
        QList<qreal> values(static_cast<qsizetype>(WholePart(lastX)) + 1, 0.0);
        for (const auto& bar : bars)
            if (bar.first >= 0) values[static_cast<qsizetype>(WholePart(bar.first))] = bar.second;
        barSet->append(values);
    }
    barSet->setColor(ColorFromBgr(0x008000));
    auto* barSeries = new QBarSeries;
    barSeries->setBarWidth(0.9);
    barSeries->append(barSet);
    chart->addSeries(barSeries);
    barSeries->attachAxis(heightAxis);
    barSeries->attachAxis(yAxis);

    auto* criticalLine = new QLineSeries;
    criticalLine->setName("CBH/CCH Critical Bulk Density");
    auto* plotLine = new QLineSeries;
    plotLine->setName("Canopy Bulk Density (CBD)");
    for (std::size_t i = 1; i <= n; ++i) {
        criticalLine->append(static_cast<double>(i), critical);
        plotLine->append(static_cast<double>(i), profile.plotDensity);
    }
    criticalLine->setPen(QPen(ColorFromBgr(0x0000FF), 2));
    plotLine->setPen(QPen(ColorFromBgr(0xFF0000), 2, Qt::SolidLine));
    plotLine->setPointsVisible(false);
    for (QLineSeries* line : {criticalLine, plotLine}) {
        chart->addSeries(line);
        line->attachAxis(heightAxis);
        line->attachAxis(y2Axis);
    }

    QChart* old = view.chart();
    view.setChart(chart);
    delete old;
}

}  // namespace kv
