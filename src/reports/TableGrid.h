#pragma once
// The grid of a report table shared by its drawing and its RTF: the edges
// of the columns, and for every cell the cell whose span covers it.
#include <QtGlobal>
#include <utility>
#include <vector>

#include "reports/ReportTable.h"

namespace kv {

// Left edges of the columns from `left`, with the table's right edge last.
// Columns without a width share what the others leave of `textWidth`
// (at least half an inch each); a table wider than `textWidth` is narrowed
// to it, every column in proportion.
std::vector<qreal> ColumnEdges(const ReportTable& table, int left, int textWidth);

class TableSpans {
public:
    explicit TableSpans(const ReportTable& table);
    // The cell (row, column) whose span covers the given cell; the cell
    // itself when no other cell covers it.
    std::pair<int, int> AnchorOf(int row, int column) const { return anchors_[row - 1][column - 1]; }
    bool IsAnchor(int row, int column) const { return AnchorOf(row, column) == std::pair(row, column); }
    // The last row and column of an anchor's span, within the table.
    int LastRow(int row, int column) const;
    int LastColumn(int row, int column) const;

private:
    const ReportTable& table_;
    std::vector<std::vector<std::pair<int, int>>> anchors_;
};

}  // namespace kv
