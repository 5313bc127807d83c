/*
 * Measures a report table for drawing. Column edges come from ColumnEdges and cell spans from
 * TableSpans, and each row's height comes from the wrapped text of its cells plus padding. Row
 * heights are computed when first asked for and cached in heights_. A cell spanning rows puts
 * whatever height its rows lack onto its last row, so CellRect can sum row heights for a spanned
 * cell.
 */
#include "reports/TableGeometry.h"

#include <algorithm>

#include "reports/ReportFonts.h"
#include "reports/ReportTextLayout.h"

namespace kv {

QFont CellFont(const ReportTable& table, const TableCell& cell) {
    ReportFont font;
    font.size = cell.fontSize.value_or(table.defaultFontSize);
    font.bold = cell.bold.value_or(false);
    return TwipsFont(font);
}

Qt::Alignment HorizontalAlignment(CellAlign align) {
    switch (static_cast<int>(align) % 3) {
        case 0: return Qt::AlignLeft;
        case 1: return Qt::AlignHCenter;
        default: return Qt::AlignRight;
    }
}

TableGeometry::TableGeometry(const ReportTable& table, int left, int textWidth)
    : table_(table),
      spans_(table),
      x_(ColumnEdges(table, left, textWidth)),
      minimumHeight_(LineHeight(CellFont(table, TableCell{})) + 2 * kCellPaddingY),
      heights_(table.Rows()) {}

qreal TableGeometry::Needed(int row, int column) const {
    const TableCell& cell = table_.At(row, column);
    const qreal width = x_[spans_.LastColumn(row, column)] - x_[column - 1];
    if (width <= 0) return 0;  // a hidden column is not printed
    return TextHeight(cell.text, CellFont(table_, cell), width - 2 * kCellPaddingX) + 2 * kCellPaddingY;
}

qreal TableGeometry::RowHeight(int row) const {
    std::optional<qreal>& cached = heights_[row - 1];
    if (cached) return *cached;
    // As tall as the tallest cell of this row alone; a cell spanning rows
    // down to this one adds what it lacks here.
    qreal height = minimumHeight_;
    for (int c = 1; c <= table_.Columns(); ++c)
        if (IsAnchor(row, c) && spans_.LastRow(row, c) == row) height = std::max(height, Needed(row, c));
    qreal lack = 0;
    for (int c = 1; c <= table_.Columns(); ++c) {
        const auto [anchorRow, anchorColumn] = spans_.AnchorOf(row, c);
        // Only the first column of a span that starts above this row and ends on it is checked,
        // once per anchor. With rows 3 and 4 at 400 and 300 and a cell over both needing 900, the
        // lack is 200 and row 4 becomes 500.
        if (anchorRow == row || anchorColumn != c || spans_.LastRow(anchorRow, anchorColumn) != row) continue;
        qreal above = 0;
        for (int r = anchorRow; r < row; ++r) above += RowHeight(r);
        lack = std::max(lack, Needed(anchorRow, anchorColumn) - above - height);
    }
    cached = height + lack;
    return *cached;
}

int TableGeometry::GroupEnd(int row) const {
    int end = row;
    // end is read again on each pass, so a span reached through another one extends the group:
    // spans over rows 2–3 and 3–5 make GroupEnd(2) return 5.
    for (int r = row; r <= end; ++r)
        for (int c = 1; c <= table_.Columns(); ++c)
            if (IsAnchor(r, c)) end = std::max(end, spans_.LastRow(r, c));
    return end;
}

QRectF TableGeometry::CellRect(int row, int column, qreal top) const {
    qreal height = 0;
    for (int r = row; r <= spans_.LastRow(row, column); ++r) height += RowHeight(r);
    return QRectF(x_[column - 1], top, x_[spans_.LastColumn(row, column)] - x_[column - 1], height);
}

}  // namespace kv
