// The crown calculation and its results in the program as its users start
// it: the density the crown fire takes, the override base height kept with
// the project, and the switch to fire-only mode. The state of the commands
// is checked after every step.
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QChartView>
#include <QCheckBox>
#include <QDialog>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLegend>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>

#include "ProgramUnderTest.h"
#include "common/Format.h"
#include "common/Numbers.h"
#include "crown_run/EditTreesRow.h"
#include "main_window/KeyedToolBar.h"
#include "main_window/KvTabWidget.h"
#include "main_window/ProgramState.h"
#include "main_window/frmKV2.h"
#include "project/Database.h"
#include "project/ProjectDatabase.h"
#include "reports/frmCBDGraph.h"
#include "support/UserInput.h"

namespace kv::test {
namespace {

class CrownResults : public ProgramUnderTest {
protected:
    // Trees go into the open project's tree table as the grid would put them.
    void AddTrees(const QString& plot, int count, double treesPerAcre, const QVariantMap& changes = {}) {
        Database workCopy(Home() + "/" + WorkCopyFileName);
        for (int i = 1; i <= count; ++i) InsertTreeRow(workCopy, plot, i, treesPerAcre, changes);
    }
    // A stand whose canopy bulk density is far above 0.062 lb/ft3.
    void AddDenseStand() {
        AddTrees("1", 3, 900, {{"DBH", 8.0}, {"Height", 40.0}, {"CrownRatio", 0.6}});
        AddTrees("2", 3, 800, {{"DBH", 8.0}, {"Height", 42.0}, {"CrownRatio", 0.6}});
    }
    double Number(const QString& control) const { return LeadingValue(Text(control).toStdString()); }
    bool KeyEnabled(const QString& key) const { return Window().barMain->button(key)->isEnabled(); }
    bool AnyMessageContains(const QString& text) const {
        for (const auto& m : dialogs.messages)
            if (m.text.contains(text)) return true;
        return false;
    }

    // The state tables of the commands (crown current or needed; fire current or needed).
    void ExpectCommandState(bool crownCurrent, bool fireCurrent, const char* step) {
        SCOPED_TRACE(step);
        EXPECT_EQ(KeyEnabled("CalcCrown"), !crownCurrent && !Window().State().FireOnlyMode);
        EXPECT_TRUE(Enabled("mnuCalculateCrown") || Window().State().FireOnlyMode);
        if (crownCurrent) {
            for (const char* menu : {"mnuKavarinReportsInput", "mnuKavarinReportsOutputs", "mnuLoadingGraph",
                                     "mnuBulkDensityGraph"})
                EXPECT_TRUE(Enabled(menu)) << menu;
        } else if (!Window().State().FireOnlyMode) {
            for (const char* menu : {"mnuKavarinReportsInput", "mnuKavarinReportsOutputs", "mnuLoadingGraph",
                                     "mnuBulkDensityGraph"})
                EXPECT_FALSE(Enabled(menu)) << menu;
        }
        EXPECT_EQ(KeyEnabled("CalcFire"), !fireCurrent);
        EXPECT_EQ(Enabled("mnuCalculateFire"), !fireCurrent);
        EXPECT_EQ(Enabled("mnuFireBehaviorReports"), fireCurrent);
    }

    void CalculateCrown() {
        Trigger("mnuCalculateCrown");
    }
    // The user clicks the first fuel model of the list on the surface fuel page.
    void ChooseFirstFuelModel() {
        ShowPage("tabMain", 2);
        ShowPage("tabCrownFire", 1);
        auto* list = Control<QTreeWidget>("lstView");
        ASSERT_GT(list->topLevelItemCount(), 0);
        ClickRow("lstView", 0);
        ASSERT_EQ(list->selectedItems().size(), 1);
    }
    void CalculateFire() {
        if (Control<QTreeWidget>("lstView")->selectedItems().isEmpty()) ChooseFirstFuelModel();
        const std::size_t before = dialogs.messages.size();
        Key("CalcFire");
        for (std::size_t i = before; i < dialogs.messages.size(); ++i)
            ADD_FAILURE() << "the fire calculation said: " << dialogs.messages[i].text.toStdString();

    }
};

TEST_F(CrownResults, ADenseStandIsCappedAndItsFireIsCalculated) {
    StartWithNewProject("Dense.kv3");
    // The new project's equation set (the preference) marks the crown
    // calculation needed last: the fire commands wait for it.
    EXPECT_TRUE(KeyEnabled("CalcCrown"));
    EXPECT_FALSE(KeyEnabled("CalcFire"));
    EXPECT_FALSE(Enabled("mnuCalculateFire"));
    AddDenseStand();
    CalculateCrown();
    ASSERT_EQ(Status(), "Completed Crown Weight and Surface Depostion Calculation");
    ExpectCommandState(true, false, "crown calculated");

    const double area = Number("txtAreaCBD");
    ASSERT_GT(area, 0.062);
    EXPECT_TRUE(AnyMessageContains("This exceeds the allowable limit and will be set to 0.062 #/ft3."));
    EXPECT_EQ(Text("txtAvgCBD"), "0.062");
    EXPECT_EQ(Number("txtCBDUsed"), 0.062);  // the factor is 1.000
    EXPECT_EQ(Text("txtAreaCBDMetric"), QString::fromStdString(FormatNumber(area * 16.01848281, "###0.0###")));

    CalculateFire();
    EXPECT_FALSE(AnyMessageContains("Bulk Density must not be greater than 0.062"));
    ExpectCommandState(true, true, "fire calculated");
    EXPECT_NE(Text("txtCriticalFLI"), "");
    ShowPage("tabMain", 2);
    ShowPage("tabCrownFire", 3);
    Screenshot("dense-fire-results.png");
}

TEST_F(CrownResults, InSuperUserModeTheComputedDensityIsUsed) {
    StartWithNewProject("DenseSuper.kv3", true);
    AddDenseStand();
    CalculateCrown();
    ASSERT_EQ(Status(), "Completed Crown Weight and Surface Depostion Calculation");
    const double area = Number("txtAreaCBD");
    ASSERT_GT(area, 0.062);
    EXPECT_FALSE(AnyMessageContains("exceeds the allowable limit"));
    // The density as computed, not the last one shown or typed.
    EXPECT_GT(Number("txtAvgCBD"), 0.062);
    EXPECT_NEAR(Number("txtAvgCBD"), area, 0.00005);
    EXPECT_NEAR(Number("txtCBDUsed"), Number("txtAvgCBD"), 1e-9);

    CalculateFire();
    EXPECT_FALSE(AnyMessageContains("Bulk Density must not be greater than 0.062"));
    ExpectCommandState(true, true, "fire calculated");
}

TEST_F(CrownResults, AnOverrideBaseHeightChangesTheNextFireRunsCriticalIntensity) {
    StartWithNewProject("WhatIf.kv3");
    AddTrees("1", 4, 300);
    CalculateCrown();
    ASSERT_EQ(Status(), "Completed Crown Weight and Surface Depostion Calculation");
    CalculateFire();
    ExpectCommandState(true, true, "fire calculated");
    const double adjusted = Number("txtCriticalFLI");
    ASSERT_GT(adjusted, 0);
    ASSERT_GT(Number("txtCBHUsed"), 2);

    // A lower base height chosen by hand: the fire runs again at once with it.
    ShowPagesOf("optOverRideCBH");
    Click("optOverRideCBH");
    Choose("cboCBHPlay", " 2");
    ExpectCommandState(true, true, "override chosen and run");
    EXPECT_LT(Number("txtCriticalFLI"), adjusted);
    // Back to the adjusted height: the first figure again.
    Click("optCalcCBH");
    EXPECT_EQ(Number("txtCriticalFLI"), adjusted);
}

// Mended: the run held the adjusted height used against the ceiling while
// the override was chosen, refusing an override below it, and ran an
// adjusted height above the ceiling unchecked. It holds the base height it
// takes. Two plots of four Douglas-firs 60 ft tall at half crown ratio: a
// canopy base of 30 ft under a 60-ft ceiling, adjusted by 3 to 90 ft.
TEST_F(CrownResults, TheBaseHeightTheRunTakesIsHeldAgainstTheCeiling) {
    StartWithNewProject("Adjusted.kv3");
    for (const char* plot : {"1", "2"}) AddTrees(plot, 4, 150, {{"DBH", 12.0}, {"Height", 60.0}});
    ShowPagesOf("cboCBHAdjust");
    Choose("cboCBHAdjust", "3.000");
    CalculateCrown();
    ASSERT_EQ(Status(), "Completed Crown Weight and Surface Depostion Calculation");
    ASSERT_EQ(Text("txtCanopyHeight_0"), "30");
    ASSERT_EQ(Text("txtCanopyHeight_1"), "60");
    ASSERT_EQ(Text("txtCBHUsed"), "90");
    const QString refused = "Canopy Ceiling Height must be greater than Canopy Base Height (60)";

    ChooseFirstFuelModel();
    Key("CalcFire");
    EXPECT_EQ(Status(), refused);
    ExpectCommandState(true, false, "adjusted height above the ceiling");

    ShowPagesOf("optOverRideCBH");
    Click("optOverRideCBH");
    ASSERT_EQ(Text("cboCBHPlay"), "90");  // the height used, until one is chosen
    EXPECT_EQ(Status(), refused);
    Choose("cboCBHPlay", " 10");
    ExpectCommandState(true, true, "override below the ceiling");
    ShowPage("tabCrownFire", 3);
    Screenshot("override-below-the-ceiling.png");

    Click("optCalcCBH");
    EXPECT_EQ(Status(), refused);
    ExpectCommandState(true, false, "adjusted height chosen again");
}

// Mended: the override base height took typing. 70 typed over the 10 ft
// chosen under a 60-ft ceiling stood in the box, nothing ran, and the Fire
// Behavior Summary printed it beside figures run for 10 ft. The list takes
// picks only: no key or paste edits it, and each pick reruns.
TEST_F(CrownResults, TheOverrideBaseHeightTakesPicksOnly) {
    StartWithNewProject("Picks.kv3");
    for (const char* plot : {"1", "2"}) AddTrees(plot, 4, 150, {{"DBH", 12.0}, {"Height", 60.0}});
    CalculateCrown();
    ASSERT_EQ(Text("txtCanopyHeight_1"), "60");
    CalculateFire();
    ShowPagesOf("optOverRideCBH");
    Click("optOverRideCBH");
    Choose("cboCBHPlay", " 10");
    ExpectCommandState(true, true, "10 ft chosen and run");
    const QString critical = Text("txtCriticalFLI");

    auto* base = Control<QComboBox>("cboCBHPlay");
    ASSERT_TRUE(DoubleClickAt(base->lineEdit(), base->lineEdit()->rect().center()));
    // Ctrl+A and Ctrl+V as X sends them, with their control characters.
    QTest::sendKeyEvent(QTest::Click, static_cast<QWidget*>(nullptr), Qt::Key_A, QString(QChar(0x01)),
                        Qt::ControlModifier);
    kv::test::TypeKeys("70");
    Press(Qt::Key_Return);
    EXPECT_EQ(Text("cboCBHPlay"), " 10");
    ExpectCommandState(true, true, "70 typed");
    ASSERT_TRUE(ClickAt(base->lineEdit(), base->lineEdit()->rect().center()));
    QApplication::clipboard()->setText("70");
    QTest::sendKeyEvent(QTest::Click, static_cast<QWidget*>(nullptr), Qt::Key_V, QString(QChar(0x16)),
                        Qt::ControlModifier);
    Press(Qt::Key_Backspace);
    Press(Qt::Key_Delete);
    EXPECT_EQ(Text("cboCBHPlay"), " 10");
    ExpectCommandState(true, true, "70 pasted");
    EXPECT_EQ(Text("txtCriticalFLI"), critical);

    // The other method reruns with the 10 ft chosen; a pick of 2 ft reruns at once.
    Choose("cboCFBMethod", "RMRS RP-4");
    ExpectCommandState(true, true, "method chosen and run");
    Choose("cboCBHPlay", " 2");
    ExpectCommandState(true, true, "2 ft chosen and run");
    EXPECT_LT(Number("txtCriticalFLI"), critical.toDouble());
}

TEST_F(CrownResults, TheOverrideHeightSurvivesCrownRunSaveAndReopen) {
    StartWithNewProject("Override.kv3");
    AddTrees("1", 4, 300);
    CalculateCrown();
    ASSERT_EQ(Status(), "Completed Crown Weight and Surface Depostion Calculation");
    ASSERT_TRUE(Enabled("cboCBHPlay"));
    ShowPagesOf("optOverRideCBH");
    Click("optOverRideCBH");
    Choose("cboCBHPlay", " 5");
    ASSERT_EQ(Text("cboCBHPlay"), " 5");
    ASSERT_EQ(Window().State().StoredOverrideCBH, 5);

    // Another calculation brings the user's choice back, not the adjusted height.
    CalculateCrown();
    EXPECT_EQ(Text("cboCBHPlay"), "5");
    EXPECT_NE(Text("txtCBHUsed"), "5");
    Key("Save");
    CloseMainWindow(MessageAnswer::No);
    program.reset();

    StartWithProject(DataFile("Override.kv3"));
    EXPECT_EQ(Text("cboCBHPlay"), "5");
    ShowPage("tabMain", 1);  // leaving the inputs runs the crown calculation
    ASSERT_EQ(Status(), "Completed Crown Weight and Surface Depostion Calculation");
    EXPECT_EQ(Text("cboCBHPlay"), "5");
    ExpectCommandState(true, false, "reopened and calculated");
}

// Every control of the window: enabled, shown, checked, text and list position.
QStringList WindowState(QWidget& window) {
    QStringList state;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (w->objectName().isEmpty() || w->objectName().startsWith("qt_")) continue;
        QString line = w->objectName() + (w->isEnabled() ? " on" : " off") + (w->isVisibleTo(&window) ? " shown" : "");
        if (auto* box = qobject_cast<QLineEdit*>(w)) line += " [" + box->text() + "]";
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            line += " [" + button->text() + "]" + (button->isChecked() ? " checked" : "");
        if (auto* list = qobject_cast<QComboBox*>(w))
            line += QString(" [%1] %2 of %3").arg(list->currentText()).arg(list->currentIndex()).arg(list->count());
        if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
            line += QString(" page %1").arg(tabs->currentIndex());
            for (int i = 0; i < tabs->count(); ++i) line += tabs->isTabEnabled(i) ? " +" : " -";
        }
        state << line;
    }
    for (QAction* action : window.findChildren<QAction*>())
        if (!action->objectName().isEmpty())
            state << action->objectName() + (action->isEnabled() ? " on" : " off");
    for (const QString& key : {"CalcCrown", "CalcFire", "Log"})
        state << key + (static_cast<frmKV2&>(window).barMain->button(key)->isEnabled() ? " on" : " off");
    state.sort();
    return state;
}

TEST_F(CrownResults, TheFireOnlySwitchOfTheCrownRunIsTheWholeSwitch) {
    // The window switched by its own operation, with the spotting defaults the
    // run sets: a reference made by the window's calls, not a user's path.
    frmKV2& reference = StartWithNewProject("Reference.kv3");
    Control<QLineEdit>("txtTreeHeightSpotIgnite")->setText("10");
    Control<QLineEdit>("txtCoverHeightSpot")->setText("10");
    Control<QLineEdit>("txtDBHSpot")->setText("5");
    Control<QLineEdit>("txtTreesTorch")->setText("1");
    Control<QLineEdit>("txtCrowingIndex")->setText("N/C");
    ASSERT_FALSE(Control<QCheckBox>("chkCalcSpot")->isChecked());  // as the run leaves it
    reference.SetFireOnlyMode(true);
    Pump();
    const QStringList expected = WindowState(reference);
    CloseMainWindow(MessageAnswer::No);
    program.reset();

    // The same switch asked for by the crown calculation over an empty tree list.
    StartWithNewProject("Reference.kv3");
    dialogs.answers.push_back(MessageAnswer::Yes);  // "... enter canopy values manually?"
    CalculateCrown();
    EXPECT_TRUE(Window().State().FireOnlyMode);
    EXPECT_EQ(Status(), "");
    const QStringList shown = WindowState(Window());
    EXPECT_EQ(shown.size(), expected.size());
    for (int i = 0; i < std::min(shown.size(), expected.size()); ++i)
        EXPECT_EQ(shown[i], expected[i]);
    ExpectCommandState(false, false, "fire-only switch");
    Screenshot("fire-only-switch.png");
}

TEST_F(CrownResults, AReopenedFireOnlyProjectCanRunTheFireCalculation) {
    StartWithNewProject("FireOnly.kv3");
    dialogs.answers.push_back(MessageAnswer::Yes);
    CalculateCrown();
    ASSERT_TRUE(Window().State().FireOnlyMode);
    ShowPagesOf("txtCBDUsed");
    Type("txtCBDUsed", "0.05");
    Choose("cboCBHPlay", "5");
    Choose("cboCCHPlay", "30");
    Key("Save");
    CloseMainWindow(MessageAnswer::No);
    program.reset();

    StartWithProject(DataFile("FireOnly.kv3"));
    ASSERT_TRUE(Window().State().FireOnlyMode);
    EXPECT_EQ(Number("txtCBDUsed"), 0.05);
    EXPECT_EQ(Text("cboCBHPlay"), "5");
    EXPECT_EQ(Text("cboCCHPlay"), "30");
    ExpectCommandState(false, false, "fire-only project opened");
    EXPECT_FALSE(Enabled("mnuCalculateCrown"));
    CalculateFire();
    ExpectCommandState(false, true, "fire calculated");
    EXPECT_NE(Text("txtFireType"), "") << Status().toStdString();
}

TEST_F(CrownResults, QuickResultsAndCanopyCharacteristicsAfterARun) {
    frmKV2& window = StartWithNewProject("Pictures.kv3");
    AddTrees("1", 3, 200);
    AddTrees("2", 2, 150, {{"DBH", 14.0}, {"Height", 80.0}, {"CutProportion", 0.5}, {"BolesLeftProportion", 1.0}});
    AddTrees("3", 2, 250, {{"DBH", 6.0}, {"Height", 30.0}});
    CalculateCrown();
    ASSERT_EQ(Status(), "Completed Crown Weight and Surface Depostion Calculation");
    // Every box in its pattern: no long raw numbers, the kg/m3 boxes filled.
    for (const char* box : {"txtStandHeight", "txtCanopyHeight_0", "txtCanopyHeight_1", "txtAreaCBD",
                            "txtAreaCBDMetric", "txtAvgCrownFuel", "txtPlotStandHeight", "txtPlotCanopyBaseHeight",
                            "txtPlotCanopyCeilingHeight", "txtPlotCBD", "txtPlotCBDMetric", "txtPlotAvgCrownFuel"}) {
        EXPECT_FALSE(Text(box).isEmpty()) << box;
        EXPECT_LE(Text(box).size(), 8) << box << " " << Text(box).toStdString();
    }
    EXPECT_EQ(Text("txtAvgCrownFuel"), QString::fromStdString(FormatNumber(Number("txtAvgCrownFuel"), "####0.00")));
    ShowPage("tabMain", 1);
    Screenshot("quick-results.png");
    ShowPage("tabStats", 1);
    Screenshot("quick-results-percent-error.png");
    ShowPage("tabMain", 2);
    ShowPage("tabCrownFire", 0);
    Screenshot("canopy-characteristics.png");
    Choose("cboPlot", "2");
    EXPECT_EQ(Control<QGroupBox>("frePlotCRWN")->title(), "Calculated Plot 2 Canopy Values");
    EXPECT_EQ(window.mnuBulkDensityGraph->text(), "Print Bulk Density Graph for Plot: 2");
}

// The option already chosen, clicked again, stays chosen and changes
// nothing: not the canopy values used, not the results, not their state.
TEST_F(CrownResults, ClickingTheChosenDensityMethodChangesNothing) {
    StartWithNewProject("Method.kv3", true);  // the restricted defaults shown
    AddTrees("1", 4, 300);
    ShowPagesOf("cboCBHAdjust");
    Choose("cboCBHAdjust", "0.500");
    Key("CalcCrown");
    ASSERT_EQ(Status(), "Completed Crown Weight and Surface Depostion Calculation");
    CalculateFire();
    const QString density = Text("txtCBDUsed"), height = Text("txtCBHUsed"), torching = Text("txtTorchingIndex");
    ASSERT_NE(torching, "");

    auto* method = Control<QRadioButton>("optCBDMethod_0");
    ShowPagesOf("optCBDMethod_0");
    for (int click = 0; click < 2; ++click) {
        Click(method);
        EXPECT_TRUE(method->isChecked()) << "click " << click;
        EXPECT_EQ(Text("txtCBDUsed").toStdString(), density.toStdString());
        EXPECT_EQ(Text("txtCBHUsed").toStdString(), height.toStdString());
        ExpectCommandState(true, true, "the chosen method clicked");
        EXPECT_EQ(Text("txtTorchingIndex").toStdString(), torching.toStdString());
    }
}

// Validate checks the heights as typed: up to 200 ft they pass; above, the
// first such tree is named with the height message (the crown calculation
// itself takes such a tree at 200 ft).
TEST_F(CrownResults, ValidateNamesATreeTallerThan200Feet) {
    StartWithNewProject("Tall.kv3");
    AddTrees("1", 2, 100, {{"Height", 200.0}});
    Trigger("mnuValidate");
    EXPECT_EQ(Status().toStdString(), "Inventory OK");
    for (double height : {201.0, 500.0}) {
        Database(Home() + "/" + WorkCopyFileName).Exec(QString("UPDATE EditTrees SET Height = %1 WHERE TreeNum = 2").arg(height));
        Trigger("mnuValidate");
        EXPECT_EQ(Status().toStdString(),
                  "Validate File: You have an error in Plot:1 Tree: 2, Height must be greater than 0 and less than 201")
            << height;
    }
}

// The large graph opens over the main window and closes again: the window
// coming back to the front is no activation, so the fire pages stay where
// they were and the results keep their state. The window shows its plot's chart
// whole, with a title.
TEST_F(CrownResults, TheVerticalGraphLeavesTheFirePagesAsTheyWere) {
    StartWithNewProject("Graph.kv3");
    AddTrees("1", 4, 300);
    AddTrees("2", 3, 200, {{"Height", 70.0}});
    CalculateCrown();
    CalculateFire();
    ShowPagesOf("cmdVertGraph");
    ASSERT_EQ(Window().tabCrownFire->currentIndex(), 0);  // "Canopy Characteristics"
    const bool fireNeeded = Window().Calc().FireCalculationNeeded();
    QString title;
    dialogs.modalSteps.push_back([&](QDialog& graph) {
        // The window is the one the user looks at, and is closed by its key.
        graph.resize(9795 / 15, 9855 / 15);
        Activate(&graph);
        title = graph.windowTitle();
        auto* chart = graph.findChild<QChartView*>("gphGraph");
        ASSERT_NE(chart, nullptr);
        // The plot takes the chart's width; the series names stand under it.
        const QRectF plot = chart->chart()->plotArea();
        EXPECT_GE(plot.width(), chart->width() * 2 / 3);
        EXPECT_GE(chart->chart()->legend()->geometry().top(), plot.bottom());
        EXPECT_LE(chart->chart()->legend()->geometry().bottom(), chart->height());
        Screenshot("vertical-graph.png", &graph);
        Click(graph.findChild<QWidget*>("cmdClose"));
    });
    Click("cmdVertGraph");
    // The main window active again, as the window manager makes it when
    // the graph closes.
    Activate(&Window());
    Pump(50);
    EXPECT_EQ(title.toStdString(), "Kavarin - Bulk Density Graph - Plot: 1");
    EXPECT_EQ(Window().tabCrownFire->currentIndex(), 0);
    EXPECT_EQ(Window().Calc().FireCalculationNeeded(), fireNeeded);
    EXPECT_FALSE(Window().CrownCalculationNeeded());
}

}  // namespace
}  // namespace kv::test
