// The fire behavior summary of a completed run over the fixture area; every
// cell worked out by hand from the run's figures and the fields' widths
// (integer digits + decimals + 1).
#include <gtest/gtest.h>

#include "DocumentContents.h"
#include "FixtureFireRun.h"
#include "reports/FireBehaviorSummary.h"
#include "reports/ReportPaginator.h"

namespace kv {
namespace {

using test::RowTexts;

// Every test gets a new fixture run and may change its request, result or shown figures before
// composing; the base fixture reports a printer as installed and supplies scripted dialogs and
// settings.
class FireBehaviorSummaryTest : public test::FixtureReportTest {
protected:
    // Composes the summary from the current `run`, ends the document on the shared report surface
    // and returns that surface's document; some tests call it more than once, each time reading
    // the tables of the latest composition.
    const ReportDocument& Compose() {
        ComposeFireBehaviorSummary(run.request, run.result, run.shown);
        Reports().surface.EndDocument();
        return Reports().surface.Document();
    }
    // The crown fuels table is third, after the loads and fuel model tables, except in fire-only
    // mode, where the loads table is left out and it comes second.
    const ReportTable& CrownFuels() { return *test::Tables(Compose()).at(run.request.fireOnlyMode ? 1 : 2); }
    // Built by MakeFixtureFireRun for each test, so one test's changes never reach another.
    test::FixtureFireRun run = test::MakeFixtureFireRun();
};

TEST_F(FireBehaviorSummaryTest, FuelLoadingAndRepresentativeFuelModel) {
    const ReportDocument& document = Compose();
    EXPECT_FALSE(document.page.landscape);
    // The area name holds braces, a backslash and a letter beyond ASCII, so this also checks that
    // these reach the header unchanged after "\rSite:\t\t".
    EXPECT_TRUE(document.headerText.startsWith("Kavarin - Fire Behavior Summary Report\rSite:\t\t" +
                                               test::kFixtureAreaName));
    // The loads heading is followed by an empty paragraph and then a paragraph holding one space.
    EXPECT_EQ(test::Paragraphs(document).mid(0, 3), (QStringList{"Fuel Loading (tons per acre)", "", " "}));
    const auto tables = test::Tables(document);
    ASSERT_EQ(tables.size(), 4u);  // loads, fuel model, crown fuels, tree effects

    const ReportTable& loads = *tables[0];
    ASSERT_EQ(loads.Rows(), 4);
    // Inside a cell "\r" breaks the line, so a leading "\r" adds an empty line above a shorter
    // caption.
    EXPECT_EQ(RowTexts(loads, 1), (QStringList{"", "Total\rLoading\rwith\rNeedles", "Total\rLoading\rw/o\rNeedles",
                                               "\rFuelbed\rBulk\rDepth", "\r\rNeedles", "\r1\rHr", "\r10\rHr",
                                               "\r100\rHr", "\r1000\rHr"}));
    // Row 2 prints run.shown.crownDeposits in order, each in an 8-wide field with two decimals:
    // 1.25 has four characters, so it gets four leading spaces.
    EXPECT_EQ(RowTexts(loads, 2), (QStringList{"Crowns, Boles, + Tops", "    1.25", "    0.95", "    0.40", "    0.30",
                                               "    0.25", "    0.30", "    0.40", "    2.65"}));
    // Row 4 is run.shown.totals; 12.65 has five characters, so it gets three leading spaces.
    EXPECT_EQ(RowTexts(loads, 4), (QStringList{"Total Surface Fuel", "    3.25", "    2.95", "    0.80", "    0.30",
                                               "    0.75", "    1.30", "    0.90", "   12.65"}));
    // Loads figures sit at the bottom right of their cells, and the caption row counts as the
    // table's heading row.
    EXPECT_EQ(loads.At(2, 2).align, CellAlign::RightBottom);
    EXPECT_TRUE(loads.IsHeadingRow(1));

    // The total is the model's as its list row and the window's fuel model
    // row show it: 1-hr 3.01 + 10-hr 2 + 100-hr 5 + live herb 0 + live
    // shrub 2 t/ac make 12.01.
    const ReportTable& model = *tables[1];
    // The name is run.shown.fuelModelName after a fixed prefix, in one cell spanning all 11
    // columns.
    EXPECT_EQ(model.At(1, 1).text, "Representative Fuel Model: 10 - Timber (litter and understory)");
    EXPECT_EQ(model.At(1, 1).columnSpan, 11);
    EXPECT_EQ(model.At(2, 11).text, "\r\rShrub");
    // Column 4 is the model's BulkDensityDepth of 1, and columns 6, 7, 8 and 11 are its 1-hr,
    // 10-hr, 100-hr and live woody loadings; column 11 is the one captioned "Shrub".
    EXPECT_EQ(RowTexts(model, 3), (QStringList{"", "    0.00", "   12.01", "    1.00", "    0.00", "    3.01",
                                               "    2.00", "    5.00", "    0.00", "    0.00", "    2.00"}));
}

TEST_F(FireBehaviorSummaryTest, CrownFuelsEnvironmentsAndResults) {
    const ReportTable& t = CrownFuels();
    // Two label and value pairs per row.
    ASSERT_EQ(t.Columns(), 4);
    ASSERT_EQ(t.Rows(), 32);
    EXPECT_EQ(t.At(1, 1).text, "Crown Fuels Characterization");
    // Expected texts for each listed row; where a number is wider than its field it is left-padded
    // with spaces, so "    1.3" is one decimal in a 7-wide field.
    const struct {
        int row;
        QStringList cells;
    } rows[] = {
        {2, {"Crown Fire Model", "Fixed - Van Wagner", "Canopy Fuel Loading for Crowning (t/ac)", "    1.3"}},
        {3, {"Canopy Base Height (ft)", "    13", "Canopy Ceiling Height (ft)", "   60"}},
        {4, {"Basal Area (Sq ft)", "     85.3", "Canopy Bulk Density (lbs/ft3)", " 0.00690"}},
        {5, {"", "", "", ""}},
        {6, {"Fire Behavior Environment", "", "", ""}},
        // 6.55 and 9.25 round half away from zero.
        {7, {"1 Hour Reference Fuel Moisture (%)", "   6.0", "1 hour Fuel Moisture (%)", "   6.6"}},
        {8, {"10 hour Fuel Moisture (%)", "   7.0", "100 hour Fuel Moisture (%)", "   9.3"}},
        {9, {"Herb Fuel Moisture (%)", "   60", "Shrub Fuel Moisture (%)", "   90"}},
        {10, {"20-ft Wind Speed (mph)", "   20", "Wind Reduction Factor", " 0.4"}},
        {11, {"Midflame Wind Speed (mph)", "    8", "Temperature (f)", "   77"}},
        {12, {"Slope (%)", "   35", "Foliar Moisture Content (%)", "  100"}},
        {13, {"Spotting and Probability of Ignition Environment", "", "", ""}},
        {14, {"1 hour Fuel Moisture (%)", "    6", "Temperature (f)", "  85"}},
        {15, {"Fuel Shading (%)", "   20", "20-ft Wind Speed (mph)/Canopy Downwind", "   20/Open"}},
        {16, {"Tree Height (ft)", "   80", "Mean Cover Height (ft)", "   60"}},
        {17, {"Species", "Engelmann Spruce", "DBH (in)", "   18"}},
        {18, {"Number of Torching Trees", "    5", "", ""}},
        {19, {"Fire Behavior Results", "", "", ""}},
        {20, {"Surface Rate of Spread (ch/hr)", "   12.3", "Max Windspeed Met", "False"}},
        {21, {"Surface Flame Length (ft)", "    4.5", "Critical Surface Flame Length (ft)", "    6.1"}},
        {22, {"Surface Fireline Intensity (Btu/ft/sec)", "  150.2", "Critical Surface Fireline Intensity (Btu/ft/sec)",
              "  305.4"}},
        {23, {"Crown Fraction Burned (RMRS RP-29)", "    0.35", "Rate for Active Crowning (ch/hr)", "   45.6"}},
        {24, {"Torching Index", "    18.3", "Max. Crown Rate of Spread (ch/hr)", "   60.2"}},
        {25, {"Crowning Index", "   25.7", "Probability of Ignition (%)", "  47"}},
        {26, {"Power of Wind", "     3.14", "Spotting Distance from Surface Fires (mi)", "      N/C"}},
        {27, {"Power of Fire", "    2.50", "Spotting Distance from Torching Trees (mi)", "     0.56"}},
        {28, {"Resultant Fire Spread and Type", "", "", ""}},
        {29, {"Resultant Rate of Spread (ch/hr)", "   14.8", "Fire Type", "Passive Crown Fire"}},
        {30, {"Resultant Flame Length (ft)", "     9.1", "", ""}},
        {31, {"Other Effects", "", "", ""}},
        // 1,234.56 acres as shown, read across the separator.
        {32, {"Hours Fire Has Been Growing", "     2", "Elliptical Fire Size (Ac)", " 1234.6"}},
    };
    // The streamed row number tells which row failed.
    for (const auto& row : rows) EXPECT_EQ(RowTexts(t, row.row), row.cells) << "row " << row.row;
    // The five section headings each span the whole row and share one background colour, the same
    // value the outputs test expects on its caption row.
    for (int heading : {6, 13, 19, 28, 31}) {
        EXPECT_EQ(t.At(heading, 1).columnSpan, 4);
        EXPECT_EQ(t.At(heading, 1).backColor, 11776947u);
    }
    // Number cells here are aligned right and in the middle.
    EXPECT_EQ(t.At(32, 4).align, CellAlign::RightMiddle);
    EXPECT_FALSE(t.At(32, 1).fontSize.has_value());  // the text size in force: 8 pt
    // Cells with no size of their own print at this table default of 8.
    EXPECT_EQ(t.defaultFontSize, 8);
}

// Row 3 shows the request's manual base height of 15 when adjustedBaseHeight is false, unless the
// shown kind is NotApplicable; a false flag also adds the row 5 note naming the shown base height,
// and only NotComputed with the flag true turns the critical figures into N/C.
TEST_F(FireBehaviorSummaryTest, BaseHeightRulesAndOverrideNote) {
    using Kind = ShownCanopyHeight::Kind;
    // One case for each mix of base kind, ceiling kind and adjustment flag.
    const struct {
        // Kind given to run.shown.canopyBaseHeight.
        Kind base;
        // Feet stored with that kind; case 3 shows it in the note as "12(ft)".
        double baseFeet;
        // Kind given to the shown ceiling height, always paired with 60 ft; NotComputed prints as
        // "    0".
        Kind ceiling;
        // Copied to run.request.canopy.adjustedBaseHeight.
        bool adjusted;
        QStringList row3;  // columns 2 and 4
        // Expected text of row 5, column 1; empty when no note is printed.
        QString note;
        QStringList critical;  // rows 21 and 22, column 4; and row 22, column 2
    } cases[] = {
        {Kind::NotComputed, 0, Kind::Feet, true, {"   N/C", "  N/C"}, "", {"N/C", "N/C", "   150"}},
        {Kind::NotComputed, 0, Kind::Feet, false, {"    15", "   60"},
         " * The canopy base height of Not Calculated was overridden.", {"    6.1", "  305.4", "  150.2"}},
        {Kind::Feet, 12, Kind::NotComputed, false, {"    15", "    0"},
         " * The canopy base height of 12(ft) was overridden.", {"    6.1", "  305.4", "  150.2"}},
        {Kind::NotApplicable, 0, Kind::NotApplicable, false, {"N/A  ", "N/A  "},
         " * The canopy base height of 0(ft) was overridden.", {"    6.1", "  305.4", "  150.2"}},
        {Kind::NotApplicable, 0, Kind::NotApplicable, true, {"N/A  ", "N/A  "}, "", {"    6.1", "  305.4", "  150.2"}},
    };
    for (const auto& c : cases) {
        run.shown.canopyBaseHeight = {c.base, c.baseFeet};
        run.shown.canopyCeilingHeight = {c.ceiling, 60};
        run.request.canopy.adjustedBaseHeight = c.adjusted;
        // Composes again, so each case reads a table built from its own settings.
        const ReportTable& t = CrownFuels();
        EXPECT_EQ((QStringList{t.At(3, 2).text, t.At(3, 4).text}), c.row3);
        EXPECT_EQ(t.At(5, 1).text, c.note);
        // The note cell spans all four columns even when it is empty.
        EXPECT_EQ(t.At(5, 1).columnSpan, 4);
        // In the one case that turns them into N/C, the critical cells carry no padding, and the
        // surface intensity 150.2 in row 22 prints as "   150" with no decimal.
        EXPECT_EQ((QStringList{t.At(21, 4).text, t.At(22, 4).text, t.At(22, 2).text}), c.critical);
    }
}

// Mended: a figure the screen shows as "N/C" printed as 0 ("0.0" for the
// crowning index) in the cells that read their box as a number.
TEST_F(FireBehaviorSummaryTest, AFigureNotCalculatedPrintsAsNotCalculated) {
    // With no spotting figures, the probability of ignition and both spotting distances have
    // nothing to print.
    run.result.spotting.reset();
    CrownFireFigures& crown = run.result.crown;
    // Clears every optional crown figure that a cell checked below reads.
    for (std::optional<double>* figure : {&crown.torchingIndex, &crown.crownFractionBurned, &crown.crowningIndex,
                                          &crown.rateOfActiveCrowning, &crown.maxRateOfSpread,
                                          &crown.criticalFlameLength, &crown.criticalIntensity,
                                          &crown.canopyFlameLength})
        figure->reset();
    // Row 2, column 4 reads this value.
    run.shown.canopyFuelForCrowning.reset();
    // Each "N/C" is right-aligned in the width its number would take: integer digits plus decimals
    // plus 1.
    const ReportTable& t = CrownFuels();
    EXPECT_EQ(t.At(2, 4).text, "    N/C");
    EXPECT_EQ(t.At(21, 4).text, "    N/C");   // 5/1: 7 wide
    EXPECT_EQ(t.At(22, 4).text, "    N/C");
    EXPECT_EQ(t.At(23, 2).text, "     N/C");  // 5/2: 8 wide
    EXPECT_EQ(t.At(23, 4).text, "    N/C");
    EXPECT_EQ(t.At(24, 2).text, "     N/C");  // 6/1
    EXPECT_EQ(t.At(24, 4).text, "    N/C");
    // The crowning index field is 4 + 2 + 1 = 7 wide.
    EXPECT_EQ(t.At(25, 2).text, "    N/C");
    // Row 30 prints the canopy flame length in an 8-wide field.
    EXPECT_EQ(t.At(30, 2).text, "     N/C");
    // The probability of ignition field is four wide.
    EXPECT_EQ(t.At(25, 4).text, " N/C");
    // Both spotting distances use nine-wide fields.
    EXPECT_EQ(t.At(26, 4).text, "      N/C");
    EXPECT_EQ(t.At(27, 4).text, "      N/C");

    run.result.spotting = SpottingFigures{0.4, 0.1, 0.2};  // rounds to 0: an empty box
    // A probability that rounds to 0 leaves four spaces rather than printing "   0".
    EXPECT_EQ(CrownFuels().At(25, 4).text, "    ");
}

TEST_F(FireBehaviorSummaryTest, TreeEffectsOnAPageOfTheirOwnInTheListsOrder) {
    const ReportDocument& document = Compose();
    const QStringList paragraphs = test::Paragraphs(document);
    // The tree effects heading stands between two one-space paragraphs at the very end of the
    // paragraph list.
    EXPECT_EQ(paragraphs.mid(paragraphs.size() - 3), (QStringList{" ", "Tree Effects: ", " "}));
    // The fourth table, after loads, fuel model and crown fuels.
    const ReportTable& t = *test::Tables(document).at(3);
    ASSERT_EQ(t.Rows(), 4);
    EXPECT_EQ(RowTexts(t, 1), (QStringList{"Plt\r#", "Tree\r#", "Dia.\r(in)", "\rSpecies", "Ht.\r(ft)", "Crown\rRatio",
                                           "Trees\rPer Ac", "Strct\rStage", "Crown\rScorched (%)",
                                           "Probability of\rMortality (%)"}));
    // From t1: tree "  1" in a 3-wide field, 12.34 in as "  12", 25.5 trees per acre as "
    // 25.500", stage "D" padded to two; its tenth value 12.4 prints as mortality "   12" and its
    // eleventh 35.6 as scorch "   36".
    EXPECT_EQ(RowTexts(t, 2), (QStringList{"1", "  1", "  12", "Douglas-fir", "  85", "0.45", "  25.500", "D ", "   36",
                                           "   12"}));
    // 12.45 in shows as 12.5 in the list, which prints as 13.
    EXPECT_EQ(RowTexts(t, 3), (QStringList{"7", "  2", "  13", test::kUserSpeciesName, "  30", "0.60", "   0.000", "S ",
                                           "  n/a", "  100"}));
    // Rows keep the list's order (plots 1, 7, 2); a missing scorch or mortality prints "  N/C",
    // while NoCrownVolume in the row above prints "  n/a".
    EXPECT_EQ(RowTexts(t, 4), (QStringList{"2", " 10", "  20", "Pine, Ponderosa", "  60", "0.30", "   5.000", "CD",
                                           "  N/C", "  N/C"}));
    // The species name sits at the bottom left, and the height in the middle right.
    EXPECT_EQ(t.At(2, 4).align, CellAlign::LeftBottom);
    EXPECT_EQ(t.At(2, 5).align, CellAlign::RightMiddle);

    // The paginator lays out the composed document; the tree effects heading lands only on the
    // second of the two pages.
    const ReportPaginator pages(document);
    ASSERT_EQ(pages.PageCount(), 2);
    EXPECT_TRUE(pages.PageTexts(1).contains("Tree Effects: "));
    EXPECT_FALSE(pages.PageTexts(0).contains("Tree Effects: "));
}

TEST_F(FireBehaviorSummaryTest, SurfaceFuelsOnlyWithoutATreeList) {
    // Fire-only mode with no tree list, no adjusted base height and no bulk density in use.
    run.request.fireOnlyMode = true;
    run.request.canopy.adjustedBaseHeight = false;
    run.request.canopy.bulkDensityUsed = 0;
    run.shown.canopyBaseHeight = {};  // no crown calculation has run
    run.shown.canopyCeilingHeight = ShownCanopyHeight::Of(40);
    const ReportDocument& document = Compose();
    // The header title gains "for Surface Fuels Only".
    EXPECT_TRUE(document.headerText.startsWith("Kavarin - Fire Behavior Summary Report for Surface Fuels Only\r"));
    const auto tables = test::Tables(document);
    ASSERT_EQ(tables.size(), 2u);  // fuel model and crown fuels: no loads, no tree effects
    // With no loads or tree effects heading, the only paragraph is a single space.
    EXPECT_EQ(test::Paragraphs(document), QStringList{" "});
    // The document doesn't end with a page break, so no empty page follows the tables.
    EXPECT_FALSE(std::holds_alternative<PageBreakBlock>(document.blocks.back()));
    const ReportTable& t = *tables[1];
    // The flag is false, so the manual base height 15 shows; the ceiling is the shown 40.
    EXPECT_EQ(RowTexts(t, 3), (QStringList{"Canopy Base Height (ft)", "    15", "Canopy Ceiling Height (ft)", "   40"}));
    // Basal area prints N/A, and the zero bulk density fills the 8-wide, five-decimal field as "
    // 0.00000".
    EXPECT_EQ(RowTexts(t, 4), (QStringList{"Basal Area (Sq ft)", "N/A", "Canopy Bulk Density (lbs/ft3)", " 0.00000"}));
    // A default ShownCanopyHeight is named in the note as "0(ft)".
    EXPECT_EQ(t.At(5, 1).text, " * The canopy base height of 0(ft) was overridden.");
    // The critical flame length, critical intensity and crown fraction print N/A, while the
    // surface intensity in row 22 keeps "  150.2"; the crown fraction label loses its method, and
    // row 24's label loses the space before "(ch/hr)".
    EXPECT_EQ(RowTexts(t, 21).mid(3), QStringList{"N/A"});
    EXPECT_EQ(RowTexts(t, 22).mid(1), (QStringList{"  150.2", "Critical Surface Fireline Intensity (Btu/ft/sec)", "N/A"}));
    EXPECT_EQ(RowTexts(t, 23), (QStringList{"Crown Fraction Burned", "N/A", "Rate for Active Crowning (ch/hr)", "N/A"}));
    EXPECT_EQ(t.At(24, 3).text, "Max. Crown Rate of Spread(ch/hr)");

    // With a bulk density in use, row 23 prints as with a tree list.
    run.request.canopy.bulkDensityUsed = 0.01;
    // Recomposes after the bulk density change.
    const ReportTable& withCanopy = CrownFuels();
    EXPECT_EQ(withCanopy.At(23, 1).text, "Crown Fraction Burned (RMRS RP-29)");
    EXPECT_EQ(withCanopy.At(21, 4).text, "    6.1");
    // 0.01 in the five-decimal field.
    EXPECT_EQ(withCanopy.At(4, 4).text, " 0.01000");
}

}  // namespace
}  // namespace kv
