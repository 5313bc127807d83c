/*
 * Tests the RTF output: RtfText escaping of single strings, RtfHeaderFooterPrefix and
 * RtfHeaderFooterGroups for page headers and footers, and ReportRtf for a whole composed sample
 * report. Whole documents are checked with ReadRtf, which balances groups, refuses non-ASCII bytes
 * and returns the body text. Raw searches in the RTF cover the control words the reader passes
 * over.
 */
#include <gtest/gtest.h>

#include "RtfReader.h"
#include "SampleReport.h"
#include "reports/RtfHeaderFooter.h"
#include "reports/RtfText.h"
#include "reports/RtfWriter.h"
#include "support/ScriptedDialogs.h"

namespace kv {
namespace {

TEST(RtfTest, EscapesWhatRtfGivesAMeaningAndEveryCharacterBeyondAscii) {
    const struct {
        QString text;
        QByteArray rtf;
    } cases[] = {
        {"C:\\Data", "C:\\\\Data"},
        {"{x}", "\\{x\\}"},
        {"Grüße", "Gr\\u252\\'3f\\u223\\'3fe"},
        {"€", "\\u8364\\'3f"},
        {"東", "\\u26481\\'3f"},
        {"가", "\\u-21504\\'3f"},  // above 32767: the signed 16-bit number
        {"a\tb\rc\r\nd\ne", "a\\tab b\\line c\\line d\\line e"},
        {"bell\a", "bell"},
    };
    for (const auto& c : cases) EXPECT_EQ(RtfText(c.text), c.rtf) << c.text.toStdString();
}

class RtfHeaderFooterTest : public ::testing::Test {
protected:
    PageSetup page;
    ReportFont font;
};

TEST_F(RtfHeaderFooterTest, PrefixCarriesTheTabStopsOfTheTextAreaAndTheFontLooksInOrder) {
    font.bold = true;
    font.underline = true;
    // Text area 1000 to 11240 twips: centre stop 5120, right stop 10240.
    EXPECT_EQ(RtfHeaderFooterPrefix(page, font), "\\pard\\plain\\li0\\tqc\\tx5120\\tqr\\tx10240\\tx1500\\f1\\fs20\\b\\ul");
    // The landscape text area is 15840 - 2000 = 13840 twips wide, so the centre stop is 6920 and
    // the right stop 13840; 8.5 pt gives \fs17, and only italic is on.
    page.landscape = true;
    font = ReportFont{"Tahoma", 8.5, false, true, false};
    EXPECT_EQ(RtfHeaderFooterPrefix(page, font), "\\pard\\plain\\li0\\tqc\\tx6920\\tqr\\tx13840\\tx1500\\f1\\fs17\\i");
}

TEST_F(RtfHeaderFooterTest, HeaderEscapesSplitsAtBarsAndNumbersPages) {
    const QByteArray groups = RtfHeaderFooterGroups(page, font, "Title\rSite:\t\tA\\B {x}|Mid|Right|more", "Page: %d");
    const QByteArray prefix = RtfHeaderFooterPrefix(page, font);
    // Only the first two bars become tabs, giving left, centre and right parts; a third bar stays
    // as text.
    EXPECT_TRUE(groups.startsWith("{\\header" + prefix +
                                  " Title\\par Site:\\tab \\tab A\\\\B \\{x\\}\\tab Mid\\tab Right|more\\par }\n"))
        << groups.toStdString();
    // %d in the footer becomes a PAGE field, so each page prints its own number.
    EXPECT_TRUE(groups.endsWith("{\\footer" + prefix + " Page: {\\field{\\*\\fldinst PAGE}}\\par }\n"));
    EXPECT_FALSE(groups.contains("landscape"));
    // An empty header and footer produce no groups at all.
    EXPECT_TRUE(RtfHeaderFooterGroups(page, font, "", "").isEmpty());
}

TEST_F(RtfHeaderFooterTest, LandscapeSetUpFollowsTheHeaderGroup) {
    page.landscape = true;
    const QByteArray groups = RtfHeaderFooterGroups(page, font, "Title", "Page: %d");
    // In landscape, the section set-up with the paper sides swapped sits between the header group
    // and the footer group.
    EXPECT_TRUE(groups.contains(
        "\\par }\\paperw15840\\paperh12240\\margl1000\\margr1000\\margt2200\\margb1440\\landscape\n{\\footer"))
        << groups.toStdString();
}

class RtfDocumentTest : public ::testing::Test {
protected:
    void SetUp() override { Reports().printerInstalled = [] { return true; }; }
    test::ScriptedDialogs dialogs;
    test::TemporarySettings settings;
};

TEST_F(RtfDocumentTest, TheWholeReportReadsBackWithItsTextsTablesAndPageSetUp) {
    test::ComposeSampleReport(5);
    Reports().surface.EndDocument();
    const QByteArray rtf = ReportRtf(Reports().surface.Document());
    const test::RtfReading reading = test::ReadRtf(rtf);
    ASSERT_TRUE(reading.wellFormed) << reading.error.toStdString() << rtf.toStdString();
    EXPECT_TRUE(reading.text.contains("Notes with \"quotes\", Grüße, Ωμέγα, 東京, C:\\path {braces}"));
    EXPECT_TRUE(reading.text.contains("  Structural Stage Adjustments:\tDominant:\t1.0"));
    EXPECT_TRUE(reading.text.contains("Canopy and Surface Deposition Values By Plot"));
    EXPECT_TRUE(reading.text.contains("Thinned in 2019; caret ^ stays."));
    EXPECT_EQ(reading.rows, 8 + 7 + 1);  // plots table, loading table, notes box
    // The site name is escaped in the header group too.
    EXPECT_TRUE(rtf.contains("Site:\\tab \\tab North Ridge \\\\ \\{Unit 7\\}"));
    EXPECT_TRUE(rtf.contains("Organization: \\tab Forest Service"));
    EXPECT_TRUE(rtf.contains("Taken By:\\tab J. Doe\\par Date Taken:\\tab 6/1/2026\\par "));
    // The colour table holds one colour; the leading ";" keeps index 0 as the default, so cells
    // name the grey as \clcbpat1.
    EXPECT_TRUE(rtf.contains("{\\colortbl;\\red179\\green179\\blue179;}"));
    EXPECT_TRUE(rtf.contains("\\clcbpat1"));
    EXPECT_TRUE(rtf.contains("\\trhdr"));  // the loading table's heading row
    EXPECT_TRUE(rtf.contains("\\paperw12240\\paperh15840"));
    EXPECT_FALSE(rtf.contains("\\landscape"));
    // \deftab720 puts default tab stops every 720 twips, half an inch.
    EXPECT_TRUE(rtf.contains("\\deftab720"));
}

TEST_F(RtfDocumentTest, SpansBecomeWideCellsAndVerticalMerges) {
    test::ComposeSampleReport(1);
    Reports().surface.EndDocument();
    const QByteArray rtf = ReportRtf(Reports().surface.Document());
    // Each \trowd opens a row definition and \row ends it, so each slice holds one row's cells.
    const int first = rtf.indexOf("\\trowd");
    const QByteArray titleRow = rtf.mid(first, rtf.indexOf("\\row", first) - first);
    // One cell over the 17 columns of 10,150 twips.
    EXPECT_EQ(titleRow.count("\\cellx"), 1);
    // The single cell's right edge is the table's full width of 10150.
    EXPECT_TRUE(titleRow.contains("\\cellx10150"));
    const int second = rtf.indexOf("\\trowd", first + 1);
    const QByteArray groupRow = rtf.mid(second, rtf.indexOf("\\row", second) - second);
    EXPECT_EQ(groupRow.count("\\cellx"), 5);  // Plt, Canopy Loading, Canopy Char., Avg, Surface
    // Two cells of the group row start vertical merges with \clvmgf.
    EXPECT_EQ(groupRow.count("\\clvmgf"), 2);
    const int third = rtf.indexOf("\\trowd", second + 1);
    const QByteArray captionRow = rtf.mid(third, rtf.indexOf("\\row", third) - third);
    // The caption row continues both merges with \clvmrg while giving each of the 17 columns its
    // own cell.
    EXPECT_EQ(captionRow.count("\\clvmrg"), 2);
    EXPECT_EQ(captionRow.count("\\cellx"), 17);
}

}  // namespace
}  // namespace kv
