// The Calculate and Validate commands on a real main window and work copy.
// The crown results' pages are found by their controls' names.
#include <QAction>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QLineSeries>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "main_window/KeyedToolBar.h"
#include "support/NamedControl.h"

#include "CrownRunFixture.h"
#include "common/Format.h"
#include "main_window/KvTabWidget.h"
#include "main_window/views/CanopyView.h"
#include "support/UserInput.h"

namespace kv::test {
namespace {

// Looks up a child control by object name. When none is found it records a non-fatal failure
// naming the control and returns nullptr, so the test goes on and the missing name appears in the
// output.
template <class T>
T* Named(QWidget& window, const QString& name) {
    T* found = window.findChild<T*>(name);
    if (!found) ADD_FAILURE() << "no control " << name.toStdString();
    return found;
}

// Converts pounds to tons by multiplying by 0.0005, then formats the result the way the
// surface-load boxes show it. For example, 3000 lb becomes 1.5, shown as "1.50".
QString Tons(double pounds) { return QString::fromStdString(FormatNumber(pounds * 0.0005, "####0.00")); }

// Returns the first series on the chart whose name matches exactly, or nullptr when no series
// carries that name.
QAbstractSeries* SeriesNamed(QChartView* view, const QString& name) {
    for (QAbstractSeries* s : view->chart()->series())
        if (s->name() == name) return s;
    return nullptr;
}

// Three trees across plots 1 and 2. In plot 2, a half-cut tree leaves all its 1-hour and 10-hour
// fuel and its boles on the ground. The 1-hour moisture of 6 and wind of 20 are typed in before
// the run so they can later be seen copied into the spotting boxes.
TEST_F(CrownRunTest, CompleteRunShowsAndStoresEveryResult) {
    AddTree("1", 1);
    AddTree("1", 2, {{"DBH", 14.0}, {"Height", 80.0}, {"TreesPerAcre", 50.0}});
    AddTree("2", 1, {{"DBH", 6.0}, {"Height", 30.0}, {"CutProportion", 0.5},
                     {"FuelBed1HourProportion", 1.0}, {"FuelBed10HourProportion", 1.0},
                     {"BolesLeftProportion", 1.0}});
    NamedControl<QLineEdit>(*window, "txt1HrFM")->setText("6");
    NamedControl<QLineEdit>(*window, "txtWS")->setText("20");

    // Calculate reports success as a bool. On failure the status line is printed, so the reason
    // the run stopped shows in the test output.
    ASSERT_TRUE(Calculate()) << StatusText().toStdString();
    EXPECT_EQ(StatusText(), "Completed Crown Weight and Surface Depostion Calculation");
    EXPECT_FALSE(window->CrownCalculationNeeded());
    frmKV2& w = *window;
    const BoundaryUnit& unit = Unit();
    const BoundaryUnitOutput& o = unit.BoundaryUnitOutput;
    // The two plot IDs used above, "1" and "2", must give exactly two plots.
    ASSERT_EQ(unit.Plots.Count(), 2u);

    // Plot list, first plot drawn.
    ASSERT_EQ(Named<QComboBox>(w, "cboPlot")->count(), 2);
    EXPECT_EQ(Named<QComboBox>(w, "cboPlot")->itemText(0), "1");
    EXPECT_EQ(Named<QComboBox>(w, "cboPlot")->currentIndex(), 0);
    EXPECT_EQ(Named<QGroupBox>(w, "frePlotCRWN")->title(), "Calculated Plot 1 Canopy Values");
    EXPECT_EQ(w.mnuBulkDensityGraph->text(), "Print Bulk Density Graph for Plot: 1");
    ASSERT_NE(SeriesNamed(Named<QChartView>(w, "gphGraph"), "Canopy Bulk Density (CBD)"), nullptr);

    // Stored: one Plots row per plot, one Trees row per tree.
    EXPECT_EQ(Count("Plots"), 2);
    EXPECT_EQ(Count("Trees"), 3);

    // The crown row of the surface-load table, t/ac with two decimals.
    EXPECT_EQ(NamedControl<QLineEdit>(w, "txtKVSurf_3")->text(), Tons(o.WeightCrownSurfacePerAcre1Hour));
    // The 10-hour cell adds the crown's surface share and the tops. The 1000-hour cell below adds
    // tops, boles and crown surface, so each cell checks how the window sums the stored outputs.
    EXPECT_EQ(NamedControl<QLineEdit>(w, "txtKVSurf_4")->text(), Tons(o.WeightCrownSurfacePerAcre10Hour + o.WeightTopPerAcre10Hour));
    EXPECT_EQ(NamedControl<QLineEdit>(w, "txtKVSurf_6")->text(), Tons(o.WeightTopPerAcre1000Hour + o.WeightBolePerAcre1000Hour +
                                           o.WeightCrownSurfacePerAcre1000Hour));
    // A positive bole weight keeps the next equality from passing just because both boxes read
    // zero.
    EXPECT_GT(o.WeightBolePerAcre1000Hour, 0);
    EXPECT_EQ(NamedControl<QLineEdit>(w, "txtTotSurf_6")->text(), NamedControl<QLineEdit>(w, "txtKVSurf_6")->text());  // no dead and down fuel
    EXPECT_TRUE(NamedControl<QPushButton>(w, "cmdSmartFind")->isEnabled());
    EXPECT_EQ(NamedControl<QPushButton>(w, "cmdSmartFind")->text(), "Suggest Fuel Models");

    // Canopy values and spotting defaults.
    EXPECT_EQ(Named<QLineEdit>(w, "txtAreaCBD")->text(), QString::fromStdString(FormatNumber(o.CanopyBulkDensity, "###0.0000")));
    EXPECT_EQ(NamedControl<QLineEdit>(w, "txt1HrFMSpotIgnite")->text(), "6");
    EXPECT_EQ(NamedControl<QLineEdit>(w, "txtWSSpotIgnite")->text(), "20");
    // TPA-weighted DBH of the three trees: (10x100 + 14x50 + 6x100) / 250 = 9.2.
    EXPECT_EQ(NamedControl<QLineEdit>(w, "txtDBHSpot")->text(), "9");
    EXPECT_FALSE(NamedControl<QCheckBox>(w, "chkCalcSpot")->isChecked());

    // Two plots: every statistics page is offered.
    for (int tab = 1; tab <= 3; ++tab) EXPECT_TRUE(Named<QTabWidget>(w, "tabStats")->isTabEnabled(tab));
    EXPECT_TRUE(Named<QLabel>(w, "lblBURpt")->text().contains("   Analysis Area Averages"));

    // Choosing plot 2 draws it; the scale box redraws it over the area's layers.
    Named<QComboBox>(w, "cboPlot")->setCurrentIndex(1);
    EXPECT_EQ(Named<QGroupBox>(w, "frePlotCRWN")->title(), "Calculated Plot 2 Canopy Values");
    // Counts the bars in the first bar set of the first bar series on the profile graph. It
    // returns -1 when the graph holds no bar series, so a missing series fails the comparison
    // instead of crashing.
    auto barCount = [&] {
        for (QAbstractSeries* s : Named<QChartView>(w, "gphGraph")->chart()->series())
            if (auto* bars = qobject_cast<QBarSeries*>(s)) return bars->barSets().at(0)->count();
        return -1;
    };
    // Plots are looked up by number, so Item(2) is plot "2", the one just chosen in the combo box.
    const auto& plot2 = unit.Plots.Item(2).PlotOutput.Segments;
    EXPECT_EQ(barCount(), static_cast<int>(plot2.Count()));
    // The larger segment count of the two plots. The max-site scale draws the chosen plot over
    // positions for the whole area, so this count sets the bar total.
    const std::size_t most = std::max(unit.Plots.Item(1).PlotOutput.Segments.Count(), plot2.Count());
    ShowPagesOf(Named<QCheckBox>(w, "chkMaxSiteCB"));
    // Per the comment below, if the longer plot has 5 segments the graph then holds 7 bars.
    kv::test::Click(Named<QCheckBox>(w, "chkMaxSiteCB"));
    // most + 1 positions; the last one stands at X = most + 1.
    EXPECT_EQ(barCount(), static_cast<int>(most) + 2);

    // The heights the window's messages read.
    const auto heights = run->CanopyHeights();
    ASSERT_TRUE(heights.has_value());
    EXPECT_EQ(heights->plots.size(), 2u);
}

// Before any run there is no profile. After one, the profile follows the plot chosen in cboPlot.
// Turning on the max-site scale lengthens that profile without changing which plot the group box
// names.
TEST_F(CrownRunTest, TheLargeGraphTakesThePlotChosenOnItsScale) {
    AddTree("1", 1);
    AddTree("2", 1, {{"Height", 40.0}});
    EXPECT_FALSE(run->ChosenPlotProfile().has_value());  // nothing computed yet
    ASSERT_TRUE(Calculate());
    Named<QComboBox>(*window, "cboPlot")->setCurrentIndex(1);
    const std::optional<PlotProfile> profile = run->ChosenPlotProfile();
    ASSERT_TRUE(profile.has_value());
    EXPECT_EQ(profile->plotNum, "2");
    EXPECT_EQ(profile->bars.size(), Unit().Plots.Item(2).PlotOutput.Segments.Count());
    ShowPagesOf(Named<QCheckBox>(*window, "chkMaxSiteCB"));
    kv::test::Click(Named<QCheckBox>(*window, "chkMaxSiteCB"));
    // The scale adds area-wide positions, so the chosen plot's profile grows past its own segment
    // count.
    EXPECT_GT(run->ChosenPlotProfile()->bars.size(), profile->bars.size());
    EXPECT_EQ(Named<QGroupBox>(*window, "frePlotCRWN")->title(), "Calculated Plot 2 Canopy Values");
}

// One tree in a single plot "A". The statistics pages stay off, and with no load in the 0-3 inch
// class the fuel-model suggestion is disabled and relabelled. The completion status still shows.
TEST_F(CrownRunTest, SinglePlotOffersOnlyTheSummaryPage) {
    AddTree("A", 1);  // nothing falls to the ground
    ASSERT_TRUE(Calculate());
    for (int tab = 1; tab <= 3; ++tab) EXPECT_FALSE(Named<QTabWidget>(*window, "tabStats")->isTabEnabled(tab));
    // No 0-3 in load to suggest a fuel model from; the completion still shows.
    EXPECT_EQ(NamedControl<QLineEdit>(*window, "txtTotSurf_8")->text(), "0.00");
    EXPECT_FALSE(NamedControl<QPushButton>(*window, "cmdSmartFind")->isEnabled());
    EXPECT_EQ(NamedControl<QPushButton>(*window, "cmdSmartFind")->text(), "Can't Suggest Fuel Models");
    EXPECT_EQ(StatusText(), "Completed Crown Weight and Surface Depostion Calculation");
}

// With an empty tree table the run asks whether to skip to manual canopy values. Answering No
// leaves an error status, two beeps and the crown calculation still needed.
TEST_F(CrownRunTest, EmptyTreeTableRefusedWithTwoBeeps) {
    dialogs.answers = {MessageAnswer::No};
    BoundaryUnit* before = program.CurrentBoundaryUnit.get();
    EXPECT_FALSE(Calculate());
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text,
              "There are no tree records. Do you want to skip\rcrown weight calculations and enter canopy "
              "values\rmanually? If so press YES to skip");
    EXPECT_EQ(dialogs.messages[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(StatusText(), "Error: You must enter at least one Plot and Tree");
    EXPECT_EQ(dialogs.beeps, 2);
    EXPECT_TRUE(window->CrownCalculationNeeded());
    // Comparing the pointer shows the refused run did not replace the current analysis area.
    EXPECT_EQ(program.CurrentBoundaryUnit.get(), before);
}

// Answering Yes switches to fire-only mode instead of computing, so Calculate still returns false.
// The checks below cover the spotting and torching defaults, the disabled canopy factors and the
// crown command turned off.
TEST_F(CrownRunTest, EmptyTreeTableAcceptedSwitchesToFireOnlyMode) {
    dialogs.answers = {MessageAnswer::Yes};
    EXPECT_FALSE(Calculate());
    frmKV2& w = *window;
    EXPECT_EQ(NamedControl<QLineEdit>(w, "txtTreeHeightSpotIgnite")->text(), "10");
    EXPECT_EQ(NamedControl<QLineEdit>(w, "txtCoverHeightSpot")->text(), "10");
    EXPECT_EQ(NamedControl<QLineEdit>(w, "txtDBHSpot")->text(), "5");
    EXPECT_EQ(NamedControl<QLineEdit>(w, "txtTreesTorch")->text(), "1");
    EXPECT_EQ(NamedControl<QLineEdit>(w, "txtCrowingIndex")->text(), "N/C");
    EXPECT_FALSE(NamedControl<QCheckBox>(w, "chkCalcSpot")->isChecked());
    EXPECT_FALSE(w.findChild<QGroupBox*>("Frecanopyfactors")->isEnabled());
    EXPECT_TRUE(program.FireOnlyMode);
    EXPECT_EQ(w.findChild<QLineEdit*>("txtCBDUsed")->text(), "0");
    EXPECT_EQ(w.findChild<QComboBox*>("cboCBHPlay")->currentText(), "1");  // the manual base height, under its own label
    EXPECT_TRUE(NamedControl<QLineEdit>(w, "txtCBHUsed")->isHidden());
    // The whole switch, not half of it: the ceiling list, the pages, the
    // manual base height, no crown calculation, and nothing left computing.
    EXPECT_EQ(w.findChild<QComboBox*>("cboCCHPlay")->count(), 199);
    EXPECT_FALSE(NamedControl<QRadioButton>(w, "optCalcCBH")->isEnabled());
    EXPECT_TRUE(NamedControl<QRadioButton>(w, "optOverRideCBH")->isChecked());
    EXPECT_FALSE(w.tabMain->isTabEnabled(1));
    EXPECT_FALSE(w.barMain->button("CalcCrown")->isEnabled());
    EXPECT_FALSE(w.mnuCalculateCrown->isEnabled());
    EXPECT_EQ(StatusText(), "");
}

// Plot 1 tree 2 has an empty height, so it gives no tree. The run still completes: it names the
// row with its plot, tree and reason in one message and adds the count to the status. Only tree 1
// reaches plot 1.
TEST_F(CrownRunTest, RowsThatGiveNoTreeAreNamedAndCounted) {
    AddTree("1", 1);
    AddTree("1", 2, {{"Height", QVariant()}});
    ASSERT_TRUE(Calculate());
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].text.startsWith("1 tree row(s) gave no tree and were left out of the "
                                                    "calculation:\rRow "))
        << dialogs.messages[0].text.toStdString();
    EXPECT_TRUE(dialogs.messages[0].text.endsWith(", Plot 1, Tree 2: Height is empty"));
    EXPECT_EQ(StatusText(), "Completed Crown Weight and Surface Depostion Calculation (1 tree row(s) left out)");
    EXPECT_EQ(Unit().Plots.Item(1).Trees.Count(), 1u);
}

// The failure comes after the computation itself, yet the crown calculation must stay needed.
TEST_F(CrownRunTest, AFailureWhileTheResultsAreShownEndsTheRunAsAFailure) {
    AddTree("1", 1);
    // The canopy base height factor is read once the what-if list is filled,
    // after the computation: its failure ends the run as a failure.
    window->findChild<QComboBox*>("cboCBHAdjust")->setEditText("x");
    EXPECT_FALSE(Calculate());
    EXPECT_TRUE(StatusText().startsWith("Compute KV: You have an error in Canopy base height adjustment"))
        << StatusText().toStdString();
    EXPECT_TRUE(window->CrownCalculationNeeded());
}

// Fire-only mode set directly on the program state: the run returns false, builds an area with no
// plots, asks nothing and leaves the plot list empty.
TEST_F(CrownRunTest, FireOnlyModeGivesAnEmptyAreaAndShowsNothing) {
    AddTree("1", 1);
    program.FireOnlyMode = true;
    EXPECT_FALSE(Calculate());
    EXPECT_EQ(Unit().Plots.Count(), 0u);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(Named<QComboBox>(*window, "cboPlot")->count(), 0);
}

// A first run stores its trees. A second run with an unknown species code must fail, and its
// status must name the code. The stored Trees rows must stay as the first run left them, and the
// canopy heights must be gone.
TEST_F(CrownRunTest, ComputationErrorIsReportedAndStoresNothing) {
    AddTree("1", 1);
    ASSERT_TRUE(Calculate());
    const long long treesBefore = Count("Trees");
    AddTree("1", 2, {{"SpeciesCode", "ZZZZ"}});
    // Zeroing the count means only the failing second run's beeps are checked.
    dialogs.beeps = 0;
    EXPECT_FALSE(Calculate());
    EXPECT_TRUE(StatusText().startsWith("Compute KV: You have an error in ")) << StatusText().toStdString();
    EXPECT_TRUE(StatusText().contains("ZZZZ")) << StatusText().toStdString();
    EXPECT_EQ(dialogs.beeps, 2);  // the error status and the run's own
    EXPECT_TRUE(window->CrownCalculationNeeded());
    EXPECT_EQ(Count("Trees"), treesBefore);  // the last results stay whole
    EXPECT_FALSE(run->CanopyHeights().has_value());
}

// A DBH of 0.3 is below the warning's threshold. Answering No stops the run. The status holds the
// "Compute KV:" prefix twice, and there is one beep, not the two an error gives.
TEST_F(CrownRunTest, StopAtTheDbhWarningIsInformationWithOneBeep) {
    AddTree("1", 1, {{"DBH", 0.3}});
    dialogs.answers = {MessageAnswer::No};
    EXPECT_FALSE(Calculate());
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].text.startsWith("WARNING: DBH of less than .5"));
    EXPECT_TRUE(StatusText().startsWith("Compute KV: Compute KV:Possible Error: ")) << StatusText().toStdString();
    EXPECT_EQ(dialogs.beeps, 1);
    EXPECT_TRUE(window->CrownCalculationNeeded());
}

// Covers validation's three outcomes. An empty table gives the plot-and-tree error. A good
// inventory gives "Inventory OK" without disturbing the computed area. Bad rows report the first
// one by plot and tree and count the rest.
TEST_F(CrownRunTest, ValidateReportsInventoryOkOrTheError) {
    run->ValidateInventory();
    EXPECT_EQ(StatusText(), "Error: You must enter at least one Plot and Tree");
    EXPECT_EQ(dialogs.beeps, 2);

    AddTree("1", 1);
    ASSERT_TRUE(Calculate());
    const BoundaryUnit* computed = program.CurrentBoundaryUnit.get();
    const double density = Unit().BoundaryUnitOutput.CanopyBulkDensity;
    run->ValidateInventory();
    EXPECT_EQ(StatusText(), "Inventory OK");
    // The check builds an area of its own: the computed one stays, results and all.
    EXPECT_EQ(program.CurrentBoundaryUnit.get(), computed);
    EXPECT_EQ(Unit().BoundaryUnitOutput.CanopyBulkDensity, density);
    EXPECT_GT(density, 0);
    EXPECT_FALSE(window->CrownCalculationNeeded());

    AddTree("1", 2, {{"Height", QVariant()}});
    AddTree("1", 3, {{"CrownRatio", QVariant()}});
    run->ValidateInventory();
    EXPECT_EQ(StatusText(), "Validate File: You have an error in Plot:1 Tree: 2, Height is empty (and 1 more rows "
                            "that give no tree)");

    // Emptying the table leaves the blank-ID row as the only one, so its error is the one
    // reported.
    db->Exec("DELETE FROM EditTrees");
    // A plot ID of only spaces is reported as no plot ID at all.
    AddTree("   ", 1);
    run->ValidateInventory();
    EXPECT_EQ(StatusText(), "Validate File: You have an error in No Plot ID specified");
}

// With Super User Mode and segment output on, the run writes a Latin-1 dump with CRLF line ends to
// Reports/Crown.txt under the test directory. The same text opens the rtOut box.
TEST_F(CrownRunTest, SuperUserModeWritesTheDiagnosticDump) {
    program.SuperUserMode = true;
    AddTree("1", 1);
    window->findChild<QCheckBox*>("chkSeg")->setChecked(true);
    ASSERT_TRUE(Calculate());
    // The dump lands in a Reports folder under the fixture's directory, so the path is built from
    // dir.
    QFile file(QDir(dir.path()).filePath("Reports/Crown.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(file.readAll());
    EXPECT_TRUE(text.startsWith("Kavarin - "));
    EXPECT_TRUE(text.contains("\r\nAnalysis Area Defaults\r\n\r\nDom Bio Adjust: \t\t1.0\r\n"));
    EXPECT_TRUE(text.contains("\r\nPlot: 1\r\n\r\nTree:  1 \r\n"));
    EXPECT_TRUE(text.contains("\r\nSegment values\r\nSeg\tWeight\tB Dens\tR Mean\tMaxBD\t > CBD\r\n"));
    EXPECT_EQ(window->findChild<QPlainTextEdit*>("rtOut")->toPlainText().left(10), "Kavarin - ");
}

// Saves pictures of the profile graph, the five statistics charts, the summary and two pages of
// the window. It checks only that each picture saves.
TEST_F(CrownRunTest, ChartsLookRight) {
    AddTree("1", 1);
    AddTree("1", 2, {{"DBH", 16.0}, {"Height", 90.0}, {"TreesPerAcre", 40.0}});
    AddTree("2", 1, {{"DBH", 8.0}, {"Height", 45.0}, {"CutProportion", 0.5}, {"BolesLeftProportion", 1.0}});
    ASSERT_TRUE(Calculate());
    // KV_PNG_DIR keeps the pictures for a person to look at.
    const QString out = qEnvironmentVariable("KV_PNG_DIR", dir.path());
    // A minimum size fixes how large the grabbed picture is.
    Named<QChartView>(*window, "gphGraph")->setMinimumSize(800, 500);
    EXPECT_TRUE(Named<QChartView>(*window, "gphGraph")->grab().save(out + "/profile.png"));
    // The statistics charts are named chtStat_0 to chtStat_4.
    for (int i = 0; i < 5; ++i) {
        auto* chart = Named<QChartView>(*window, QString("chtStat_%1").arg(i));
        chart->setMinimumSize(500, 420);
        EXPECT_TRUE(chart->grab().save(QString("%1/stat%2.png").arg(out).arg(i)));
    }
    EXPECT_TRUE(Named<QLabel>(*window, "lblBURpt")->grab().save(out + "/summary.png"));
    // The surface page of tabMain and the first page of tabCrownFire are brought forward in turn
    // before the whole window is grabbed.
    window->tabMain->setCurrentIndex(2);
    EXPECT_TRUE(window->grab().save(out + "/surface.png"));
    window->tabCrownFire->setCurrentIndex(0);
    EXPECT_TRUE(window->grab().save(out + "/canopy.png"));
}

}  // namespace
}  // namespace kv::test
