/*
 * Derives the column layout and the span map that a report table's drawing and its RTF share.
 * ColumnEdges turns set and unset widths into edge positions, and TableSpans records for each cell
 * which anchor cell covers it.
 */
#include "reports/TableGrid.h"

#include <algorithm>

namespace kv {

std::vector<qreal> ColumnEdges(const ReportTable& table, int left, int textWidth) {
    const int columns = table.Columns();
    int fixed = 0, unset = 0;
    for (int c = 1; c <= columns; ++c) {
        if (table.ColumnWidth(c)) fixed += *table.ColumnWidth(c);
        else ++unset;
    }
    // With textWidth 9000 and one column fixed at 2000, two unset columns get 3500 each. If the
    // fixed widths leave less, each unset column still gets 720, and the scale below narrows all
    // the columns. A width set to 0 counts as fixed and gives a hidden column.
    const qreal shared = unset == 0 ? 0 : std::max<qreal>(textWidth - fixed, 720.0 * unset) / unset;
    std::vector<qreal> widths(columns);
    qreal total = 0;
    for (int c = 1; c <= columns; ++c) total += widths[c - 1] = table.ColumnWidth(c) ? *table.ColumnWidth(c) : shared;
    // A table wider than the text is narrowed to it, every column in
    // proportion, so that nothing reaches past the margin.
    const qreal scale = total > textWidth ? textWidth / total : 1.0;
    std::vector<qreal> edges(columns + 1, left);
    for (int c = 1; c <= columns; ++c) edges[c] = edges[c - 1] + widths[c - 1] * scale;
    return edges;
}

TableSpans::TableSpans(const ReportTable& table) : table_(table) {
    const int rows = table.Rows(), columns = table.Columns();
    anchors_.assign(rows, std::vector<std::pair<int, int>>(columns, {0, 0}));
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= columns; ++c) {
            // Cells are claimed in row-major order, so where spans overlap the earlier anchor
            // keeps the cell and a covered cell's own span is ignored.
            if (anchors_[r - 1][c - 1].first != 0) continue;  // covered already
            const TableCell& cell = table.At(r, c);
            const int lastRow = std::min(rows, r + cell.rowSpan - 1);
            const int lastColumn = std::min(columns, c + cell.columnSpan - 1);
            for (int rr = r; rr <= lastRow; ++rr)
                for (int cc = c; cc <= lastColumn; ++cc)
                    if (anchors_[rr - 1][cc - 1].first == 0) anchors_[rr - 1][cc - 1] = {r, c};
        }
}

int TableSpans::LastRow(int row, int column) const {
    return std::min(table_.Rows(), row + table_.At(row, column).rowSpan - 1);
}

int TableSpans::LastColumn(int row, int column) const {
    return std::min(table_.Columns(), column + table_.At(row, column).columnSpan - 1);
}

}  // namespace kv
