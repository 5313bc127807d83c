// The calculation state carried by the commands, tested as the tables say.
#include <QAction>
#include <QLabel>
#include <QToolBar>

#include "main_window/MainWindowFixture.h"

namespace kv::test {
namespace {

// Enabled state of every command the two procedures set.
struct Commands {
    // Checks how SetCrownCalcState and SetFireCalcState set three toolbar keys and seven menu
    // commands, and the keys' tooltips. A table of cases sets the fire-only and log-open flags,
    // starts every command enabled or disabled, makes one call, and compares a snapshot of all ten
    // states with the expected one, so a command the call leaves alone shows as unchanged. Further
    // tests check the page that a needed crown calculation turns to, how the Log key changes
    // across calls, and the state the window opens in.
    bool calcCrown, calcFire, log, crownMenu, fireMenu, inputs, outputs, loading, bulk, fireReport;
    // The defaulted comparison lets EXPECT_EQ compare whole snapshots; the printer below makes a
    // mismatch readable field by field.
    bool operator==(const Commands&) const = default;
};

// Prints every field beside its command's name, so a failing comparison of two snapshots shows
// which of the ten states differs.
std::ostream& operator<<(std::ostream& out, const Commands& c) {
    return out << "CalcCrown " << c.calcCrown << " CalcFire " << c.calcFire << " Log " << c.log
               << " mnuCrown " << c.crownMenu << " mnuFire " << c.fireMenu << " inputs "
               << c.inputs << " outputs " << c.outputs << " loading " << c.loading << " bulk "
               << c.bulk << " fireReport " << c.fireReport;
}

class CalcStateTest : public MainWindowTest {
protected:
    // Reads the states in the order the fields are declared, which is the order the expected
    // braces in the table must follow.
    Commands Read() const {
        const frmKV2& w = *window;
        return {Key("CalcCrown")->isEnabled(),        Key("CalcFire")->isEnabled(),
                Key("Log")->isEnabled(),              w.mnuCalculateCrown->isEnabled(),
                w.mnuCalculateFire->isEnabled(),      w.mnuKavarinReportsInput->isEnabled(),
                w.mnuKavarinReportsOutputs->isEnabled(), w.mnuLoadingGraph->isEnabled(),
                w.mnuBulkDensityGraph->isEnabled(),   w.mnuFireBehaviorReports->isEnabled()};
    }
    // Every command enabled, so that "unchanged" shows.
    void EnableAll() {
        for (const char* key : {"CalcCrown", "CalcFire", "Log"}) Key(key)->setEnabled(true);
        for (QAction* menu : {window->mnuCalculateCrown, window->mnuCalculateFire,
                              window->mnuKavarinReportsInput, window->mnuKavarinReportsOutputs,
                              window->mnuLoadingGraph, window->mnuBulkDensityGraph,
                              window->mnuFireBehaviorReports})
            menu->setEnabled(true);
    }
    // Every command ends disabled whatever the previous case left it as.
    void DisableAll() {
        EnableAll();
        for (const char* key : {"CalcCrown", "CalcFire", "Log"}) Key(key)->setEnabled(false);
        for (QAction* menu : {window->mnuCalculateCrown, window->mnuCalculateFire,
                              window->mnuKavarinReportsInput, window->mnuKavarinReportsOutputs,
                              window->mnuLoadingGraph, window->mnuBulkDensityGraph,
                              window->mnuFireBehaviorReports})
            menu->setEnabled(false);
    }
};

// One row of the table: which procedure to call with which state, the program flags to set, how
// the commands start, and what the snapshot and tooltips must be afterwards.
struct Case {
    const char* name;
    bool crown;  // SetCrownCalcState, else SetFireCalcState
    // -1 marks results current and 0 a calculation needed; the rows with 1 and -2 show other
    // values acting as needed.
    int16_t state;
    // Copied to program.FireOnlyMode before the call.
    bool fireOnly;
    // Copied to program.RunLog.FireRunLogOpen before the call.
    bool logOpen;
    bool startEnabled;  // every command enabled before the call, else disabled
    Commands expected;
    const char* crownTip;  // expected tooltip of "CalcCrown" (nullptr: not checked)
    const char* fireTip;
};

TEST_F(CalcStateTest, ProceduresSetTheCommandsAsTheTablesSay) {
    // Each expected brace reads calcCrown, calcFire, log, crownMenu, fireMenu, inputs, outputs,
    // loading, bulk, fireReport; for example "crown needed from all on" keeps log and crownMenu
    // true because they started true, while "from all off" leaves them false.
    const Case cases[] = {
        // Crown results current: everything but CalcCrown, Log and the fire report.
        {"crown current", true, -1, false, false, false,
         {false, true, false, true, true, true, true, true, true, false},
         "Calculate Not Needed", "Calculate Fire Behavior"},
        {"crown current, log open", true, -1, false, true, true,
         {false, true, false, true, true, true, true, true, true, false},
         "Calculate Not Needed", "Calculate Fire Behavior"},
        // Crown needed: the crown menu and (without a log) the Log key keep their state.
        {"crown needed from all on", true, 0, false, false, true,
         {true, false, true, true, false, false, false, false, false, false},
         "Calculate Kavarin", "Calculate Kavarin First"},
        {"crown needed from all off", true, 0, false, false, false,
         {true, false, false, false, false, false, false, false, false, false},
         "Calculate Kavarin", "Calculate Kavarin First"},
        {"crown needed, log open", true, 0, false, true, true,
         {true, false, false, true, false, false, false, false, false, false}, nullptr, nullptr},
        {"crown needed, 1 acts as needed", true, 1, false, false, false,
         {true, false, false, false, false, false, false, false, false, false}, nullptr, nullptr},
        {"crown needed, -2 acts as needed", true, -2, false, false, false,
         {true, false, false, false, false, false, false, false, false, false}, nullptr, nullptr},
        // Fire-only mode leaves a disabled CalcCrown disabled, an enabled one enabled.
        {"crown needed in fire-only mode", true, 0, true, false, false,
         {false, false, false, false, false, false, false, false, false, false},
         "Calculate Kavarin", nullptr},
        {"crown needed in fire-only mode, key on", true, 0, true, false, true,
         {true, false, true, true, false, false, false, false, false, false}, nullptr, nullptr},
        // Fire results current: the fire report on, Log only while a log is open.
        {"fire current", false, -1, false, false, false,
         {false, false, false, false, false, false, false, false, false, true}, nullptr,
         "Calculate Not Needed"},
        {"fire current, log open", false, -1, false, true, false,
         {false, false, true, false, false, false, false, false, false, true}, nullptr,
         "Calculate Not Needed"},
        {"fire current, no log keeps Log", false, -1, false, false, true,
         {true, false, true, true, false, true, true, true, true, true}, nullptr, nullptr},
        // Fire needed: CalcFire and its menu on whatever the crown state.
        {"fire needed", false, 0, false, true, true,
         {true, true, false, true, true, true, true, true, true, false}, nullptr,
         "Calculate Fire Behavior"},
        {"fire needed from all off", false, 0, true, false, false,
         {false, true, false, false, true, false, false, false, false, false}, nullptr,
         "Calculate Fire Behavior"},
    };
    // All cases share one fixture window, so each row sets both flags and every command itself
    // instead of inheriting what the previous row left.
    for (const Case& c : cases) {
        // Names the row in any failure message.
        SCOPED_TRACE(c.name);
        program.FireOnlyMode = c.fireOnly;
        program.RunLog.FireRunLogOpen = c.logOpen;
        c.startEnabled ? EnableAll() : DisableAll();
        if (c.crown)
            window->SetCrownCalcState(c.state);
        else
            window->SetFireCalcState(c.state);
        EXPECT_EQ(Read(), c.expected);
        // A null tooltip skips the check for rows where the tooltip is not part of the table.
        if (c.crownTip) EXPECT_EQ(Key("CalcCrown")->toolTip(), c.crownTip);
        if (c.fireTip) EXPECT_EQ(Key("CalcFire")->toolTip(), c.fireTip);
    }
}

TEST_F(CalcStateTest, CrownNeededShowsSurfaceFuelModelAndClearsTheStatusLine) {
    window->tabMain->setCurrentIndex(2);
    window->tabCrownFire->setCurrentIndex(4);
    window->SetCrownCalcState(-1);
    EXPECT_EQ(window->tabCrownFire->currentIndex(), 4);  // current results change no tab
    window->SetFireCalcState(0);
    EXPECT_EQ(window->tabCrownFire->currentIndex(), 4);
    // Puts text on the status line so that the later clearing can be seen.
    ShowStatus(0, "something");
    window->SetCrownCalcState(0);
    // A needed crown calculation turns the crown-fire tabs to index 1, the Surface Fuel Model
    // page.
    EXPECT_EQ(window->tabCrownFire->currentIndex(), 1);
    EXPECT_EQ(window->tabMain->currentIndex(), 2);
    EXPECT_EQ(StatusText(), "");
}

TEST_F(CalcStateTest, LogIsEnabledOnlyByACompletedFireCalculationWhileLogging) {
    program.RunLog.FireRunLogOpen = true;
    window->SetCrownCalcState(-1);
    // Fire needed after current crown results leaves Log off even though the log is open.
    window->SetFireCalcState(0);
    EXPECT_FALSE(Key("Log")->isEnabled());
    // Current fire results with the log open turn Log on.
    window->SetFireCalcState(-1);
    EXPECT_TRUE(Key("Log")->isEnabled());
    window->SetCrownCalcState(0);  // any later change disables it again
    EXPECT_FALSE(Key("Log")->isEnabled());
    window->SetFireCalcState(-1);
    // Current and then needed again turns it back off.
    window->SetFireCalcState(0);
    EXPECT_FALSE(Key("Log")->isEnabled());
}

// A fresh window, before any procedure call, reports the crown calculation needed, has the fire
// commands and Log off, and starts the run log with the "Logging Off" file name and the RUN
// prefix.
TEST_F(CalcStateTest, TheWindowStartsWithBothCalculationsNeeded) {
    EXPECT_TRUE(window->CrownCalculationNeeded());
    EXPECT_FALSE(Key("CalcFire")->isEnabled());
    EXPECT_FALSE(Key("Log")->isEnabled());
    EXPECT_EQ(Key("Log")->toolTip(), "Fire Behavior Results Logging Off");
    EXPECT_FALSE(window->mnuFireBehaviorReports->isEnabled());
    EXPECT_EQ(program.RunLog.RunLogFile, "Logging Off");
    EXPECT_EQ(program.RunLog.RunIdPrefix, "RUN");
}

}  // namespace
}  // namespace kv::test
