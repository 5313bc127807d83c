// The crown results' pages: what they show of typed results, and the
// handlers of their boxes.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "support/NamedControl.h"
#include "MainWindowFixture.h"
#include "crown_run/CanopyResults.h"
#include "crown_run/FuelbedDepth.h"
#include "crown_run/PlotProfile.h"
#include "main_window/views/CanopyView.h"
#include "main_window/views/QuickResultsView.h"
#include "main_window/views/RestrictedDefaultsView.h"
#include "main_window/views/SurfaceFuelView.h"
#include "support/UserInput.h"

namespace kv::test {
namespace {

// Feeds made-up results into the crown result views and checks what each box shows: canopy values
// in their number patterns with metric conversions, the plot list and plot frame, densities worked
// out from the area density, the what-if list, the density method, the surface fuel table with
// depths and totals, and the statistics tabs. Get finds a child by name and type and records a
// failure when it is absent; Text reads a line edit through it; Feet wraps a number as a shown
// height in the Height state.
class CrownViews : public MainWindowTest {
protected:
    template <class T = QLineEdit>
    T* Get(const char* name) const {
        T* found = window->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QString Text(const char* name) const { return Get(name)->text(); }
    static ShownHeight Feet(double feet) { return {ShownHeight::State::Height, feet}; }
};

TEST_F(CrownViews, CanopyValuesInTheirPatternsWithTheirKgPerCubicMetre) {
    CanopyValues area;
    area.standHeight = 73.9;
    area.crowningFuel = 3.65123093754477;
    area.baseHeight = Feet(12.5);
    area.ceilingHeight = Feet(80);
    area.bulkDensity = 0.123456;
    // The second argument fills txtbasal with one decimal: 150.04 shows 150.0.
    window->Canopy().ShowArea(area, 150.04);
    // Mended: the page cut the stand height to 73 where the outputs report
    // printed 74; both round it now.
    EXPECT_EQ(Text("txtStandHeight"), "74");
    // Two decimals: 3.6512... shows 3.65.
    EXPECT_EQ(Text("txtAvgCrownFuel"), "3.65");
    // Heights show in whole feet: 12.5 rounds to 13.
    EXPECT_EQ(Text("txtCanopyHeight_0"), "13");
    EXPECT_EQ(Text("txtCanopyHeight_1"), "80");
    EXPECT_EQ(Text("txtAreaCBD"), "0.1235");
    EXPECT_EQ(Text("txtAreaCBDMetric"), "1.9783");  // 0.1235 x 16.01848281
    EXPECT_EQ(Text("txtbasal"), "150.0");

    area.baseHeight = ShownHeight::NotComputed();
    area.ceilingHeight = ShownHeight::NotComputed();
    // 0.9 rounds up to 1 rather than being cut to 0.
    area.standHeight = 0.9;
    window->Canopy().ShowArea(area, 0);
    EXPECT_EQ(Text("txtCanopyHeight_0"), "N/C");
    EXPECT_EQ(window->Canopy().ShownCeilingHeight().state, ShownHeight::State::NotComputed);
    EXPECT_EQ(Text("txtStandHeight"), "1");

    // The crowning fuel box keeps two decimals whoever writes it; "N/C" stays.
    Get("txtAvgCrownFuel")->setText("73.0246187508954");
    EXPECT_EQ(Text("txtAvgCrownFuel"), "73.02");
    Get("txtAvgCrownFuel")->setText("N/C");
    EXPECT_EQ(Text("txtAvgCrownFuel"), "N/C");
}

TEST_F(CrownViews, ThePlotListChoosesAPlotAndThePlotFrameShowsIt) {
    int chosen = 0;
    commands.ShowChosenPlotFake = [&] { ++chosen; };
    window->Canopy().ShowPlotList({"1", "7"});
    EXPECT_EQ(chosen, 1);  // the first entry is chosen
    Get<QComboBox>("cboPlot")->setCurrentIndex(1);
    EXPECT_EQ(chosen, 2);
    ShowPagesOf(Get<QCheckBox>("chkMaxSiteCB"));
    kv::test::Click(Get<QCheckBox>("chkMaxSiteCB"));
    // Ticking the maximum-site box asks for the plot once more, with plot 7 still chosen.
    EXPECT_EQ(chosen, 3);
    EXPECT_TRUE(window->Canopy().UseAreaMaximum());
    EXPECT_EQ(window->Canopy().ChosenPlot(), "7");

    PlotProfile profile;
    profile.plotNum = "7";
    CanopyValues plot;
    plot.baseHeight = ShownHeight::NotApplicable();
    plot.ceilingHeight = Feet(41.5);
    plot.bulkDensity = 0.0123;
    plot.crowningFuel = 0.456;
    window->Canopy().ShowPlot(profile, plot);
    // The title takes its number from the profile's plotNum.
    EXPECT_EQ(Get<QGroupBox>("frePlotCRWN")->title(), "Calculated Plot 7 Canopy Values");
    EXPECT_EQ(Text("txtPlotCanopyBaseHeight"), "N/A");
    EXPECT_EQ(Text("txtPlotCanopyCeilingHeight"), "42");
    EXPECT_EQ(Text("txtPlotCBD"), "0.0123");
    // 0.0123 x 16.01848281 = 0.19703, which to four decimals is 0.1970 and shows without its last
    // zero.
    EXPECT_EQ(Text("txtPlotCBDMetric"), "0.197");
    // Two decimals: 0.456 shows 0.46.
    EXPECT_EQ(Text("txtPlotAvgCrownFuel"), "0.46");
}

TEST_F(CrownViews, TheAreaDensityWorksOutTheValuesUsed) {
    auto* adjustment = Get<QComboBox>("cboCBDAdjust");
    // Adds a 1.500 factor and chooses it, so the density used is the area density times 1.5.
    adjustment->addItem("1.500");
    adjustment->setCurrentIndex(adjustment->count() - 1);
    CanopyValues area;
    area.baseHeight = Feet(12);
    area.ceilingHeight = Feet(40);
    window->Canopy().ShowArea(area, 0);
    window->RestrictedDefaults().ShowAreaDensity(0.04567);
    EXPECT_EQ(Text("txtAvgCBD"), "0.0457");
    EXPECT_EQ(window->findChild<QLineEdit*>("txtCBDUsed")->text(), "0.0686");  // 1.5 x 0.0457 = 0.06855, shown "###0.0###"
    // The base height used is the area's, 12 feet.
    EXPECT_EQ(NamedControl<QLineEdit>(*window, "txtCBHUsed")->text(), "12");
    // Written as a number of any length, the box shows its pattern.
    Get("txtAvgCBD")->setText("0.062");
    EXPECT_EQ(Text("txtAvgCBD"), "0.062");
    // 1.5 x 0.062 = 0.093.
    EXPECT_EQ(window->findChild<QLineEdit*>("txtCBDUsed")->text(), "0.093");
}

TEST_F(CrownViews, ChoosingTheFirstWhatIfEntryMarksTheFireCalculationNeeded) {
    // Starts with fire results current so the later check shows that choosing the entry changed
    // the state.
    window->SetFireCalcState(-1);
    WhatIfEntry five{5, 0.0077, 7700};
    WhatIfEntry six{6, 0.0115, 11500};
    window->RestrictedDefaults().ShowWhatIfList({five, six}, false);
    auto* list = Get<QComboBox>("cboCanopyBaseHeightPlay");
    // Each entry shows its height, then its density.
    EXPECT_EQ(list->itemText(0), "  5  - 0.0077");
    EXPECT_EQ(list->currentIndex(), 0);
    EXPECT_TRUE(window->Calc().FireCalculationNeeded());
    // The density read back is the chosen entry's.
    EXPECT_EQ(window->RestrictedDefaults().Read().layerDensity, 0.0077);

    // No entries: "0", chosen only when asked.
    window->RestrictedDefaults().ShowWhatIfList({}, false);
    EXPECT_EQ(list->count(), 1);
    EXPECT_EQ(list->currentIndex(), -1);
}

TEST_F(CrownViews, ChoosingTheChosenDensityMethodKeepsADensityTypedByHand) {
    window->findChild<QLineEdit*>("txtCBDUsed")->setText("0.25");
    window->RestrictedDefaults().ChooseMaxDensityMethod();  // chosen from the start
    EXPECT_EQ(window->findChild<QLineEdit*>("txtCBDUsed")->text(), "0.25");

    // Nor does code that clears it: the method stays chosen.
    Get<QRadioButton>("optCBDMethod_0")->setChecked(false);
    EXPECT_TRUE(Get<QRadioButton>("optCBDMethod_0")->isChecked());
    EXPECT_EQ(window->findChild<QLineEdit*>("txtCBDUsed")->text(), "0.25");
}

TEST_F(CrownViews, TheCrownRowItsDepthAndTheTotalsOfTheSurfaceTable) {
    CrownSurfaceRow row;
    row.foliage = 0.5;
    row.oneHour = 0.25;
    row.tenHour = 1;
    row.thousandHour = 3;
    row.withFoliage = 1.75;
    row.withoutFoliage = 1.25;
    window->SurfaceFuel().ShowCrownRow(row);
    Get("txtDDWSurf_4")->setText("1.50");
    Get("txtDDWSurf_6")->setText("2.00");
    double suggested = 0;
    // Composite species and activity on flat ground: 0.728 x sqrt(1 / (0.289 x 11.64 x 1.13 x 0.48)).
    window->SurfaceFuel().ShowFuelbedDepthsAndTotals(DepthConstantsFor(0, 0), 0, false, suggested);
    EXPECT_EQ(Text("txtKVSurf_1"), "0.54");  // 0.538947... as the table shows it
    EXPECT_EQ(Text("txtKVSurf_8"), "1.75");
    EXPECT_EQ(Text("txtDDWSurf_0"), "1.50");
    // 1.50 typed plus the crown row's 1 for its ten-hour fuel gives 2.50.
    EXPECT_EQ(Text("txtTotSurf_4"), "2.50");
    EXPECT_EQ(Text("txtTotSurf_6"), "5.00");  // crowns, boles and tops plus dead and down
    // Outside fire-only mode nothing is suggested, so the value stays 0.
    EXPECT_EQ(suggested, 0);

    // Fire-only mode keeps the depth given with the dead and down fuel and offers the computed one.
    Get("txtDDWSurf_1")->setText("0.6");
    window->SurfaceFuel().ShowFuelbedDepthsAndTotals(DepthConstantsFor(0, 0), 0, true, suggested);
    // The total uses the 0.6 typed, not the computed 0.54.
    EXPECT_EQ(Text("txtTotSurf_1"), "0.60");
    // The computed depth comes back through suggested, and the button that offers it is no longer
    // hidden.
    EXPECT_GT(suggested, 0.8);
    EXPECT_FALSE(Get<QPushButton>("cmdSuggestFBD")->isHidden());

    // Without a predominant species nothing is worked out.
    Get("txtKVSurf_1")->setText("9.99");
    window->SurfaceFuel().ShowFuelbedDepthsAndTotals(DepthConstantsFor(0, -1), 0, false, suggested);
    EXPECT_EQ(Text("txtKVSurf_1"), "9.99");
}

TEST_F(CrownViews, StatisticsPagesFollowThePlotCount) {
    QuickResultsView& page = window->QuickResults();
    page.ShowSummaryPageOnly();
    auto* tabs = Get<QTabWidget>("tabStats");
    // Tabs 1 to 3, every tab after Summary, are disabled on the summary-only page.
    for (int i = 1; i <= 3; ++i) EXPECT_FALSE(tabs->isTabEnabled(i));
    page.OfferStatisticsPages(true);
    for (int i = 1; i <= 3; ++i) EXPECT_TRUE(tabs->isTabEnabled(i));
    page.ShowSummary("\n   Analysis Area Averages\n");
    // The summary goes to lblBURpt as given, newlines and leading spaces included.
    EXPECT_EQ(Get<QLabel>("lblBURpt")->text(), "\n   Analysis Area Averages\n");
    EXPECT_TRUE(page.OnSummaryPage());
}

}  // namespace
}  // namespace kv::test
