// Canopy height messages on the status line and the explanation a click gives.
#include <QLabel>
#include <QMouseEvent>

#include "main_window/MainWindowFixture.h"

namespace kv::test {
namespace {

// Builds canopy height reports for the fake commands and clicks the status line; each test then
// runs the window's checks, either called directly or set off by tab switches.
class HeightMessagesTest : public MainWindowTest {
protected:
    // `heights` tells for each plot whether it gave both heights.
    void Area(std::vector<bool> heights, std::vector<double> densities = {}) {
        // Each plot is numbered from 1 and counted as calculated only when its flag is true, so
        // {true, false, true} gives three plots with a count of 2. A missing density defaults to
        // 0.0, and the critical density is fixed at 0.011, which the click explanations print.
        CanopyHeightReport report;
        report.criticalBulkDensity = 0.011;
        for (size_t i = 0; i < heights.size(); ++i) {
            report.plots.push_back({QString::number(i + 1), heights[i],
                                    i < densities.size() ? densities[i] : 0.0});
            if (heights[i]) ++report.countPlotHeightsCalculated;
        }
        // The report replaces whatever the fake commands held, so each call describes a fresh
        // area.
        commands.canopyHeights = report;
    }
    // Sends only a left-button press at (5,5) to the first status label, with no release, so the
    // window must react to the press itself.
    void ClickStatusLine() {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window->lblStatus[0], &press);
    }
};

TEST_F(HeightMessagesTest, TheTwoChecksReportHowManyPlotsGaveHeights) {
    const QString more = "Click here for more information.";
    struct Case {
        std::vector<bool> plots;
        QString area;   // CheckHeightCalc; empty: silent
        QString stats;  // StatsCheckHeightCalc
    };
    // Two of three plots put counts in both messages; one of one leaves the area check silent
    // while statistics report a single plot; none of two fails both checks; two of two leaves both
    // silent.
    const Case cases[] = {
        {{true, true, false},
         "Analysis area canopy base and ceiling heights computed using 2 of 3 plot(s). " + more,
         "Statistics for canopy base height computed using 2 of 3 plot(s). " + more},
        {{true}, "",
         "Unable to display statistics for canopy base height(only one plot calculated). " + more},
        {{false, false},
         "Unable to display analysis area canopy base and ceiling heights. " + more,
         "Unable to display statistics for canopy base height(no plots calculated) " + more},
        {{true, true}, "", ""},
    };
    for (const Case& c : cases) {
        Area(c.plots);
        // Showing an empty text clears the line before each check, so a silent check reads as
        // empty rather than as the previous message; HeightMessagePending must follow whether a
        // message appeared.
        ShowStatus(2, QString());
        window->CheckHeightCalc();
        EXPECT_EQ(StatusText(), c.area);
        EXPECT_EQ(window->HeightMessagePending, !c.area.isEmpty());
        ShowStatus(2, QString());
        window->StatsCheckHeightCalc();
        EXPECT_EQ(StatusText(), c.stats);
        EXPECT_EQ(window->HeightMessagePending, !c.stats.isEmpty());
    }
}

// With no report set, the area check reports that heights can't be displayed, as for no calculated
// plots; in fire-only mode the same check leaves the line empty.
TEST_F(HeightMessagesTest, NoComputedAreaCountsAsNoPlotsAndFireOnlyModeIsSilent) {
    window->CheckHeightCalc();  // no crown calculation yet
    EXPECT_TRUE(StatusText().startsWith("Unable to display analysis area"));
    program.FireOnlyMode = true;
    // The flag is cleared by hand so the last assertion shows that the fire-only check doesn't set
    // it again.
    window->HeightMessagePending = false;
    ShowStatus(2, QString());
    window->CheckHeightCalc();
    EXPECT_EQ(StatusText(), "");
    EXPECT_FALSE(window->HeightMessagePending);
}

TEST_F(HeightMessagesTest, AClickListsThePlotsWithoutHeights) {
    // Plots 2 and 4 lack heights, so only they are listed, each after a carriage return:
    // 0.0081234567 prints as 0.008123 and 0.5 as 0.5.
    Area({true, false, true, false}, {0.02, 0.0081234567, 0.03, 0.5});
    window->CheckHeightCalc();
    ClickStatusLine();
    // ASSERT stops the test before messages[0] is read when no dialog, or more than one, was
    // shown.
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text,
              "The following plots did not exceed critcal bulk density of 0.011:\r"
              "\r Plot: 2   Canopy Bulk Density 0.008123"
              "\r Plot: 4   Canopy Bulk Density 0.5");
    EXPECT_EQ(dialogs.messages[0].title, "KV");
    EXPECT_EQ(dialogs.messages[0].buttons, MessageButtons::Ok);
}

// With no calculated plot the click names the report's critical density instead of listing plots.
TEST_F(HeightMessagesTest, AClickWithNoPlotsComputedNamesTheCriticalDensity) {
    Area({false});
    window->CheckHeightCalc();
    ClickStatusLine();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, "No plots exceeded the critcal bulk density of 0.011");
}

// A click while the line shows an unrelated message opens nothing; once the area check has run,
// clearing the line doesn't stop the next click from explaining it.
TEST_F(HeightMessagesTest, AClickExplainsNothingWithoutAHeightMessage) {
    Area({true, false});
    ShowStatus(0, "Another message");
    ClickStatusLine();
    EXPECT_TRUE(dialogs.messages.empty());
    // The message stays explainable after the line was cleared.
    window->CheckHeightCalc();
    ShowStatus(2, QString());
    ClickStatusLine();
    EXPECT_EQ(dialogs.messages.size(), 1u);
}

// Crown results are marked current so the main tab switch below asks for no crown calculation.
// Stats tab 2 runs the statistics check on one calculated plot of three, tab 0 clears the line,
// and entering main tab 1 with stats tab 1 current runs the check again.
TEST_F(HeightMessagesTest, StatisticsTabsAndQuickResultsRunTheStatisticsCheck) {
    Area({true, false, false});
    window->SetCrownCalcState(-1);
    auto* stats = window->findChild<QTabWidget*>("tabStats");
    stats->setCurrentIndex(2);
    EXPECT_TRUE(StatusText().startsWith("Unable to display statistics for canopy base height(only one"));
    stats->setCurrentIndex(0);  // back on "Summary": the line is cleared
    EXPECT_EQ(StatusText(), "");
    stats->setCurrentIndex(1);
    window->tabMain->setCurrentIndex(1);
    EXPECT_TRUE(StatusText().startsWith("Unable to display statistics"));
}

// Entering fire page 0 or 3 from page 1 runs the area check and reports 2 of 3 plots; entering
// page 2 leaves the cleared line empty.
TEST_F(HeightMessagesTest, TheCanopyPageAndTheFireResultsSayHowManyPlotsGaveHeights) {
    Area({true, false, true});
    const QString message = "Analysis area canopy base and ceiling heights computed using 2 of 3 plot(s). "
                            "Click here for more information.";
    for (int page : {0, 3}) {
        window->tabCrownFire->setCurrentIndex(1);
        ShowStatus(2, QString());
        window->tabCrownFire->setCurrentIndex(page);
        EXPECT_EQ(StatusText(), message) << page;
    }
    ShowStatus(2, QString());
    window->tabCrownFire->setCurrentIndex(2);  // the environment: no message
    EXPECT_EQ(StatusText(), "");
}

// A press on the central widget itself clears whatever the status line showed.
TEST_F(HeightMessagesTest, AClickOnTheWindowBackgroundClearsTheStatusLine) {
    ShowStatus(0, "a message");
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window->centralWidget(), &press);
    EXPECT_EQ(StatusText(), "");
}

}  // namespace
}  // namespace kv::test
