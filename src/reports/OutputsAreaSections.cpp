// The outputs report's sections on the area as a whole: averages, loading
// by fate and size class, statistics over the plots and the note on how
// many plots the canopy base height statistics rest on.
#include <QStringList>

#include "model/BoundaryUnit.h"
#include "reports/FuelLoadingOutputs.h"
#include "reports/ReportFrame.h"
#include "reports/ReportModule.h"
#include "reports/ReportNumbers.h"
#include "reports/ReportStyle.h"

namespace kv {
namespace {

using report::Fixed;

// Marker for a canopy base height that was not calculated; it is compared exactly.
constexpr double kNotComputed = -999;

void Paragraph(QString text) { PrintReportParagraph(text); }

// Heading row formats, captions and widths of an area table; the row mark
// as the report sets it on every row of these tables.
void SetUpHeadingRow(ReportTable& table, const QStringList& captions, const std::vector<int>& widths) {
    // Both `captions` and `widths` need at least Columns() entries, read at index c - 1.
    const int columns = table.Columns();
    table.SetAlign(CellRange::Block(1, 1, 1, columns), CellAlign::CenterBottom);
    table.SetBold(CellRange::Block(1, 1, 1, columns), false);
    table.SetBackColor(CellRange::Block(1, 1, 1, columns), kHeadingGrey);
    for (int c = 1; c <= columns; ++c) {
        table.SetText(1, c, captions[c - 1]);
        table.SetColumnWidth(c, widths[c - 1]);
    }
    table.SetRowMark(1, true);
}

void FillRow(ReportTable& table, int row, const QString& label, const std::vector<QString>& cells) {
    table.SetText(row, 1, label);
    // Cells go to columns 2 onward; a null QString leaves its cell untouched, while an empty but
    // non-null string would still be written.
    for (std::size_t i = 0; i < cells.size(); ++i)
        if (!cells[i].isNull()) table.SetText(row, static_cast<int>(i) + 2, cells[i]);
    table.SetRowMark(row, true);
}

void InsertTitleRow(ReportTable& table, const QString& title) {
    // Callers fill rows 1 on first; inserting here moves them all down one, so the heading becomes
    // row 2.
    table.InsertRowBefore(1);
    table.SetColumnSpan(1, 1, table.Columns());
    table.SetAlign(CellRange::Cell(1, 1), CellAlign::CenterBottom);
    table.SetBackColor(CellRange::Cell(1, 1), kHeadingGrey);
    table.SetRowText(1, title);
}

}  // namespace

void PrintAreaAverages(const BoundaryUnit& unit) {
    const BoundaryUnitOutput& o = unit.BoundaryUnitOutput;
    Paragraph("Analysis Area Averages:");
    Paragraph("");
    const QString density = "Canopy Bulk Density:\t" + Fixed(o.CanopyBulkDensity, 3, 4);
    // A basal area of 0 prints shorter; a third tab keeps the column.
    Paragraph("Basal Area (Sq ft):\t\t" + Fixed(o.BasalArea, 5, 4) + (o.BasalArea != 0 ? "\t\t" : "\t\t\t") +
              density);
    // Both heights print "N/C" when only the base height holds the marker; the ceiling height is
    // not tested itself.
    const bool computed = o.CanopyBaseHeight != kNotComputed;
    Paragraph("Canopy Base Height (ft):\t" + (computed ? Fixed(o.CanopyBaseHeight, 3, 0) : QString("N/C")) +
              "\t\t\tCanopy Ceiling Height (ft):\t" +
              (computed ? Fixed(o.CanopyCeilingHeight, 3, 0) : QString("N/C")));
    Paragraph("Average Stand Height (ft):\t" + Fixed(o.StandHeight, 3, 0));
    Paragraph(" ");
}

void PrintLoadingTable(const BoundaryUnit& unit) {
    const BoundaryUnitOutput& o = unit.BoundaryUnitOutput;
    ReportTable& table = Reports().surface.StartTable();
    table.SetColumns(7);
    table.SetRows(6);
    SetUpHeadingRow(table, {"", "Foliage", "1\rHour", "10\rHour", "100 Hour", "1000 Hour", "Total"},
                    {4180, 800, 800, 800, 800, 800, 800});
    // Every numeric cell (rows 2 to 6, columns 2 to 7) is right-aligned; the label column keeps
    // its default alignment.
    table.SetAlign(CellRange::Block(2, 2, 6, 7), CellAlign::RightMiddle);
    // Every cell adds the unrounded weights (lb/ac) first and converts once.
    auto tons = [](double pounds) { return Fixed(pounds * kTonsPerPound, 5, 2); };
    const QString none;  // a cell left empty
    FillRow(table, 2, "Crowns",
            {tons(o.WeightNetCrownPerAcreFoliage), tons(o.WeightNetCrownPerAcre1Hour),
             tons(o.WeightNetCrownPerAcre10Hour), tons(o.WeightNetCrownPerAcre100Hour),
             tons(o.WeightNetCrownPerAcre1000Hour),
             tons(o.WeightNetCrownPerAcreFoliage + o.WeightNetCrownPerAcre1Hour + o.WeightNetCrownPerAcre10Hour +
                  o.WeightNetCrownPerAcre100Hour + o.WeightNetCrownPerAcre1000Hour)});
    FillRow(table, 3, "Crowns Deposited to Surface",
            {tons(o.WeightCrownSurfacePerAcreFoliage), tons(o.WeightCrownSurfacePerAcre1Hour),
             tons(o.WeightCrownSurfacePerAcre10Hour), tons(o.WeightCrownSurfacePerAcre100Hour),
             tons(o.WeightCrownSurfacePerAcre1000Hour),
             tons(o.WeightCrownSurfacePerAcreFoliage + o.WeightCrownSurfacePerAcre1Hour +
                  o.WeightCrownSurfacePerAcre10Hour + o.WeightCrownSurfacePerAcre100Hour +
                  o.WeightCrownSurfacePerAcre1000Hour)});
    // Tops have no foliage or 1-hour class, so those two cells stay empty and the total adds only
    // the three larger classes.
    FillRow(table, 4, "Unmerchantable Tops",
            {none, none, tons(o.WeightTopPerAcre10Hour), tons(o.WeightTopPerAcre100Hour),
             tons(o.WeightTopPerAcre1000Hour),
             tons(o.WeightTopPerAcre10Hour + o.WeightTopPerAcre100Hour + o.WeightTopPerAcre1000Hour)});
    // Boles fall only in the 1000-hour class, so their total equals that cell.
    FillRow(table, 5, "Boles",
            {none, none, none, none, tons(o.WeightBolePerAcre1000Hour), tons(o.WeightBolePerAcre1000Hour)});
    // Each column total adds that class across every fate that has it: crowns, crowns deposited,
    // tops and (for 1000-hour only) boles.
    const double foliage = o.WeightNetCrownPerAcreFoliage + o.WeightCrownSurfacePerAcreFoliage;
    const double hour1 = o.WeightNetCrownPerAcre1Hour + o.WeightCrownSurfacePerAcre1Hour;
    const double hour10 = o.WeightNetCrownPerAcre10Hour + o.WeightCrownSurfacePerAcre10Hour + o.WeightTopPerAcre10Hour;
    const double hour100 =
        o.WeightNetCrownPerAcre100Hour + o.WeightCrownSurfacePerAcre100Hour + o.WeightTopPerAcre100Hour;
    const double hour1000 = o.WeightNetCrownPerAcre1000Hour + o.WeightCrownSurfacePerAcre1000Hour +
                            o.WeightTopPerAcre1000Hour + o.WeightBolePerAcre1000Hour;
    FillRow(table, 6, "Total Loading",
            {tons(foliage), tons(hour1), tons(hour10), tons(hour100), tons(hour1000),
             tons(foliage + hour1 + hour10 + hour100 + hour1000)});
    // The table is sized for 6 rows; the title insertion makes it 7.
    InsertTitleRow(table, "Loading (tons per acre)");
    Reports().surface.EndTable();
    Paragraph(" ");
}

void PrintAreaStatistics(const BoundaryUnit& unit) {
    // Zero plots also take this branch.
    if (unit.Plots.Count() < 2) {
        Paragraph(" ");
        Paragraph("No statistics available for a single plot.");
    } else {
        const Statistics& s = unit.BoundaryUnitOutput.Statistics;
        ReportTable& table = Reports().surface.StartTable();
        table.SetColumns(9);
        table.SetRows(5);
        // Font size 8 is set on the five rows that exist now; the title row inserted later gets no
        // size here.
        table.SetFontSize(CellRange::Block(1, 1, 5, 9), 8);
        SetUpHeadingRow(table,
                        {"", "Foliage", "1\rHour", "10\rHour", "100\rHour", "1000 Hour", "Total",
                         "Canopy\rBase Height", "Canopy\rBulk Density"},
                        {2500, 800, 800, 800, 800, 800, 800, 800, 900});
        table.SetAlign(CellRange::Block(2, 2, 5, 9), CellAlign::RightMiddle);
        // Means hold loads in t/ac already; deviations and errors in lb/ac.
        auto row = [](const StatisticsRecord& r, double loadFactor, int densityDecimals) {
            auto load = [&](double value) { return Fixed(value * loadFactor, 5, 2); };
            return std::vector<QString>{load(r.WeightNetCrownPerAcreFoliage),   load(r.WeightNetCrownPerAcre1Hour),
                                        load(r.WeightNetCrownPerAcre10Hour),    load(r.WeightNetCrownPerAcre100Hour),
                                        load(r.WeightNetCrownPerAcre1000Hour),  load(r.TotalWeightNetCrown),
                                        Fixed(r.CanopyBaseHeight, 5, 2),        Fixed(r.CanopyBulkDensity, 5, densityDecimals)};
        };
        // Means and percent errors use factor 1. Deviations and errors convert from pounds. Only
        // percent error prints bulk density with 2 decimals; canopy base height is never scaled.
        FillRow(table, 2, "Mean", row(s.Mean, 1, 4));
        FillRow(table, 3, "Standard Deviation", row(s.StandDeviation, kTonsPerPound, 4));
        FillRow(table, 4, "Standard Error", row(s.StandError, kTonsPerPound, 4));
        FillRow(table, 5, "Percent Error", row(s.PercentError, 1, 2));
        InsertTitleRow(table, "Statistics - Canopy Loading Only");
        Reports().surface.EndTable();
    }
    // Both branches end with the same two empty paragraphs.
    Paragraph("");
    Paragraph("");
}

void PrintCanopyBaseHeightNote(const BoundaryUnit& unit) {
    // Worked cases: n = 5, k = 0 gives "No plots exceeded". k = 1 gives "Insufficient" for any n,
    // including n = 1. n = 5, k = 3 gives "3 of 5 plot(s)". k equal to n prints nothing, as does n
    // = 1 with k = 0.
    const long long n = static_cast<long long>(unit.Plots.Count());
    const long long k = unit.BoundaryUnitOutput.CountPlotHeightsCalculated;
    const QString density = report::General(unit.CriticalBulkDensity);
    if (n > 1 && k == 0)
        Paragraph("* No plots exceeded the critcal bulk density of " + density +
                  ". Statistics not available for Canopy Base Height");
    else if (k == 1)
        Paragraph("* Insufficient plots exceeded the critcal bulk density of " + density +
                  ". Statistics not available for Canopy Base Height");
    else if (k != n && n > 1)
        Paragraph("* Statistics for Canopy Base Height computed using " + QString::number(k) + " of " +
                  QString::number(n) + " plot(s).");
}

}  // namespace kv
