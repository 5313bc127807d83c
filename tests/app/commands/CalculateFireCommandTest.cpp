// The fire calculation command on a real main window: the results, colours
// and tree effects it shows, fire-only mode, and the runs that stop.
#include "support/NamedControl.h"
#include <functional>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTreeWidget>

#include "FireRunWindowFixture.h"
#include "fire_run/FireRunState.h"
#include "main_window/KvTabWidget.h"
#include "main_window/ProgramState.h"

namespace kv::test {
namespace {

struct Shown {
    const char* control;
    const char* text;
};

QColor TextColour(QWidget* control) {
    return control->palette().color(qobject_cast<QLineEdit*>(control) ? QPalette::Text
                                                                       : QPalette::WindowText);
}
QColor BoxColour(QWidget* control) { return control->palette().color(QPalette::Base); }

using CalculateFireCommandTest = FireRunWindowTest;

// A passive crown fire under the linear crown fraction burned: every result
// box, its colours, the tree effects and the calculation state.
TEST_F(CalculateFireCommandTest, ShowsEveryResultOfThePassiveCrownFire) {
    window->SetFireCalcState(0);
    commands.CalculateFireCommand();

    EXPECT_TRUE(window->EnvironmentErrors.isEmpty());
    EXPECT_TRUE(dialogs.messages.empty());
    for (const Shown& s : std::initializer_list<Shown>{
             {"lblFl", ">"}, {"lblFli", ">"}, {"lblROS", "<"},
             {"lblROSUsed", "ROS used: 28.8 (ch/hr)"}, {"txtAcresSE", "160.24"},
             {"txtActRatio", "0.64"}, {"txtCanopyFireFlameLen", "23.0"}, {"txtCritCBD", "0.0175"},
             {"txtCritCBH", "9.8"}, {"txtCriticalFLI", "65.8"}, {"txtCriticalFlameLen", "3.1"},
             {"txtCrowingIndex", "18.3"}, {"txtCrownFractBurnt", "0.42"}, {"txtCrownROS", "28.8"},
             {"txtFLI_0", "253.5"}, {"txtFLI_1", "253.5"}, {"txtFirePower", "9.56"},
             {"txtFireROS", "28.8"}, {"txtFireType", "Passive Crown Fire"},
             {"txtFlameLen_0", "5.7"}, {"txtFlameLen_1", "5.7"}, {"txtMaxROS", "32.0"},
             {"txtProbIgnite", "74"}, {"txtROS", "26.5"}, {"txtRateOfActiveCrowning", "44.7"},
             {"txtScorchHeight", "118.5"}, {"txtSpotDistSurf", "0.18"},
             {"txtSpotDistTrees", "0.46"}, {"txtTCBDmetric", "0.2796"},
             {"txtTorchingIndex", "4.5"}, {"txtTransRatio", "3.85"}, {"txtWSMet", "No"},
             {"txtWindPower", "5.31"}, {"txtHours", "2"}}) {
        EXPECT_EQ(TextOf(s.control), s.text) << s.control;
    }
    EXPECT_TRUE(TextOf("txtROSSA").startsWith("ROS-SA: "));
    EXPECT_NEAR(Control("txtCrownFractBurnt")->toolTip().toDouble(), 0.4183, 1e-4);
    EXPECT_NEAR(LastFireRun().LastCrownFractionBurned, 0.4183, 1e-4);
    ASSERT_TRUE(LastFireRun().SurfaceFireSpread);
    EXPECT_NEAR(LastFireRun().SurfaceFireSpread->RateOfSpread, 26.5, 0.05);

    // Orange text for a passive crown fire; the ratios' backgrounds show
    // how far the fire is from crowning.
    const QColor orangeText(192, 64, 0);
    for (const char* name : {"txtFireType", "txtFireROS", "txtCanopyFireFlameLen"})
        EXPECT_EQ(TextColour(Control(name)), orangeText) << name;
    EXPECT_EQ(TextColour(Control("lblFl")), QColor(255, 0, 0));
    for (const char* name : {"txtTransRatio", "txtActRatio", "txtFlameLen_1", "txtFLI_1"})
        EXPECT_EQ(BoxColour(Control(name)), QColor(255, 192, 128)) << name;
    EXPECT_EQ(BoxColour(Control("txtCrownROS")), QApplication::palette().color(QPalette::Button));

    // The diagnostic boxes stay hidden outside Super User Mode.
    EXPECT_TRUE(Control("txtHPUA")->isHidden());

    // One row per tree in plot and tree order, with the hidden sort keys.
    QTreeWidget* effects = NamedControl<QTreeWidget>(*window, "lstTreeEffects");
    ASSERT_EQ(effects->topLevelItemCount(), 3);
    const QStringList douglasFir = {"1", "1", "24.0"};
    for (int c = 0; c < douglasFir.size(); ++c) EXPECT_EQ(effects->topLevelItem(0)->text(c), douglasFir[c]);
    EXPECT_EQ(effects->topLevelItem(0)->text(8), "89");
    EXPECT_EQ(effects->topLevelItem(0)->text(9), "97");
    EXPECT_EQ(effects->topLevelItem(1)->text(6), "22.750");
    EXPECT_EQ(effects->topLevelItem(2)->text(19), "   2");
    EXPECT_EQ(effects->topLevelItem(2)->textAlignment(1) & Qt::AlignRight, Qt::AlignRight);

    // The results are current: the command is not needed until an input changes.
    EXPECT_FALSE(Key("CalcFire")->isEnabled());
    EXPECT_FALSE(window->mnuCalculateFire->isEnabled());
    EXPECT_TRUE(window->mnuFireBehaviorReports->isEnabled());
    EXPECT_FALSE(Key("Log")->isEnabled());  // logging is off
}

// A second run keeps the order the user sorted the tree effects in.
TEST_F(CalculateFireCommandTest, RefillingTheTreeEffectsKeepsTheUsersSort) {
    QTreeWidget* effects = NamedControl<QTreeWidget>(*window, "lstTreeEffects");
    effects->setSortingEnabled(true);
    effects->sortItems(19, Qt::DescendingOrder);  // the plot key, descending
    commands.CalculateFireCommand();
    ASSERT_EQ(effects->topLevelItemCount(), 3);
    EXPECT_EQ(effects->topLevelItem(0)->text(0), "2");
    EXPECT_EQ(effects->topLevelItem(2)->text(0), "1");
}

// Fire-only mode: neither base height option stays selected, the maximum
// bulk density method is, hours below 1 become 1, the tree effects list
// keeps what it held, and Super User Mode shows the diagnostic boxes.
TEST_F(CalculateFireCommandTest, FireOnlyModeSelectsTheManualCanopyValues) {
    commands.CalculateFireCommand();
    ASSERT_EQ(NamedControl<QTreeWidget>(*window, "lstTreeEffects")->topLevelItemCount(), 3);
    SwitchToFireOnlyInputs();
    program.SuperUserMode = true;
    ASSERT_TRUE(NamedControl<QRadioButton>(*window, "optCalcCBH")->isChecked());

    commands.CalculateFireCommand();

    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_FALSE(NamedControl<QRadioButton>(*window, "optCalcCBH")->isChecked());
    EXPECT_FALSE(NamedControl<QRadioButton>(*window, "optOverRideCBH")->isChecked());
    EXPECT_TRUE(MaxDensityMethod()->isChecked());
    for (const Shown& s : std::initializer_list<Shown>{
             {"txtFireType", "Active Crown Fire, Plume-dominated"}, {"txtHours", "1"},
             {"txtAcresSE", "39.64"}, {"lblROSUsed", "ROS used: 31.5 (ch/hr)"},
             {"txtCrownFractBurnt", "0.91"}, {"txtCrowingIndex", "N/C"},
             {"txtScorchHeight", "264.7"}, {"txtROSSA", "RP4 Method"}}) {
        EXPECT_EQ(TextOf(s.control), s.text) << s.control;
    }
    EXPECT_EQ(TextColour(Control("txtFireType")), QColor(255, 0, 0));
    EXPECT_EQ(BoxColour(Control("txtActRatio")), QColor(255, 192, 192));
    EXPECT_EQ(NamedControl<QTreeWidget>(*window, "lstTreeEffects")->topLevelItemCount(), 3);
    for (const char* name : {"txtHPUA", "txtROSSA", "txtROSInit", "txtCanopyFLI"})
        EXPECT_FALSE(Control(name)->isHidden()) << name;
}

// The run's own checks stop it with a message on the status line; nothing
// shown changes and the calculation stays needed.
TEST_F(CalculateFireCommandTest, RunChecksStopWithTheirStatusMessage) {
    struct Case {
        std::function<void(frmKV2&)> change;
        const char* status;
    };
    // Each case keeps the change before it: the checks run heights, bulk
    // density, wind, so every case fails on its own change.
    const std::vector<Case> cases = {
        {[](frmKV2& w) { NamedControl<QComboBox>(w, "cboWindReduce")->setEditText("0"); },
         "Wind Reduction Factor must be greater than zero"},
        {[](frmKV2& w) { NamedControl<QLineEdit>(w, "txtCBDUsed")->setText("0.063"); },
         "Bulk Density must not be greater than 0.062 #/ft3"},
        {[](frmKV2& w) {
             NamedControl<QRadioButton>(w, "optOverRideCBH")->setChecked(true);
             NamedControl<QComboBox>(w, "cboCBHPlay")->setEditText("60");
         },
         "Canopy Ceiling Height must be greater than Canopy Base Height (60)"},
    };
    for (const Case& c : cases) {
        window->SetFireCalcState(0);
        qobject_cast<QLineEdit*>(Control("txtROS"))->setText("before");
        c.change(*window);
        commands.CalculateFireCommand();
        EXPECT_EQ(StatusText(), c.status);
        EXPECT_EQ(TextOf("txtROS"), "before") << c.status;
        EXPECT_TRUE(Key("CalcFire")->isEnabled()) << c.status;
        EXPECT_EQ(NamedControl<QTreeWidget>(*window, "lstTreeEffects")->topLevelItemCount(), 0);
    }
}

// Mended: a run refused after the results were current left them current:
// the fire reports and the log offered figures the inputs shown were not
// run with. Whatever refuses the run (its own check, the ranges, a box that
// holds no number), the fire calculation is needed after it. Each change is
// one that marks nothing, as a project's stored override height does.
TEST_F(CalculateFireCommandTest, ARefusedRunLeavesTheCalculationNeeded) {
    struct Case {
        const char* box;
        const char* refused;  // a text the run refuses
    };
    for (const Case& c : {Case{"cboCBHPlay", "60"}, Case{"txtDBHSpot", "0"}, Case{"txtTemp", "inf"}}) {
        SCOPED_TRACE(c.box);
        window->SetFireCalcState(0);
        commands.CalculateFireCommand();
        ASSERT_FALSE(Key("CalcFire")->isEnabled());
        ASSERT_TRUE(window->mnuFireBehaviorReports->isEnabled());
        const QString good = TextOf(c.box);
        auto write = [&](const QString& text) {
            QSignalBlocker quiet(Control(c.box));
            if (auto* combo = qobject_cast<QComboBox*>(Control(c.box))) combo->setEditText(text);
            else qobject_cast<QLineEdit*>(Control(c.box))->setText(text);
        };
        if (QString(c.box) == "cboCBHPlay") NamedControl<QRadioButton>(*window, "optOverRideCBH")->setChecked(true);
        write(c.refused);
        commands.RerunFireBehavior();
        EXPECT_TRUE(Key("CalcFire")->isEnabled());
        EXPECT_FALSE(window->mnuFireBehaviorReports->isEnabled());
        write(good);
        NamedControl<QRadioButton>(*window, "optCalcCBH")->setChecked(true);
    }
}

// Without a selected fuel model the run cannot go on: it says so, and the
// calculation stays needed. An empty fuel model list stops it silently.
TEST_F(CalculateFireCommandTest, NoSelectedFuelModelIsReported) {
    NamedControl<QTreeWidget>(*window, "lstView")->clearSelection();
    window->SetFireCalcState(0);
    commands.CalculateFireCommand();
    EXPECT_EQ(StatusText(), "Please Select Fuel Model");
    EXPECT_TRUE(Key("CalcFire")->isEnabled());
    EXPECT_TRUE(TextOf("txtROS").isEmpty());
    EXPECT_TRUE(dialogs.messages.empty());

    NamedControl<QTreeWidget>(*window, "lstView")->clear();
    commands.CalculateFireCommand();
    EXPECT_TRUE(Key("CalcFire")->isEnabled());
    EXPECT_TRUE(TextOf("txtROS").isEmpty());
    EXPECT_TRUE(dialogs.messages.empty());
}

// Mended: the crown fire panel's reruns ran the fire behaviour on values out
// of range. They check the ranges silently and wait while a value is out of
// range; the command shows which.
TEST_F(CalculateFireCommandTest, RerunWaitsWhileAValueIsOutOfRange) {
    NamedControl<QLineEdit>(*window, "txtDBHSpot")->setText("0");  // out of range while spotting is on
    commands.RerunFireBehavior();
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_TRUE(TextOf("txtROS").isEmpty());
    NamedControl<QLineEdit>(*window, "txtDBHSpot")->setText("20");
    commands.RerunFireBehavior();
    EXPECT_EQ(TextOf("txtROS"), "26.5");
}

}  // namespace
}  // namespace kv::test
