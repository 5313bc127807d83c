/*
 * Draws the area's statistics and fuel-loading charts into chart views supplied by the caller.
 * Each drawing builds a new chart coloured from the view's button face, adds its series and axes,
 * and swaps it in through Show, which deletes the chart it replaces. The statistics bars take
 * eight values from one record of the area's statistics, with loads converted to t/ac. The
 * composition pies and the canopy/surface bars share the canopy and surface totals from
 * AreaTotals.
 */
#include "crown_run/ui/StatisticsCharts.h"

#include <algorithm>
#include <array>

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QGraphicsTextItem>
#include <QLegendMarker>
#include <QPalette>
#include <QPieSeries>
#include <QPieSlice>
#include <QValueAxis>

#include "common/Format.h"
#include "common/Numbers.h"
#include "common/ReportText.h"
#include "crown_run/ui/AreaTotals.h"
#include "model/BoundaryUnitOutput.h"
#include "window_conventions/QtColor.h"

namespace kv {

namespace {
// Pounds to tons: 4000 lb/ac × 0.0005 shows as 2 t/ac.
constexpr double kTons = 0.0005;

// Every bar is shown as its value with two decimals.
double TwoDecimals(double value) { return LeadingValue(FormatTwoDecimals(value)); }

QChart* NewChart(QChartView& view, const QString& header, int headerSize) {
    auto* chart = new QChart;
    chart->setTitle(header);
    QFont font = chart->titleFont();
    font.setPointSize(headerSize);
    font.setBold(true);
    chart->setTitleFont(font);
    const QColor buttonFace = view.palette().color(QPalette::Button);
    chart->setBackgroundBrush(buttonFace);
    chart->setPlotAreaBackgroundBrush(buttonFace);
    chart->setPlotAreaBackgroundVisible(true);
    return chart;
}

void Show(QChartView& view, QChart* chart) {
    // The view releases its old chart without deleting it, so the old pointer is taken before the
    // swap and deleted after it.
    QChart* old = view.chart();
    view.setChart(chart);
    delete old;
}

void StatisticBars(QChartView& view, const QString& header, const QStringList& labels,
                   const std::array<double, 8>& values) {
    QChart* chart = NewChart(view, header, 13);
    chart->legend()->setVisible(true);
    auto* set = new QBarSet(header);
    for (double v : values) set->append(v);
    auto* series = new QBarSeries;
    series->append(set);
    chart->addSeries(series);
    auto* x = new QBarCategoryAxis;
    x->append(labels);
    x->setLabelsAngle(270);
    QFont font = x->labelsFont();
    font.setPointSize(10);
    x->setLabelsFont(font);
    auto* y = new QValueAxis;
    y->setLabelsFont(font);
    y->setGridLineVisible(true);
    // The axis runs from 0 to the largest value, or to 1 when no value is above 0, so an all-zero
    // chart still gets a range; applyNiceNumbers then rounds the ends to nice numbers.
    double top = 0;
    for (double v : values) top = std::max(top, v);
    y->setRange(0, top > 0 ? top : 1);
    y->applyNiceNumbers();
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    series->attachAxis(x);
    series->attachAxis(y);
    Show(view, chart);
}

// The eight statistic values; loads in t/ac. The last (bulk density) bar of
// the deviation and error charts is scaled by 100 before it is rounded, so
// that it shows the density's hundredths and not 0 or 1.
std::array<double, 8> StatisticValues(const StatisticsRecord& s, double loadFactor, bool densityTimes100) {
    // The order matches the labels: six loads, then base height and bulk density. With the ×100
    // scale, a density of 0.0123 shows as 1.23.
    std::array<double, 8> v = {
        TwoDecimals(s.WeightNetCrownPerAcreFoliage * loadFactor),
        TwoDecimals(s.WeightNetCrownPerAcre1Hour * loadFactor),
        TwoDecimals(s.WeightNetCrownPerAcre10Hour * loadFactor),
        TwoDecimals(s.WeightNetCrownPerAcre100Hour * loadFactor),
        TwoDecimals(s.WeightNetCrownPerAcre1000Hour * loadFactor),
        TwoDecimals(s.TotalWeightNetCrown * loadFactor),
        TwoDecimals(s.CanopyBaseHeight),
        TwoDecimals(s.CanopyBulkDensity * (densityTimes100 ? 100 : 1))};
    return v;
}

const QStringList kLoadLabels = {"Foliage", "1 Hour", "10 Hour", "100 Hour", "1000 Hour", "Total"};
const char* const kClassNames[5] = {"Foliage", "1 Hour", "10 Hour", "100 Hour", "1000 Hour"};
const uint32_t kClassColours[5] = {255, 65280, 0xFF0000, 0xFFFF, 0xFF00FF};

void CompositionPies(QChartView& view, const BoundaryUnitOutput& o, double c, double s) {
    auto Formatted = [](double value, const char* pattern) {
        return QString::fromStdString(FormatNumber(value, pattern));
    };
    // c and s arrive in lb/ac; only the pie titles convert them to t/ac, while the slices are
    // percentages.
    QChart* chart = NewChart(view, "Area Fuel Loading Composition <br>Tons per Acre(t/ac)", 8);
    const std::array<double, 5> canopy = {o.WeightNetCrownPerAcreFoliage, o.WeightNetCrownPerAcre1Hour,
                                          o.WeightNetCrownPerAcre10Hour, o.WeightNetCrownPerAcre100Hour,
                                          o.WeightNetCrownPerAcre1000Hour};
    // Besides the crown material on the surface, the surface side adds tops to the 10- and
    // 100-hour classes, and boles and tops to the 1000-hour class.
    const std::array<double, 5> surface = {
        o.WeightCrownSurfacePerAcreFoliage, o.WeightCrownSurfacePerAcre1Hour,
        o.WeightTopPerAcre10Hour + o.WeightCrownSurfacePerAcre10Hour,
        o.WeightTopPerAcre100Hour + o.WeightCrownSurfacePerAcre100Hour,
        o.WeightBolePerAcre1000Hour + o.WeightTopPerAcre1000Hour + o.WeightCrownSurfacePerAcre1000Hour};
    struct Pie { QString label; const std::array<double, 5>* classes; double total; double x; };
    const Pie pies[2] = {
        {"Canopy Fuels(t/ac: " + Formatted(c * kTons, "#####0.##") + ")", &canopy, c, 0.25},
        {"Surface Fuels(t/ac: " + Formatted(s * kTons, "#####0.##") + ")", &surface, s, 0.75}};
    for (const Pie& pie : pies) {
        auto* series = new QPieSeries;
        series->setName(pie.label);
        series->setHorizontalPosition(pie.x);
        // Two pies side by side, each within its half of the chart.
        series->setPieSize(0.42);
        for (int k = 0; k < 5; ++k) {
            // Each slice is its class's percent of the pie's total, e.g. 2000 of 8000 lb/ac gives
            // 25; a zero total gives every slice 0 instead of dividing by zero.
            const double share = pie.total == 0 ? 0 : 100 * (*pie.classes)[k] / pie.total;
            QPieSlice* slice = series->append(kClassNames[k], share);
            slice->setColor(ColorFromBgr(kClassColours[k]));
        }
        chart->addSeries(series);
    }
    // One legend entry per size class: the second pie repeats the first.
    chart->legend()->setVisible(true);
    chart->legend()->setAlignment(Qt::AlignBottom);
    // Series 1 is the surface pie, added second.
    const auto markers = chart->legend()->markers(qobject_cast<QPieSeries*>(chart->series().at(1)));
    for (auto* marker : markers) marker->setVisible(false);
    // Each pie's point label stands below it.
    for (const Pie& pie : pies) {
        auto* label = new QGraphicsTextItem(pie.label, chart);
        label->setObjectName("pointLabel");
        const double x = pie.x;
        // The label is placed again on every plot-area change, centred at its pie's fraction of
        // the plot width (0.25 or 0.75) on the bottom edge; the connection ends with the label.
        QObject::connect(chart, &QChart::plotAreaChanged, label, [label, x](const QRectF& area) {
            const QRectF box = label->boundingRect();
            label->setPos(area.left() + area.width() * x - box.width() / 2, area.bottom() - box.height());
        });
    }
    Show(view, chart);
}

void CanopySurfaceShares(QChartView& view, double c, double s) {
    QChart* chart = NewChart(view, "Percent<br>Canopy/Surface<br>Fuels", 8);
    // Both shares are percents of canopy plus surface, e.g. 3000 and 1000 lb/ac give 75 and 25; a
    // total of 0 or less gives 0 to both.
    const double whole = c + s;
    auto* series = new QBarSeries;
    const std::pair<const char*, double> shares[2] = {
        {"Canopy Fuels", whole <= 0 ? 0 : 100 * c / whole},
        {"Surface Fuels", whole <= 0 ? 0 : 100 * s / whole}};
    const uint32_t colours[2] = {255, 65280};
    // Two bar sets of one bar each, so each share gets its own colour and legend entry; no
    // category axis is attached.
    for (int i = 0; i < 2; ++i) {
        auto* set = new QBarSet(shares[i].first);
        set->append(shares[i].second);
        set->setColor(ColorFromBgr(colours[i]));
        series->append(set);
    }
    chart->addSeries(series);
    auto* y = new QValueAxis;
    y->setGridLineVisible(true);
    y->setRange(0, 100);
    chart->addAxis(y, Qt::AlignLeft);
    series->attachAxis(y);
    chart->legend()->setVisible(true);
    chart->legend()->setAlignment(Qt::AlignBottom);
    Show(view, chart);
}
}  // namespace

void DrawStatisticChart(QChartView& view, StatisticChart which, const BoundaryUnitOutput& o) {
    const Statistics& st = o.Statistics;
    QStringList labels = kLoadLabels;
    // Standard deviation and standard error show loads in t/ac with the density scaled ×100, while
    // percent error takes every value unscaled.
    switch (which) {
    case StatisticChart::StandardDeviation:
        labels << "Canopy Base Ht." << "CBD (x 100)";
        StatisticBars(view, "Standard Deviation", labels, StatisticValues(st.StandDeviation, kTons, true));
        break;
    case StatisticChart::PercentError:
        labels << " Canopy Base Ht. " << " Canopy Bulk Density ";
        StatisticBars(view, "Percent Error", labels, StatisticValues(st.PercentError, 1, false));
        break;
    case StatisticChart::StandardError:
        labels << "Canopy Base Ht." << "CBD (x 100) ";
        StatisticBars(view, "Standard Error", labels, StatisticValues(st.StandError, kTons, true));
        break;
    }
}

void DrawLoadingCompositionChart(QChartView& view, const BoundaryUnitOutput& o) {
    CompositionPies(view, o, CanopyTotal(o), SurfaceTotal(o));
}

void DrawCanopySurfaceSharesChart(QChartView& view, const BoundaryUnitOutput& o) {
    CanopySurfaceShares(view, CanopyTotal(o), SurfaceTotal(o));
}

}  // namespace kv
