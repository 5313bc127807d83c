// The environment page as a view: its lists, the midflame wind and the
// spotting twins that follow their inputs, the calculation marks, the key
// filters and the reading of its values.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

#include "ViewFixture.h"
#include "common/KavarinError.h"
#include "main_window/views/EnvironmentView.h"
#include "main_window/views/KeyFilters.h"
#include "support/UserInput.h"

namespace kv::test {
namespace {

class EnvironmentViewTest : public ViewFixture {
protected:
    EnvironmentView view{calc};
    QLineEdit* Box(const char* name) const { return view.findChild<QLineEdit*>(name); }
    QComboBox* List(const char* name) const { return view.findChild<QComboBox*>(name); }
    QString TextOf(const char* name) const { return Text(view, name); }
    void Press(QLineEdit* box, const QString& keys) {
        for (const QChar c : keys) {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QString(c));
            QApplication::sendEvent(box, &key);
        }
    }
};

TEST_F(EnvironmentViewTest, StartsWithItsListsAndTexts) {
    EXPECT_EQ(List("cboWindReduce")->count(), 10);
    EXPECT_EQ(List("cboWindReduce")->itemText(0), " .1");
    EXPECT_EQ(TextOf("cboWindReduce"), ".3");
    EXPECT_EQ(List("cboSlope_1")->count(), 11);
    EXPECT_EQ(TextOf("cboSlope_1"), " 0");
    EXPECT_EQ(List("cboMoistContent")->count(), 35);
    EXPECT_EQ(TextOf("cboMoistContent"), " 105");
    EXPECT_EQ(TextOf("cboShading"), "50");
    EXPECT_EQ(List("cboSpeciesSpot")->count(), 9);
    EXPECT_EQ(TextOf("cboCanopyDownWind"), "Open");
    EXPECT_FALSE(List("cboCanopyDownWind")->isEditable());  // a list only
    for (auto [name, text] : std::initializer_list<std::pair<const char*, const char*>>{
             {"txt1HrFMReference", "9"}, {"txt1HrFM", "12"}, {"txtWS", "17"}, {"txtTemp", "70"},
             {"txt1HrFMSpotIgniteRef", "12"}, {"txtDBHSpot", "0"}, {"txtTreesTorch", "1"}})
        EXPECT_EQ(TextOf(name), text) << name;
    EXPECT_TRUE(Box("txtMidFlameWind")->isReadOnly());
}

// A 20-ft wind of 17 with a factor of .3 gives 5.10; changing the wind to
// 20 gives 6.00, copies 20 into the spotting wind and marks the fire needed.
TEST_F(EnvironmentViewTest, MidflameWindAndTwinsFollowTheirInputs) {
    Box("txtWS")->clear();
    Box("txtWS")->setText("17");
    EXPECT_EQ(TextOf("txtMidFlameWind"), "5.10");
    Box("txtWS")->setText("20");
    EXPECT_EQ(TextOf("txtMidFlameWind"), "6.00");
    EXPECT_EQ(TextOf("txtWSSpotIgnite"), "20");
    EXPECT_TRUE(FireNeeded());
    List("cboWindReduce")->setCurrentIndex(4);  // .5
    EXPECT_EQ(TextOf("txtMidFlameWind"), "10.00");
    Box("txtWS")->clear();
    EXPECT_EQ(TextOf("txtMidFlameWind"), "0.00");

    // A twin typed by the user is overwritten by the next change of its source.
    Box("txtWSSpotIgnite")->setText("25");
    Box("txtWS")->setText("18");
    EXPECT_EQ(TextOf("txtWSSpotIgnite"), "18");
    const std::pair<const char*, const char*> twins[] = {{"txt1HrFMReference", "txt1HrFMSpotIgniteRef"},
                                                         {"txt1HrFM", "txt1HrFMSpotIgnite"},
                                                         {"txtTemp", "txtTempSpotIgnite"}};
    for (const auto& [source, twin] : twins) {
        Box(source)->setText("7");
        EXPECT_EQ(TextOf(twin), "7") << twin;
    }
}

// Every input marks the fire calculation needed: typing a slope too
// (mended: typing into the slope marked nothing).
TEST_F(EnvironmentViewTest, EveryEditMarksTheFireNeeded) {
    for (const char* box : {"txt1HrFMReference", "txt10hrFM", "txt100hrFM", "txtHerbFM", "txtWoodyFM", "txtTemp",
                            "txt1HrFMSpotIgnite", "txtTempSpotIgnite", "txtWSSpotIgnite", "txtTreeHeightSpotIgnite",
                            "txtCoverHeightSpot", "txtDBHSpot", "txtTreesTorch"}) {
        calc.SetFireCalcState(CalcState::kResultsCurrent);
        Box(box)->setText(Box(box)->text() + "1");
        EXPECT_TRUE(FireNeeded()) << box;
    }
    for (const char* list : {"cboSlope_1", "cboMoistContent", "cboShading", "cboWindReduce"}) {
        calc.SetFireCalcState(CalcState::kResultsCurrent);
        List(list)->setEditText("40");
        EXPECT_TRUE(FireNeeded()) << list;
    }
    for (const char* list : {"cboCanopyDownWind", "cboSpeciesSpot"}) {
        calc.SetFireCalcState(CalcState::kResultsCurrent);
        List(list)->setCurrentIndex(1);
        EXPECT_TRUE(FireNeeded()) << list;
    }
    // The spot reference moisture has no handler of its own.
    calc.SetFireCalcState(CalcState::kResultsCurrent);
    Box("txt1HrFMSpotIgniteRef")->setText("abc");
    EXPECT_FALSE(FireNeeded());
}

// Unticking "Calculate" asks for the spotting results to show "N/C" and
// leaves the calculation state; ticking it marks the fire needed.
TEST_F(EnvironmentViewTest, CalculateSpottingSwitch) {
    ShowForUser(view);
    int switchedOff = 0;
    QObject::connect(&view, &EnvironmentView::spottingSwitchedOff, [&] { ++switchedOff; });
    auto* calculate = view.findChild<QCheckBox*>("chkCalcSpot");
    kv::test::Click(calculate);
    EXPECT_TRUE(FireNeeded());
    calc.SetFireCalcState(CalcState::kResultsCurrent);
    kv::test::Click(calculate);
    EXPECT_EQ(switchedOff, 1);
    EXPECT_FALSE(FireNeeded());
}

// A crown calculation's defaults: spotting off (its results then show that
// they are not computed), the weather of the environment in the twins, and
// a stand without a ceiling height gives no cover height.
TEST_F(EnvironmentViewTest, SpottingDefaultsOfAStand) {
    ShowForUser(view);
    int switchedOff = 0;
    QObject::connect(&view, &EnvironmentView::spottingSwitchedOff, [&] { ++switchedOff; });
    kv::test::Click(view.findChild<QCheckBox*>("chkCalcSpot"));
    Box("txtWSSpotIgnite")->setText("25");
    Box("txtTemp")->setText("90");
    Box("txtTempSpotIgnite")->setText("60");
    view.ShowStandSpottingDefaults(14, std::nullopt);
    EXPECT_FALSE(view.Spotting().calculate);
    EXPECT_EQ(switchedOff, 1);
    for (auto [name, text] : std::initializer_list<std::pair<const char*, const char*>>{
             {"txtDBHSpot", "14"}, {"txtWSSpotIgnite", "17"}, {"txtTempSpotIgnite", "90"},
             {"txtCoverHeightSpot", "N/C"}, {"txtTreeHeightSpotIgnite", "N/C"}})
        EXPECT_EQ(TextOf(name), text) << name;
    EXPECT_EQ(view.Spotting().coverHeight, 0);  // "N/C" reads as 0

    view.ShowStandSpottingDefaults(9, 64);
    EXPECT_EQ(switchedOff, 1);  // it was off already
    EXPECT_EQ(TextOf("txtCoverHeightSpot"), "64");
    EXPECT_EQ(TextOf("txtTreeHeightSpotIgnite"), "64");

    view.ShowFireOnlySpottingDefaults();
    for (auto [name, text] : std::initializer_list<std::pair<const char*, const char*>>{
             {"txtTreeHeightSpotIgnite", "10"}, {"txtCoverHeightSpot", "10"}, {"txtDBHSpot", "5"},
             {"txtTreesTorch", "1"}})
        EXPECT_EQ(TextOf(name), text) << name;
}

// Mended: the temperatures took no minus sign though -40 is in range, and the
// 20-ft wind took "/" and several points.
TEST_F(EnvironmentViewTest, KeyFilters) {
    const struct {
        const char* box;
        const char* typed;
        const char* shown;
    } cases[] = {
        {"txt1HrFM", "1.2.3", "1.23"},    {"txtTemp", "-5", "-5"},      {"txtTemp", "5-", "5"},
        {"txtTempSpotIgnite", "-40", "-40"}, {"txtWS", "12/3", "123"}, {"txtWS", "1.2.5", "1.25"},
        {"txtWSSpotIgnite", "-2.5", "25"},  {"txtTreesTorch", "1.5.", "1.5"}, {"txtDBHSpot", "-1", "1"},
    };
    for (const auto& c : cases) {
        QLineEdit* box = Box(c.box);
        box->clear();
        Press(box, c.typed);
        EXPECT_EQ(box->text(), c.shown) << c.box << " " << c.typed;
    }
    // Enter carries the text "\r" under X: it must reach the box (it applies
    // the hours rule), whatever the rule of its characters.
    for (KeyRule rule : {KeyRule::Decimal, KeyRule::Digits, KeyRule::SignedDigits, KeyRule::Factor}) {
        QLineEdit box;
        EXPECT_TRUE(KeyAccepted(box, rule, "\r"));
        EXPECT_TRUE(KeyAccepted(box, rule, "\t"));
        EXPECT_FALSE(KeyAccepted(box, rule, "a"));
    }
}

// The run reads leading numbers; the 20-ft wind and the foliar moisture
// must be numbers, and a project keeps its numbers whole.
TEST_F(EnvironmentViewTest, ReadsItsValues) {
    Box("txt1HrFM")->setText("6");
    Box("txt10hrFM")->setText(" 7 ");
    Box("txtWS")->setText("20");
    List("cboWindReduce")->setEditText(".4");
    List("cboSlope_1")->setEditText("30");
    const FireEnvironment e = view.Environment();
    EXPECT_EQ(e.oneHourMoisture, 6);
    EXPECT_EQ(e.tenHourMoisture, 7);
    EXPECT_EQ(e.twentyFootWind, 20);
    EXPECT_EQ(e.windAdjustment, 0.4);
    EXPECT_EQ(e.midflameWind, 8);
    EXPECT_EQ(e.slope, 30);
    EXPECT_EQ(e.foliarMoisture, 105);
    Box("txt10hrFM")->setText("7x");
    EXPECT_THROW(view.Environment(EnvironmentView::Reading::ForProject), KavarinError);
    Box("txt10hrFM")->setText("7");
    Box("txtWS")->setText("");
    try {
        view.Environment();
        ADD_FAILURE() << "an empty wind was read";
    } catch (const KavarinError& e) {
        EXPECT_NE(e.Description().find("txtWS"), std::string::npos) << e.Description();
    }
    List("cboCanopyDownWind")->setCurrentIndex(1);
    EXPECT_EQ(view.Spotting().canopyDownwind, CanopyDownwind::Closed);
}

}  // namespace
}  // namespace kv::test
