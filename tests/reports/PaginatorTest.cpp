/*
 * Tests ReportPaginator, which splits the document composed on Reports().surface into pages, and
 * RepeatPlotTableHeader, which inserts a plots table's header rows into a ReportTable. The tests
 * compose through the shared Reports() state: PrepareReportPage starts a document, and the
 * composing calls and table flags act on it. Finish must come last, because it ends the document
 * before paginating it. The paginated checks cover headers repeated at the top of later pages, the
 * absence of repeats for tables that fit or are unnamed, text that flows over page breaks, and
 * pictures placed at the print position.
 */
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "SampleReport.h"
#include "reports/ReportPaginator.h"
#include "support/ScriptedDialogs.h"

namespace kv {
namespace {

// The plots table's title, which appears once at the top of each page the table reaches.
const QString kTitle = "Canopy and Surface Deposition Values By Plot";

class PaginatorTest : public ::testing::Test {
protected:
    void SetUp() override { Reports().printerInstalled = [] { return true; }; }
    // Ends the document on the shared surface and paginates it; call only once composing is done.
    ReportPaginator Finish() {
        Reports().surface.EndDocument();
        return ReportPaginator(Reports().surface.Document());
    }
    // Counts the text items on a page that equal the given text exactly.
    int CountOnPage(const ReportPaginator& pages, int page, const QString& text) {
        return static_cast<int>(pages.PageTexts(page).count(text));
    }
    test::ScriptedDialogs dialogs;
    test::TemporarySettings settings;
};

TEST_F(PaginatorTest, PlotsTableRepeatsItsHeaderAtTheTopOfEveryFurtherPage) {
    // 150 plots make a table long enough to run over at least four pages.
    test::ComposeSampleReport(150);
    const ReportPaginator pages = Finish();
    ASSERT_GE(pages.PageCount(), 4);
    int plotRows = 0;
    for (int p = 0; p < pages.PageCount(); ++p) {
        const QStringList texts = pages.PageTexts(p);
        // A plot row's number cell is "P" followed only by digits, such as "P17". The regex
        // excludes any text that merely contains a plot number.
        const int rowsHere = static_cast<int>(texts.filter(QRegularExpression("^P\\d+$")).size());
        plotRows += rowsHere;
        // The first page carries the table's own header, and a page with no plot rows needs none,
        // so only later pages holding plot rows are checked.
        if (p == 0 || rowsHere == 0) continue;
        // Title, group captions and column captions come first on the page.
        ASSERT_GE(texts.size(), 20);
        EXPECT_EQ(texts[0], kTitle) << "page " << p + 1;
        EXPECT_EQ(texts[1], "Plt\r#");
        EXPECT_EQ(texts.mid(2, 4), (QStringList{"Canopy Loading\r(t/ac)", "Canopy Char.", "Avg\rStd\rHt(ft)",
                                                 "Surface Depositon Loading\r(t/ac)"}));
        // The first caption line is empty, so this cell begins with "\r".
        EXPECT_EQ(texts[6], "\rFoliage");
        // The title occurs exactly once, so the repeated header is not doubled by the table's own.
        EXPECT_EQ(CountOnPage(pages, p, kTitle), 1);
    }
    EXPECT_EQ(plotRows, 150);  // every plot once, none lost at a page break
    // The tables after the plots table repeat nothing.
    const QStringList last = pages.PageTexts(pages.PageCount() - 1);
    // The tables that come after the plots table still reach the last page.
    EXPECT_TRUE(last.contains("Loading (tons per acre)"));
}

TEST_F(PaginatorTest, TableThatFitsAndTablesNotNamedRepeatNothing) {
    test::ComposeSampleReport(3);
    const ReportPaginator fits = Finish();
    // Three plots fit on one page, so the title appears once with nothing repeated.
    ASSERT_EQ(fits.PageCount(), 1);
    EXPECT_EQ(CountOnPage(fits, 0, kTitle), 1);

    // Left True but ended under "None": no header rows on later pages.
    PrepareReportPage(false);
    Reports().RepeatTableHeader = true;
    test::AddPlotsTable(150, kNoReportTable);
    // The flag is cleared again so that later reports using the shared Reports() state do not
    // inherit it.
    Reports().RepeatTableHeader = false;
    const ReportPaginator unnamed = Finish();
    ASSERT_GE(unnamed.PageCount(), 3);
    // Every page after the first is checked for the title.
    for (int p = 1; p < unnamed.PageCount(); ++p) EXPECT_EQ(CountOnPage(unnamed, p, kTitle), 0);
}

TEST_F(PaginatorTest, TableThatStartsOnANewPageBringsOnlyItsOwnHeader) {
    // As many lines as fill the first page, so that the table starts on the next.
    auto compose = [](int lines) {
        PrepareReportPage(false);
        for (int k = 0; k < lines; ++k) Reports().surface.AddParagraph("line");
    };
    int full = 1;
    // The loop stops at the first count whose next count overflows one page, so `full` is the most
    // lines that still fit on a single page. It relies on some count eventually overflowing.
    for (;; ++full) {
        compose(full + 1);
        if (Finish().PageCount() > 1) break;
    }
    compose(full);
    test::AddPlotsTable(10);
    const ReportPaginator pages = Finish();
    ASSERT_EQ(pages.PageCount(), 2);
    // The table starts on the second page, so that page holds only the table's own header and the
    // first page has none.
    EXPECT_EQ(CountOnPage(pages, 0, kTitle), 0);
    EXPECT_EQ(CountOnPage(pages, 1, kTitle), 1);
}

TEST_F(PaginatorTest, LongTextGoesOnOverTheNextPages) {
    PrepareReportPage(false);
    QStringList lines;
    for (int i = 1; i <= 200; ++i) lines << QString("Line %1: error").arg(i);
    // All 200 lines go in as a single paragraph separated by "\r", so the paginator has to split
    // inside the paragraph.
    Reports().surface.AddParagraph(lines.join('\r'));
    const ReportPaginator pages = Finish();
    ASSERT_GE(pages.PageCount(), 2);
    QStringList all;
    for (int p = 0; p < pages.PageCount(); ++p) all << pages.PageTexts(p);
    // Joining the page texts gives back each line once, in order. So each "\r" line becomes one
    // text item, and none is lost or repeated at a page break.
    EXPECT_EQ(all, lines);
}

TEST_F(PaginatorTest, PicturesFillTheirSizeAtThePrintPositionOrAtAGivenHeight) {
    PrepareReportPage(false);
    SetReportHeaderFooter("Kavarin - Bulk Loading Summary Graph", test::SampleSite());
    QString blank = " ";
    PrintReportParagraph(blank);
    QImage chart(300, 175, QImage::Format_RGB32);
    chart.fill(Qt::white);
    ReportSurface& surface = Reports().surface;
    // TwipsFromMeasure turns inches into twips at 1440 per inch: 6 in by 3.5 in becomes 8640 by
    // 5040. The 300 by 175 image is scaled to that box.
    surface.DrawPicture(chart, TwipsFromMeasure("6in"), TwipsFromMeasure("3.5in"));
    // The second picture is moved to start at 8640, so it ends at 8640 + 5040 = 13680.
    surface.SetCurrentY(TwipsFromMeasure("6in"));
    surface.DrawPicture(chart, TwipsFromMeasure("6in"), TwipsFromMeasure("3.5in"));
    // A third one does not fit below the second and goes to a new page.
    surface.DrawPicture(chart, TwipsFromMeasure("6in"), TwipsFromMeasure("3.5in"));
    const ReportPaginator pages = Finish();
    ASSERT_EQ(pages.PageCount(), 2);
    std::vector<QRectF> pictures;
    for (int p = 0; p < 2; ++p)
        for (const auto& item : pages.PageItems(p))
            if (auto* image = std::get_if<ReportPaginator::ImageItem>(&item)) pictures.push_back(image->rect);
    ASSERT_EQ(pictures.size(), 3u);
    EXPECT_GT(pictures[0].top(), 2200);  // below the blank line under the header
    EXPECT_EQ(pictures[0].left(), 1000);
    EXPECT_EQ(pictures[0].size(), QSizeF(8640, 5040));
    EXPECT_EQ(pictures[1].top(), 8640);
    // On a new page the body starts right at 2200. On the first page the blank paragraph pushes
    // the first picture lower.
    EXPECT_EQ(pictures[2].top(), 2200);
}

TEST(RepeatedHeaderTest, InputsHeaderFollowsTheColumnsTheGridShows) {
    ReportTable table;
    table.SetColumns(21);
    table.SetRows(5);
    // With 21 columns, four header rows are inserted after row 3, so rows 4 to 7 hold the header
    // and the count goes from 5 to 9.
    RepeatPlotTableHeader(table, 3, kInputsPlotsTable, {false, false});
    ASSERT_EQ(table.Rows(), 9);
    EXPECT_EQ(table.At(4, 1).text, "Plots and Trees");
    // Row 4 is one caption spanning every column. Row 5 holds the group captions: columns 1 to 8,
    // columns 9 to 13, a blank column 14, and columns 15 to 21.
    EXPECT_EQ(table.At(4, 1).columnSpan, 21);
    EXPECT_EQ(table.At(5, 1).columnSpan, 8);
    EXPECT_EQ(table.At(5, 9).text, "Proportion in Crown");
    EXPECT_EQ(table.At(5, 9).columnSpan, 5);
    EXPECT_EQ(table.At(5, 14).text, "");
    EXPECT_EQ(table.At(5, 15).text, "Surface Deposition Remaining on the Ground");
    EXPECT_EQ(table.At(5, 15).columnSpan, 7);
    const struct {
        int column;
        const char* caption;
    } captions[] = {{1, "Plt\r#"}, {6, "Crown\rRatio"}, {8, "Strct\rStge"}, {9, "Fol"}, {14, "Prop\rCut"},
                    {15, "Foliage\r(Crowns)"}, {21, "Prop\rRotn"}};
    for (const auto& c : captions) {
        EXPECT_EQ(table.At(6, c.column).text, c.caption) << c.column;
        // Each column caption spans rows 6 and 7.
        EXPECT_EQ(table.At(6, c.column).rowSpan, 2);
    }
    for (int r = 4; r <= 7; ++r)
        for (int c = 1; c <= 21; ++c) {
            // Every header cell is grey (0xB3B3B3), centred at the bottom and not bold.
            EXPECT_EQ(table.At(r, c).backColor, 0xB3B3B3u);
            EXPECT_EQ(table.At(r, c).align, CellAlign::CenterBottom);
            EXPECT_EQ(table.At(r, c).bold, false);
            EXPECT_FALSE(table.At(r, c).fontSize.has_value());  // the table's own size
        }
}

TEST(RepeatedHeaderTest, AllColumnsShownAndOtherNamesOrWidths) {
    ReportTable table;
    table.SetColumns(23);
    table.SetRows(2);
    // With both flags true and 23 columns, two more columns are shown. They shift the later
    // captions by one or two places and move the surface group to start at column 17. Inserting
    // after row 2 places the header in rows 3 to 6.
    RepeatPlotTableHeader(table, 2, kInputsPlotsTable, {true, true});
    ASSERT_EQ(table.Rows(), 6);
    EXPECT_EQ(table.At(5, 6).text, "Crown\rDia");
    EXPECT_EQ(table.At(5, 9).text, "Tree\rClass");
    EXPECT_EQ(table.At(5, 10).text, "Strct\rStge");
    EXPECT_EQ(table.At(4, 17).columnSpan, 7);

    // Another name, an empty one, or a table of another width: nothing.
    for (const QString& name : {QString(kNoReportTable), QString(), QString("RPTKVOther")}) {
        RepeatPlotTableHeader(table, 1, name, {});
        EXPECT_EQ(table.Rows(), 6);
    }
    // These flags call for a column count other than the table's 23, and the outputs table's
    // header does not match either, so no rows are added.
    RepeatPlotTableHeader(table, 1, kInputsPlotsTable, {false, true});
    RepeatPlotTableHeader(table, 1, kOutputsPlotsTable, {});
    EXPECT_EQ(table.Rows(), 6);
}

}  // namespace
}  // namespace kv
