// The fire effects page as a view: the hours that recompute the fire size,
// the run's size and scorch height in their patterns, and the tree effects
// list with its sorts.
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>

#include "ViewFixture.h"
#include "common/KavarinError.h"
#include "main_window/views/FireEffectsView.h"

namespace kv::test {
namespace {

TreeEffect Tree(const char* plot, const char* tree, double dbh, double mortality) {
    TreeEffect t;
    t.plotNum = plot;
    t.treeNum = tree;
    t.speciesCode = "PSME";
    t.speciesName = "Douglas-fir";
    t.dbh = dbh;
    t.height = 80;
    t.crownRatio = 0.4;
    t.treesRemaining = 20;
    t.crownClass = "D";
    t.probabilityOfMortality = mortality;
    t.crownVolumeScorched = 30;
    return t;
}

class FireEffectsViewTest : public ViewFixture {
protected:
    FireEffectsViewTest() { ShowForUser(view); }

    FireEffectsView view;
    QLineEdit* Hours() const { return view.findChild<QLineEdit*>("txtHours"); }
    QTreeWidget* List() const { return view.findChild<QTreeWidget*>("lstTreeEffects"); }
    QString TextOf(const char* name) const { return Text(view, name); }
};

// A number above 0 recomputes the size as typed; "0" and "" wait for the end
// of the edit, which puts 1 in their place and recomputes then.
TEST_F(FireEffectsViewTest, HoursRecomputeTheFireSize) {
    int recomputed = 0;
    QObject::connect(&view, &FireEffectsView::hoursChanged, [&] { ++recomputed; });
    TypeInto(Hours(), "2");
    EXPECT_EQ(recomputed, 1);
    TypeInto(Hours(), "0");
    TypeInto(Hours(), "");
    EXPECT_EQ(recomputed, 1);
    EXPECT_EQ(Hours()->text(), "");  // not turned into 1 while typed
    PressKey(Qt::Key_Tab);  // the box left
    EXPECT_EQ(Hours()->text(), "1");
    EXPECT_EQ(recomputed, 2);
    EXPECT_EQ(view.HoursForRun(), 1);
    // A stored value shown is no edit.
    view.SetHours(3.5);
    EXPECT_EQ(recomputed, 2);
    EXPECT_EQ(view.Hours(), 3.5);
}

TEST_F(FireEffectsViewTest, HoursThatAreNoNumberAreNamed) {
    Hours()->setText("2.5");
    EXPECT_EQ(view.HoursForRun(), 2.5);
    Hours()->setText("0.5");
    EXPECT_EQ(view.HoursForRun(), 0.5);  // the run raises it to 1
    Hours()->setText("2.5.1");
    try {
        view.HoursForRun();
        ADD_FAILURE() << "no error";
    } catch (const KavarinError& e) {
        EXPECT_NE(std::string(e.what()).find("Hours Fire Has Been Growing"), std::string::npos);
    }
}

TEST_F(FireEffectsViewTest, ShowsTheRunInItsPatterns) {
    FireRunResult r;
    r.completed = true;
    r.growth = {2, false, 12345.678};
    r.crown.fireRateOfSpread = 3.25;
    r.scorchHeight = 18.26;
    r.treeEffects = std::vector<TreeEffect>{Tree("1", "1", 10, 58), Tree("1", "2", 14.5, 12)};
    view.Show(r);
    EXPECT_EQ(TextOf("txtAcresSE"), "12,345.68");
    EXPECT_EQ(view.FireSizeShown(), 12345.678);
    EXPECT_EQ(TextOf("txtScorchHeight"), "18.3");
    EXPECT_EQ(List()->topLevelItemCount(), 2);
    EXPECT_EQ(List()->topLevelItem(1)->text(2), "14.5");
    EXPECT_EQ(view.TreeEffectsShown().size(), 2u);

    r.scorchHeight.reset();
    r.growth.hoursRaised = true;
    view.Show(r);
    EXPECT_EQ(TextOf("txtScorchHeight"), "N/C");
    EXPECT_EQ(Hours()->text(), "1");
}

// Every header click flips the list's order, starting descending.
TEST_F(FireEffectsViewTest, HeaderClicksSortByTheHiddenCopies) {
    FireRunResult r;
    r.completed = true;
    r.treeEffects = std::vector<TreeEffect>{Tree("1", "1", 9.5, 58), Tree("1", "2", 14.5, 12),
                                            Tree("2", "3", 100, 99)};
    view.Show(r);
    ClickHeading(List()->header(), 2);  // DBH
    EXPECT_EQ(List()->topLevelItem(0)->text(2), "100.0");
    EXPECT_EQ(List()->topLevelItem(2)->text(2), "9.5");
    ClickHeading(List()->header(), 2);
    EXPECT_EQ(List()->topLevelItem(0)->text(2), "9.5");
    // A new run keeps the order chosen.
    view.Show(r);
    EXPECT_EQ(List()->topLevelItem(0)->text(2), "9.5");
}

}  // namespace
}  // namespace kv::test
