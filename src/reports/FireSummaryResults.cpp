// The fire behavior summary from row 6 of the crown fuels and fire
// behaviour table: the two environments, the results, the resultant spread
// and the fire's growth; then the tree effects.
#include <cmath>

#include "common/Format.h"
#include "common/Numbers.h"
#include "fire_run/FireRunResult.h"
#include "fire_run/TreeMortality.h"
#include "reports/FireSummaryInputs.h"
#include "reports/FireSummarySections.h"
#include "reports/ReportModule.h"
#include "reports/ReportNumbers.h"
#include "reports/ReportStyle.h"

namespace kv {
namespace {

using report::Fixed;
using report::Left;

// Compared with the base height text that the crown fuels rows return, so it must match the N/C
// that ShownCanopyHeight prints.
const QString kNotComputed = "N/C";

// A result as its box shows it: a figure not calculated prints "N/C",
// right-aligned in the figure's field, never as a number.
QString AsShown(const std::optional<double>& value, int integerDigits, int decimals) {
    // Passing the text through Fixed with the same widths keeps N/C in the same field as the
    // number it stands in for.
    return value ? Fixed(*value, integerDigits, decimals) : Fixed(kNotComputed, integerDigits, decimals);
}

// Each section heading fills a whole row: the row's four cells are merged, and the text is centred
// on the heading grey.
void Heading(ReportTable& table, int row, const QString& text) {
    table.SetColumnSpan(row, 1, 4);
    table.SetText(row, 1, text);
    table.SetBackColor(CellRange::Cell(row, 1), kHeadingGrey);
    table.SetAlign(CellRange::Cell(row, 1), CellAlign::CenterMiddle);
}

void Row(ReportTable& table, int row, const QString& label1, const QString& value1, const QString& label2,
         const QString& value2) {
    table.SetText(row, 1, label1);
    table.SetText(row, 2, value1);
    table.SetText(row, 3, label2);
    table.SetText(row, 4, value2);
}

// No choice gives an empty text, so row 15 then ends at the slash after the wind speed.
QString DownwindText(const std::optional<CanopyDownwind>& canopy) {
    if (!canopy) return QString();
    return *canopy == CanopyDownwind::Closed ? "Closed" : "Open";
}

// Only the Exponential method names RP-4; Linear and any other method name RP-29.
QString MethodText(CrownFractionMethod method) {
    return method == CrownFractionMethod::Exponential ? "RMRS RP-4" : "RMRS RP-29";
}

// The probability of ignition as its box shows it: a whole percentage,
// nothing when it rounds to 0, "N/C" while spotting is not calculated.
QString IgnitionText(const std::optional<SpottingFigures>& spotting) {
    if (!spotting) return Fixed(kNotComputed, 3, 0);
    // The formatted text, not the number, is passed to Fixed, so the blank shown for 0 keeps its
    // field width.
    const QString shown = QString::fromStdString(FormatNumber(spotting->ignitionProbability, "###"));
    return Fixed(shown, 3, 0);
}

}  // namespace

// Fills rows 6 to 32 of the table that StartCrownFuelsTable set up, in five headed sections. The
// values come from the request's two environments, the run's figures and the texts in shown.
void FillFireBehaviorRows(ReportTable& table, const FireRunRequest& request, const FireRunResult& result,
                          const FireSummaryInputs& shown, const QString& baseHeightValue) {
    // Rows 7 to 12 print the request's fire environment. The dead fuel moistures and the wind
    // reduction factor have one decimal; the live moistures, winds, temperature, slope and foliar
    // moisture are whole numbers.
    const FireEnvironment& e = request.environment;
    Heading(table, 6, "Fire Behavior Environment");
    Row(table, 7, "1 Hour Reference Fuel Moisture (%)", Fixed(e.referenceOneHourMoisture, 4, 1),
        "1 hour Fuel Moisture (%)", Fixed(e.oneHourMoisture, 4, 1));
    Row(table, 8, "10 hour Fuel Moisture (%)", Fixed(e.tenHourMoisture, 4, 1), "100 hour Fuel Moisture (%)",
        Fixed(e.hundredHourMoisture, 4, 1));
    Row(table, 9, "Herb Fuel Moisture (%)", Fixed(e.herbMoisture, 4, 0), "Shrub Fuel Moisture (%)",
        Fixed(e.woodyMoisture, 4, 0));
    Row(table, 10, "20-ft Wind Speed (mph)", Fixed(e.twentyFootWind, 4, 0), "Wind Reduction Factor",
        Fixed(e.windAdjustment, 2, 1));
    Row(table, 11, "Midflame Wind Speed (mph)", Fixed(e.midflameWind, 4, 0), "Temperature (f)",
        Fixed(e.temperature, 4, 0));
    Row(table, 12, "Slope (%)", Fixed(e.slope, 4, 0), "Foliar Moisture Content (%)", Fixed(e.foliarMoisture, 4, 0));

    // Rows 14 to 18 come from the request's spotting inputs, except the species, which is the
    // listed name from shown; row 18 leaves its right-hand pair empty.
    const SpottingInputs& s = request.spotting;
    Heading(table, 13, "Spotting and Probability of Ignition Environment");
    Row(table, 14, "1 hour Fuel Moisture (%)", Fixed(s.oneHourMoisture, 4, 0), "Temperature (f)",
        Fixed(s.temperature, 3, 0));
    Row(table, 15, "Fuel Shading (%)", Fixed(s.shading, 4, 0), "20-ft Wind Speed (mph)/Canopy Downwind",
        Fixed(s.twentyFootWind, 4, 0) + "/" + DownwindText(s.canopyDownwind));
    Row(table, 16, "Tree Height (ft)", Fixed(s.treeHeight, 4, 0), "Mean Cover Height (ft)",
        Fixed(s.coverHeight, 4, 0));
    Row(table, 17, "Species", shown.spotSpecies.trimmed(), "DBH (in)", Fixed(s.dbh, 4, 0));
    Row(table, 18, "Number of Torching Trees", Fixed(s.torchingTrees, 4, 0), "", "");

    const SurfaceFireFigures& surface = result.surface;
    const CrownFireFigures& crown = result.crown;
    // Without a calculated base height there are no critical values; in
    // fire-only mode, without a canopy (no bulk density used), they do not
    // apply.
    const bool notCalculated = baseHeightValue == kNotComputed;
    const bool noCanopy = request.fireOnlyMode && request.canopy.bulkDensityUsed == 0;
    QString criticalFlame = AsShown(crown.criticalFlameLength, 5, 1);
    QString criticalIntensity = AsShown(crown.criticalIntensity, 5, 1);
    int intensityDecimals = 1;
    // An N/C base height prints both critical values as N/C and drops the decimals of the surface
    // fireline intensity.
    if (notCalculated) {
        criticalFlame = criticalIntensity = Left(kNotComputed, 3);
        intensityDecimals = 0;
    }
    // This check runs after the N/C case so that it takes precedence: in fire-only mode with no
    // bulk density used, even an N/C base height gives N/A and one decimal.
    if (noCanopy) {
        criticalFlame = criticalIntensity = Left("N/A", 3);
        intensityDecimals = 1;
    }
    Heading(table, 19, "Fire Behavior Results");
    Row(table, 20, "Surface Rate of Spread (ch/hr)", Fixed(surface.rateOfSpread, 5, 1), "Max Windspeed Met",
        surface.windLimitMet ? "True" : "False");
    Row(table, 21, "Surface Flame Length (ft)", Fixed(surface.flameLength, 5, 1), "Critical Surface Flame Length (ft)",
        criticalFlame);
    Row(table, 22, "Surface Fireline Intensity (Btu/ft/sec)", Fixed(surface.firelineIntensity, 5, intensityDecimals),
        "Critical Surface Fireline Intensity (Btu/ft/sec)", criticalIntensity);
    // Without canopy, the crown fraction label drops its method name and both values print N/A.
    if (noCanopy) {
        Row(table, 23, "Crown Fraction Burned", "N/A", "Rate for Active Crowning (ch/hr)", "N/A");
    } else {
        Row(table, 23, "Crown Fraction Burned (" + MethodText(request.crownFractionMethod) + ")",
            AsShown(crown.crownFractionBurned, 5, 2), "Rate for Active Crowning (ch/hr)",
            AsShown(crown.rateOfActiveCrowning, 5, 1));
    }
    Row(table, 24, "Torching Index", AsShown(crown.torchingIndex, 6, 1),
        noCanopy ? "Max. Crown Rate of Spread(ch/hr)" : "Max. Crown Rate of Spread (ch/hr)",
        AsShown(crown.maxRateOfSpread, 5, 1));
    // With no spotting figures, the ignition probability and both spotting distances print N/C.
    const std::optional<SpottingFigures>& spotting = result.spotting;
    Row(table, 25, "Crowning Index", AsShown(crown.crowningIndex, 5, 1), "Probability of Ignition (%)",
        IgnitionText(spotting));
    Row(table, 26, "Power of Wind", Fixed(crown.windPower, 6, 2), "Spotting Distance from Surface Fires (mi)",
        AsShown(spotting ? spotting->surfaceFireDistance : std::nullopt, 6, 2));
    Row(table, 27, "Power of Fire", Fixed(crown.firePower, 5, 2), "Spotting Distance from Torching Trees (mi)",
        AsShown(spotting ? spotting->torchingTreesDistance : std::nullopt, 6, 2));

    Heading(table, 28, "Resultant Fire Spread and Type");
    Row(table, 29, "Resultant Rate of Spread (ch/hr)", Fixed(crown.fireRateOfSpread, 5, 1), "Fire Type",
        FireTypeText(crown.fireType));
    // Row 30 fills only its first two cells; columns 3 and 4 stay empty.
    table.SetText(30, 1, "Resultant Flame Length (ft)");
    table.SetText(30, 2, AsShown(crown.canopyFlameLength, 6, 1));

    Heading(table, 31, "Other Effects");
    // The right alignment set with the table covers rows 1 to 31 only, so row 32's two value cells
    // are aligned here.
    table.SetAlign(CellRange::Cell(32, 2), CellAlign::RightMiddle);
    table.SetAlign(CellRange::Cell(32, 4), CellAlign::RightMiddle);
    Row(table, 32, "Hours Fire Has Been Growing", Fixed(result.growth.hours, 5, 0), "Elliptical Fire Size (Ac)",
        Fixed(result.growth.acres, 5, 1));
}

// Builds one table with a caption row and then one row per tree, in the order of
// shown.treeEffects; with no trees it has the caption row alone.
void PrintTreeEffectsTable(const FireSummaryInputs& shown) {
    const int rows = static_cast<int>(shown.treeEffects.size()) + 1;
    ReportTable& table = Reports().surface.StartTable();
    table.SetColumns(10);
    table.SetRows(rows);
    table.SetFontSize(CellRange::Block(1, 1, rows, 10), 8);
    // A body range exists only when there is at least one tree, so the alignment is skipped for an
    // empty list.
    if (rows > 1) table.SetAlign(CellRange::Block(2, 1, rows, 10), CellAlign::RightMiddle);
    table.SetAlign(CellRange::Block(1, 1, 1, 10), CellAlign::CenterBottom);
    table.SetBold(CellRange::Block(1, 1, 1, 10), false);
    table.SetBackColor(CellRange::Block(1, 1, 1, 10), kHeadingGrey);
    table.SetHeadingRow(1, true);
    const ReportColumn columns[10] = {{"Plt\r#", 700},           {"Tree\r#", 700},         {"Dia.\r(in)", 600},
                                      {"\rSpecies", 2300},       {"Ht.\r(ft)", 550},       {"Crown\rRatio", 700},
                                      {"Trees\rPer Ac", 830},    {"Strct\rStage", 540},    {"Crown\rScorched (%)", 1200},
                                      {"Probability of\rMortality (%)", 1200}};
    for (int c = 1; c <= 10; ++c) {
        table.SetText(1, c, columns[c - 1].caption);
        table.SetColumnWidth(c, columns[c - 1].width);
    }
    int r = 2;
    for (const TreeEffect& t : shown.treeEffects) {
        // The list shows the diameter with one decimal; the report rounds
        // that to whole inches.
        const QString dbh = Fixed(RoundToPattern(t.dbh, "###0.0"), 3, 0);
        // Both figures stay N/C unless the tree has both a mortality probability and a scorched
        // crown volume.
        QString mortality = Fixed(kNotComputed, 4, 0);
        QString scorched = mortality;
        if (t.probabilityOfMortality && t.crownVolumeScorched) {
            mortality = Fixed(QString::fromStdString(FormatNumber(*t.probabilityOfMortality, "##0")), 4, 0);
            // The NoCrownVolume marker prints as n/a instead of a percentage.
            scorched = *t.crownVolumeScorched == NoCrownVolume
                           ? Fixed("n/a", 4, 0)
                           : Fixed(QString::fromStdString(FormatNumber(*t.crownVolumeScorched, "##0")), 4, 0);
        }
        // Ten cells in caption order. The plot number and species are trimmed, the tree number is
        // padded as text, the crown ratio has two decimals and trees per acre three.
        const QString cells[10] = {QString::fromStdString(t.plotNum).trimmed(),
                                   Fixed(QString::fromStdString(t.treeNum), 2, 0),
                                   dbh,
                                   QString::fromStdString(t.speciesName).trimmed(),
                                   Fixed(t.height, 3, 0),
                                   Fixed(t.crownRatio, 1, 2),
                                   Fixed(t.treesRemaining, 4, 3),
                                   Left(QString::fromStdString(t.crownClass), 2),
                                   scorched,
                                   mortality};
        for (int c = 1; c <= 10; ++c) table.SetText(r, c, cells[c - 1]);
        // The species cell is left-aligned row by row, overriding the right alignment given to the
        // whole body.
        table.SetAlign(CellRange::Cell(r, 4), CellAlign::LeftBottom);
        ++r;
    }
    Reports().surface.EndTable();
}

}  // namespace kv
