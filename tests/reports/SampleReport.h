/*
 * Builds a sample fuel loading report on the shared report module for tests to inspect.
 * ComposeSampleReport prepares the page and sets the header and footer from SampleSite. It then
 * prints five paragraphs and adds the plots table through AddPlotsTable, a blank spacer paragraph,
 * a loading table and a one-cell notes table. Each table is filled between StartTable and EndTable
 * on Reports().surface, and each table's title row is inserted on top after its body is filled.
 * The document is left open, so the caller ends it.
 */
#pragma once
// A report composed the way the fuel loading reports compose theirs: frame,
// tab-aligned paragraphs, a plots table that repeats its header on every
// page, a table with a title row inserted on top, and a notes box.
#include <QString>

#include "reports/FuelLoadingOutputs.h"
#include "reports/RepeatedHeaders.h"
#include "reports/ReportFrame.h"
#include "reports/ReportModule.h"

namespace kv::test {

// Back colour of the title rows in both tables and of the loading table's heading row.
constexpr uint32_t kGrey = 11776947;

// The site values carry a backslash, braces, and leading and trailing blanks.
inline ReportSite SampleSite() { return {"North Ridge \\ {Unit 7}", "Forest Service", "  J. Doe ", " 6/1/2026 "}; }

// The plots table of the outputs report with `plots` plot rows, ended with
// the repeat flag as the report sets it.
inline void AddPlotsTable(int plots, const QString& tableName = kOutputsPlotsTable) {
    ReportModule& reports = Reports();
    ReportTable& table = reports.surface.StartTable();
    reports.ReportTableName = tableName;
    table.SetColumns(17);
    // Two rows above the plot rows hold the header that SetUpOutputsPlotsHeader writes: with plots
    // = 3 the table has 5 rows, and plot p sits on row p + 2.
    table.SetRows(plots + 2);
    SetUpOutputsPlotsHeader(table);
    table.SetFontSize(CellRange::Block(1, 1, plots + 2, 17), 6);
    for (int p = 1; p <= plots; ++p) {
        const int r = p + 2;
        table.SetAlign(CellRange::Block(r, 1, r, 17), CellAlign::RightMiddle);
        table.SetText(r, 1, QString("P%1").arg(p));
        // Each value is p * 0.01 + c to two decimals, so plot 2, column 5 reads "5.02".
        for (int c = 2; c <= 17; ++c) table.SetText(r, c, QString::number(p * 0.01 + c, 'f', 2));
    }
    // Inserting after filling pushes every row down one, so plot p ends on row p + 3 under the
    // title row.
    table.InsertRowBefore(1);
    table.SetColumnSpan(1, 1, 17);
    table.SetAlign(CellRange::Row(1), CellAlign::CenterBottom);
    table.SetBackColor(CellRange::Row(1), kGrey);
    table.SetRowText(1, "Canopy and Surface Deposition Values By Plot");
    // The name and the repeat flag are set while the table is still open and cleared right after
    // EndTable, so the tables composed later are not ended with them.
    reports.RepeatTableHeader = true;
    reports.surface.EndTable();
    reports.ReportTableName = kNoReportTable;
    reports.RepeatTableHeader = false;
}

// A whole sample report up to, not including, its end.
inline void ComposeSampleReport(int plots, bool landscape = false) {
    PrepareReportPage(landscape);
    SetReportHeaderFooter("Kavarin - Fuel Loading Outputs Report", SampleSite());
    for (QString line : {QString("Analysis Area Assumptions:"), QString(" "),
                         QString("  Structural Stage Adjustments:\tDominant:\t1.0\tCo-Dominant:\t0.8"),
                         QString("\t\t\t\tIntermediate:\t0.6\tSuppressed:\t0.4"),
                         QString("Notes with ^quotes^, Grüße, Ωμέγα, 東京, C:\\path {braces}")})
        PrintReportParagraph(line);
    AddPlotsTable(plots);
    // A paragraph of 103 blanks separates the plots table from the loading table.
    QString spacing(103, ' ');
    PrintReportParagraph(spacing);

    ReportTable& loading = Reports().surface.StartTable();
    loading.SetColumns(7);
    loading.SetRows(6);
    loading.SetColumnWidth(1, 4180);
    for (int c = 2; c <= 7; ++c) loading.SetColumnWidth(c, 800);
    loading.SetBackColor(CellRange::Row(1), kGrey);
    loading.SetAlign(CellRange::Row(1), CellAlign::CenterBottom);
    const char* heads[] = {"", "Foliage", "1\rHour", "10\rHour", "100 Hour", "1000 Hour", "Total"};
    for (int c = 1; c <= 7; ++c) loading.SetText(1, c, heads[c - 1]);
    loading.SetHeadingRow(1, true);
    const char* labels[] = {"Crowns", "Crowns Deposited to Surface", "Unmerchantable Tops", "Boles", "Total Loading"};
    for (int r = 2; r <= 6; ++r) {
        loading.SetText(r, 1, labels[r - 2]);
        loading.SetAlign(CellRange::Block(r, 2, r, 7), CellAlign::RightMiddle);
        for (int c = 2; c <= 7; ++c) loading.SetText(r, c, "    0.50");
        loading.SetRowMark(r, true);
    }
    loading.InsertRowBefore(1);
    loading.SetHeadingRow(1, true);
    loading.SetColumnSpan(1, 1, 7);
    // Alignment and back colour go to the spanned cell only, whereas the plots table colours its
    // whole title row.
    loading.SetAlign(CellRange::Cell(1, 1), CellAlign::CenterBottom);
    loading.SetBackColor(CellRange::Cell(1, 1), kGrey);
    loading.SetRowText(1, "Loading (tons per acre)");
    Reports().surface.EndTable();

    ReportTable& notes = Reports().surface.StartTable();
    notes.SetColumns(1);
    notes.SetRows(1);
    notes.SetFontSize(CellRange::Cell(1, 1), 8);
    // The width comes from a measure string converted to twips, unlike the fixed twip widths of
    // the loading table.
    notes.SetColumnWidth(1, TwipsFromMeasure("5.5in"));
    notes.SetText(1, 1, "Thinned in 2019; caret ^ stays.");
    Reports().surface.EndTable();
}

}  // namespace kv::test
