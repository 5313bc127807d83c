// The fire behavior summary's fuel sections: the surface loads, the
// representative fuel model and the crown fuels (rows 1 to 5 of the crown
// fuels and fire behaviour table).
#include <QStringList>
#include <array>

#include "common/Format.h"
#include "fire_run/FireRunRequest.h"
#include "reports/FireSummaryInputs.h"
#include "reports/FireSummarySections.h"
#include "reports/ReportModule.h"
#include "reports/ReportNumbers.h"
#include "reports/ReportStyle.h"

namespace kv {

using report::Fixed;
using report::Left;

// The Feet case formats with the pattern ##0, so the height prints with no decimals and at least
// one digit; Empty falls out of the switch to an empty text.
QString ShownCanopyHeight::Text() const {
    switch (kind) {
        case Kind::Feet: return QString::fromStdString(FormatNumber(feet, "##0"));
        case Kind::NotApplicable: return "N/A";
        case Kind::NotComputed: return "N/C";
        case Kind::Empty: break;
    }
    return QString();
}

namespace {

// One label column plus the eight load captions.
constexpr int kLoadColumns = 9;
// The label column, the eight load captions, and the herb and shrub columns.
constexpr int kModelColumns = 11;

// Each \r starts a new line within the heading cell; the captions fill columns 2 to 9 in the order
// LoadCells returns the loads.
const QStringList kLoadCaptions = {"Total\rLoading\rwith\rNeedles", "Total\rLoading\rw/o\rNeedles",
                                   "\rFuelbed\rBulk\rDepth",        "\r\rNeedles",
                                   "\r1\rHr",                       "\r10\rHr",
                                   "\r100\rHr",                     "\r1000\rHr"};

// Alignment 7, the bold flag off and grey on the given rows' cells.
void HeadingLook(ReportTable& table, int firstRow, int lastRow) {
    const CellRange rows = CellRange::Block(firstRow, 1, lastRow, table.Columns());
    table.SetAlign(rows, CellAlign::CenterBottom);
    table.SetBold(rows, false);
    table.SetBackColor(rows, kHeadingGrey);
}

// This order must match kLoadCaptions, since column c shows element c - 2 of both.
std::array<double, 8> LoadCells(const SurfaceLoadRow& row) {
    return {row.withFoliage, row.withoutFoliage, row.depth, row.foliage,
            row.hour1,       row.hour10,         row.hour100, row.hour1000};
}

// The main window's load boxes are read as numbers with two decimals.
QString Load(double tons) { return Fixed(tons, 5, 2); }

}  // namespace

// Four rows: the caption row, then one row each for deposits, dead down woody fuel and totals.
// Column 1 is 2700 wide and holds the labels; columns 2 to 9 are 930 wide each.
void PrintSurfaceLoadTable(const FireSummaryInputs& shown) {
    ReportTable& table = Reports().surface.StartTable();
    table.SetColumns(kLoadColumns);
    table.SetRows(4);
    HeadingLook(table, 1, 1);
    table.SetHeadingRow(1, true);
    table.SetText(1, 1, "");
    table.SetColumnWidth(1, 2700);
    for (int c = 2; c <= kLoadColumns; ++c) {
        table.SetText(1, c, kLoadCaptions[c - 2]);
        table.SetColumnWidth(c, 930);
    }
    table.SetFontSize(CellRange::Block(1, 1, 4, kLoadColumns), 8);
    // Only the number cells, rows 2 to 4 in columns 2 to 9, are right-aligned; the labels keep
    // their alignment.
    table.SetAlign(CellRange::Block(2, 2, 4, kLoadColumns), CellAlign::RightBottom);
    const std::pair<const char*, const SurfaceLoadRow*> rows[] = {{"Crowns, Boles, + Tops", &shown.crownDeposits},
                                                                  {"Dead Down Woody Fuel", &shown.deadDownWoody},
                                                                  {"Total Surface Fuel", &shown.totals}};
    // The rows are written from row 2 downwards in the order of the array, below the caption row.
    int r = 2;
    for (const auto& [label, loads] : rows) {
        table.SetText(r, 1, label);
        const auto cells = LoadCells(*loads);
        for (int c = 2; c <= kLoadColumns; ++c) table.SetText(r, c, Load(cells[c - 2]));
        ++r;
    }
    Reports().surface.EndTable();
}

// Three rows: a title spanning all eleven columns, the captions, and the values of the request's
// fuel model.
void PrintFuelModelTable(const FireRunRequest& request, const FireSummaryInputs& shown) {
    ReportTable& table = Reports().surface.StartTable();
    table.SetColumns(kModelColumns);
    table.SetRows(3);
    HeadingLook(table, 1, 2);
    table.SetHeadingRow(2, true);
    table.SetColumnSpan(1, 1, kModelColumns);
    table.SetText(1, 1, "Representative Fuel Model: " + shown.fuelModelName);
    // The empty first caption sits over the label column. It is followed by the eight load
    // captions and then Herb and Shrub, eleven in all to match the widths.
    const QStringList captions = QStringList{""} + kLoadCaptions + QStringList{"\r\rHerb", "\r\rShrub"};
    const int widths[kModelColumns] = {2700, 780, 780, 780, 780, 750, 750, 750, 750, 750, 750};
    for (int c = 1; c <= kModelColumns; ++c) {
        table.SetText(2, c, captions[c - 1]);
        table.SetColumnWidth(c, widths[c - 1]);
    }
    table.SetFontSize(CellRange::Block(1, 1, 3, kModelColumns), 8);
    table.SetAlign(CellRange::Block(3, 1, 3, kModelColumns), CellAlign::RightMiddle);
    // The main window's fuel model row: the model's total load as the list
    // shows it, depth, foliage (always 0), the dead classes and the live
    // loads; its boxes under the "with needles" and 1000-hr columns are never
    // filled.
    const FuelModel model = request.fuelModel.value_or(FuelModel{});
    // Ten values for columns 2 to 11; column c shows element c - 2.
    const double values[kModelColumns - 1] = {
        0, TotalLoad(model), model.BulkDensityDepth, 0,
        model.Loading1Hour, model.Loading10Hour, model.Loading100Hour, 0, model.LoadingLiveHerb,
        model.LoadingLiveWoody};
    table.SetText(3, 1, "");
    for (int c = 2; c <= kModelColumns; ++c) table.SetText(3, c, Load(values[c - 2]));
    Reports().surface.EndTable();
}

// Sets up the whole table of 32 rows and four columns and fills rows 1 to 5; the caller fills the
// rest. Returns the base height text that FillFireBehaviorRows compares with N/C.
QString StartCrownFuelsTable(ReportTable& table, const FireRunRequest& request, const FireSummaryInputs& shown) {
    table.SetColumns(4);
    table.SetRows(32);
    table.SetAlign(CellRange::Block(1, 1, 1, 4), CellAlign::LeftMiddle);
    table.SetBold(CellRange::Block(1, 1, 1, 4), false);
    table.SetBackColor(CellRange::Block(1, 1, 1, 4), kHeadingGrey);
    const int widths[4] = {3000, 2000, 3500, 1700};
    for (int c = 1; c <= 4; ++c) table.SetColumnWidth(c, widths[c - 1]);
    table.SetFontSize(CellRange::Block(1, 1, 31, 4), 8);
    for (int c : {2, 4}) table.SetAlign(CellRange::Block(1, c, 31, c), CellAlign::RightMiddle);
    table.SetColumnSpan(1, 1, 4);
    table.SetText(1, 1, "Crown Fuels Characterization");
    // Row 1 was left-aligned above along with the rest of its cells; the title cell alone is now
    // centred.
    table.SetAlign(CellRange::Cell(1, 1), CellAlign::CenterMiddle);

    table.SetText(2, 1, "Crown Fire Model");
    table.SetText(2, 2, shown.crownFireModel.trimmed());
    table.SetText(2, 3, "Canopy Fuel Loading for Crowning (t/ac)");
    // A missing crowning load prints N/C in the same field width as the number.
    table.SetText(2, 4, shown.canopyFuelForCrowning ? Fixed(*shown.canopyFuelForCrowning, 5, 1) : Fixed("N/C", 5, 1));

    // The base height as shown; both heights count as not calculated when
    // the base height is.
    const QString shownBase = shown.canopyBaseHeight.Text();
    // An N/C base height forces both heights to N/C, whatever the ceiling shows.
    const bool notCalculated = shownBase == "N/C";
    QString baseValue = notCalculated ? "N/C" : shownBase;
    const QString ceilingValue = notCalculated ? "N/C" : shown.canopyCeilingHeight.Text();
    const bool adjusted = request.canopy.adjustedBaseHeight;
    table.SetText(3, 1, "Canopy Base Height (ft)");
    table.SetText(3, 3, "Canopy Ceiling Height (ft)");
    // N/A takes precedence over the adjusted flag: an area without canopy prints both texts as
    // shown, even when an override is set.
    if (shownBase.trimmed().toUpper() == "N/A") {
        table.SetText(3, 2, Left(baseValue, 5));
        table.SetText(3, 4, Left(ceilingValue, 5));
    } else if (!adjusted) {
        // The override (in fire-only mode the manual base height) is in force.
        const std::optional<double> manual = request.canopy.manualBaseHeight;
        table.SetText(3, 2, Fixed(manual.value_or(0), 5, 0));
        table.SetText(3, 4, Fixed(report::ValueOf(shown.canopyCeilingHeight.Text()), 4, 0));
        // With an override, the returned value becomes the manual height's text, or empty when
        // there is none, so it is never N/C here. For example, a shown N/C with a manual height of
        // 10 still lets the critical values print as numbers.
        baseValue = manual ? report::General(*manual) : QString();
    } else {
        table.SetText(3, 2, Fixed(baseValue, 5, 0));
        table.SetText(3, 4, Fixed(ceilingValue, 4, 0));
    }

    table.SetText(4, 1, "Basal Area (Sq ft)");
    table.SetText(4, 3, "Canopy Bulk Density (lbs/ft3)");
    // In fire-only mode the basal area prints N/A, and the bulk density shown is the one the run
    // used rather than the area's.
    if (request.fireOnlyMode) {
        table.SetText(4, 2, "N/A");
        // The bulk density the fire-only run used.
        table.SetText(4, 4, Fixed(request.canopy.bulkDensityUsed, 2, 5));
    } else {
        table.SetText(4, 2, Fixed(shown.basalArea, 7, 1));
        table.SetText(4, 4, Fixed(shown.areaBulkDensity, 2, 5));
    }

    table.SetColumnSpan(5, 1, 4);
    // The footnote row spans all four columns and is filled only when the override is in force. It
    // quotes the replaced height, read back from its shown text, or says Not Calculated.
    if (!adjusted) {
        table.SetText(5, 1, notCalculated ? " * The canopy base height of Not Calculated was overridden."
                                          : " * The canopy base height of " +
                                                report::General(report::ValueOf(shownBase)) + "(ft) was overridden.");
    }
    return baseValue;
}

}  // namespace kv
