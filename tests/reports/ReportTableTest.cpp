/*
 * Unit tests for ReportTable editing and the geometry helpers. They cover row and column insertion
 * and deletion with spans and widths, range settings, measure parsing into twips, column edge
 * layout and row heights. Numbered fills each cell with "row.column" text, so moved cells can be
 * traced by their content. Rows and columns count from 1, and the out-of-range indexes tried here
 * throw KavarinError.
 */
#include <gtest/gtest.h>

#include "common/KavarinError.h"
#include "reports/ReportTable.h"
#include "reports/TableGeometry.h"
#include "reports/TableGrid.h"

namespace kv {
namespace {

// Columns are set before rows, and cells are addressed from 1.
ReportTable Numbered(int rows, int columns) {
    ReportTable table;
    table.SetColumns(columns);
    table.SetRows(rows);
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= columns; ++c) table.SetText(r, c, QString("%1.%2").arg(r).arg(c));
    return table;
}

TEST(ReportTableTest, InsertedRowTakesTheNumberAndTheOthersMoveDown) {
    ReportTable table = Numbered(2, 3);
    table.SetColumnWidth(2, 800);
    // Inserting before row 1 pushes "1.x" down to row 2 and "2.x" down to row 3.
    table.InsertRowBefore(1);
    // With 3 rows, 4 is Rows()+1, so this appends an empty row.
    table.InsertRowBefore(4);  // after the last row
    ASSERT_EQ(table.Rows(), 4);
    EXPECT_EQ(table.At(1, 1).text, "");
    EXPECT_EQ(table.At(2, 3).text, "1.3");
    EXPECT_EQ(table.At(3, 1).text, "2.1");
    EXPECT_EQ(table.At(4, 2).text, "");
    // Widths belong to columns, so inserting rows leaves them as they were.
    EXPECT_EQ(table.ColumnWidth(2), 800);
    // 6 is past Rows()+1 = 5.
    EXPECT_THROW(table.InsertRowBefore(6), KavarinError);
}

TEST(ReportTableTest, DeletedColumnShrinksTheSpansOverItAndMovesTheRestLeft) {
    ReportTable table = Numbered(2, 6);
    table.SetColumnSpan(1, 1, 6);  // a title over all columns
    table.SetColumnSpan(2, 4, 2);  // a span that ends before the deleted column
    table.SetColumnWidth(6, 900);
    // Deleting column 6 cuts the title span to 5 and drops that column's width of 900; deleting
    // column 2 then cuts the span to 4 and moves columns 3 to 5 one place left.
    table.DeleteColumn(6);
    table.DeleteColumn(2);
    EXPECT_EQ(table.Columns(), 4);
    EXPECT_EQ(table.At(1, 1).columnSpan, 4);
    EXPECT_EQ(table.At(2, 2).text, "2.3");
    // The span that covered columns 4 and 5 now starts at 3 and keeps its span of 2.
    EXPECT_EQ(table.At(2, 3).columnSpan, 2);
    EXPECT_EQ(table.At(2, 4).text, "2.5");
    // Column 4 is the former column 5, which never had a width.
    EXPECT_FALSE(table.ColumnWidth(4).has_value());
}

TEST(ReportTableTest, SettingsReachTheCellsTheirRangeNames) {
    ReportTable table = Numbered(3, 3);
    // The colour is given as a decimal number; the cells store it as 0xB3B3B3.
    table.SetBackColor(CellRange::Row(1), 11776947);
    table.SetFontSize(CellRange::Column(2), 6);
    table.SetAlign(CellRange::Block(2, 2, 3, 3), CellAlign::RightMiddle);
    table.SetBold(CellRange::Cell(3, 1), false);
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(table.At(1, c).backColor, 0xB3B3B3u);
    EXPECT_FALSE(table.At(2, 1).backColor.has_value());
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(table.At(r, 2).fontSize, 6.0);
    EXPECT_FALSE(table.At(1, 1).fontSize.has_value());
    EXPECT_EQ(table.At(3, 3).align, CellAlign::RightMiddle);
    EXPECT_FALSE(table.At(1, 3).align.has_value());
    EXPECT_EQ(table.At(3, 1).bold, false);
    // Spans never reach past the table.
    table.SetColumnSpan(1, 2, 17);
    table.SetRowSpan(2, 1, 9);
    // Spans are cut at the table's edge: from column 2 of 3, 17 becomes 2; from row 2 of 3, 9
    // becomes 2.
    EXPECT_EQ(table.At(1, 2).columnSpan, 2);
    EXPECT_EQ(table.At(2, 1).rowSpan, 2);
    EXPECT_THROW(table.SetText(4, 1, "x"), KavarinError);
    // Indexes start at 1, so column 0 is refused just as row 4 is.
    EXPECT_THROW(table.SetText(1, 0, "x"), KavarinError);
}

TEST(ReportTableTest, MeasuresInTwips) {
    const struct {
        const char* measure;
        int twips;
    } cases[] = {{"5.5in", 7920}, {"1440", 1440}, {"2.54cm", 1440}, {"72pt", 1440}, {" 0.5 in ", 720}};
    for (const auto& c : cases) EXPECT_EQ(TwipsFromMeasure(c.measure), c.twips) << c.measure;
    // An empty string, a unit alone, an unknown unit and a negative value each throw.
    for (const char* bad : {"", "in", "5.5 furlongs", "-3in"})
        EXPECT_THROW(TwipsFromMeasure(bad), KavarinError) << bad;
}

TEST(ReportTableTest, ColumnsShareTheRestAndAWideTableIsNarrowedToTheText) {
    ReportTable table;
    table.SetColumns(3);
    table.SetColumnWidth(1, 1000);
    table.SetColumnWidth(3, 2000);
    // Columns 1 and 3 keep 1000 and 2000, and column 2 takes the rest, 10000 - 3000 = 7000. From
    // the left edge of 500, the edges are 500, 1500, 8500 and 10500.
    EXPECT_EQ(ColumnEdges(table, 500, 10000), (std::vector<qreal>{500, 1500, 8500, 10500}));
    // 14,670 twips of columns in 13,840 of text (the landscape inputs table).
    table.SetColumnWidth(2, 11670);
    // When the fixed widths exceed the text width, each is scaled by 13840 / 14670, so the last
    // edge lands exactly on 1000 + 13840.
    const std::vector<qreal> edges = ColumnEdges(table, 1000, 13840);
    EXPECT_DOUBLE_EQ(edges.back(), 1000 + 13840);
    EXPECT_DOUBLE_EQ(edges[1] - edges[0], 1000 * 13840.0 / 14670);
}


TEST(ReportTableTest, HiddenColumnsTextMakesNoRowTaller) {
    ReportTable table;
    table.SetColumns(2);
    table.SetRows(1);
    table.SetText(1, 1, "Tree\rClass");
    // A width of 0 hides column 1.
    table.SetColumnWidth(1, 0);
    table.SetText(1, 2, "x");
    const TableGeometry shown(table, 0, 10000);
    ReportTable oneLine = table;
    oneLine.SetText(1, 1, "");
    // The row is compared with the same table whose hidden cell is empty; the two-line text must
    // add no height.
    EXPECT_EQ(shown.RowHeight(1), TableGeometry(oneLine, 0, 10000).RowHeight(1));
}

}  // namespace
}  // namespace kv
