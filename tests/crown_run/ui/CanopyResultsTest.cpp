// The canopy results on the main window, worked from areas built by hand.
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QGraphicsTextItem>
#include <QGroupBox>
#include <QLineEdit>
#include <QPieSeries>
#include <QPieSlice>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QValueAxis>

#include "CrownRunFixture.h"
#include "crown_run/ui/AreaSummary.h"
#include "crown_run/ui/CanopyProfileChart.h"
#include "crown_run/ui/CanopyValues.h"
#include "crown_run/ui/StatisticsCharts.h"
#include "crown_run/ui/SurfaceLoadTable.h"

namespace kv::test {
namespace {

using CanopyResultsTest = CrownRunTest;

TEST(LayerBulkDensity, LoadOverTheBandToFourDecimals) {
    // Each case gives a load in lb per acre and a band in feet. An equal bottom and top is widened
    // by raising top to bottom + 1, a negative load gives 0, and a reversed band gives a negative
    // density with top left as passed.
    struct Case { double load; int16_t bottom, top; double expected; int16_t topAfter; };
    // 1000 / (3 x 43560) = 0.00765..., 1000 / 43560 = 0.02296...
    for (const Case c : {Case{1000, 5, 8, 0.0077, 8}, Case{1000, 8, 8, 0.023, 9}, Case{-1, 5, 8, 0, 8},
                         Case{1000, 8, 5, -0.0077, 5}}) {
        int16_t top = c.top;
        EXPECT_DOUBLE_EQ(LayerBulkDensity(c.load, c.bottom, top), c.expected) << c.load << " " << c.bottom;
        EXPECT_EQ(top, c.topAfter);
    }
    // Raising top to 32768 would overflow int16_t, so the call is expected to throw.
    int16_t top = 32767;
    EXPECT_THROW(LayerBulkDensity(1000, 32767, top), KavarinError);  // the 1-ft band leaves the range
}

TEST(FuelbedDepth, WorkedFromTheDepthFormula) {
    struct Case { int activity, species; double slope, load, expected; };
    // 0.728 x sqrt(1 / (0.289 x 11.64 x 1.13 x 0.48)) and the same with the
    // divisor doubled at 100 %; pines: 0.94 x sqrt(2.5 / (1.09 x 0.317 x 11.64 x 1.25 x 0.48)).
    for (const Case c : {Case{0, 0, 0, 1, 0.538947085059206}, Case{0, 0, 100, 1, 0.381093138546087},
                         Case{2, 1, 30, 2.5, 0.95676}, Case{0, 0, 0, 0, 0}}) {
        // Starting at -1 shows that the zero-load case really writes 0.
        double depth = -1;
        ASSERT_TRUE(FuelbedDepth(DepthConstantsFor(c.activity, c.species), c.slope, c.load, depth));
        EXPECT_NEAR(depth, c.expected, 5e-6) << c.species << " " << c.slope;
    }
    double depth = 0;
    EXPECT_FALSE(FuelbedDepth(DepthConstantsFor(0, -1), 0, 1, depth));  // no predominant species
}

// The column sums are KV 1.00 + DDW 1.50 = 2.50 in column 4 and 3.00 + 2.00 = 5.00 in column 6.
TEST_F(CanopyResultsTest, DepthAndTotalsOfTheLoadTable) {
    frmKV2& w = *window;
    w.txtKVSurf[2]->setText("0.50");
    w.txtKVSurf[3]->setText("0.25");
    w.txtKVSurf[4]->setText("1.00");
    w.txtKVSurf[6]->setText("3.00");
    w.txtDDWSurf[4]->setText("1.50");
    w.txtDDWSurf[6]->setText("2.00");
    w.txtTotSurf[7]->setText("herb");
    double depth = 0;
    ComputeFuelbedDepthAndTotals(w, depth);
    // The computed depth is written at full precision and equals the first FuelbedDepth case.
    EXPECT_EQ(w.txtKVSurf[1]->text(), "0.538947085059206");
    EXPECT_EQ(w.txtDDWSurf[0]->text(), "1.50");
    EXPECT_EQ(w.txtDDWSurf[8]->text(), "1.50");
    EXPECT_EQ(w.txtTotSurf[4]->text(), "2.50");
    EXPECT_EQ(w.txtTotSurf[6]->text(), "5.00");  // crowns, boles and tops plus dead and down
    EXPECT_EQ(w.txtTotSurf[8]->text(), "1.50");  // the crown row's own total is still empty
    EXPECT_EQ(w.txtTotSurf[7]->text(), "herb");  // herb and woody are not added up

    // Fire-only mode keeps the typed depth and offers the computed one.
    Program().FireOnlyMode = true;
    // The typed depth in txtDDWSurf[1] is copied to the total. The computed depth, above 0.8 here,
    // goes out through the reference, and the suggest button is shown.
    w.txtDDWSurf[1]->setText("0.6");
    ComputeFuelbedDepthAndTotals(w, depth);
    EXPECT_EQ(w.txtTotSurf[1]->text(), "0.6");
    EXPECT_GT(depth, 0.8);
    EXPECT_FALSE(w.cmdSuggestFBD->isHidden());

    // Without a predominant species nothing is worked out.
    w.findChild<QComboBox*>("cboPreDomSpecies")->setCurrentIndex(-1);
    // A marker value shows that the depth box is not rewritten once the species combo has no
    // selection.
    w.txtKVSurf[1]->setText("x");
    ComputeFuelbedDepthAndTotals(w, depth);
    EXPECT_EQ(w.txtKVSurf[1]->text(), "x");
}

TEST_F(CanopyResultsTest, CrownRowFromTheAreaResults) {
    BoundaryUnitOutput o;
    o.WeightCrownSurfacePerAcreFoliage = 1000;  // 0.50 t/ac
    o.WeightCrownSurfacePerAcre1Hour = 500;
    o.WeightCrownSurfacePerAcre10Hour = 1000;
    o.WeightTopPerAcre10Hour = 1000;
    o.WeightTopPerAcre1000Hour = 2000;
    o.WeightBolePerAcre1000Hour = 4000;
    FillCrownSurfaceRow(*window, o);
    EXPECT_EQ(window->txtKVSurf[2]->text(), "0.50");
    EXPECT_EQ(window->txtKVSurf[4]->text(), "1.00");
    EXPECT_EQ(window->txtKVSurf[6]->text(), "3.00");
    EXPECT_EQ(window->txtKVSurf[8]->text(), "1.75");
    EXPECT_EQ(window->txtKVSurf[0]->text(), "1.25");
}

// 0.07 exceeds the 0.062 limit, giving one message, the capped value in txtAvgCBD, the uncapped
// value to four decimals in txtAreaCBD and 0.07 × 1.5 = 0.105 used. A base of -999 shows N/C, and
// a stand height of 0.9 shows an empty box.
TEST_F(CanopyResultsTest, BulkDensityCapAndCanopyHeights) {
    frmKV2& w = *window;
    BoundaryUnit unit;
    BoundaryUnitOutput& o = unit.BoundaryUnitOutput;
    o.CanopyBulkDensity = 0.07;
    o.CanopyBaseHeight = -999;
    o.CanopyCeilingHeight = 30;
    o.StandHeight = 0.9;
    w.findChild<QComboBox*>("cboCBDAdjust")->setEditText("1.5");
    ShowCalculatedCanopyValues(w, unit);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, "The calculated Canopy Bulk Density is 0.07 #/ft3.\rThis exceeds the "
                                        "allowable limit and will be set to 0.062 #/ft3.");
    EXPECT_EQ(w.txtAvgCBD->text(), "0.062");
    EXPECT_EQ(w.txtAreaCBD->text(), "0.0700");
    EXPECT_EQ(w.txtCBDUsed->text(), "0.105");  // the uncapped density times the factor
    EXPECT_EQ(w.txtCanopyHeight[0]->text(), "N/C");
    EXPECT_EQ(w.txtCBHUsed->text(), "N/C");
    EXPECT_EQ(w.txtCanopyHeight[1]->text(), "30");
    EXPECT_EQ(w.txtStandHeight->text(), "");

    // 0.062 equals the limit, so no second message appears. A ceiling of 0 turns both heights into
    // N/A whatever the base is.
    o.CanopyBulkDensity = 0.062;
    o.CanopyBaseHeight = 12;
    o.CanopyCeilingHeight = 0;
    ShowCalculatedCanopyValues(w, unit);
    EXPECT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(w.txtAvgCBD->text(), "0.062");
    EXPECT_EQ(w.txtCanopyHeight[0]->text(), "N/A");
    EXPECT_EQ(w.txtCanopyHeight[1]->text(), "N/A");

    // Super User Mode: no cap, no message, the box keeps its value.
    Program().SuperUserMode = true;
    o.CanopyBulkDensity = 0.09;
    w.txtAvgCBD->setText("kept");
    ShowCalculatedCanopyValues(w, unit);
    EXPECT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(w.txtAvgCBD->text(), "kept");

    // A factor that isn't a number makes the call throw.
    w.findChild<QComboBox*>("cboCBDAdjust")->setEditText("x");
    EXPECT_THROW(ShowCalculatedCanopyValues(w, unit), KavarinError);
}

// With 1000 lb/ac of foliage, each base from 5 to 8 ft is paired with LayerBulkDensity over base
// to 8. That gives 0.0077 over 3 ft and 0.0115 over 2 ft, then 0.023 for the 1-ft band at 7 and
// for the widened band at 8. The item data hold the density in millionths.
TEST_F(CanopyResultsTest, WhatIfListFromBaseToCeiling) {
    frmKV2& w = *window;
    BoundaryUnit unit;
    unit.BoundaryUnitOutput.WeightNetCrownPerAcreFoliage = 1000;
    w.txtCanopyHeight[0]->setText("5");
    w.txtCanopyHeight[1]->setText("8");
    w.findChild<QComboBox*>("cboCBHAdjust")->setEditText("1.2");
    FillWhatIfCanopyBaseHeights(w, unit, 0);
    const QStringList texts = {"  5  - 0.0077", "  6  - 0.0115", "  7  - 0.023", "  8  - 0.023"};
    const QList<int> data = {7700, 11500, 23000, 23000};
    ASSERT_EQ(w.cboCanopyBaseHeightPlay->count(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(w.cboCanopyBaseHeightPlay->itemText(i), texts[i]);
        EXPECT_EQ(w.cboCanopyBaseHeightPlay->itemData(i).toInt(), data[i]);
    }
    // Seven override heights starting at " 1" are offered. The used base is 1.2 × 5 = 6, which is
    // also selected.
    ASSERT_EQ(w.cboCBHPlay->count(), 7);
    EXPECT_EQ(w.cboCBHPlay->itemText(0), " 1");
    EXPECT_EQ(w.txtCBHUsed->text(), "6");
    EXPECT_EQ(w.cboCBHPlay->currentText(), "6");
    EXPECT_TRUE(w.optCalcCBH->isEnabled());

    // The stored override height comes back when the list reaches it.
    w.txtCanopyHeight[1]->setText("20");
    // 12 lies in the list for a 20-ft ceiling and is selected. 30 does not, so the selection falls
    // back to the used height.
    FillWhatIfCanopyBaseHeights(w, unit, 12);
    EXPECT_EQ(w.cboCBHPlay->currentText(), "12");
    FillWhatIfCanopyBaseHeights(w, unit, 30);
    EXPECT_EQ(w.cboCBHPlay->currentText(), w.txtCBHUsed->text());

    // No ceiling: nothing to choose.
    w.txtCanopyHeight[1]->setText("N/A");
    // A ceiling of N/A leaves a single N/A override and a what-if list starting at 0. It also
    // disables both the calculated option and the override combo.
    FillWhatIfCanopyBaseHeights(w, unit, 0);
    EXPECT_EQ(w.cboCBHPlay->count(), 1);
    EXPECT_EQ(w.cboCBHPlay->itemText(0), "N/A");
    EXPECT_EQ(w.cboCanopyBaseHeightPlay->itemText(0), "0");
    EXPECT_EQ(w.txtCBHUsed->text(), "N/A");
    EXPECT_FALSE(w.optCalcCBH->isEnabled());
    EXPECT_FALSE(w.cboCBHPlay->isEnabled());

    // Not computed: the adjusted height is chosen, the crown values not worked out.
    w.txtCanopyHeight[1]->setText("N/C");
    // N/C gives 100 override heights with 1 selected and the calculated option checked. The
    // critical flame length shows N/C and the crown rate of spread shows 0.
    FillWhatIfCanopyBaseHeights(w, unit, 12);
    EXPECT_EQ(w.cboCBHPlay->count(), 100);
    EXPECT_EQ(w.cboCBHPlay->currentText(), "1");
    EXPECT_EQ(w.cboCanopyBaseHeightPlay->count(), 1);
    EXPECT_EQ(w.txtCBHUsed->text(), "N/C");
    EXPECT_TRUE(w.optCalcCBH->isChecked());
    EXPECT_EQ(w.txtCriticalFlameLen->text(), "N/C");
    EXPECT_EQ(w.txtCrownROS->text(), "0");

    // A base height of "N/C" starts the list at 0 ft, so the height used is 0.
    w.txtCanopyHeight[0]->setText("N/C");
    w.txtCanopyHeight[1]->setText("20");
    // The list begins at 0 ft, yet the used height reads N/A.
    FillWhatIfCanopyBaseHeights(w, unit, 0);
    EXPECT_TRUE(w.cboCanopyBaseHeightPlay->itemText(0).startsWith("  0  - "));
    EXPECT_EQ(w.txtCBHUsed->text(), "N/A");
}

TEST_F(CanopyResultsTest, SpottingDefaultsFromTheStand) {
    frmKV2& w = *window;
    BoundaryUnit unit;
    struct Case { double dbhSum, tpaSum, ceiling; const char* dbh; const char* cover; };
    // Mean 2.5 raised to 5; 55 capped at 40; no trees of species counted: 0.
    for (const Case c : {Case{500, 200, 40.5, "5", "40"}, Case{55 * 10, 10, 41.5, "40", "42"},
                         Case{0, 0, -999, "0", "N/C"}}) {
        // DBH is dbhSum / tpaSum kept within 5 to 40: 500 / 200 = 2.5 becomes 5, 550 / 10 = 55
        // becomes 40, and no counted trees give 0. The ceiling shows as the cover and ignition
        // heights with a half going to the even neighbour, so 40.5 becomes 40 and 41.5 becomes 42,
        // while -999 shows N/C.
        unit.BoundaryUnitOutput.CanopyCeilingHeight = c.ceiling;
        // The box is checked before every call because showing the defaults unchecks it.
        w.chkCalcSpot->setChecked(true);
        ShowSpottingDefaults(w, unit, c.dbhSum, c.tpaSum);
        EXPECT_EQ(w.txtDBHSpot->text(), c.dbh);
        EXPECT_EQ(w.txtCoverHeightSpot->text(), c.cover);
        EXPECT_EQ(w.txtTreeHeightSpotIgnite->text(), c.cover);
        EXPECT_FALSE(w.chkCalcSpot->isChecked());
    }
}

TEST_F(CanopyResultsTest, ProfileScaleBarsAndPlotValues) {
    frmKV2& w = *window;
    BoundaryUnit unit;
    // Plot 7 has density 0.01234 and 3 layers of 0.001, 0.002 and 0.003. Plot 8 has 0.02 and 5
    // empty layers, making it the area's maximum in both density and layer count.
    bplot& small = unit.Plots.Add("7", "7");
    small.PlotOutput.CanopyBulkDensity = 0.01234;
    small.PlotOutput.CanopyBaseHeight = 0;
    small.PlotOutput.CanopyCeilingHeight = -999;
    small.PlotOutput.StandHeight = 0.5;
    for (int i = 0; i < 3; ++i) {
        Segment& s = small.PlotOutput.Segments.Add(0, 0.001 * (i + 1), 0, 0, 0);
        s.SegmentNumber = i;
    }
    bplot& big = unit.Plots.Add("8", "8");
    big.PlotOutput.CanopyBulkDensity = 0.02;
    for (int i = 0; i < 5; ++i) big.PlotOutput.Segments.Add(0, 0, 0, 0, 0).SegmentNumber = i;

    auto densityAxisMax = [&] {
        for (QAbstractAxis* axis : w.gphGraph->chart()->axes(Qt::Vertical))
            if (axis->alignment() == Qt::AlignLeft) return qobject_cast<QValueAxis*>(axis)->max();
        return -1.0;
    };
    auto bars = [&] {
        for (QAbstractSeries* s : w.gphGraph->chart()->series())
            if (auto* series = qobject_cast<QBarSeries*>(s)) return series->barSets().at(0);
        return static_cast<QBarSet*>(nullptr);
    };

    // The plot's own scale: 0.0123 / 5 x 6.
    ShowPlotCanopyProfile(w, small, 0.00069, unit, 0, *w.gphGraph, false);
    // Passing 0 scales to the plot alone: 0.0123 / 5 × 6 = 0.01476, with three bars, the third at
    // 0.003. Base 0 reads N/A, ceiling -999 reads N/C, and stand height 0.5 gives an empty box.
    EXPECT_NEAR(densityAxisMax(), 0.01476, 1e-12);
    ASSERT_EQ(bars()->count(), 3);
    EXPECT_DOUBLE_EQ(bars()->at(2), 0.003);
    EXPECT_EQ(bars()->label(), "CBH/CCH Segment Bulk Density");
    EXPECT_EQ(w.txtPlotCanopyBaseHeight->text(), "N/A");
    EXPECT_EQ(w.txtPlotCanopyCeilingHeight->text(), "N/C");
    EXPECT_EQ(w.txtPlotStandHeight->text(), "");
    EXPECT_EQ(w.txtPlotCBD->text(), "0.0123");
    EXPECT_EQ(w.frePlotCRWN->title(), "Calculated Plot 7 Canopy Values");

    // The area's scale: the largest density and most layers plus one; the
    // positions past the plot's top stand at their own number with no density.
    ShowPlotCanopyProfile(w, small, 0.00069, unit, 1, *w.gphGraph, false);
    // Passing 1 scales to the area: 0.02 / 5 × 6 = 0.024, and the last padding bar is 0.
    EXPECT_NEAR(densityAxisMax(), 0.024, 1e-12);
    ASSERT_EQ(bars()->count(), 7);  // X 0, 1, 2 from the layers; 4, 5, 6 padding
    EXPECT_DOUBLE_EQ(bars()->at(6), 0);
}

TEST_F(CanopyResultsTest, StatisticsChartsRoundAndScale) {
    frmKV2& w = *window;
    BoundaryUnit unit;
    BoundaryUnitOutput& o = unit.BoundaryUnitOutput;
    // The charts show t/ac and scaled density: the 2000 lb/ac SD is 1.0, and 0.0123 rounds to
    // 0.01, which × 100 gives 1.0. Percent error 12.345 shows as 12.35, and 24000 lb/ac is the 12
    // t/ac in the pie label. With no surface load, every surface slice is 0 and canopy takes 100 %
    // of the shares.
    o.Statistics.StandDeviation.CanopyBulkDensity = 0.0123;
    o.Statistics.StandDeviation.WeightNetCrownPerAcreFoliage = 2000;
    o.Statistics.PercentError.CanopyBulkDensity = 12.345;
    o.WeightNetCrownPerAcreFoliage = 24000;  // canopy total 12 t/ac
    ShowAreaStatisticsCharts(w, unit);

    auto set = [&](int chart) {
        auto* series = qobject_cast<QBarSeries*>(w.chtStat[chart]->chart()->series().at(0));
        return series->barSets().at(0);
    };
    EXPECT_DOUBLE_EQ(set(0)->at(0), 1.0);   // 2000 lb/ac = 1 t/ac
    EXPECT_DOUBLE_EQ(set(0)->at(7), 1.0);   // 0.01 after rounding, x 100
    EXPECT_DOUBLE_EQ(set(1)->at(7), 12.35); // percent error unscaled, two decimals
    EXPECT_EQ(w.chtStat[0]->chart()->title(), "Standard Deviation");

    QStringList pointLabels;
    for (QGraphicsItem* item : w.chtStat[3]->chart()->childItems())
        if (auto* text = dynamic_cast<QGraphicsTextItem*>(item)) pointLabels << text->toPlainText();
    EXPECT_TRUE(pointLabels.contains("Canopy Fuels(t/ac: 12.)"));
    auto* surface = qobject_cast<QPieSeries*>(w.chtStat[3]->chart()->series().at(1));
    for (QPieSlice* slice : surface->slices()) EXPECT_EQ(slice->value(), 0);  // no surface load
    auto* shares = qobject_cast<QBarSeries*>(w.chtStat[4]->chart()->series().at(0));
    EXPECT_DOUBLE_EQ(shares->barSets().at(0)->at(0), 100);
}

TEST_F(CanopyResultsTest, SummaryShowsTonsPerAcre) {
    BoundaryUnit unit;
    // 2000 lb/ac of foliage shows 1.00 and 1000 lb/ac of 1000-hour boles shows 0.50, totalling
    // 1.50. These sit at fixed lines after a leading blank line.
    unit.BoundaryUnitOutput.WeightNetCrownPerAcreFoliage = 2000;
    unit.BoundaryUnitOutput.WeightBolePerAcre1000Hour = 1000;
    const QStringList lines = AreaSummaryText(unit).split('\n');
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[5], "     Foliage:           1.00");
    EXPECT_EQ(lines[20], "     1000 hour:      0.50");
    EXPECT_EQ(lines[25], "   Total:                 1.50");
}

TEST_F(CanopyResultsTest, DumpFileCannotBeReplaced) {
    Program().SuperUserMode = true;
    BoundaryUnit unit;
    const QString folder = QDir(dir.path()).filePath("Reports");
    // A directory named Crown.txt blocks the dump file. The status bar reports it, and rtOut keeps
    // its former text.
    QDir().mkpath(folder + "/Crown.txt");  // a folder where the file should go
    window->findChild<QTextEdit*>("rtOut")->setPlainText("before");
    ShowAreaSummary(*window, unit, folder);
    EXPECT_TRUE(StatusText().startsWith("Can't write to Crown.txt, ")) << StatusText().toStdString();
    EXPECT_EQ(window->findChild<QTextEdit*>("rtOut")->toPlainText(), "before");
}

}  // namespace
}  // namespace kv::test
