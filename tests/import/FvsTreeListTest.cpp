// Reading FVS tree lists: stands, their tree lines and the fixed columns, in
// the current layout and in the older one shifted a column to the right.
#include <gtest/gtest.h>

#include "FvsLines.h"
#include "support/QtPrinters.h"

#include "import/FvsTreeList.h"
#include "import/TextLines.h"

namespace kv {
namespace {

QString Header(const QString& stand, const QString& year, int page = 1) {
    return test::FvsHeaderText(stand, year, page);
}

QStringList Sample(const QString& name) {
    return ReadTextLines(QStringLiteral(IMPORT_TEST_DATA "/fvs_samples/") + name);
}

const auto TreeLine = test::FvsTreeLineText;

TEST(FvsTreeListTest, StandLabels) {
    EXPECT_EQ(FvsStandLabel("COMPLETE TREE LIST -- STAND: Example_4                   MGMTID: NONE  YEAR: 2004  PAGE:  1"),
              "Example_4  2004");
    EXPECT_EQ(FvsStandLabel(Header("abc", "1999").toLower()), "abc  1999");

    EXPECT_EQ(FvsPageNumber(Header("A", "2000", 12)), 12);
    EXPECT_EQ(FvsPageNumber("COMPLETE TREE LIST -- STAND: A  YEAR: 2000"), std::nullopt);

    // The next page of a table belongs to it; page 1 again, after the same
    // stand or another, is another table with its own entry.
    const QStringList lines{Header("A", "2000"), Header("a", "2000", 2), Header("B", "2000"),
                            Header("A", "2000"), Header("A", "2000")};
    EXPECT_EQ(ScanFvsStands(lines),
              (QStringList{"A  2000  (run 1)", "B  2000", "A  2000  (run 2)", "A  2000  (run 3)"}));
    // Without page numbers a repeated header continues its table.
    const QString unnumbered = Header("A", "2000").section("  PAGE:", 0, 0);
    EXPECT_EQ(ScanFvsStands({unnumbered, unnumbered}), QStringList{"A  2000"});
    EXPECT_TRUE(ScanFvsStands({"no stands here", ""}).isEmpty());
}

TEST(FvsTreeListTest, HeadedSampleInTheOlderLayout) {
    // Two FVS runs of the stand, appended one after the other: each table is
    // an entry of its own, told apart by its run's date and time.
    const QStringList lines = Sample("Example4DBS.trl.save");
    const QStringList labels{"Example_4  2004  (run 1, 05-09-2013 16:01:13)",
                             "Example_4  2014  (run 1, 05-09-2013 16:01:14)",
                             "Example_4  2004  (run 2, 05-09-2013 16:01:26)",
                             "Example_4  2014  (run 2, 05-09-2013 16:01:26)"};
    EXPECT_EQ(ScanFvsStands(lines), labels);
    const QList<int> trees{16, 48, 16, 48};
    const QList<int> firstLines{7, 29, 83, 105};
    for (int i = 0; i < labels.size(); ++i) {
        const FvsStand stand = FindFvsStand(lines, labels[i].toLower());
        EXPECT_EQ(stand.label, labels[i]);
        EXPECT_EQ(stand.treeLines.size(), trees[i]) << labels[i].toStdString();
        EXPECT_EQ(stand.treeLines.first().lineNumber, firstLines[i]);
        EXPECT_TRUE(stand.unreadableLines.isEmpty());
    }
    const FvsStand first = FindFvsStand(lines, labels[0]);
    EXPECT_TRUE(first.headerLine.startsWith(" COMPLETE TREE LIST -- STAND: Example_4"));
    EXPECT_EQ(first.treeLines.first().offset, 1);
    EXPECT_EQ(first.treeLines.last().lineNumber, 22);
    // The plain label names no single table here.
    EXPECT_TRUE(FindFvsStand(lines, "Example_4  2004").treeLines.isEmpty());
    EXPECT_TRUE(FindFvsStand(lines, "Other  2004").treeLines.isEmpty());

    const FvsTree tree = ReadFvsTree(lines[6], 1);
    EXPECT_EQ(tree.treeNumber, 16);
    EXPECT_EQ(tree.species, "DF");
    EXPECT_EQ(tree.treeClass, 1);
    EXPECT_EQ(tree.liveTreesPerAcre, 10);
    EXPECT_EQ(tree.deadTreesPerAcre, 0);
    EXPECT_EQ(tree.dbh, 5);
    EXPECT_EQ(tree.height, 35);
    EXPECT_EQ(tree.crownRatioPercent, 16);

    // The same block in the current layout reads the same trees.
    QStringList current;
    for (int i = 2; i < 22; ++i) current << lines[i].mid(1);
    const FvsStand shifted = FindFvsStand(current, "Example_4  2004");
    ASSERT_EQ(shifted.treeLines.size(), 16);
    EXPECT_EQ(shifted.treeLines.first().offset, 0);
    const FvsTree same = ReadFvsTree(current[shifted.treeLines.first().lineNumber - 1], 0);
    EXPECT_EQ(same.treeNumber, tree.treeNumber);
    EXPECT_EQ(same.species, tree.species);
    EXPECT_EQ(same.crownRatioPercent, tree.crownRatioPercent);
}

TEST(FvsTreeListTest, StandOverSeveralPagesInTheCurrentLayout) {
    const QStringList headings{"  TREE   TREE SP SP", " NUMBER  INDX CD NO", "-------- ---- -- --"};
    const QString tree = TreeLine("1", "DF", "1", "10.000", "0.000", "5.0", "30.0", "40");
    QStringList lines{"", "", "FOREST VEGETATION SIMULATOR     VERSION 2025", "", Header("S", "2020")};
    lines << headings << tree << tree << "" << ""
          << "FOREST VEGETATION SIMULATOR     VERSION 2025" << "" << Header("S", "2020", 2) << headings << tree
          << Header("T", "2020") << headings << tree;
    EXPECT_EQ(ScanFvsStands(lines), (QStringList{"S  2020", "T  2020"}));
    const FvsStand stand = FindFvsStand(lines, "S  2020");
    QList<int> numbers;
    for (const FvsTreeLine& line : stand.treeLines) numbers << line.lineNumber;
    EXPECT_EQ(numbers, (QList<int>{9, 10, 19}));
}

TEST(FvsTreeListTest, HeaderlessSampleHasNoStands) {
    const QStringList lines = Sample("WSBW-A.trl.save");
    EXPECT_TRUE(ScanFvsStands(lines).isEmpty());
    EXPECT_EQ(NoFvsStandMessage("/x/WSBW-A.trl", lines),
              "/x/WSBW-A.trl holds no FVS stand in the supported layout: no stand header line (with \"STAND:\" "
              "and \"YEAR:\") was found.\nIts blocks begin with \"-999\" lines, an older FVS tree list layout "
              "that cannot be imported.");
    EXPECT_FALSE(NoFvsStandMessage("/x/notes.trl", {"just notes"}).contains("-999"));
}

// FVS pads some lines with a few blanks; none of them is a tree.
TEST(FvsTreeListTest, BlankLinesInsideAStandAreNoTrees) {
    const QString tree = TreeLine("1", "DF", "1", "10.000", "0.000", "5.0", "30.0", "40");
    QStringList lines{Header("S", "2020"), "  TREE   TREE", " NUMBER  INDX", "-------- ----", tree};
    for (int blanks = 1; blanks <= 9; ++blanks) lines << QString(blanks, ' ');
    lines << "\t" << tree;
    const FvsStand stand = FindFvsStand(lines, "S  2020");
    QList<int> numbers;
    for (const FvsTreeLine& line : stand.treeLines) numbers << line.lineNumber;
    EXPECT_EQ(numbers, (QList<int>{5, 16}));
}

TEST(FvsTreeListTest, ColumnValuesAreRounded) {
    const FvsTree tree = ReadFvsTree(TreeLine("7", "PP", "2", "1.23456", "0.0005", "12.34", "-0.4", "45"), 0);
    EXPECT_EQ(tree.liveTreesPerAcre, 1.235);
    EXPECT_EQ(tree.deadTreesPerAcre, 0.001);
    EXPECT_DOUBLE_EQ(tree.dbh, 12.3);
    EXPECT_EQ(tree.height, -0.0);
    EXPECT_EQ(tree.crownRatioPercent, 45);

    // A short line gives its fields as far as it reaches.
    const FvsTree shortLine = ReadFvsTree("       9      DF", 0);
    EXPECT_EQ(shortLine.treeNumber, 9);
    EXPECT_EQ(shortLine.species, "DF");
    EXPECT_EQ(shortLine.liveTreesPerAcre, 0);
}

TEST(FvsTreeListTest, OverflowedValuesMakeTheLineUnreadable) {
    const QStringList lines{Header("S", "2020"), "  TREE   TREE", " NUMBER  INDX",
                            "-------- ----", TreeLine("1", "DF", "1", "10.000", "0.000", "5.0", "30.0", "40"),
                            TreeLine("2", "DF", "1", "********", "0.000", "5.0", "30.0", "40"),
                            TreeLine("3", "DF", "1", "10.000", "0.000", "abc", "30.0", "40"),
                            TreeLine("4", "DF", "1", "10.000", "0.000", "1.2.3", "30.0", "40"),
                            TreeLine("5", "DF", "1", "10.000", "0.000", "5.0", "1e400", "40"), "",
                            "FOREST VEGETATION SIMULATOR     VERSION"};
    const FvsStand stand = FindFvsStand(lines, "S  2020");
    EXPECT_EQ(stand.treeLines.size(), 5);
    QStringList unreadable;
    for (const FvsStand::UnreadableLine& line : stand.unreadableLines)
        unreadable << QString("%1: %2").arg(line.lineNumber).arg(line.fault);
    EXPECT_EQ(unreadable, (QStringList{"6: the live trees per acre \"********\" is not a number",
                                       "7: the DBH \"abc\" is not a number", "8: the DBH \"1.2.3\" is not a number",
                                       "9: the height \"1e400\" is not a number"}));
}

// Two runs appended to one tree list, their headers cut before "PAGE:": the
// date and time on each run's page title keep them apart, while the next
// page of one run (the same date and time) continues its table.
TEST(FvsTreeListTest, RunsAppendedWithoutPageNumbersStayApart) {
    const QString tree = TreeLine("1", "DF", "1", "10.000", "0.000", "5.0", "30.0", "40");
    const QString header = Header("S", "2020").section("  PAGE:", 0, 0);
    auto title = [](const char* time) {
        return QString("1        FOREST VEGETATION SIMULATOR     VERSION 0629    05-09-2013  %1").arg(time);
    };
    const QStringList lines{title("16:01:13"), header, tree, tree, title("16:01:13"), header, tree,
                            title("16:01:26"), header, tree, tree};
    EXPECT_EQ(ScanFvsStands(lines), (QStringList{"S  2020  (run 1, 05-09-2013 16:01:13)",
                                                 "S  2020  (run 2, 05-09-2013 16:01:26)"}));
    EXPECT_EQ(FindFvsStand(lines, "S  2020  (run 1, 05-09-2013 16:01:13)").treeLines.size(), 3);
    EXPECT_EQ(FindFvsStand(lines, "S  2020  (run 2, 05-09-2013 16:01:26)").treeLines.size(), 2);
}

}  // namespace
}  // namespace kv
