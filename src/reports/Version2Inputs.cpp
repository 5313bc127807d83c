/*
 * Reads the EditTrees table into TreeRow values and lays them out as a landscape report table of
 * 23 columns. The table gets two heading rows, with group captions above column captions, then one
 * row per tree whose cells RowCells formats, and at the end a title row inserted above everything.
 * ComposeVersion2Inputs only fills the current report surface; ReportVersion2Inputs composes and
 * then previews.
 */
#include "reports/Version2Inputs.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>
#include <array>

#include "common/KavarinError.h"
#include "reports/ReportFrame.h"
#include "reports/ReportModule.h"
#include "reports/ReportNumbers.h"
#include "reports/ReportStyle.h"

namespace kv {
namespace {

using report::Fixed;
using report::Left;

constexpr int kColumns = 23;

// Widths are in twips; the "\r" in a caption is a line break, so most captions stand on two lines.
constexpr ReportColumn kTreeColumns[kColumns] = {
    {"Plt\r#", 650},          {"Tree\r#", 500},          {"\rDia", 500},            {"\rSpecies", 1700},
    {"\rHt", 550},            {"Crown\rDia", 600},       {"Crown\rRatio", 700},     {"Trees\rPer Ac", 930},
    {"Tree\rClass", 500},     {"Strct\rStge", 500},      {"Fol", 460},              {"1\rHr", 460},
    {"10\rHr", 460},          {"100\rHr", 460},          {"1000\rHr", 460},         {"Prop\rCut", 460},
    {"Foliage\r(Crowns)", 730}, {"1-hr\r(Crowns)", 730}, {"10-hr\r(Crowns)", 730}, {"100-hr\r(Crowns)", 730},
    {"1000-hr\r(Crowns)", 730}, {"Bole\rLeft", 460},     {"Prop\rRotn", 460},
};

std::array<QString, kColumns> RowCells(const TreeRow& row) {
    auto fraction = [](double value) { return Fixed(value, 1, 2); };
    // The cells follow kTreeColumns in order; the two null strings, for crown diameter and tree
    // class, leave those cells unset.
    return {Left(row.PlotID.trimmed(), 5),
            Fixed(row.TreeNum, 4, 0),
            Fixed(row.DBH, 3, 1),
            row.SpeciesCode,
            Fixed(row.Height, 3, 0),
            QString(),
            fraction(row.CrownRatio),
            Fixed(row.TreesPerAcre, 4, 3),
            QString(),
            Left(row.CrownClass.trimmed(), 2),
            fraction(row.Canopy[0]),
            fraction(row.Canopy[1]),
            fraction(row.Canopy[2]),
            fraction(row.Canopy[3]),
            fraction(row.Canopy[4]),
            fraction(row.CutProportion),
            fraction(row.FuelBed[0]),
            fraction(row.FuelBed[1]),
            fraction(row.FuelBed[2]),
            fraction(row.FuelBed[3]),
            fraction(row.FuelBed[4]),
            fraction(row.BolesLeftProportion),
            fraction(row.RottenProportion)};
}

}  // namespace

std::vector<TreeRow> ReadEditTreesRows(QSqlDatabase db) {
    QSqlQuery query(db);
    // Rows come in ID order; a failed query raises a file-access error that carries the database's
    // message.
    if (!query.exec("SELECT * FROM EditTrees ORDER BY ID"))
        RaiseError(err::FileAccess, ("The tree table cannot be read: " + query.lastError().text()).toStdString());
    std::vector<TreeRow> rows;
    // A field the query lacks, or a NULL, reads as 0.
    auto number = [&](const char* field) { return query.value(field).toDouble(); };
    while (query.next()) {
        TreeRow row;
        row.PlotID = query.value("PlotID").toString();
        row.TreeNum = number("TreeNum");
        row.DBH = number("DBH");
        row.SpeciesCode = query.value("SpeciesCode").toString();
        row.Height = number("Height");
        row.CrownRatio = number("CrownRatio");
        row.TreesPerAcre = number("TreesPerAcre");
        row.CrownClass = query.value("CrownClass").toString();
        const char* canopy[] = {"CanopyNeedlesProportion", "Canopy1HourProportion", "Canopy10HourProportion",
                                "Canopy100HourProportion", "Canopy1000HourProportion"};
        const char* fuelBed[] = {"FuelBedNeedlesProportion", "FuelBed1HourProportion", "FuelBed10HourProportion",
                                 "FuelBed100HourProportion", "FuelBed1000HourProportion"};
        // Index k runs over needles and the 1-, 10-, 100- and 1000-hour fuels, the order in which
        // columns 11–15 and 17–21 show them.
        for (int k = 0; k < 5; ++k) {
            row.Canopy[k] = number(canopy[k]);
            row.FuelBed[k] = number(fuelBed[k]);
        }
        row.CutProportion = number("CutProportion");
        row.BolesLeftProportion = number("BolesLeftProportion");
        row.RottenProportion = number("RottenProportion");
        rows.push_back(row);
    }
    return rows;
}

void ComposeVersion2Inputs(const std::vector<TreeRow>& rows, const QString& fileName, QWidget* parent) {
    PrepareReportPage(true, parent);
    ReportModule& reports = Reports();
    // The title lines above the table are printed at size 8; the table cells get size 7 below.
    reports.surface.textFont.size = 8;
    for (QString line : {QString(kVersion2ReportTitle), QString(" "), "File: " + fileName, QString(" ")})
        PrintReportParagraph(line);

    reports.surface.Page().landscape = true;
    ReportTable& table = reports.surface.StartTable();
    // Two heading rows come before the tree rows, so 150 trees make 152 rows.
    const int last = static_cast<int>(rows.size()) + 2;
    table.SetColumns(kColumns);
    table.SetRows(last);
    const CellRange heading = CellRange::Block(1, 1, 2, kColumns);
    table.SetAlign(heading, CellAlign::CenterBottom);
    table.SetBold(heading, false);
    table.SetBackColor(heading, kHeadingGrey);
    table.SetText(1, 1, "");
    // Row 1 groups the columns: 1–10 under a blank caption, 11–15 under the crown proportions and
    // 16–23 under the surface deposition.
    table.SetColumnSpan(1, 1, 10);
    table.SetText(1, 11, "Proportion in Crown");
    table.SetColumnSpan(1, 11, 5);
    table.SetText(1, 16, "Surface Deposition Remaining on the Ground");
    table.SetColumnSpan(1, 16, 8);
    for (int c = 1; c <= kColumns; ++c) {
        table.SetText(2, c, kTreeColumns[c - 1].caption);
        table.SetColumnWidth(c, kTreeColumns[c - 1].width);
    }
    table.SetFontSize(CellRange::Block(1, 1, last, kColumns), 7);
    int r = 3;
    for (const TreeRow& row : rows) {
        // Columns 1–21 of each tree row are right-aligned first, then the plot, species and stage
        // columns are set back to the left.
        table.SetAlign(CellRange::Block(r, 1, r, 21), CellAlign::RightMiddle);
        const auto cells = RowCells(row);
        for (int c = 1; c <= kColumns; ++c)
            if (!cells[c - 1].isNull()) table.SetText(r, c, cells[c - 1]);
        for (int c : {1, 4, 10}) table.SetAlign(CellRange::Cell(r, c), CellAlign::LeftMiddle);
        // The crown diameter and tree class of version 2 are not shown.
        table.SetColumnWidth(6, 0);
        table.SetColumnWidth(9, 0);
        ++r;
    }
    // Inserting a row at the top after filling moves the two heading rows to rows 2 and 3 and each
    // tree down by one. The new row spans all 23 columns as the table's title and is marked as a
    // heading row.
    table.InsertRowBefore(1);
    table.SetColumnSpan(1, 1, kColumns);
    table.SetAlign(CellRange::Cell(1, 1), CellAlign::CenterBottom);
    table.SetBackColor(CellRange::Cell(1, 1), kHeadingGrey);
    table.SetRowText(1, "Plots and Trees");
    table.SetHeadingRow(1, true);
    reports.surface.EndTable();
    reports.ReportTableName = kNoReportTable;
}

void ReportVersion2Inputs(const std::vector<TreeRow>& rows, const QString& fileName, QWidget* parent) {
    ComposeVersion2Inputs(rows, fileName, parent);
    EndReportAndPreview(parent, kVersion2ReportTitle);
}

}  // namespace kv
