// The switch of the fire pages: entering a results page runs the fire
// calculation command and is refused while the environment holds a value out
// of range; the bulk density warning; the suggestion key on the canopy page;
// the applied fuel model applied again.
#include <QLineEdit>
#include <QPushButton>

#include "main_window/MainWindowFixture.h"
#include "main_window/views/FireResultsView.h"
#include "main_window/views/SurfaceFuelView.h"
#include "support/NamedControl.h"

namespace kv::test {
namespace {

enum FirePage { kCanopyPage, kSurfaceFuelPage, kEnvironmentPage, kResultsPage, kEffectsPage };

class FirePageSwitchTest : public MainWindowTest {
protected:
    FirePageSwitchTest() {
        // The window's own activation after it was shown comes first.
        QApplication::processEvents();
        // Every plot gave its heights: the canopy height message is silent.
        CanopyHeightReport heights;
        heights.plots.push_back({"1", true, 0.01});
        heights.countPlotHeightsCalculated = 1;
        commands.canopyHeights = heights;
        window->SetCrownCalcState(-1);  // entering the page asks for no crown calculation
        window->tabMain->setCurrentIndex(2);
        QApplication::processEvents();
        // The command shows a run whose critical bulk density is `critical`.
        commands.CalculateFireCommandFake = [this] {
            ++runs;
            FireRunResult result;
            result.completed = true;
            result.crown.thresholdBulkDensity = critical;
            window->FireResults().Show(result);
        };
    }
    void Switch(int from, int to) {
        window->tabCrownFire->setCurrentIndex(from);
        window->tabCrownFire->setCurrentIndex(to);
        QApplication::processEvents();
    }
    int runs = 0;
    double critical = 0.07;
};

// Entering "Fire Behavior Results" from another page than "Fire Effects"
// warns of a critical bulk density above 0.062 lb/ft3; coming from "Fire
// Effects" the run is made but the warning not repeated.
TEST_F(FirePageSwitchTest, ResultsPagesRunTheCommandAndWarnOfAHighCriticalDensity) {
    Switch(kEnvironmentPage, kResultsPage);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(StatusText(), "Warning - The Critcal Canopy Bulk Density is 0.0700 #/ft3.This appears to be "
                            "unrealistically high.");
    Switch(kEffectsPage, kResultsPage);
    EXPECT_EQ(runs, 3);  // entering the effects page ran it too
    EXPECT_EQ(StatusText(), "");
    critical = 0.062;
    Switch(kSurfaceFuelPage, kResultsPage);
    EXPECT_EQ(StatusText(), "");
    EXPECT_EQ(window->tabCrownFire->currentIndex(), kResultsPage);
}

// A command that found values out of range has put the Environment page in
// front: the switch is refused and that page stays, wherever it came from.
TEST_F(FirePageSwitchTest, AValueOutOfRangeRefusesTheSwitch) {
    commands.CalculateFireCommandFake = [this] {
        ++runs;
        window->EnvironmentErrors = "1 Hour Fuel Moisture must be in range of 1-60% \r";
        window->tabCrownFire->setCurrentIndex(kEnvironmentPage);
    };
    for (int from : {kCanopyPage, kSurfaceFuelPage, kEnvironmentPage}) {
        for (int to : {kResultsPage, kEffectsPage}) {
            Switch(from, to);
            EXPECT_EQ(window->tabCrownFire->currentIndex(), kEnvironmentPage) << from << " to " << to;
        }
    }
    EXPECT_EQ(runs, 6);
}

// The canopy page lets the user ask for suggestions only with dead and down
// fuel on the ground; its caption stays.
TEST_F(FirePageSwitchTest, TheCanopyPageOffersSuggestionsOnlyForALoad) {
    auto* suggest = NamedControl<QPushButton>(*window, "cmdSmartFind");
    Switch(kSurfaceFuelPage, kCanopyPage);
    EXPECT_EQ(StatusText(), "Total Surface Loading is Zero");
    EXPECT_FALSE(suggest->isEnabled());
    EXPECT_EQ(suggest->text(), "Suggest Fuel Models");

    NamedControl<QLineEdit>(*window, "txtTotSurf_8")->setText("2.5");
    // The weights said no since; entering the page decides by the load alone.
    window->SurfaceFuel().SetSuggestionAvailable(false, "Fix Weighting Factors");
    Switch(kSurfaceFuelPage, kCanopyPage);
    EXPECT_TRUE(suggest->isEnabled());
    EXPECT_EQ(suggest->text(), "Fix Weighting Factors");
    EXPECT_EQ(runs, 0);
}

}  // namespace
}  // namespace kv::test
