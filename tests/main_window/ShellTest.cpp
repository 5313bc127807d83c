// The window as a whole: closing, tab switches, activation, keys, calendar.
#include <QApplication>
#include <QCalendarWidget>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QKeyEvent>

#include "main_window/MainWindowFixture.h"
#include "main_window/views/AnalysisAreaView.h"
#include "main_window/views/RestrictedDefaultsView.h"

namespace kv::test {
namespace {

class ShellTest : public MainWindowTest {
protected:
    // Runs the window's close request and says whether it went ahead.
    bool RequestClose() {
        // A close event sent straight to the window reports whether the close handler accepted it.
        QCloseEvent event;
        QApplication::sendEvent(window.get(), &event);
        return event.isAccepted();
    }
    int saves = 0;
    // Replaces the save fake so that it counts its calls and returns the given result.
    void CountSaves(bool result) {
        commands.SaveProjectFileFake = [this, result] {
            ++saves;
            return result;
        };
    }
};

// Yes saves and closes unless the save fails, No closes without saving, and Cancel keeps the
// window; every case shows the same YesNoCancel question once.
TEST_F(ShellTest, CloseAsksSaveChangesAndActsOnTheAnswer) {
    struct Case {
        MessageAnswer answer;
        bool saveWorks;
        bool closes;
        int saves;
    };
    const Case cases[] = {
        {MessageAnswer::Yes, true, true, 1},
        {MessageAnswer::No, true, true, 0},
        {MessageAnswer::Cancel, true, false, 0},
        {MessageAnswer::Yes, false, false, 1},  // a failed save keeps the window open
    };
    for (const Case& c : cases) {
        saves = 0;
        CountSaves(c.saveWorks);
        dialogs.messages.clear();
        dialogs.answers = {c.answer};
        EXPECT_EQ(RequestClose(), c.closes);
        EXPECT_EQ(saves, c.saves);
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].text, "Save Changes?");
        EXPECT_EQ(dialogs.messages[0].buttons, MessageButtons::YesNoCancel);
        EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Question);
        // The window is shown again so that the next case's close asks its question.
        window->show();
    }
}

// A hidden window closes without asking, so the fixture's destructor, which hides first, raises no
// dialog.
TEST_F(ShellTest, ClosingAHiddenWindowAsksNothing) {
    window->hide();
    EXPECT_TRUE(RequestClose());
    EXPECT_TRUE(dialogs.messages.empty());
}

// Cancel leaves the About window visible; No lets the main window close, and once pending events
// have run the About window is gone or hidden.
TEST_F(ShellTest, CancelKeepsEveryOtherWindowOpenAndNoClosesThem) {
    window->OpenAbout();
    ASSERT_TRUE(window->AboutWindow()->isVisible());
    dialogs.answers = {MessageAnswer::Cancel};
    EXPECT_FALSE(RequestClose());
    EXPECT_TRUE(window->AboutWindow()->isVisible());
    dialogs.answers = {MessageAnswer::No};
    EXPECT_TRUE(RequestClose());
    QApplication::processEvents();
    EXPECT_TRUE(!window->AboutWindow() || !window->AboutWindow()->isVisible());
}

// With crown results needed, entering another main tab runs CalculateCrownWeights: a failure sends
// the tab back to 0, a success lets the switch stand with the fire tabs on page 1, and with
// results current a later switch runs nothing.
TEST_F(ShellTest, LeavingInputsRunsTheNeededCrownCalculationAndStaysWhenItFails) {
    int runs = 0;
    bool succeed = false;
    commands.CalculateCrownWeightsFake = [&] {
        ++runs;
        if (succeed) window->SetCrownCalcState(-1);
        return succeed;
    };
    window->tabMain->setCurrentIndex(1);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(window->tabMain->currentIndex(), 0);  // refused

    succeed = true;
    window->tabMain->setCurrentIndex(2);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(window->tabMain->currentIndex(), 2);
    EXPECT_EQ(window->tabCrownFire->currentIndex(), 1);

    window->tabMain->setCurrentIndex(1);  // results current: no second run
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(window->tabMain->currentIndex(), 1);
}

// In fire-only mode none of the four switches runs the calculation, and the last switch to tab 2
// stands even though the fake would fail.
TEST_F(ShellTest, FireOnlyModeNeverRunsTheCrownCalculationOnATabSwitch) {
    program.FireOnlyMode = true;
    int runs = 0;
    commands.CalculateCrownWeightsFake = [&] { return ++runs, false; };
    for (int tab : {1, 2, 0, 2}) window->tabMain->setCurrentIndex(tab);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(window->tabMain->currentIndex(), 2);
}

// From fire pages 0, 3 and 4 alike, each main tab switch between 0 and 2 puts the fire tabs back
// on page 1.
TEST_F(ShellTest, EveryOuterSwitchLeavesTheFireTabsOnSurfaceFuelModel) {
    commands.CalculateCrownWeightsFake = [&] { return true; };
    window->tabMain->setCurrentIndex(2);
    for (int from : {0, 3, 4}) {
        window->tabCrownFire->setCurrentIndex(from);
        window->tabMain->setCurrentIndex(window->tabMain->currentIndex() == 2 ? 0 : 2);
        EXPECT_EQ(window->tabCrownFire->currentIndex(), 1);
    }
}

// FormActivate builds the caption from the project path and version, enables mnuImport, clears
// OpenedFromCommandLine, hides the restricted defaults, blanks and disables tab 3 outside
// super-user mode, and resets the fire tabs to page 1.
TEST_F(ShellTest, ActivationSetsCaptionCrownStateAndHidesSuperUserParts) {
    commands.currentProjectFile = "/data/Kavarin1.kv3";
    program.OpenedFromCommandLine = true;
    window->mnuImport->setEnabled(false);
    window->SetCrownCalcState(-1);
    window->tabCrownFire->setCurrentIndex(3);

    window->FormActivate();
    EXPECT_EQ(window->windowTitle(), "KV3 EXE (/data/Kavarin1.kv3)  Ver. 3.0.58");
    EXPECT_TRUE(window->mnuImport->isEnabled());
    EXPECT_FALSE(window->CrownCalculationNeeded());  // the key was disabled: state kept
    EXPECT_FALSE(program.OpenedFromCommandLine);
    EXPECT_FALSE(window->RestrictedDefaults().isVisible());
    EXPECT_FALSE(window->tabMain->isTabEnabled(3));
    EXPECT_EQ(window->tabMain->tabText(3), "   ");
    EXPECT_EQ(window->tabCrownFire->currentIndex(), 1);
}

TEST_F(ShellTest, ActivationAfterAnAssistantChangesNothing) {
    // The window's own activation after it was shown comes first (the fire
    // page switch lets pending events run).
    QApplication::processEvents();
    // SkipNextActivate turns one activation into a no-op and is cleared by it.
    window->SkipNextActivate = true;
    window->setWindowTitle("before");
    window->tabCrownFire->setCurrentIndex(3);
    window->FormActivate();
    EXPECT_FALSE(window->SkipNextActivate);
    EXPECT_EQ(window->windowTitle(), "before");
    EXPECT_EQ(window->tabCrownFire->currentIndex(), 3);
}

// Returning from a QMessageBox leaves the fire page alone, while returning from another window
// runs the activation and resets the fire tabs to page 1.
TEST_F(ShellTest, ComingBackFromAMessageBoxIsNoActivationButFromAnotherWindowIs) {
    auto activate = [](QWidget* w) {
        w->show();
        w->activateWindow();
        QApplication::setActiveWindow(w);
        QApplication::processEvents();
    };
    activate(window.get());
    window->tabCrownFire->setCurrentIndex(3);
    QMessageBox box;
    activate(&box);
    activate(window.get());
    EXPECT_EQ(window->tabCrownFire->currentIndex(), 3);
    box.hide();

    QWidget other;
    activate(&other);
    activate(window.get());
    EXPECT_EQ(window->tabCrownFire->currentIndex(), 1);
}

// In super-user mode, activation keeps tab 3 enabled as "Report" and leaves the restricted
// defaults visible within the window.
TEST_F(ShellTest, SuperUserModeKeepsTheReportTab) {
    program.SuperUserMode = true;
    window->FormActivate();
    EXPECT_TRUE(window->tabMain->isTabEnabled(3));
    EXPECT_EQ(window->tabMain->tabText(3), "Report");
    EXPECT_TRUE(window->RestrictedDefaults().isVisibleTo(window.get()));
}

// Return on txtName moves the focus to another control, and the key press also clears the status
// line.
TEST_F(ShellTest, EnterMovesTheFocusOnAndEveryKeyClearsTheMessage) {
    window->activateWindow();
    window->tabMain->setCurrentIndex(0);
    window->tabBU->setCurrentIndex(1);
    Named<QLineEdit>("txtName")->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), Named<QLineEdit>("txtName"));
    ShowStatus(0, "old message");
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(Named<QLineEdit>("txtName"), &enter);
    QApplication::processEvents();
    EXPECT_NE(QApplication::focusWidget(), Named<QLineEdit>("txtName"));
    EXPECT_EQ(StatusText(), "");
}

// Opening the calendar over an unreadable date selects today; picking a date writes it as
// two-digit month and day with a four-digit year, hides the calendar and restores the button
// caption.
TEST_F(ShellTest, ACalendarDateIsWrittenAsMonthDayYearAndClosesTheCalendar) {
    window->tabBU->setCurrentIndex(1);
    Named<QLineEdit>("txtDate")->setText("not a date");
    window->AnalysisArea().ToggleCalendar();
    EXPECT_TRUE(Named<QCalendarWidget>("calDate")->isVisible());
    EXPECT_EQ(Named<QPushButton>("cmdCalendar")->text(), "Close Calendar");
    EXPECT_EQ(Named<QCalendarWidget>("calDate")->selectedDate(), QDate::currentDate());
    window->AnalysisArea().CalendarDateChosen(QDate(2024, 3, 7));
    EXPECT_EQ(Named<QLineEdit>("txtDate")->text(), "03/07/2024");
    EXPECT_FALSE(Named<QCalendarWidget>("calDate")->isVisible());
    EXPECT_EQ(Named<QPushButton>("cmdCalendar")->text(), "Calendar...");

    // Reopening reads the written date back from the box and selects it.
    window->AnalysisArea().ToggleCalendar();  // opens on the date in the box
    EXPECT_EQ(Named<QCalendarWidget>("calDate")->selectedDate(), QDate(2024, 3, 7));
}

}  // namespace
}  // namespace kv::test
