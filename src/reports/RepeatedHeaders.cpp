/*
 * Re-creates a plots table's heading rows inside the table, after a given row, for the page hook
 * to call at each page break. RepeatPlotTableHeader dispatches on the table name to the outputs or
 * inputs builder, and each builder first checks that the table's column count matches its layout.
 * Both builders start from a grey, centred, non-bold block made by InsertHeadingRows. They then
 * write a spanning title row, a group row and a caption row that mirror the original header.
 */
#include "reports/RepeatedHeaders.h"

#include <QStringList>

#include "reports/ReportStyle.h"

namespace kv {
namespace {

// Inserts `count` blank rows after `row`, grey and centred, bold off.
void InsertHeadingRows(ReportTable& table, int row, int count, int columns) {
    // Each insert goes before row+1 and pushes the earlier ones down, so the blank rows occupy
    // row+1 through row+count while `row` itself stays in place.
    for (int i = 0; i < count; ++i) table.InsertRowBefore(row + 1);
    const CellRange rows = CellRange::Block(row + 1, 1, row + count, columns);
    table.SetAlign(rows, CellAlign::CenterBottom);
    table.SetBold(rows, false);
    table.SetBackColor(rows, kHeadingGrey);
}

void RepeatOutputsHeader(ReportTable& table, int row) {
    constexpr int kColumns = 17;
    // The column count is the only check that the rows go into the outputs table.
    if (table.Columns() != kColumns) return;  // not the table these rows belong to
    // Three rows: title, group headings and captions; unlike the original header, every caption
    // row cell is single-height.
    InsertHeadingRows(table, row, 3, kColumns);
    const int title = row + 1, groups = row + 2, captions = row + 3;
    table.SetText(title, 1, "Canopy and Surface Deposition Values By Plot");
    table.SetColumnSpan(title, 1, kColumns);
    // The table's own header rows are 6 pt; the title row has no size of its own.
    table.SetFontSize(CellRange::Block(groups, 1, captions, kColumns), 6);
    table.SetText(groups, 1, "Plt\r#");
    table.SetRowSpan(groups, 1, 2);
    table.SetText(groups, 2, "Canopy Loading\r(t/ac)");
    table.SetColumnSpan(groups, 2, 6);
    table.SetText(groups, 8, "Canopy Char.");
    table.SetColumnSpan(groups, 8, 3);
    table.SetText(groups, 11, "Avg\rStd\rHt(ft)");
    table.SetRowSpan(groups, 11, 2);
    table.SetText(groups, 12, "Surface Depositon Loading\r(t/ac)");
    table.SetColumnSpan(groups, 12, 6);
    const QStringList loading = {"\rFoliage", "1-hr", "10-hr", "100-hr", "1000-hr", "Total"};
    // Both loading groups share the same six captions, at columns 2–7 and 12–17.
    for (int i = 0; i < loading.size(); ++i) {
        table.SetText(captions, 2 + i, loading[i]);
        table.SetText(captions, 12 + i, loading[i]);
    }
    table.SetText(captions, 8, "CBH\r(ft)");
    table.SetText(captions, 9, "CBD\r(lb/ft3)");
    table.SetText(captions, 10, "CCH\r(ft)");
}

void RepeatInputsHeader(ReportTable& table, int row, const InputsGridColumns& shown) {
    // d counts the hidden optional columns. For example, with both hidden, d is 2 and the grid has
    // 21 columns.
    const int d = (shown.crownDiameter ? 0 : 1) + (shown.treeClass ? 0 : 1);
    const int columns = 23 - d;
    if (table.Columns() != columns) return;  // not the table these rows belong to
    // The rows take the size of the table's own cells (the row just placed).
    const std::optional<double> size = table.At(row, 1).fontSize;
    InsertHeadingRows(table, row, 4, columns);
    if (size) table.SetFontSize(CellRange::Block(row + 1, 1, row + 4, columns), *size);
    const int title = row + 1, groups = row + 2, captions = row + 3;
    table.SetText(title, 1, "Plots and Trees");
    table.SetColumnSpan(title, 1, columns);
    table.SetText(groups, 1, "");
    // With d = 2, the blank group spans columns 1–8, "Proportion in Crown" spans 9–13 and the
    // surface group spans 15–21.
    table.SetColumnSpan(groups, 1, 10 - d);
    table.SetText(groups, 11 - d, "Proportion in Crown");
    table.SetColumnSpan(groups, 11 - d, 5);
    table.SetText(groups, 17 - d, "Surface Deposition Remaining on the Ground");
    table.SetColumnSpan(groups, 17 - d, 7);

    // The optional captions are added only when their columns show, so the list always has exactly
    // `columns` entries.
    QStringList texts = {"Plt\r#", "Tree\r#", "\rDia", "\rSpecies", "\rHt"};
    if (shown.crownDiameter) texts << "Crown\rDia";
    texts << "Crown\rRatio" << "Trees\rPer Ac";
    if (shown.treeClass) texts << "Tree\rClass";
    texts << "Strct\rStge" << "Fol" << "1\rHr" << "10\rHr" << "100\rHr" << "1000\rHr" << "Prop\rCut"
          << "Foliage\r(Crowns)" << "1-hr\r(Crowns)" << "10-hr\r(Crowns)" << "100-hr\r(Crowns)"
          << "1000-hr\r(Crowns)" << "Bole\rLeft" << "Prop\rRotn";
    for (int c = 1; c <= columns; ++c) {
        table.SetText(captions, c, texts[c - 1]);
        // Each caption spans two rows, which fills the fourth inserted row.
        table.SetRowSpan(captions, c, 2);
    }
}

}  // namespace

void RepeatPlotTableHeader(ReportTable& table, int row, const QString& tableName,
                           const InputsGridColumns& columns) {
    // Any other table name inserts nothing.
    if (tableName == kOutputsPlotsTable) RepeatOutputsHeader(table, row);
    else if (tableName == kInputsPlotsTable) RepeatInputsHeader(table, row, columns);
}

}  // namespace kv
