// The outputs report's table of plots: canopy loading (t/ac), canopy
// characteristics, stand height and the loading deposited on the surface.
#include <QStringList>

#include "model/BoundaryUnit.h"
#include "reports/FuelLoadingOutputs.h"
#include "reports/RepeatedHeaders.h"
#include "reports/ReportModule.h"
#include "reports/ReportNumbers.h"
#include "reports/ReportStyle.h"

namespace kv {
namespace {

using report::Fixed;

// Seventeen columns: plot number, six canopy loads, three canopy characteristics, stand height and
// six surface loads; RepeatOutputsHeader recognises this table by the same count.
constexpr int kColumns = 17;
// Marks a canopy base height that was not computed; it is compared exactly, so only this exact
// value prints "N/C".
constexpr double kNotComputed = -999;

}  // namespace

// Builds the two header rows as rows 1 and 2; PrintOutputsPlotsTable later inserts the title above
// them, which moves them to rows 2 and 3.
void SetUpOutputsPlotsHeader(ReportTable& table) {
    const CellRange heading = CellRange::Block(1, 1, 2, kColumns);
    table.SetAlign(heading, CellAlign::CenterBottom);
    table.SetBold(heading, false);
    table.SetBackColor(heading, kHeadingGrey);
    // Column 2 spans six columns (2–7), column 8 spans three (8–10) and column 12 spans six
    // (12–17); "Plt #" and the stand height heading each cover both header rows.
    table.SetColumnSpan(1, 2, 6);
    table.SetColumnSpan(1, 8, 3);
    table.SetColumnSpan(1, 12, 6);
    table.SetRowSpan(1, 11, 2);
    table.SetRowSpan(1, 1, 2);
    table.SetText(1, 2, "Canopy Loading\r(t/ac)");
    table.SetText(1, 8, "Canopy Char.");
    table.SetText(1, 11, "Avg\rStd\rHt(ft)");
    table.SetText(1, 12, "Surface Depositon Loading\r(t/ac)");
    table.SetText(1, 1, "Plt\r#");
    // Entries 1 and 11 are empty because the group row above spans those cells down into row 2;
    // the loop skips empty captions so no text is written under a spanned cell.
    const QStringList captions = {"",          "\rFoliage", "1-hr",    "10-hr",  "100-hr",  "1000-hr",
                                  "Total",     "CBH\r(ft)", "CBD\r(lb/ft3)", "CCH\r(ft)", "",
                                  "\rFoliage", "1-hr",      "10-hr",   "100-hr", "1000-hr", "Total"};
    // The widths total 10150.
    const int widths[kColumns] = {550, 600, 600, 600, 600, 600, 600, 600, 700, 600, 500, 600, 600, 600, 600, 600, 600};
    for (int c = 1; c <= kColumns; ++c) {
        if (!captions[c - 1].isEmpty()) table.SetText(2, c, captions[c - 1]);
        table.SetColumnWidth(c, widths[c - 1]);
    }
}

namespace {

void FillPlotRow(ReportTable& table, int r, const bplot& plot) {
    const PlotOutput& o = plot.PlotOutput;
    // The ceiling height is also judged by the base height's flag, so when the base height is not
    // computed both cells read "N/C".
    const bool heightsComputed = o.CanopyBaseHeight != kNotComputed;
    const QString baseHeight = heightsComputed ? report::Right(report::General(o.CanopyBaseHeight), 3) : "N/C";
    const QString ceilingHeight =
        heightsComputed ? report::Right(report::General(o.CanopyCeilingHeight), 3) : "N/C";
    table.SetAlign(CellRange::Block(r, 1, r, kColumns), CellAlign::RightMiddle);
    // Converts pounds per acre to tons per acre and formats the result for one loading cell.
    auto tons = [](double pounds) { return Fixed(pounds * kTonsPerPound, 2, 2); };
    // The canopy total sums the raw pounds and converts once, so it can differ from the sum of its
    // printed cells by rounding. The surface 10-hr and 100-hr cells add the top loads, and the
    // 1000-hr cell adds both the top and bole loads.
    const QString cells[16] = {
        report::Left(QString::fromStdString(plot.PlotNum).trimmed(), 4),
        tons(o.WeightNetCrownPerAcreFoliage),
        tons(o.WeightNetCrownPerAcre1Hour),
        tons(o.WeightNetCrownPerAcre10Hour),
        tons(o.WeightNetCrownPerAcre100Hour),
        tons(o.WeightNetCrownPerAcre1000Hour),
        tons(o.WeightNetCrownPerAcreFoliage + o.WeightNetCrownPerAcre1Hour + o.WeightNetCrownPerAcre10Hour +
             o.WeightNetCrownPerAcre100Hour + o.WeightNetCrownPerAcre1000Hour),
        baseHeight,
        Fixed(o.CanopyBulkDensity, 1, 4),
        ceilingHeight,
        Fixed(o.StandHeight, 3, 0),
        tons(o.WeightCrownSurfacePerAcreFoliage),
        tons(o.WeightCrownSurfacePerAcre1Hour),
        tons(o.WeightCrownSurfacePerAcre10Hour + o.WeightTopPerAcre10Hour),
        tons(o.WeightCrownSurfacePerAcre100Hour + o.WeightTopPerAcre100Hour),
        tons(o.WeightCrownSurfacePerAcre1000Hour + o.WeightTopPerAcre1000Hour + o.WeightBolePerAcre1000Hour),
    };
    for (int c = 1; c <= 16; ++c) table.SetText(r, c, cells[c - 1]);
    // The surface total adds the loads as printed, so it always equals the
    // sum of its row's printed cells.
    double printed = 0;
    // Reads back the texts just written to columns 12–16, so each cell's rounding is carried into
    // the sum.
    for (int c = 16; c >= 12; --c) printed += report::ValueOf(table.At(r, c).text);
    table.SetText(r, 17, report::General(printed));
}

}  // namespace

void PrintOutputsPlotsTable(const BoundaryUnit& unit) {
    ReportModule& reports = Reports();
    ReportTable& table = reports.surface.StartTable();
    reports.ReportTableName = kOutputsPlotsTable;
    const int plots = static_cast<int>(unit.Plots.Count());
    table.SetColumns(kColumns);
    // One row per plot plus the two header rows; data starts at row 3.
    table.SetRows(plots + 2);
    SetUpOutputsPlotsHeader(table);
    // The size is set before the title row is inserted, so the title row keeps the surface's
    // default size.
    table.SetFontSize(CellRange::Block(1, 1, plots + 2, kColumns), 6);
    int r = 3;
    for (const bplot& plot : unit.Plots) FillPlotRow(table, r++, plot);
    // The title is inserted last; this shifts the header to rows 2–3 and the plots to row 4
    // onward.
    table.InsertRowBefore(1);
    table.SetColumnSpan(1, 1, kColumns);
    table.SetAlign(CellRange::Cell(1, 1), CellAlign::CenterBottom);
    table.SetBackColor(CellRange::Cell(1, 1), kHeadingGrey);
    table.SetRowText(1, "Canopy and Surface Deposition Values By Plot");
    // The page hook reads this flag and the table name when the table ends, so both are set before
    // EndTable and reset afterwards; otherwise a later table could repeat this header.
    reports.RepeatTableHeader = true;
    reports.surface.EndTable();
    reports.ReportTableName = kNoReportTable;
    reports.RepeatTableHeader = false;
}

}  // namespace kv
