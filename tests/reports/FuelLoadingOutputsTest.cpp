// The outputs report of the fixture area, every number worked by hand from
// the fixture's loads (lb/ac x 0.0005 = t/ac) and rounded half away from 0.
#include <gtest/gtest.h>

#include "DocumentContents.h"
#include "FixtureArea.h"
#include "reports/FuelLoadingOutputs.h"
#include "reports/ReportModule.h"
#include "reports/ReportPaginator.h"
#include "support/ScriptedDialogs.h"

namespace kv {
namespace {

using test::RowTexts;

class FuelLoadingOutputsTest : public test::FixtureReportTest {
protected:
    // Composes from the unit and the area settings, then ends and returns the shared surface's
    // document.
    const ReportDocument& Compose() {
        ComposeFuelLoadingOutputs(*unit, area);
        Reports().surface.EndDocument();
        return Reports().surface.Document();
    }
};

TEST_F(FuelLoadingOutputsTest, HeaderAndAssumptions) {
    const ReportDocument& document = Compose();
    EXPECT_FALSE(document.page.landscape);
    // The taken-by and date fields are printed without the spaces around them in the settings.
    EXPECT_TRUE(document.headerText.startsWith("Kavarin - Fuel Loading Outputs Report\rSite:\t\t" +
                                               test::kFixtureAreaName + "\rOrganization:\tForêt Service\r"
                                               "Taken By:\tJ. Doe\rDate Taken:\t6/1/2026\r"));
    EXPECT_EQ(document.footerText, "|| Page: %d");
    // EastWest 1 selects this equation set name; the end of the test shows that 0 selects
    // Intermountain.
    EXPECT_EQ(Reports().EquationSetName, "Northwest Pacific Coast");
    // The running mean windows 3 and 13 come from the unit, the adjustments 1.000 and 0.900 and
    // the slope and tip from the area settings.
    EXPECT_EQ(test::Paragraphs(document).mid(0, 15),
              (QStringList{
                  "Analysis Area Assumptions:",
                  " ",
                  "  Structural Stage Adjustments:\tDominant:\t1.0\tCo-Dominant:\t0.8",
                  "\t\t\t\tIntermediate:\t0.6\tSuppressed:\t0.4",
                  "",
                  "  Crown Fire Assumptions:\t\tRunning Mean Window CBH (ft):      3\t"
                  "  Running Mean Window CBD (ft):     13",
                  "\t\t\t\t1 Hour Contribution to Crown Fire: \t   .50",
                  "\t\t\t\tCritical Canopy Bulk Density (lbs/ft3): \t   .00069",
                  "\t\t\t\tCanopy Bulk Density Adjustment: \t   1.000",
                  "\t\t\t\tCanopy Base Height Adjustment: \t   0.900",
                  "",
                  "  Other:\t\t\t\tSlope (%):   35",
                  "\t\t\t\tEquation Set:\tNorthwest Pacific Coast  ",
                  "\t\t\t\tMerchantable Tip Dia (in): \t 4",
                  " ",
              }));
    unit->EastWest = 0;
    Compose();
    EXPECT_EQ(Reports().EquationSetName, "Intermountain");
}

TEST_F(FuelLoadingOutputsTest, PlotsTableOneRowPerPlotInTonsPerAcre) {
    const ReportTable& table = *test::Tables(Compose()).at(0);
    ASSERT_EQ(table.Columns(), 17);
    ASSERT_EQ(table.Rows(), 6);  // title, two header rows, three plots
    EXPECT_EQ(table.At(1, 1).text, "Canopy and Surface Deposition Values By Plot");
    EXPECT_EQ(table.At(1, 1).columnSpan, 17);
    // The plot number cell spans both caption rows.
    EXPECT_EQ(table.At(2, 1).text, "Plt\r#");
    EXPECT_EQ(table.At(2, 1).rowSpan, 2);
    // Five loading classes plus their total.
    EXPECT_EQ(table.At(2, 2).text, "Canopy Loading\r(t/ac)");
    EXPECT_EQ(table.At(2, 2).columnSpan, 6);
    EXPECT_EQ(table.At(2, 11).text, "Avg\rStd\rHt(ft)");
    EXPECT_EQ(RowTexts(table, 3).mid(7, 3), (QStringList{"CBH\r(ft)", "CBD\r(lb/ft3)", "CCH\r(ft)"}));
    // Plot 1: net 2000/1500/3000/4000/1000 lb; deposited 200/400, 10-hr
    // 300 + 100 tops, 100-hr 500 + 300, 1000-hr 100 + 500 + 3400 bole.
    EXPECT_EQ(RowTexts(table, 4), (QStringList{"1   ", " 1.00", " 0.75", " 1.50", " 2.00", " 0.50", " 5.75", " 12",
                                               "0.0123", " 57", "  58", " 0.10", " 0.20", " 0.20", " 0.40", " 2.00",
                                               "2.9"}));
    // Plot 2: 8 lb in three classes prints 0.00 each, yet 24 lb is 0.01;
    // no canopy base height: N/C for base and ceiling.
    EXPECT_EQ(RowTexts(table, 5), (QStringList{"2   ", " 0.00", " 0.00", " 0.00", " 0.00", " 0.00", " 0.01", "N/C",
                                               "0.0004", "N/C", "  24", " 0.00", " 0.00", " 0.00", " 0.00", " 0.00",
                                               "0"}));
    // Plot "  7 ": surface 150, 250, 50 + 40, 10 + 60, 20 + 980 lb print
    // 0.08 0.13 0.05 0.04 0.50, whose printed sum is 0.8 (0.775 unrounded).
    EXPECT_EQ(RowTexts(table, 6), (QStringList{"7   ", " 2.00", " 0.50", " 0.25", " 0.05", " 0.00", " 2.80", "12.6",
                                               "0.0069", " 64", "  85", " 0.08", " 0.13", " 0.05", " 0.04", " 0.50",
                                               "0.8"}));
    // Every plot cell in the first row is 6 pt and aligned right and in the middle, and every
    // caption cell shares one background colour.
    for (int c = 1; c <= 17; ++c) {
        EXPECT_EQ(table.At(4, c).fontSize, 6);
        EXPECT_EQ(table.At(4, c).align, CellAlign::RightMiddle);
        EXPECT_EQ(table.At(2, c).backColor, 11776947u);
    }
    // After composing, the table name reads "None" and the repeat-header flag is off.
    EXPECT_EQ(Reports().ReportTableName, "None");
    EXPECT_FALSE(Reports().RepeatTableHeader);
}

TEST_F(FuelLoadingOutputsTest, AreaAveragesLoadingAndStatistics) {
    const ReportDocument& document = Compose();
    // Basal area 85.25 prints with four decimals, while base height 12.6, ceiling 60.4 and stand
    // height 55.5 round to 13, 60 and 56.
    EXPECT_EQ(test::ParagraphsFrom(document, "Analysis Area Averages:", 6),
              (QStringList{"Analysis Area Averages:", "", "Basal Area (Sq ft):\t\t   85.2500\t\tCanopy Bulk Density:\t  0.0069",
                           "Canopy Base Height (ft):\t  13\t\t\tCanopy Ceiling Height (ft):\t  60",
                           "Average Stand Height (ft):\t  56", " "}));
    const auto tables = test::Tables(document);
    ASSERT_EQ(tables.size(), 4u);  // plots, loading, statistics, notes

    const ReportTable& loading = *tables[1];
    ASSERT_EQ(loading.Rows(), 7);
    EXPECT_EQ(loading.At(1, 1).text, "Loading (tons per acre)");
    EXPECT_EQ(RowTexts(loading, 2), (QStringList{"", "Foliage", "1\rHour", "10\rHour", "100 Hour", "1000 Hour", "Total"}));
    // Net 2000, 1000, 1500, 2500 and 500 lb; the 7500 lb total gives 3.75.
    EXPECT_EQ(RowTexts(loading, 3), (QStringList{"Crowns", "    1.00", "    0.50", "    0.75", "    1.25", "    0.25",
                                                 "    3.75"}));
    // 100, 300, 200, 400 and 1000 lb; 2000 lb in all.
    EXPECT_EQ(RowTexts(loading, 4), (QStringList{"Crowns Deposited to Surface", "    0.05", "    0.15", "    0.10",
                                                 "    0.20", "    0.50", "    1.00"}));
    // Tops 60, 140 and 800 lb; 0.03 comes from 0.030 and the total is 1000 lb.
    EXPECT_EQ(RowTexts(loading, 5),
              (QStringList{"Unmerchantable Tops", "", "", "    0.03", "    0.07", "    0.40", "    0.50"}));
    EXPECT_EQ(RowTexts(loading, 6), (QStringList{"Boles", "", "", "", "", "    1.50", "    1.50"}));
    // 2100, 1300, 1500+200+60, 2500+400+140, 500+1000+800+3000 lb; 13500 in all.
    EXPECT_EQ(RowTexts(loading, 7), (QStringList{"Total Loading", "    1.05", "    0.65", "    0.88", "    1.52",
                                                 "    2.65", "    6.75"}));

    const ReportTable& statistics = *tables[2];
    ASSERT_EQ(statistics.Rows(), 6);
    EXPECT_EQ(statistics.At(1, 1).text, "Statistics - Canopy Loading Only");
    EXPECT_EQ(statistics.At(2, 5).text, "100\rHour");
    // Means as held (t/ac); deviations and errors held in lb/ac.
    EXPECT_EQ(RowTexts(statistics, 3), (QStringList{"Mean", "    1.00", "    0.50", "    0.75", "    1.25", "    0.25",
                                                    "    3.75", "   12.60", "    0.0069"}));
    // 2000 lb gives 1.00, 60 lb gives 0.03 and 3460 lb gives 1.73; the CBH and CBD deviations
    // print as held.
    EXPECT_EQ(RowTexts(statistics, 4), (QStringList{"Standard Deviation", "    1.00", "    0.20", "    0.03", "    0.50",
                                                    "    0.00", "    1.73", "    4.20", "    0.0012"}));
    // 1155 lb is 0.5775 and prints 0.58; 577 lb is 0.2885 and prints 0.29; 0.00069 prints with
    // four decimals as 0.0007.
    EXPECT_EQ(RowTexts(statistics, 5), (QStringList{"Standard Error", "    0.58", "    0.12", "    0.02", "    0.29",
                                                    "    0.00", "    1.00", "    2.97", "    0.0007"}));
    // Percent errors aren't converted; 10.1449 prints with two decimals as 10.14.
    EXPECT_EQ(RowTexts(statistics, 6), (QStringList{"Percent Error", "   57.74", "   24.00", "    2.27", "   23.08",
                                                    "    0.00", "   26.67", "   23.57", "   10.14"}));
    for (int c = 1; c <= 9; ++c) EXPECT_EQ(statistics.At(6, c).fontSize, 8);

    const QStringList paragraphs = test::Paragraphs(document);
    // CountPlotHeightsCalculated 2 against the fixture's three plots.
    EXPECT_TRUE(paragraphs.contains("* Statistics for Canopy Base Height computed using 2 of 3 plot(s)."));
    // The notes heading sits between one-space paragraphs and comes last, before the notes table.
    EXPECT_EQ(paragraphs.mid(paragraphs.size() - 3), (QStringList{" ", "Notes:", " "}));
    EXPECT_EQ(tables[3]->At(1, 1).text, test::kFixtureNotes);  // the caret stays
}

TEST_F(FuelLoadingOutputsTest, CanopyBaseHeightNoteByPlotsWithHeights) {
    const struct {
        int plots;
        int withHeights;
        const char* note;  // empty: no note
    } cases[] = {
        {4, 0, "* No plots exceeded the critcal bulk density of 0.00069. Statistics not available for Canopy Base Height"},
        {4, 1, "* Insufficient plots exceeded the critcal bulk density of 0.00069. Statistics not available for Canopy Base Height"},
        {1, 1, "* Insufficient plots exceeded the critcal bulk density of 0.00069. Statistics not available for Canopy Base Height"},
        {4, 2, "* Statistics for Canopy Base Height computed using 2 of 4 plot(s)."},
        {4, 4, ""},
        {1, 0, ""},
    };
    for (const auto& c : cases) {
        BoundaryUnit area;
        for (int p = 1; p <= c.plots; ++p) area.Plots.Add(std::to_string(p));
        area.BoundaryUnitOutput.CountPlotHeightsCalculated = c.withHeights;
        // The check below expects only this case's note in the document, so each case starts from
        // a new page.
        PrepareReportPage(false);
        PrintCanopyBaseHeightNote(area);
        const QStringList printed = test::Paragraphs(Reports().surface.Document());
        // An empty expected note means no paragraph is printed at all.
        EXPECT_EQ(printed, c.note[0] ? QStringList{c.note} : QStringList{}) << c.plots << " " << c.withHeights;
    }
}

TEST_F(FuelLoadingOutputsTest, SinglePlotWithoutHeightsAndWithoutNotes) {
    unit->Plots.Remove(3);
    unit->Plots.Remove(2);
    BoundaryUnitOutput& o = unit->BoundaryUnitOutput;
    o.BasalArea = 0;
    // -999 prints N/C for both base and ceiling, although the ceiling still holds 60.4.
    o.CanopyBaseHeight = -999;
    o.CountPlotHeightsCalculated = 0;
    area.notes.reset();
    const ReportDocument& document = Compose();
    const QStringList paragraphs = test::Paragraphs(document);
    // A zero basal area still fills its four-decimal field.
    EXPECT_TRUE(paragraphs.contains("Basal Area (Sq ft):\t\t    0.0000\t\t\tCanopy Bulk Density:\t  0.0069"));
    EXPECT_TRUE(paragraphs.contains("Canopy Base Height (ft):\tN/C\t\t\tCanopy Ceiling Height (ft):\tN/C"));
    // The single-plot message is followed by two empty paragraphs.
    EXPECT_EQ(test::ParagraphsFrom(document, "No statistics available for a single plot.", 3),
              (QStringList{"No statistics available for a single plot.", "", ""}));
    const auto tables = test::Tables(document);
    ASSERT_EQ(tables.size(), 3u);  // no statistics table
    // Title, two caption rows and the one plot.
    EXPECT_EQ(tables[0]->Rows(), 4);
    // With the notes cleared, the notes table still appears with an empty cell.
    EXPECT_EQ(tables[2]->At(1, 1).text, "");  // the notes box is printed empty
}

TEST_F(FuelLoadingOutputsTest, LongPlotsTableRepeatsItsHeaderOnEveryPage) {
    // Plots 4 to 150 are 147 copies of plot 1's output.
    for (int p = 4; p <= 150; ++p) unit->Plots.Add(std::to_string(p)).PlotOutput = unit->Plots.Item(1).PlotOutput;
    const ReportPaginator pages(Compose());
    ASSERT_GE(pages.PageCount(), 4);
    int plotRows = 0;
    for (int p = 0; p < pages.PageCount(); ++p) {
        const QStringList texts = pages.PageTexts(p);
        // Only plot 1 and its copies have this canopy total, so the count is the number of such
        // rows on the page.
        const int rows = static_cast<int>(texts.count(" 5.75"));  // plot 1's canopy total
        plotRows += rows;
        // Page 0 and pages without plot rows aren't expected to repeat the header.
        if (p == 0 || rows == 0) continue;
        EXPECT_EQ(texts.value(0), "Canopy and Surface Deposition Values By Plot") << "page " << p + 1;
        // Each later page with plot rows starts with the table title and then the plot number
        // caption.
        EXPECT_EQ(texts.value(1), "Plt\r#");
    }
    EXPECT_EQ(plotRows, 148);  // plot 1 and its 147 copies, each once
}

}  // namespace
}  // namespace kv
