/*
 * Keeps a table as rows of cells, addressed from 1 and checked by At and RowAt, which raise
 * SubscriptOutOfRange for any row or column outside the table. One optional width is kept per
 * column, next to the cells. Settings given for a range expand a 0 row or column to all of them,
 * then apply to each cell in turn. TwipsFromMeasure reads the measures the reports give into
 * twips.
 */
#include "reports/ReportTable.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

#include "common/KavarinError.h"

namespace kv {
namespace {

[[noreturn]] void OutOfRange(int row, int column) {
    RaiseError(err::SubscriptOutOfRange,
               QString("Table cell %1, %2 does not exist").arg(row).arg(column).toStdString());
}

}  // namespace

void ReportTable::SetRows(int rows) {
    if (rows < 0) RaiseError(err::InvalidArgument, "Negative row count");
    RowData blank;
    // New rows get one cell per column; a smaller count drops rows from the end.
    blank.cells.resize(columns_);
    cells_.resize(rows, blank);
}

void ReportTable::SetColumns(int columns) {
    if (columns < 0) RaiseError(err::InvalidArgument, "Negative column count");
    columns_ = columns;
    // Existing rows and widths keep their values; new columns start with blank cells and no width.
    for (RowData& row : cells_) row.cells.resize(columns);
    widths_.resize(columns);
}

void ReportTable::InsertRowBefore(int row) {
    // Row Rows() + 1 is allowed and appends a row at the end.
    if (row < 1 || row > Rows() + 1) OutOfRange(row, 0);
    RowData blank;
    blank.cells.resize(columns_);
    cells_.insert(cells_.begin() + (row - 1), blank);
}

void ReportTable::DeleteColumn(int column) {
    if (column < 1 || column > columns_) OutOfRange(0, column);
    for (RowData& row : cells_) {
        // A span that reaches over the deleted column loses one column.
        for (int c = 1; c < column; ++c) {
            TableCell& cell = row.cells[c - 1];
            // Example: a span of 3 at column 2 covers columns 2 to 4; deleting column 3 gives 2 +
            // 3 - 1 = 4 >= 3, so the span becomes 2.
            if (c + cell.columnSpan - 1 >= column && cell.columnSpan > 1) --cell.columnSpan;
        }
        row.cells.erase(row.cells.begin() + (column - 1));
    }
    widths_.erase(widths_.begin() + (column - 1));
    --columns_;
}

void ReportTable::SetColumnWidth(int column, int twips) {
    if (column < 1 || column > columns_) OutOfRange(0, column);
    // A negative width is stored as 0 and so hides the column.
    widths_[column - 1] = std::max(0, twips);
}

std::optional<int> ReportTable::ColumnWidth(int column) const {
    if (column < 1 || column > columns_) OutOfRange(0, column);
    // An unset width comes back empty rather than as 0.
    return widths_[column - 1];
}

void ReportTable::SetText(int row, int column, const QString& text) { At(row, column).text = text; }

void ReportTable::SetColumnSpan(int row, int column, int span) {
    // The span stops at the last column; for example, span 5 at column 4 of 6 becomes 3.
    At(row, column).columnSpan = std::clamp(span, 1, columns_ - column + 1);
}

void ReportTable::SetRowSpan(int row, int column, int span) {
    // The span stops at the last row; for example, span 4 at row 9 of 10 becomes 2.
    At(row, column).rowSpan = std::clamp(span, 1, Rows() - row + 1);
}

void ReportTable::SetAlign(const CellRange& range, CellAlign align) {
    ForEach(range, [&](TableCell& cell) { cell.align = align; });
}

void ReportTable::SetBackColor(const CellRange& range, uint32_t bgr) {
    // Only the low 24 bits are kept; for example, 0x01FFFFFF is stored as 0xFFFFFF.
    ForEach(range, [&](TableCell& cell) { cell.backColor = bgr & 0xFFFFFF; });
}

void ReportTable::SetFontSize(const CellRange& range, double points) {
    ForEach(range, [&](TableCell& cell) { cell.fontSize = points; });
}

void ReportTable::SetBold(const CellRange& range, bool bold) {
    ForEach(range, [&](TableCell& cell) { cell.bold = bold; });
}

void ReportTable::SetHeadingRow(int row, bool heading) { RowAt(row).heading = heading; }
bool ReportTable::IsHeadingRow(int row) const { return RowAt(row).heading; }
void ReportTable::SetRowMark(int row, bool mark) { RowAt(row).mark = mark; }
bool ReportTable::HasRowMark(int row) const { return RowAt(row).mark; }

const TableCell& ReportTable::At(int row, int column) const {
    if (column < 1 || column > columns_) OutOfRange(row, column);
    return RowAt(row).cells[column - 1];
}

TableCell& ReportTable::At(int row, int column) {
    if (column < 1 || column > columns_) OutOfRange(row, column);
    return RowAt(row).cells[column - 1];
}

ReportTable::RowData& ReportTable::RowAt(int row) {
    if (row < 1 || row > Rows()) OutOfRange(row, 0);
    return cells_[row - 1];
}

const ReportTable::RowData& ReportTable::RowAt(int row) const {
    if (row < 1 || row > Rows()) OutOfRange(row, 0);
    return cells_[row - 1];
}

void ReportTable::ForEach(const CellRange& range, const std::function<void(TableCell&)>& apply) {
    const int row1 = range.row1 == 0 ? 1 : range.row1;
    // Example: Row(3) becomes rows 3 to 3 and columns 1 to Columns(), and Column(2) becomes every
    // row in column 2.
    const int row2 = range.row2 == 0 ? Rows() : range.row2;
    const int column1 = range.column1 == 0 ? 1 : range.column1;
    const int column2 = range.column2 == 0 ? columns_ : range.column2;
    for (int r = row1; r <= row2; ++r)
        for (int c = column1; c <= column2; ++c) apply(At(r, c));
}

int TwipsFromMeasure(const QString& measure) {
    // A number without a sign, with an optional decimal part, then an optional lower-case unit,
    // with blanks allowed around them. "5.5in" matches, but "-2cm" and "2CM" do not.
    static const QRegularExpression pattern(R"(^\s*([0-9]*\.?[0-9]+)\s*(in|cm|mm|pt|tw)?\s*$)");
    const QRegularExpressionMatch match = pattern.match(measure);
    if (!match.hasMatch())
        RaiseError(err::InvalidArgument, ("Not a measure: " + measure).toStdString());
    const double value = match.captured(1).toDouble();
    const QString unit = match.captured(2);
    double twips = value;
    if (unit == "in") twips = value * 1440;
    else if (unit == "cm") twips = value * 1440 / 2.54;
    else if (unit == "mm") twips = value * 144 / 2.54;
    else if (unit == "pt") twips = value * 20;
    // lround rounds halves away from zero, so 0.5 twips becomes 1.
    return static_cast<int>(std::lround(twips));
}

}  // namespace kv
