#pragma once
// A table of a report document: rows and columns counted from 1, each cell
// with its own text, spans and look. Settings address a cell, a block, a
// whole row or a whole column, as the reports build their tables.
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace kv {

// Where a cell's text sits. The numbers are the ones the reports give:
// horizontal position varies fastest, top row first.
enum class CellAlign : int {
    LeftTop = 0, CenterTop = 1, RightTop = 2,
    LeftMiddle = 3, CenterMiddle = 4, RightMiddle = 5,
    LeftBottom = 6, CenterBottom = 7, RightBottom = 8,
};

struct TableCell {
    QString text;  // a carriage return breaks the line
    int columnSpan = 1;
    int rowSpan = 1;
    std::optional<CellAlign> align;
    std::optional<uint32_t> backColor;  // blue-green-red
    std::optional<double> fontSize;     // points
    std::optional<bool> bold;
};

// The cells a setting applies to; 0 for a row or column means all of them.
struct CellRange {
    int row1 = 0, column1 = 0, row2 = 0, column2 = 0;
    static CellRange Cell(int row, int column) { return {row, column, row, column}; }
    static CellRange Block(int row1, int column1, int row2, int column2) {
        return {row1, column1, row2, column2};
    }
    static CellRange Row(int row) { return {row, 0, row, 0}; }
    static CellRange Column(int column) { return {0, column, 0, column}; }
};

class ReportTable {
public:
    int Rows() const { return static_cast<int>(cells_.size()); }
    int Columns() const { return columns_; }
    void SetRows(int rows);
    void SetColumns(int columns);

    // A blank row before `row`; the new row takes its number.
    void InsertRowBefore(int row);
    // Removes a column; the columns after it move left and spans that
    // covered it shrink.
    void DeleteColumn(int column);

    // Width in twips; 0 hides the column. Unset widths share what is left of
    // the text width.
    void SetColumnWidth(int column, int twips);
    std::optional<int> ColumnWidth(int column) const;

    void SetText(int row, int column, const QString& text);
    // The text of a row goes into its first cell.
    void SetRowText(int row, const QString& text) { SetText(row, 1, text); }
    void SetColumnSpan(int row, int column, int span);
    void SetRowSpan(int row, int column, int span);
    void SetAlign(const CellRange& range, CellAlign align);
    void SetBackColor(const CellRange& range, uint32_t bgr);
    void SetFontSize(const CellRange& range, double points);
    void SetBold(const CellRange& range, bool bold);
    // Heading rows are marked as such in the RTF, so word processors repeat
    // them too.
    void SetHeadingRow(int row, bool heading);
    bool IsHeadingRow(int row) const;
    // Rows the report marks as belonging to one area table; kept together.
    void SetRowMark(int row, bool mark);
    bool HasRowMark(int row) const;

    const TableCell& At(int row, int column) const;
    TableCell& At(int row, int column);

    // Font size of cells without their own: the text size in force when
    // the table was ended.
    double defaultFontSize = 10;

    // Called by the paginator when the table continues on a new page, with
    // the last row placed on the page before; it may insert rows after it.
    std::function<void(ReportTable& table, int lastRowPlaced)> onNewPage;

private:
    struct RowData {
        std::vector<TableCell> cells;
        bool heading = false;
        bool mark = false;
    };
    void ForEach(const CellRange& range, const std::function<void(TableCell&)>& apply);
    RowData& RowAt(int row);
    const RowData& RowAt(int row) const;

    int columns_ = 0;
    std::vector<RowData> cells_;
    std::vector<std::optional<int>> widths_;
};

// Twips of a measure such as "5.5in", "2cm", "72pt" or "1440" (plain twips).
// Throws KavarinError for anything else.
int TwipsFromMeasure(const QString& measure);

}  // namespace kv
