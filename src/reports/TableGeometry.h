#pragma once
// The geometry of a report table on the page: where its columns lie, how
// tall each row is, and which rows must stay together on a page because a
// cell spans them.
#include <QFont>
#include <QRectF>
#include <optional>
#include <vector>

#include "reports/ReportTable.h"
#include "reports/TableGrid.h"

namespace kv {

// Space between a cell's edge and its text, in twips.
constexpr int kCellPaddingX = 45;
constexpr int kCellPaddingY = 25;

QFont CellFont(const ReportTable& table, const TableCell& cell);
Qt::Alignment HorizontalAlignment(CellAlign align);

class TableGeometry {
public:
    TableGeometry(const ReportTable& table, int left, int textWidth);

    // False for a cell covered by the span of another cell.
    bool IsAnchor(int row, int column) const { return spans_.IsAnchor(row, column); }
    // Measured when first asked for, so that a long table costs one
    // measurement per row however often its pages are laid out.
    qreal RowHeight(int row) const;
    // The last row of the block that starts at `row`: rows joined by a cell
    // that spans them are never split across pages.
    int GroupEnd(int row) const;
    // The cell's rectangle with its top at `top`.
    QRectF CellRect(int row, int column, qreal top) const;

private:
    qreal Needed(int row, int column) const;

    const ReportTable& table_;
    TableSpans spans_;
    std::vector<qreal> x_;
    qreal minimumHeight_ = 0;
    mutable std::vector<std::optional<qreal>> heights_;
};

}  // namespace kv
