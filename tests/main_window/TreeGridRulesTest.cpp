// The rules of the tree-list grid's cells as typed keys and texts.
#include <gtest/gtest.h>

#include "main_window/views/TreeGridLayout.h"
#include "main_window/views/TreeGridRules.h"

namespace kv::treegrid {
namespace {

// KeyPasses decides whether one typed key is allowed in a field of a given kind, given the text
// already there. The last argument says the key replaces that whole text, so a second point in
// "1.5" passes only then.
TEST(TreeGridRules, KeysByTheKindOfField) {
    struct Case {
        FieldKind kind;
        char key;
        const char* text;
        bool whole;
        bool passes;
    };
    // In these cases, whole numbers take digits and backspace but no point or minus. Decimals take
    // one point but no minus or exponent letter. Text takes any key.
    for (const Case& c : {Case{FieldKind::WholeNumber, '7', "1", false, true},
                          Case{FieldKind::WholeNumber, '.', "", false, false},
                          Case{FieldKind::WholeNumber, '-', "", false, false},
                          Case{FieldKind::WholeNumber, '\b', "12", false, true},
                          Case{FieldKind::Decimal, '.', "12", false, true},
                          Case{FieldKind::Decimal, '.', "1.5", false, false},
                          Case{FieldKind::Decimal, '.', "1.5", true, true},  // replaces the whole text
                          Case{FieldKind::Decimal, '-', "", false, false},
                          Case{FieldKind::Decimal, 'e', "1", false, false},
                          Case{FieldKind::Text, 'x', "1", false, true},
                          Case{FieldKind::Text, '.', "1.", false, true}})
        EXPECT_EQ(KeyPasses(c.kind, QChar(c.key), c.text, c.whole), c.passes) << c.key << " after " << c.text;
    // KindOf maps a column's Qt meta type to the field kind that KeyPasses and Committing expect.
    EXPECT_EQ(KindOf(QMetaType(QMetaType::Int)), FieldKind::WholeNumber);
    EXPECT_EQ(KindOf(QMetaType(QMetaType::Double)), FieldKind::Decimal);
    EXPECT_EQ(KindOf(QMetaType(QMetaType::QString)), FieldKind::Text);
}

TEST(TreeGridRules, TypingCapsTheCrownRatioAndCopiesFromFoliage) {
    // "1.5" is above the crown ratio's limit of 1, so it is replaced by "1" with a message. "1."
    // reads as no more than 1, so nothing replaces it.
    TypingOutcome capped = WhileTyping(grid::CrownRatio, "1.5", false, false);
    EXPECT_EQ(capped.replacement.value_or(""), "1");
    EXPECT_EQ(capped.error.value_or(""), "Proportion can not be greater than 1, set to 1");
    EXPECT_FALSE(WhileTyping(grid::CrownRatio, "1.", false, false).replacement);

    // The third argument ticks copying to the canopy, the fourth to the fuel bed. With the canopy
    // ticked, 0.5 goes to four columns, from Canopy1HourProportion to Canopy1000HourProportion.
    const TypingOutcome canopy = WhileTyping(grid::CanopyNeedlesProportion, "0.5", true, false);
    ASSERT_EQ(canopy.copies.size(), 4u);
    EXPECT_EQ(canopy.copies.front().first, grid::Canopy1HourProportion);
    EXPECT_EQ(canopy.copies.back().first, grid::Canopy1000HourProportion);
    EXPECT_EQ(canopy.copies.back().second.toDouble(), 0.5);
    EXPECT_TRUE(WhileTyping(grid::CanopyNeedlesProportion, "0.5", false, true).copies.empty());  // not ticked
    // A value copies only when it reads as a number within the canopy limit of 2.
    EXPECT_TRUE(WhileTyping(grid::CanopyNeedlesProportion, "2.5", true, false).copies.empty());   // above 2
    EXPECT_TRUE(WhileTyping(grid::CanopyNeedlesProportion, "x", true, false).copies.empty());

    // The fuel-bed copy takes the fourth argument and a lower limit: "1" copies, "1.1" does not.
    const TypingOutcome deposits = WhileTyping(grid::FuelBedNeedlesProportion, "1", false, true);
    ASSERT_EQ(deposits.copies.size(), 4u);
    EXPECT_EQ(deposits.copies.back().first, grid::FuelBed1000HourProportion);
    EXPECT_TRUE(WhileTyping(grid::FuelBedNeedlesProportion, "1.1", false, true).copies.empty());
    // Typing a cut proportion changes nothing else yet: its rule acts on the stored value.
    EXPECT_TRUE(WhileTyping(grid::CutProportion, "0", true, true).copies.empty());
}

// Committing checks a finished edit by column and kind. It returns acceptance, the value to store,
// a refusal text, a deferred message code and any other columns it writes.
TEST(TreeGridRules, FinishedEditsAreCheckedAndStored) {
    struct Case {
        int column;
        FieldKind kind;
        const char* text;
        bool accepted;
        int message;  // 0 none
    };
    // Canopy time-lag proportions allow up to 2 and give code 10 above it. Rotten and cut
    // proportions allow up to 1 and give code 20.
    for (const Case& c : {Case{grid::Canopy1HourProportion, FieldKind::Decimal, "2", true, 0},
                          Case{grid::Canopy1HourProportion, FieldKind::Decimal, "2.05", false, 10},
                          Case{grid::RottenProportion, FieldKind::Decimal, "1", true, 0},
                          Case{grid::RottenProportion, FieldKind::Decimal, "1.1", false, 20},
                          Case{grid::CutProportion, FieldKind::Decimal, "1.5", false, 20},
                          Case{grid::DBH, FieldKind::Decimal, "250", true, 0},  // no limit of its own
                          Case{grid::DBH, FieldKind::Decimal, ".", false, 0},
                          Case{grid::TreeNum, FieldKind::WholeNumber, "12", true, 0}}) {
        const CommitOutcome outcome = Committing(c.column, c.kind, c.text);
        EXPECT_EQ(outcome.accepted, c.accepted) << c.text;
        EXPECT_EQ(outcome.deferredMessage.value_or(0), c.message) << c.text;
    }
    // A text that does not read as a number is refused with a text that quotes it, and no deferred
    // message.
    EXPECT_EQ(Committing(grid::DBH, FieldKind::Decimal, ".").refusal.value_or(""),
              "\".\" is not a number; type a number or clear the cell");
    EXPECT_EQ(Committing(grid::TreeNum, FieldKind::WholeNumber, "12").value.toLongLong(), 12);
    EXPECT_TRUE(Committing(grid::DBH, FieldKind::Decimal, "").value.isNull());  // an empty number is no value
    EXPECT_EQ(Committing(grid::PlotID, FieldKind::Text, "A1").value.toString(), "A1");
    // A cut of 0 (or none) leaves no boles and nothing rotten; any other cut leaves them.
    for (const char* none : {"0", "", "0.0"})
        EXPECT_EQ(Committing(grid::CutProportion, FieldKind::Decimal, none).alsoWritten.size(), 2u) << none;
    // "0.4" writes no other column, while each of "0", "" and "0.0" writes two.
    EXPECT_TRUE(Committing(grid::CutProportion, FieldKind::Decimal, "0.4").alsoWritten.empty());
    // These are the texts for the codes used above: 10 for the limit of 2, 20 for the limit of 1.
    EXPECT_EQ(DeferredMessageText(10), "Proportion can not be greater than 2");
    EXPECT_EQ(DeferredMessageText(20), "Proportion can not be greater than 1");
}

// The expected rows equal proportion × 20 rounded half to even. That means 21 rows cover 0 to 1
// and 41 rows cover 0 to 2, and -1 stands for any row outside the list.
TEST(TreeGridRules, ProportionRowsRoundHalvesToEvenAndStayInTheList) {
    // 0.33 × 20 = 6.6, which rounds to 7.
    EXPECT_EQ(ProportionRow(0.33, 21), 7);
    // 0.125 × 20 = 2.5, which rounds to the even 2, not 3.
    EXPECT_EQ(ProportionRow(0.125, 21), 2);
    EXPECT_EQ(ProportionRow(1.5, 41), 30);
    EXPECT_EQ(ProportionRow(1.0, 21), 20);
    // 1.03 × 20 = 20.6, which rounds to 21, past row 20, the last of 21.
    EXPECT_EQ(ProportionRow(1.03, 21), -1);
    EXPECT_EQ(ProportionRow(2.2, 41), -1);
    // -0.1 × 20 = -2, below row 0.
    EXPECT_EQ(ProportionRow(-0.1, 41), -1);
}

}  // namespace
}  // namespace kv::treegrid
