// The surface fuel page as a view: the table that formats itself, the
// profile's key rule, Clear, the fuel model list's clicks, reloads and
// sorts, and the suggestion.
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "ViewFixture.h"
#include "main_window/views/SurfaceFuelView.h"
#include "surface_fire/FuelModelList.h"

namespace kv::test {
namespace {

FuelModel Model(const std::string& id, const std::string& name, double category, double depth, double oneHour,
                double tenHour, double hundredHour) {
    FuelModel m;
    m.FuelModelID = m.Key = id;
    m.Description = name;
    m.FuelCat = category;
    m.HerbType = 1;
    m.BulkDensityDepth = depth;
    m.Loading1Hour = oneHour;
    m.Loading10Hour = tenHour;
    m.Loading100Hour = hundredHour;
    m.LoadingLiveHerb = 0.25;
    m.LoadingLiveWoody = 0.5;
    m.SurfaceToVolume1Hour = 2000;
    m.SurfaceToVolumeLiveHerb = 1800;
    m.SurfaceToVolumeLiveWoody = 1600;
    m.MoistureOfExtinction = 25;
    m.HeatContentDead = m.HeatContentLiveHerb = m.HeatContentLiveWoody = 8000;
    return m;
}

std::vector<FuelModelListRow> Rows(const std::vector<FuelModel>& models) {
    std::vector<FuelModelListRow> rows;
    int sequence = 0;
    for (const FuelModel& m : models) rows.push_back(MakeFuelModelListRow(m, ++sequence));
    return rows;
}

// A grass model, two timber models, a slash model.
std::vector<FuelModelListRow> FourModels() {
    return Rows({Model("1", "Short grass", 1, 1.0, 0.74, 0, 0),
                 Model("8", "Closed timber litter", 3, 0.2, 1.5, 1.0, 2.5),
                 Model("10", "Timber litter and understory", 3, 1.0, 3.01, 2.0, 5.01),
                 Model("11", "Light logging slash", 4, 1.0, 1.5, 4.51, 5.5)});
}

class SurfaceFuelViewTest : public ViewFixture {
protected:
    SurfaceFuelViewTest() { ShowForUser(view); }

    SurfaceFuelView view{calc};
    QLineEdit* Box(const std::string& name) const { return view.findChild<QLineEdit*>(name.c_str()); }
    QTreeWidget* List() const { return view.findChild<QTreeWidget*>("lstView"); }
    QString TextOf(const char* name) const { return Text(view, name); }
    QString Row(int row, int column) const { return List()->topLevelItem(row)->text(column); }
    // A click on the model's row.
    void Click(int row) { ClickRow(List(), row); }
    void ClickHeading(int column) { kv::test::ClickHeading(List()->header(), column); }
    void ShowTotals(double depth, double oneHour, double tenHour, double hundredHour) {
        Box("txtTotSurf_1")->setText(QString::number(depth));
        Box("txtTotSurf_3")->setText(QString::number(oneHour));
        Box("txtTotSurf_4")->setText(QString::number(tenHour));
        Box("txtTotSurf_5")->setText(QString::number(hundredHour));
        Box("txtTotSurf_8")->setText(QString::number(oneHour + tenHour + hundredHour));
    }
};

TEST_F(SurfaceFuelViewTest, LaysOutTheFuelModelList) {
    EXPECT_EQ(List()->columnCount(), FuelModelListColumnCount);
    EXPECT_EQ(List()->headerItem()->text(0), "Fuel Model");
    EXPECT_TRUE(List()->isColumnHidden(2));   // ID
    EXPECT_TRUE(List()->isColumnHidden(37));  // Seq
    EXPECT_EQ(TextOf("lblModelSelected_0"), "Please Select Fuel Model");
    EXPECT_EQ(TextOf("txtDDWPCFile"), "None");
    EXPECT_TRUE(Box("txtDDWSurf_0")->isReadOnly());
    EXPECT_TRUE(Box("txtDDWSurf_8")->isReadOnly());
    EXPECT_FALSE(Box("txtDDWSurf_3")->isReadOnly());
}

// Each row caption stands beside its own boxes: the crowns' deposits and the
// total are locked, the current profile between them takes typing.
TEST_F(SurfaceFuelViewTest, RowCaptionsStandBesideTheirRows) {
    view.resize(1200, 700);
    view.show();
    QApplication::processEvents();
    const std::pair<const char*, const char*> rows[] = {{"From  Crowns, Boles + Tops", "txtKVSurf_3"},
                                                        {"Current Surface Fuel Profile", "txtDDWSurf_3"},
                                                        {"Total Dead Down Woody Fuel", "txtTotSurf_3"}};
    for (auto [caption, box] : rows) {
        const QLabel* label = nullptr;
        for (const QLabel* candidate : view.findChildren<QLabel*>())
            if (candidate->text() == caption) label = candidate;
        ASSERT_NE(label, nullptr) << caption;
        const int labelMiddle = label->mapTo(&view, label->rect().center()).y();
        const QRect boxRect(Box(box)->mapTo(&view, QPoint(0, 0)), Box(box)->size());
        EXPECT_TRUE(labelMiddle >= boxRect.top() && labelMiddle <= boxRect.bottom()) << caption;
    }
    EXPECT_TRUE(Box("txtKVSurf_3")->isReadOnly());
    EXPECT_FALSE(Box("txtDDWSurf_3")->isReadOnly());
    EXPECT_TRUE(Box("txtTotSurf_3")->isReadOnly());
}

// The crown, total and model rows rewrite what they are given with two
// decimals; a text that is no number empties the box, a lone point stays.
TEST_F(SurfaceFuelViewTest, TableRowsShowTwoDecimals) {
    Box("txtKVSurf_2")->setText("0.538947085059206");
    EXPECT_EQ(TextOf("txtKVSurf_2"), "0.54");
    Box("txtTotSurf_4")->setText("12");
    EXPECT_EQ(TextOf("txtTotSurf_4"), "12.00");
    Box("txtTotSurf_4")->setText("herb");
    EXPECT_EQ(TextOf("txtTotSurf_4"), "");
    Box("txtFMSurf_3")->setText(".");
    EXPECT_EQ(TextOf("txtFMSurf_3"), ".");
    // The profile row is the user's: it is not rewritten while typed.
    Box("txtDDWSurf_3")->setText("1.5");
    EXPECT_EQ(TextOf("txtDDWSurf_3"), "1.5");
}

TEST_F(SurfaceFuelViewTest, ZeroTotalLoadingLeavesNothingToSuggest) {
    auto* suggest = view.findChild<QPushButton*>("cmdSmartFind");
    Box("txtTotSurf_8")->setText("0");
    EXPECT_FALSE(suggest->isEnabled());
    EXPECT_EQ(suggest->text(), "Can't Suggest Fuel Models");
    Box("txtTotSurf_8")->setText("2.5");
    EXPECT_TRUE(suggest->isEnabled());
    EXPECT_EQ(suggest->text(), "Suggest Fuel Models");
}

// Digits, one point and Backspace; a key taken marks the profile as typed;
// an emptied box holds 0; leaving a box shows two decimals.
TEST_F(SurfaceFuelViewTest, ProfileBoxesTakeNumbersOnly) {
    QLineEdit* box = Box("txtDDWSurf_4");
    box->clear();
    TypeInto(box, "1a.5.x");
    EXPECT_EQ(box->text(), "1.5");
    EXPECT_EQ(TextOf("txtDDWPCFile"), "Maunally Enter or Modified");
    PressKey(Qt::Key_End);
    PressKey(Qt::Key_Home, Qt::ShiftModifier);
    PressKey(Qt::Key_Backspace);
    EXPECT_EQ(box->text(), "0");
    TypeInto(box, "2.345");
    PressKey(Qt::Key_Tab);  // the box left
    EXPECT_EQ(box->text(), "2.35");
    EXPECT_EQ(view.Profile().values[4], 2.35);
}

TEST_F(SurfaceFuelViewTest, ClearEmptiesTheDeadProfileAndItsSource) {
    view.ShowProfileSource(SurfaceProfileSource{false, "North", "plots.csv"}, "North from plots.csv");
    for (int i = 1; i <= 7; ++i) Box("txtDDWSurf_" + std::to_string(i))->setText("3.00");
    EXPECT_FALSE(view.Profile().source.none);
    kv::test::Click(view.findChild<QPushButton*>("cmdClear"));
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(TextOf(("txtDDWSurf_" + std::to_string(i)).c_str()), "0") << i;
    EXPECT_EQ(TextOf("txtDDWSurf_7"), "3.00");  // the live loads stay
    EXPECT_EQ(TextOf("txtDDWPCFile"), "None");
    EXPECT_TRUE(view.Profile().source.none);
}

// A click applies the model: the page names it, the model row shows its
// loads, the fire results are out of date and the next run reads it.
TEST_F(SurfaceFuelViewTest, ClickingAModelAppliesIt) {
    view.ShowModels(FourModels());
    QStringList applied;
    QObject::connect(&view, &SurfaceFuelView::modelApplied, [&](const QString& caption) { applied << caption; });
    calc.SetFireCalcState(CalcState::kResultsCurrent);
    Click(2);
    EXPECT_TRUE(FireNeeded());
    // The press moves the highlight and the click applies the row again.
    ASSERT_FALSE(applied.isEmpty());
    EXPECT_EQ(applied.last(), "10 - Timber litter and understory");
    EXPECT_EQ(TextOf("lblModelSelected_0"), "10 - Timber litter and understory");
    EXPECT_EQ(TextOf("txtFMSurf_0"), "10.77");  // total
    EXPECT_EQ(TextOf("txtFMSurf_1"), "1.00");   // depth
    EXPECT_EQ(TextOf("txtFMSurf_2"), "0.00");   // foliage
    EXPECT_EQ(TextOf("txtFMSurf_3"), "3.01");
    EXPECT_EQ(TextOf("txtFMSurf_4"), "2.00");
    EXPECT_EQ(TextOf("txtFMSurf_5"), "5.01");
    EXPECT_EQ(TextOf("txtFMSurf_6"), "0.25");  // herb
    EXPECT_EQ(TextOf("txtFMSurf_7"), "0.50");  // woody
    const std::optional<FuelModel> model = view.AppliedModel();
    ASSERT_TRUE(model);
    EXPECT_EQ(model->FuelModelID, "10");
    EXPECT_EQ(model->Loading1Hour, 3.01);
    EXPECT_EQ(model->Loading100Hour, 5.01);
    EXPECT_EQ(model->MoistureOfExtinction, 25);
    EXPECT_EQ(view.AppliedModelId(), QString("10"));
}

TEST_F(SurfaceFuelViewTest, ApplyingByIdentifierIgnoresCaseAndADynamicMarker) {
    std::vector<FuelModel> models{Model("gr1", "Short, sparse dry climate grass", 1, 0.4, 0.1, 0, 0)};
    models[0].HerbType = 2;
    view.ShowModels(Rows(models));
    EXPECT_TRUE(view.ApplyModel(" GR1 "));
    EXPECT_EQ(TextOf("lblModelSelected_0"), "gr1 - Short, sparse dry climate grass");
    EXPECT_FALSE(view.ApplyModel("gr2"));
}

// A reload keeps the applied model when the new list has it; otherwise none
// is applied and the page says so. The results are out of date either way.
TEST_F(SurfaceFuelViewTest, ReloadingKeepsOrDropsTheAppliedModel) {
    view.ShowModels(FourModels());
    Click(1);
    calc.SetFireCalcState(CalcState::kResultsCurrent);
    std::vector<FuelModelListRow> reordered = FourModels();
    std::swap(reordered[0], reordered[1]);
    view.ShowModels(reordered);
    EXPECT_TRUE(FireNeeded());
    EXPECT_EQ(view.AppliedModelId(), QString("8"));
    EXPECT_EQ(TextOf("lblModelSelected_0"), "8 - Closed timber litter");

    calc.SetFireCalcState(CalcState::kResultsCurrent);
    view.ShowModels(Rows({Model("1", "Short grass", 1, 1.0, 0.74, 0, 0)}));
    EXPECT_TRUE(FireNeeded());
    EXPECT_FALSE(view.AppliedModel());
    EXPECT_EQ(TextOf("lblModelSelected_0"), "Please Select Fuel Model");
    EXPECT_EQ(TextOf("txtFMSurf_3"), "");
}

// A header click sorts by the column's hidden key; every click flips the
// order, whichever column it is on. The default sort is the set's order.
TEST_F(SurfaceFuelViewTest, HeaderClicksSortAndFlip) {
    view.ShowModels(FourModels());
    ClickHeading(5);  // 1-hr, by "1hr Sort"
    EXPECT_EQ(Row(0, 5), "3.01");
    EXPECT_EQ(Row(3, 5), "0.74");
    ClickHeading(5);
    EXPECT_EQ(Row(0, 5), "0.74");
    ClickHeading(3);  // Total, flipped again: descending
    EXPECT_EQ(Row(0, 2), "11");
    EXPECT_EQ(Row(3, 2), "1");
    kv::test::Click(view.findChild<QPushButton*>("cmdDefaultSort"));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Row(i, 37).toInt(), i + 1);
}

// Profile of the total row: depth 1.0, 1-hr 1.5, 10-hr 1.0, 100-hr 2.5
// (small 5.0). Timber, carrier 3:
//   "8":  depth 0.2, 1-hr 1.5, small 5.0: D = 0.8 x 100 x .7 = 56, S = 1
//         (floor), H = 0: 57.
//   "10": depth 1.0, 1-hr 3.01, small 10.02: D = 0, S = .1 x 5.02 x 100 / 5
//         = 10.04, H = 1.51 x 100 / 1.5 x .2 = 20.133: 30.17 -> "30".
// Grass and slash are set aside. The best, "10", is applied.
TEST_F(SurfaceFuelViewTest, SuggestionRanksAndAppliesTheClosestModel) {
    view.ShowModels(FourModels());
    ShowTotals(1.0, 1.5, 1.0, 2.5);
    calc.SetFireCalcState(CalcState::kResultsCurrent);
    view.Suggest(SuggestionWeights{}, 3);
    EXPECT_EQ(Row(0, 2), "10");
    EXPECT_EQ(Row(0, 1), "30");
    EXPECT_EQ(Row(0, 20), "0000000030");
    EXPECT_EQ(Row(1, 2), "8");
    EXPECT_EQ(Row(1, 1), "57");
    for (int i = 2; i < 4; ++i) {
        EXPECT_EQ(Row(i, 1), "");
        EXPECT_EQ(Row(i, 20), "0999999999");
    }
    EXPECT_EQ(view.AppliedModelId(), QString("10"));
    EXPECT_EQ(TextOf("lblModelSelected_0"), "10 - Timber litter and understory");
    EXPECT_TRUE(FireNeeded());

    // The score header sorts by the scores again, opposite to the last sort.
    ClickHeading(1);
    EXPECT_EQ(Row(0, 20), "0999999999");
}

TEST_F(SurfaceFuelViewTest, SuggestionRefusesWeightsThatDoNotAddUpToOne) {
    view.ShowModels(FourModels());
    ShowTotals(1.0, 1.5, 1.0, 2.5);
    view.Suggest(SuggestionWeights{0.1, 0.2, 0.6}, 3);
    EXPECT_EQ(Row(0, 2), "1");
    EXPECT_EQ(Row(0, 1), "");
    EXPECT_FALSE(view.AppliedModel());
}

TEST_F(SurfaceFuelViewTest, WithNoModelOfTheCarrierTheFirstRowIsStillApplied) {
    view.ShowModels(FourModels());
    ShowTotals(1.0, 1.5, 1.0, 2.5);
    view.Suggest(SuggestionWeights{}, 2);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Row(i, 20), "0999999999");
    EXPECT_TRUE(view.AppliedModel());
}

}  // namespace
}  // namespace kv::test
