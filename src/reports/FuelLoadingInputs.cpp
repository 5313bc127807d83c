/*
 * Builds the Fuel Loading Inputs report: ComposeFuelLoadingInputs sets up the page and header,
 * prints the area assumptions, then the tree table and the notes box, and ReportFuelLoadingInputs
 * ends and previews that document. The tree table is first laid out with all 23 columns, two
 * header rows and one data row per tree of every plot from row 3 on. A title row is then inserted
 * above, which moves every row down by one. After that the optional columns are deleted, and the
 * group captions in row 2 are placed by counting how many columns went. A species missing from the
 * catalogue raises an error naming the plot and tree.
 */
#include "reports/FuelLoadingInputs.h"

#include <array>

#include "common/KavarinError.h"
#include "model/BoundaryUnit.h"
#include "model/TreeSpecies.h"
#include "reports/AssumptionsBlock.h"
#include "reports/NotesBox.h"
#include "reports/ReportAreaSettings.h"
#include "reports/ReportFrame.h"
#include "reports/ReportModule.h"
#include "reports/ReportNumbers.h"
#include "reports/ReportStyle.h"

namespace kv {
namespace {

using report::Fixed;
using report::Left;

// Column numbers are 1-based and count the full 23-column layout, before any optional column is
// deleted.
constexpr int kColumns = 23;
constexpr int kCrownDiameterColumn = 6;
constexpr int kTreeClassColumn = 9;
constexpr int kSpeciesColumn = 4;
constexpr int kStructuralStageColumn = 10;

// The order of these captions must match the order of the cells TreeCells returns and the column
// constants above.
constexpr ReportColumn kTreeColumns[kColumns] = {
    {"Plot\r#", 650},        {"Tree\r#", 500},         {"Dia\r(in)", 500},       {"\rSpecies", 1700},
    {"Ht.\r(ft)", 550},      {"Crown\rDia", 600},      {"Crown\rRatio", 700},    {"Trees\rPer Acre", 930},
    {"Tree\rClass", 500},    {"Strct\rStage", 500},    {"Foliage", 590},         {"1\rHr", 460},
    {"10\rHr", 460},         {"100\rHr", 460},         {"1000\rHr", 500},        {"Prop\rCut", 460},
    {"Foliage\r(Crowns)", 730}, {"1-hr\r(Crowns)", 730}, {"10-hr\r(Crowns)", 730}, {"100-hr\r(Crowns)", 730},
    {"1000-hr\r(Crowns)", 730}, {"Bole\rLeft", 460},   {"Prop\rRotn", 500},
};

const Species& SpeciesOf(const TreeSpecies& catalogue, const bplot& plot, const tree& t) {
    // Surrounding spaces are trimmed from the stored code before lookup, and the error message
    // quotes the trimmed code.
    const QString code = QString::fromStdString(t.SpeciesCode.str()).trimmed();
    const Species* found = catalogue.Item(code.toStdString());
    if (!found)
        RaiseError(err::SpeciesNotInCatalogue,
                   QString("Plot %1, tree %2: the species code \"%3\" is not in the species list")
                       .arg(QString::fromStdString(plot.PlotNum).trimmed(), QString::fromStdString(t.TreeNum.str()), code)
                       .toStdString());
    return *found;
}

// The tree's cells, columns 1 to 23.
std::array<QString, kColumns> TreeCells(const bplot& plot, const tree& t, const Species& species) {
    QString name = QString::fromStdString(species.SpeciesName);
    // The " (x)" mark is explained in the species caption, which PrintInputsTreesTable rewrites
    // when it meets such a tree.
    if (species.exclude) name += " (x)";
    // Every proportion column prints with two decimals.
    auto fraction = [](double value) { return Fixed(value, 1, 2); };
    const TreeShares& s = t.Shares();
    return {Left(QString::fromStdString(plot.PlotNum).trimmed(), 4),
            Fixed(QString::fromStdString(t.TreeNum.str()), 4, 0),
            Fixed(t.DBH, 3, 1),
            Left(name, 25),
            Fixed(t.Height, 3, 0),
            Fixed(t.CrownDia, 2, 0),
            fraction(t.CrownRatio),
            Fixed(t.TreesPerAcre, 4, 3),
            Fixed(s.TreeClass, 3, 0),
            Left(QString::fromStdString(t.CrownClass.str()).trimmed(), 2),
            fraction(s.CanopyNeedlesProportion),
            fraction(s.Canopy1HourProportion),
            fraction(s.Canopy10HourProportion),
            fraction(s.Canopy100HourProportion),
            fraction(s.Canopy1000HourProportion),
            fraction(s.CutProportion),
            fraction(s.FuelBedNeedlesProportion),
            fraction(s.FuelBed1HourProportion),
            fraction(s.FuelBed10HourProportion),
            fraction(s.FuelBed100HourProportion),
            fraction(s.FuelBed1000HourProportion),
            fraction(s.BolesLeftProportion),
            fraction(s.RottenProportion)};
}

// Sums the tree counts of all plots; the total is narrowed to int for the row count.
int TreeCount(const BoundaryUnit& unit) {
    std::size_t trees = 0;
    for (const bplot& plot : unit.Plots) trees += plot.Trees.Count();
    return static_cast<int>(trees);
}

}  // namespace

void PrintInputsTreesTable(const BoundaryUnit& unit, const TreeSpecies& catalogue, const InputsGridColumns& shown) {
    ReportModule& reports = Reports();
    // The 23 columns need the wide page.
    reports.surface.Page().landscape = true;
    reports.ReportTableName = kInputsPlotsTable;
    ReportTable& table = reports.surface.StartTable();
    // The two extra rows are the group caption row (row 1) and the column caption row (row 2),
    // filled before the title row is inserted.
    const int rows = TreeCount(unit) + 2;
    table.SetColumns(kColumns);
    table.SetRows(rows);
    const CellRange heading = CellRange::Block(1, 1, 2, kColumns);
    table.SetAlign(heading, CellAlign::CenterBottom);
    table.SetBold(heading, false);
    table.SetBackColor(heading, kHeadingGrey);
    for (int c = 1; c <= kColumns; ++c) {
        table.SetText(2, c, kTreeColumns[c - 1].caption);
        table.SetColumnWidth(c, kTreeColumns[c - 1].width);
    }
    table.SetFontSize(CellRange::Block(1, 1, rows, kColumns), 7);

    // Data rows follow the two header rows; r advances once per tree across all plots, so the rows
    // match TreeCount.
    int r = 3;
    for (const bplot& plot : unit.Plots) {
        for (const tree& t : plot.Trees) {
            const Species& species = SpeciesOf(catalogue, plot, t);
            // Numbers are right-aligned first, then species and structural stage are switched to
            // the left.
            table.SetAlign(CellRange::Block(r, 1, r, 21), CellAlign::RightMiddle);
            const auto cells = TreeCells(plot, t, species);
            for (int c = 1; c <= kColumns; ++c) table.SetText(r, c, cells[c - 1]);
            table.SetAlign(CellRange::Cell(r, kSpeciesColumn), CellAlign::LeftMiddle);
            table.SetAlign(CellRange::Cell(r, kStructuralStageColumn), CellAlign::LeftMiddle);
            // Row 2 is still the caption row here; the caption is rewritten once for each excluded
            // tree, to the same text.
            if (species.exclude) table.SetText(2, kSpeciesColumn, "Species\r(x) = excluded from canopy calculations");
            ++r;
        }
    }

    // Inserting the title row moves the group row to 2, the caption row to 3 and the data to row 4
    // on.
    table.InsertRowBefore(1);
    table.SetColumnSpan(1, 1, kColumns);
    table.SetAlign(CellRange::Cell(1, 1), CellAlign::CenterBottom);
    table.SetBackColor(CellRange::Cell(1, 1), kHeadingGrey);
    table.SetFontSize(CellRange::Cell(1, 1), 7);
    table.SetRowText(1, "Plots and Trees");
    table.SetHeadingRow(1, true);

    // d counts deleted columns. Tree class (9) is deleted before crown diameter (6), so removing
    // the higher column first leaves 6 still pointing at crown diameter.
    int d = 0;
    if (!shown.treeClass) {
        table.DeleteColumn(kTreeClassColumn);
        ++d;
    }
    if (!shown.crownDiameter) {
        table.DeleteColumn(kCrownDiameterColumn);
        ++d;
    }
    table.SetText(2, 1, "");
    // Worked example with both columns hidden, d = 2: the blank cell spans columns 1 to 8,
    // "Proportion in Crown" starts at 9 and spans 5 columns, and the surface caption starts at 15
    // and runs to the last of the 21 columns.
    table.SetColumnSpan(2, 1, 10 - d);
    table.SetText(2, 11 - d, "Proportion in Crown");
    table.SetColumnSpan(2, 11 - d, 5);
    table.SetText(2, 17 - d, "Surface Deposition Remaining on the Ground");
    table.SetColumnSpan(2, 17 - d, table.Columns() - (17 - d) + 1);

    // The lambda captures `shown` by value, so it outlives the caller's reference. These settings
    // are made just before EndTable and cleared right after, so they affect only this table.
    reports.inputsGridColumns = [shown] { return shown; };
    reports.RepeatTableHeader = true;
    reports.surface.EndTable();
    reports.ReportTableName = kNoReportTable;
    reports.RepeatTableHeader = false;
}

void ComposeFuelLoadingInputs(const BoundaryUnit& unit, const TreeSpecies& species, const ReportAreaSettings& area,
                              const InputsGridColumns& shown, QWidget* parent) {
    PrepareReportPage(true, parent);
    Reports().EquationSetName = EquationSetNameFor(unit);
    Reports().surface.textFont.size = 8;
    SetReportHeaderFooter(kInputsReportTitle, area.site);
    // The merchantable tip is printed in general format, unlike the fixed format of the outputs
    // report.
    PrintAnalysisAreaAssumptions(unit, area, report::General(area.merchantableTipInches));
    PrintInputsTreesTable(unit, species, shown);
    PrintNotesBox(area.notes);
}

void ReportFuelLoadingInputs(const BoundaryUnit& unit, const TreeSpecies& species, const ReportAreaSettings& area,
                             const InputsGridColumns& shown, QWidget* parent) {
    ComposeFuelLoadingInputs(unit, species, area, shown, parent);
    EndReportAndPreview(parent, kInputsReportTitle);
}

}  // namespace kv
