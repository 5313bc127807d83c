// The crown results' charts, summary and diagnostic dump, from areas built by hand.
#include <QAreaSeries>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDir>
#include <QLineSeries>
#include <QPointer>
#include <QGraphicsTextItem>
#include <QPieSeries>
#include <QPieSlice>
#include <QTemporaryDir>
#include <QValueAxis>

#include <gtest/gtest.h>

#include "crown_run/PlotProfile.h"
#include "crown_run/ui/AreaSummary.h"
#include "crown_run/ui/CanopyProfileChart.h"
#include "crown_run/ui/StatisticsCharts.h"
#include "model/BoundaryUnit.h"

namespace kv {
namespace {

// Walks the chart's series in order and returns the first bar set of the first QBarSeries it
// meets, or nullptr when the chart has no bar series.
QBarSet* FirstBars(QChartView& view) {
    for (QAbstractSeries* s : view.chart()->series())
        if (auto* series = qobject_cast<QBarSeries*>(s)) return series->barSets().at(0);
    return nullptr;
}

// Each statistic chart puts one value per bar in a fixed order, and the test reads index 0 as
// foliage and index 7 as canopy bulk density. The density is multiplied by 100 before being
// rounded to two decimals: 0.0123 gives 1.23, whereas rounding first would give 0.01 × 100 = 1.
TEST(StatisticsCharts, BarsRoundToTwoDecimalsAndTheDensityIsScaledFirst) {
    BoundaryUnitOutput o;
    o.Statistics.StandDeviation.CanopyBulkDensity = 0.0123;
    o.Statistics.StandDeviation.WeightNetCrownPerAcreFoliage = 2000;
    o.Statistics.StandError.CanopyBulkDensity = 0.004567;
    o.Statistics.PercentError.CanopyBulkDensity = 12.345;
    o.WeightNetCrownPerAcreFoliage = 24000;  // canopy total 12 t/ac
    QChartView deviation, percent, standardError, composition, shares;
    DrawStatisticChart(deviation, StatisticChart::StandardDeviation, o);
    DrawStatisticChart(percent, StatisticChart::PercentError, o);
    DrawStatisticChart(standardError, StatisticChart::StandardError, o);
    DrawLoadingCompositionChart(composition, o);
    DrawCanopySurfaceSharesChart(shares, o);

    // Foliage is charted in tons per acre, at 2000 lb to the ton.
    EXPECT_DOUBLE_EQ(FirstBars(deviation)->at(0), 1.0);        // 2000 lb/ac = 1 t/ac
    EXPECT_DOUBLE_EQ(FirstBars(deviation)->at(7), 1.23);       // 0.0123 x 100, not 0.01 x 100
    // The standard error of 0.004567 is scaled to 0.4567, then rounded to 0.46.
    EXPECT_DOUBLE_EQ(FirstBars(standardError)->at(7), 0.46);   // 0.4567 to two decimals
    EXPECT_DOUBLE_EQ(FirstBars(percent)->at(7), 12.35);        // unscaled
    EXPECT_EQ(deviation.chart()->title(), "Standard Deviation");

    // The composition chart's point labels are read back from the QGraphicsTextItem children of
    // the chart, not from a series.
    QStringList pointLabels;
    for (QGraphicsItem* item : composition.chart()->childItems())
        if (auto* text = dynamic_cast<QGraphicsTextItem*>(item)) pointLabels << text->toPlainText();
    EXPECT_TRUE(pointLabels.contains("Canopy Fuels(t/ac: 12.)"));
    // The surface pie is expected as the chart's second series, so this lookup depends on the
    // order in which the chart adds its series.
    auto* surface = qobject_cast<QPieSeries*>(composition.chart()->series().at(1));
    for (QPieSlice* slice : surface->slices()) EXPECT_EQ(slice->value(), 0);  // no surface load
    // With a canopy load and no surface load, the canopy takes the whole share.
    EXPECT_DOUBLE_EQ(FirstBars(shares)->at(0), 100);
}

// The expected left-axis maximum, 0.01476, is exactly six scale steps of 0.00246, which lies above
// the plot density of 0.01234.
TEST(CanopyProfileChart, DrawsTheProfileOnItsScale) {
    PlotProfile p;
    p.header = "Canopy Mean Window for CBH/CCH is 3 feet and for CBD is 13 feet";
    p.scaleStep = 0.00246;
    p.criticalDensity = 0.00069;
    p.plotDensity = 0.01234;
    p.positions = 4;
    // Each bar is a {position, density} pair, so index 2 of the bar set holds 0.003.
    p.bars = {{0, 0.001}, {1, 0.002}, {2, 0.003}, {4, 0}};
    QChartView view;
    DrawPlotCanopyProfile(view, p, false);
    EXPECT_EQ(view.chart()->title(), QString::fromStdString(p.header));
    double top = 0;
    for (QAbstractAxis* axis : view.chart()->axes(Qt::Vertical))
        if (axis->alignment() == Qt::AlignLeft) top = qobject_cast<QValueAxis*>(axis)->max();
    EXPECT_NEAR(top, 0.01476, 1e-12);
    ASSERT_NE(FirstBars(view), nullptr);
    EXPECT_EQ(FirstBars(view)->label(), "CBH/CCH Segment Bulk Density");
    EXPECT_DOUBLE_EQ(FirstBars(view)->at(2), 0.003);

    QChartView large;
    // The third argument only switches the bar label, here to the running-mean wording.
    DrawPlotCanopyProfile(large, p, true);
    EXPECT_EQ(FirstBars(large)->label(), "CBH/CCH Running Mean Segment Bulk Density");
}

// Every drawing replaces the chart; the critical band's two edge lines must go
// with the chart they were drawn in.
TEST(CanopyProfileChart, RedrawingFreesTheBandEdges) {
    PlotProfile p;
    p.scaleStep = 0.001;
    p.positions = 2;
    QChartView view;
    DrawPlotCanopyProfile(view, p, false);
    // If the chart has more than one area series, the last one found is kept as the band.
    QAreaSeries* band = nullptr;
    for (QAbstractSeries* s : view.chart()->series())
        if (auto* area = qobject_cast<QAreaSeries*>(s)) band = area;
    ASSERT_NE(band, nullptr);
    // A QPointer becomes null when its object is deleted, so these two record whether the old edge
    // lines outlive the redraw.
    const QPointer<QLineSeries> upper = band->upperSeries();
    const QPointer<QLineSeries> lower = band->lowerSeries();
    DrawPlotCanopyProfile(view, p, false);
    EXPECT_TRUE(upper.isNull());
    EXPECT_TRUE(lower.isNull());
}

// Pounds per acre are divided by 2000: 2000 lb of foliage shows as 1.00, 1000 lb of 1000-hour
// boles as 0.50, and their total as 1.50. Lines are checked by index, so the summary's first line
// is blank.
TEST(AreaSummary, ShowsTonsPerAcre) {
    BoundaryUnit unit;
    unit.BoundaryUnitOutput.WeightNetCrownPerAcreFoliage = 2000;
    unit.BoundaryUnitOutput.WeightBolePerAcre1000Hour = 1000;
    const QStringList lines = AreaSummaryText(unit).split('\n');
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[5], "     Foliage:           1.00");
    EXPECT_EQ(lines[20], "     1000 hour:      0.50");
    EXPECT_EQ(lines[25], "   Total:                 1.50");
}

TEST(DiagnosticDump, WrittenWholeOrNotAtAll) {
    QTemporaryDir dir;
    BoundaryUnit unit;
    unit.Plots.Add("1", "1");
    // The Reports folder does not exist yet, so the first write must create it before writing
    // Crown.txt.
    const QString folder = QDir(dir.path()).filePath("Reports");
    const DiagnosticDump dump = WriteDiagnosticDump(unit, true, folder);
    ASSERT_TRUE(dump.written);
    EXPECT_TRUE(dump.text.startsWith("Kavarin - "));
    EXPECT_TRUE(QFile::exists(folder + "/Crown.txt"));

    QFile::remove(folder + "/Crown.txt");
    // A directory at the file's path makes the write fail; the dump must then report not written
    // and give a non-empty failure message.
    QDir().mkpath(folder + "/Crown.txt");  // a folder where the file should go
    const DiagnosticDump refused = WriteDiagnosticDump(unit, false, folder);
    EXPECT_FALSE(refused.written);
    EXPECT_FALSE(refused.failure.isEmpty());
}

}  // namespace
}  // namespace kv
