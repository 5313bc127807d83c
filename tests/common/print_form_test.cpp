/*
 * Checks the print-form writer: numbers get a sign place and a trailing blank, Tab moves to a
 * one-based column or onto a new line when already past it, comma zones fall every fourteen
 * columns, and tabs and flags are copied as they stand. Each test chains calls on a
 * PrintFormWriter and compares Content(), whose line ends are CRLF.
 */
#include <gtest/gtest.h>

#include "common/PrintForm.h"

namespace kv {
namespace {

TEST(PrintForm, NumbersCarryASignPlaceAndATrailingBlank) {
    EXPECT_EQ(PrintFormNumber(0.4), " .4 ");
    EXPECT_EQ(PrintFormNumber(-999), "-999 ");
    EXPECT_EQ(PrintFormNumber(12), " 12 ");
    EXPECT_EQ(PrintFormNumber(-0.25), "-.25 ");
    EXPECT_EQ(PrintFormNumber(0), " 0 ");
    EXPECT_EQ(PrintFormNumber(100.5), " 100.5 ");
}

TEST(PrintForm, TabPadsToTheColumnOrStartsANewLine) {
    PrintFormWriter w;
    // " dbh" ends at column 4, so Tab(6) adds one blank; "species" then fills columns 6 to 12, and
    // Tab(15) adds two.
    w.Text(" dbh").Tab(6).Text("species").Tab(15).Text("height").EndLine();
    EXPECT_EQ(w.Content(), " dbh species  height\r\n");

    // 100.5 in print form fills 7 columns: Tab(7) finds the line past column 7.
    PrintFormWriter tree;
    tree.Number(100.5).Tab(7).Text("PSME").Tab(18).Number(80).EndLine();
    EXPECT_EQ(tree.Content(), " 100.5 \r\n      PSME        80 \r\n");

    PrintFormWriter exact;  // already at the column: nothing is added
    exact.Text("12345").Tab(6).Text("x").Tab(0).Text("y");
    EXPECT_EQ(exact.Content(), "12345x\r\ny");
}

TEST(PrintForm, CommaZonesAreFourteenColumnsWide) {
    PrintFormWriter w;
    // "a" leaves the writer at column 2, so NextZone pads 13 blanks to column 15. The 14-character
    // text ends exactly at the zone start 43, and NextZone still moves a full zone on, to 57.
    w.Text("a").NextZone().Text("b").NextZone().Text("12345678901234").NextZone().Text("c");
    EXPECT_EQ(w.Content(), "a             b             12345678901234              c");
    PrintFormWriter empty;
    empty.NextZone().Text("x");
    EXPECT_EQ(empty.Content(), std::string(14, ' ') + "x");
}

TEST(PrintForm, TabsAndFlagsAreWrittenAsTheyStand) {
    PrintFormWriter w;
    w.Text("Seg\tWeight").EndLine().Text("0\t").Boolean(true).Text("\t").Boolean(false).EndLine();
    EXPECT_EQ(w.Content(), "Seg\tWeight\r\n0\tTrue\tFalse\r\n");
    EXPECT_EQ(w.Column(), 1);
}

}  // namespace
}  // namespace kv
