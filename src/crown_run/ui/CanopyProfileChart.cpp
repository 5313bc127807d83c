#include "crown_run/ui/CanopyProfileChart.h"

#include <algorithm>

#include <QAction>
#include <QAreaSeries>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QLineSeries>
#include <QPalette>
#include <QValueAxis>

#include "app/services/QtColor.h"
#include "common/Numbers.h"
#include "crown_run/ui/WindowText.h"
#include "main_window/frmKV2.h"
#include "main_window/views/CrownFactorsView.h"
#include "model/BoundaryUnit.h"

namespace kv {

namespace {
constexpr double kNotComputed = -999;

QString HeightText(double height) {
    if (height == 0) return "N/A";
    if (height == kNotComputed) return "N/C";
    return Formatted(height, "##0");
}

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

void ShowPlotValues(frmKV2& w, const bplot& plot, const BoundaryUnit& unit) {
    const PlotOutput& o = plot.PlotOutput;
    w.txtPlotStandHeight->setText(Formatted(WholePart(o.StandHeight), "###"));
    w.frePlotCRWN->setTitle("Calculated Plot " + FromStd(plot.PlotNum) + " Canopy Values");
    w.txtPlotAvgCrownFuel->setText(
        Formatted((unit.Proportion1hourFuelsCrowningContribution * o.WeightNetCrownPerAcre1Hour +
                   o.WeightNetCrownPerAcreFoliage) * 0.0005, "###0.00"));
    w.txtPlotCanopyBaseHeight->setText(HeightText(o.CanopyBaseHeight));
    w.txtPlotCanopyCeilingHeight->setText(HeightText(o.CanopyCeilingHeight));
    w.txtPlotCBD->setText(Formatted(o.CanopyBulkDensity, "####0.0000"));
    w.vseGraphCBD->update();
}
}  // namespace

void ShowPlotCanopyProfile(frmKV2& w, const bplot& plot, double critical, const BoundaryUnit& unit,
                           int16_t useMaximum, QChartView& view, bool separateWindow) {
    double maxBulkDensity = 0;
    std::size_t maxSegments = 0;
    for (const bplot& p : unit.Plots) {
        maxBulkDensity = std::max(maxBulkDensity, p.PlotOutput.CanopyBulkDensity);
        maxSegments = std::max(maxSegments, p.PlotOutput.Segments.Count());
    }
    w.mnuBulkDensityGraph->setText("Print Bulk Density Graph for Plot: " + FromStd(plot.PlotNum));

    const PlotOutput& o = plot.PlotOutput;
    const std::size_t segments = o.Segments.Count();
    const double b = useMaximum == 1 ? maxBulkDensity : o.CanopyBulkDensity;
    const double r = Leading(Formatted(b, "####0.0000")) / 5;
    const std::size_t n = useMaximum == 1 ? maxSegments + 1 : segments;

    // A new chart for every drawing: only this plot's data and labels remain,
    // and the view redraws once when it takes it.
    auto* chart = new QChart;
    chart->setTitle("Canopy Mean Window for CBH/CCH is " + FromStd(BlankLedNumberText(w.CrownFactors().RunningMean())) +
                    " feet and for CBD is " + FromStd(BlankLedNumberText(w.CrownFactors().RunningMeanCBD())) +
                    " feet");
    QFont titleFont = chart->titleFont();
    titleFont.setBold(true);
    chart->setTitleFont(titleFont);
    chart->legend()->setVisible(true);
    chart->legend()->setAlignment(Qt::AlignBottom);
    const QColor buttonFace = view.palette().color(QPalette::Button);
    chart->setBackgroundBrush(buttonFace);
    chart->setPlotAreaBackgroundBrush(buttonFace);
    chart->setPlotAreaBackgroundVisible(true);
    if (separateWindow) chart->setMargins(QMargins(20, 20, 20, 20));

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
    band->setName("Critical Bulk Density");
    band->setColor(ColorFromBgr(0xC0C0FF));
    band->setBorderColor(ColorFromBgr(0x8080FF));
    chart->addSeries(band);
    band->attachAxis(heightAxis);
    band->attachAxis(yAxis);

    // Bars stand at their X: a real layer at its SegmentNumber (its bottom
    // height), a padding position past the plot's top at its own number.
    std::vector<std::pair<double, double>> bars;
    for (std::size_t i = 1; i <= n; ++i) {
        if (i > segments) {
            bars.emplace_back(static_cast<double>(i), 0.0);
        } else {
            const Segment& s = o.Segments.Item(i);
            bars.emplace_back(s.SegmentNumber, s.RunningMean);
        }
    }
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
        plotLine->append(static_cast<double>(i), o.CanopyBulkDensity);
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

    ShowPlotValues(w, plot, unit);
}

}  // namespace kv
