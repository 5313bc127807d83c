// The inputs report of the fixture area: every tree's inventory values,
// formatted as worked out by hand from the fixture.
#include <gtest/gtest.h>

#include "DocumentContents.h"
#include "FixtureArea.h"
#include "common/KavarinError.h"
#include "reports/FuelLoadingInputs.h"
#include "reports/ReportModule.h"
#include "reports/ReportPaginator.h"
#include "support/ScriptedDialogs.h"

namespace kv {
namespace {

using test::RowTexts;

// The species column pads names to 25 characters, so expected names are padded the same way.
const QString kDouglasFir = QString("Douglas-fir").leftJustified(25);

class FuelLoadingInputsTest : public test::FixtureReportTest {
protected:
    // The default InputsGridColumns gives the 23-column table expected by the first test; the
    // other tests pass their own column choice.
    const ReportDocument& Compose(InputsGridColumns shown = {}) {
        ComposeFuelLoadingInputs(*unit, *species, area, shown);
        Reports().surface.EndDocument();
        return Reports().surface.Document();
    }
};

TEST_F(FuelLoadingInputsTest, LandscapeWithTheTipAsShownAndEveryTree) {
    // Differs from the fixture's 4, so paragraph 13 proves the tip comes from the area settings
    // passed in.
    area.merchantableTipInches = 5;
    const ReportDocument& document = Compose();
    EXPECT_TRUE(document.page.landscape);
    EXPECT_TRUE(document.headerText.startsWith("Kavarin - Fuel Loading Inputs Report\r"));
    const QStringList paragraphs = test::Paragraphs(document);
    EXPECT_EQ(paragraphs.value(13), "\t\t\t\tMerchantable Tip Dia (in): \t5");
    EXPECT_EQ(paragraphs.value(11), "  Other:\t\t\t\tSlope (%):   35");

    const auto tables = test::Tables(document);
    ASSERT_EQ(tables.size(), 2u);
    const ReportTable& table = *tables[0];
    ASSERT_EQ(table.Columns(), 23);
    ASSERT_EQ(table.Rows(), 8);  // title, groups, captions, five trees
    EXPECT_EQ(table.At(1, 1).text, "Plots and Trees");
    EXPECT_EQ(table.At(1, 1).columnSpan, 23);
    EXPECT_TRUE(table.IsHeadingRow(1));
    // Row 2 groups the columns: the tree fields (1 to 10), proportion in crown (11 to 15), a blank
    // cell (16) and surface deposition (17 to 23).
    EXPECT_EQ(table.At(2, 1).columnSpan, 10);
    EXPECT_EQ(table.At(2, 11).text, "Proportion in Crown");
    EXPECT_EQ(table.At(2, 11).columnSpan, 5);
    EXPECT_EQ(table.At(2, 16).text, "");
    EXPECT_EQ(table.At(2, 17).text, "Surface Deposition Remaining on the Ground");
    EXPECT_EQ(table.At(2, 17).columnSpan, 7);
    // One excluded species changes the caption for the whole table.
    EXPECT_EQ(RowTexts(table, 3).mid(0, 10),
              (QStringList{"Plot\r#", "Tree\r#", "Dia\r(in)", "Species\r(x) = excluded from canopy calculations",
                           "Ht.\r(ft)", "Crown\rDia", "Crown\rRatio", "Trees\rPer Acre", "Tree\rClass", "Strct\rStage"}));

    // AddFixtureTree passes the same five proportions for every tree.
    const QStringList canopy = {"1.00", "1.00", "0.90", "0.80", "0.50"};
    // 12.34 in prints as " 12.3", crown diameter 14.6 as " 15", tree class 2 as "   2"; the last
    // eight cells are cut, the five fuel bed values, boles left and rotten.
    EXPECT_EQ(RowTexts(table, 4), QStringList({"1   ", "    1", " 12.3", kDouglasFir, "  85", " 15", "0.45", "  25.500",
                                               "   2", "D "}) + canopy +
                                      QStringList({"0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00"}));
    // "pipo " is found as PIPO; 20.05 in rounds half away to 20.1.
    EXPECT_EQ(RowTexts(table, 5), QStringList({"1   ", "    2", " 20.1", QString("Pine, Ponderosa").leftJustified(25),
                                               "  60", "  0", "0.30", "  10.000", "   3", "CD"}) + canopy +
                                      QStringList({"0.50", "1.00", "1.00", "0.50", "0.50", "0.25", "0.80", "0.10"}));
    // ARME belongs to the excluded species, so "(x)" follows its common name.
    EXPECT_EQ(RowTexts(table, 6).mid(0, 10),
              (QStringList{"2   ", "    1", "  8.0", QString("Madrone, Pacific (x)").leftJustified(25), "  30", "  0",
                           "0.60", " 100.125", "   5", "S "}));
    // The user species name keeps its braces, backslash and letters beyond ASCII.
    EXPECT_EQ(RowTexts(table, 7).mid(0, 10),
              (QStringList{"2   ", "    2", "  6.5", test::kUserSpeciesName.leftJustified(25), "  18", "  9", "0.90",
                           "  40.000", "   4", "I "}));
    // Plot "  7 " is trimmed and then left-justified to four characters.
    EXPECT_EQ(RowTexts(table, 8), QStringList({"7   ", "    1", " 30.0", kDouglasFir, " 120", " 22", "0.55", "   4.000",
                                               "   1", "D "}) + canopy +
                                      QStringList({"0.25", "0.50", "0.50", "0.50", "0.50", "0.50", "0.50", "0.20"}));
    EXPECT_EQ(table.At(4, 4).align, CellAlign::LeftMiddle);
    EXPECT_EQ(table.At(4, 10).align, CellAlign::LeftMiddle);
    EXPECT_EQ(table.At(4, 21).align, CellAlign::RightMiddle);
    // Column 22 sets no alignment of its own.
    EXPECT_FALSE(table.At(4, 22).align.has_value());
    // The diameter cell sets its own 7 pt size.
    EXPECT_EQ(table.At(4, 3).fontSize, 7);
    // The second table holds the area notes unchanged.
    EXPECT_EQ(tables[1]->At(1, 1).text, test::kFixtureNotes);
}

TEST_F(FuelLoadingInputsTest, ColumnsTheTreeListHidesAreLeftOut) {
    const struct {
        InputsGridColumns shown;
        int columns;
        QStringList firstTree;  // up to the structural stage
    } cases[] = {
        {{false, false}, 21, {"1   ", "    1", " 12.3", kDouglasFir, "  85", "0.45", "  25.500", "D "}},
        {{false, true}, 22, {"1   ", "    1", " 12.3", kDouglasFir, "  85", "0.45", "  25.500", "   2", "D "}},
        {{true, false}, 22, {"1   ", "    1", " 12.3", kDouglasFir, "  85", " 15", "0.45", "  25.500", "D "}},
    };
    for (const auto& c : cases) {
        const ReportTable& table = *test::Tables(Compose(c.shown)).at(0);
        // d counts the hidden columns: the first group's span shrinks by d and the later groups
        // move left by d, while surface deposition keeps its 7 columns.
        const int d = 23 - c.columns;
        ASSERT_EQ(table.Columns(), c.columns);
        EXPECT_EQ(table.At(1, 1).columnSpan, c.columns);
        EXPECT_EQ(table.At(2, 1).columnSpan, 10 - d);
        EXPECT_EQ(table.At(2, 11 - d).text, "Proportion in Crown");
        EXPECT_EQ(table.At(2, 17 - d).columnSpan, 7);
        EXPECT_EQ(RowTexts(table, 4).mid(0, 10 - d), c.firstTree);
        // After composing, the report module's column settings report the same crownDiameter flag
        // that was passed in.
        EXPECT_EQ(Reports().inputsGridColumns().crownDiameter, c.shown.crownDiameter);
    }
}

TEST_F(FuelLoadingInputsTest, UnknownSpeciesIsNamedWithItsPlotAndTree) {
    // Item(3) is plot "  7 "; the padded code shows that both the plot name and the code are
    // trimmed in the message.
    unit->Plots.Item(3).Trees.Item(1).SpeciesCode = " XXXX ";
    try {
        Compose();
        FAIL() << "no error";
    } catch (const KavarinError& error) {
        EXPECT_EQ(error.Description(), "Plot 7, tree 1: the species code \"XXXX\" is not in the species list");
    }
}

TEST_F(FuelLoadingInputsTest, LongTreeTableRepeatsItsFourHeaderRowsOnEveryPage) {
    bplot& plot = unit->Plots.Item(1);
    // Adds trees 3 to 120 as copies of tree 1, giving 120 Douglas-fir rows in all with plot 7's
    // tree.
    for (int t = 3; t <= 120; ++t) {
        tree copy = plot.Trees.Item(1);
        copy.TreeNum = std::to_string(t);
        plot.Trees.Add(copy);
    }
    // Crown diameter is hidden, so the first group spans nine columns and row 2 holds four cells.
    const ReportPaginator pages(Compose({false, true}));
    ASSERT_GE(pages.PageCount(), 3);
    int treeRows = 0;
    for (int p = 0; p < pages.PageCount(); ++p) {
        const QStringList texts = pages.PageTexts(p);
        treeRows += static_cast<int>(texts.count(kDouglasFir));
        // Page 0 and pages without tree rows aren't expected to repeat the header.
        if (p == 0 || !texts.contains(kDouglasFir)) continue;
        EXPECT_EQ(texts.value(0), "Plots and Trees") << "page " << p + 1;
        EXPECT_EQ(texts.value(5), "Plt\r#");  // after the title and the four group cells
        // The repeated header uses short captions such as "Plt\r#" and "Strct\rStge", unlike the
        // long ones on the first page.
        EXPECT_TRUE(texts.contains("Strct\rStge"));  // the repeated captions are the short ones
        EXPECT_FALSE(texts.contains("Crown\rDia"));
        // In the size of the table's own cells, 7 pt.
        for (const auto& item : pages.PageItems(p))
            if (auto* text = std::get_if<ReportPaginator::TextItem>(&item); text && text->text == "Strct\rStge")
                EXPECT_EQ(text->font.pixelSize(), 140);
    }
    // Each tree row is printed exactly once across all pages.
    EXPECT_EQ(treeRows, 120);
}

}  // namespace
}  // namespace kv
