// The list window and the plot bulk density window.
#include <QChartView>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "FixtureArea.h"
#include "reports/frmCBDGraph.h"
#include "reports/frmView.h"
#include "support/ScriptedDialogs.h"
#include "support/UserInput.h"

namespace kv {
namespace {

// Texts of one column across every top-level row, in the order the list shows them.
QStringList Column(const QTreeWidget& list, int column) {
    QStringList texts;
    for (int i = 0; i < list.topLevelItemCount(); ++i) texts << list.topLevelItem(i)->text(column);
    return texts;
}

// Texts of every column in one top-level row.
QStringList Row(const QTreeWidget& list, int row) {
    QStringList texts;
    for (int c = 0; c < list.columnCount(); ++c) texts << list.topLevelItem(row)->text(c);
    return texts;
}

TEST(ListWindowTest, SpeciesSortedByNameWithDensityAndCanopyUse) {
    TreeSpecies species(TreeSpecies::Empty{});
    // The species are added out of name order, so the expected order below shows the list sorting
    // by common name.
    species.Add("PSME", "Douglas-fir", "PSME", 28.34, "N", "PSME", false);
    species.Add("ARME", "Madrone, Pacific", "ARME", 0.06, "N", "ARME", true);
    species.Add("ABGR", "Fir, Grand", "ABGR", 23.1, "N", "ABGR", false);
    frmView window;
    window.LoadSpecies(species);
    EXPECT_EQ(window.objectName(), "frmView");
    EXPECT_EQ(window.windowTitle(), "Tree Species");
    EXPECT_EQ(window.View(), frmView::kSpecies);
    const QTreeWidget& list = *window.findChild<QTreeWidget*>("lstView");
    ASSERT_EQ(list.columnCount(), 5);
    EXPECT_EQ(list.headerItem()->text(3), "Pounds per Cu Ft");
    // 2000 / 15 in integer division gives 133.
    EXPECT_EQ(list.columnWidth(0), 2000 / 15);
    EXPECT_EQ(Column(list, 0), (QStringList{"Douglas-fir", "Fir, Grand", "Madrone, Pacific"}));
    // The density is shown to one decimal (28.34 becomes "28.3", 0.06 becomes "0.1"). A last Add
    // argument of false shows "Included" and true shows "Excluded".
    EXPECT_EQ(Row(list, 0), (QStringList{"Douglas-fir", "PSME", "PSME", "28.3", "Included"}));
    EXPECT_EQ(Row(list, 2), (QStringList{"Madrone, Pacific", "ARME", "ARME", "0.1", "Excluded"}));
}

TEST(ListWindowTest, TreeClassesCaptionedByTheFirstRowsScenarioInTextOrder) {
    // The third row names another scenario but is still listed. Only the first row's scenario goes
    // into the caption.
    std::vector<TreeClassRow> classes = {
        {"Thinning {A}", 1, "D", {1, 1, 0.126, 0.5, 0}},
        {"Thinning {A}", 10, "CD ", {0.5, 0.5, 0.5, 0.5, 0.5}},
        {"Another set", 2, "S", {0, 0, 0, 0, 1}},
    };
    frmView window;
    ASSERT_TRUE(window.LoadTreeClasses(classes));
    EXPECT_EQ(window.windowTitle(), "Tree Class Scenario used for this analysis: Thinning {A}");
    const QTreeWidget& list = *window.findChild<QTreeWidget*>("lstView");
    ASSERT_EQ(list.columnCount(), 7);
    EXPECT_EQ(list.headerItem()->text(6), "Fract. 1000-hr");
    // The first column sorts as text, so "10" comes before "2".
    EXPECT_EQ(Column(list, 0), (QStringList{"1", "10", "2"}));
    // Fractions are shown to two decimals: 0.126 becomes "0.13".
    EXPECT_EQ(Row(list, 0), (QStringList{"1", "D", "1.00", "1.00", "0.13", "0.50", "0.00"}));
    // The class code keeps its trailing space as given.
    EXPECT_EQ(Row(list, 1)[1], "CD ");

    frmView empty;
    // An empty list of classes returns false and adds no rows.
    EXPECT_FALSE(empty.LoadTreeClasses({}));
    EXPECT_EQ(empty.findChild<QTreeWidget*>("lstView")->topLevelItemCount(), 0);
}

TEST(ListWindowTest, CloseButtonsCloseTheWindows) {
    test::ScriptedDialogs dialogs;
    frmView list;
    // The scripted step clicks cmdClose while the window is shown modally. The window must then be
    // hidden, with Accepted as its result.
    dialogs.modalSteps.push_back([](QDialog& window) { kv::test::Click(window.findChild<QPushButton*>("cmdClose")); });
    dialogs.RunModal(list);
    EXPECT_FALSE(list.isVisible());
    EXPECT_EQ(list.result(), QDialog::Accepted);

    frmCBDGraph graph;
    EXPECT_EQ(graph.objectName(), "frmCBDGraph");
    ASSERT_NE(graph.findChild<QChartView*>("gphGraph"), nullptr);
    dialogs.modalSteps.push_back([](QDialog& window) { kv::test::Click(window.findChild<QPushButton*>("cmdClose")); });
    dialogs.RunModal(graph);
    EXPECT_EQ(graph.result(), QDialog::Accepted);  // after the button's flash
}

}  // namespace
}  // namespace kv
