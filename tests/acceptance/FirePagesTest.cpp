// The fire pages follow their inputs, through the program as its users start
// it: a project with trees is opened and its crown weights calculated; a
// fuel model is picked from a set and category; every input of the
// environment page is changed in turn and the fire calculated again; the
// hours change the fire size; the suggestion picks a model; a run is logged.
#include <QDate>

#include "FirePagesFixture.h"
#include "main_window/views/FireResultTexts.h"

namespace kv::test {
namespace {

// Choosing a set and categories fills the list with their models; a click
// on a model names it on the surface fuel and results pages, shows its loads
// in the table's model row, marks the fire calculation needed, and the next
// run spreads the fire in that model.
TEST_F(FirePages, AClickedModelIsTheOneNamedShownAndRun) {
    OpenAndCalculateCrown();
    ShowFirePage(kSurfaceFuelPage);
    Choose("cboFuelModelSet", FuelModelSet2005Name);
    for (int category = 1; category <= 4; ++category) Tick(QString("chkFMDisplay_%1").arg(category), category == 3);
    ASSERT_GT(ModelList()->topLevelItemCount(), 0);
    for (int i = 0; i < ModelList()->topLevelItemCount(); ++i)
        EXPECT_EQ(ModelList()->topLevelItem(i)->text(17), "3 - Timber/Litter") << i;
    EXPECT_EQ(ModelRow("GR01"), nullptr);  // grass is not shown

    ClickModel("TU03");
    EXPECT_TRUE(FireNeeded());
    const QString name = "TU03 - Moderate load, humid climate timber-grass-shrub (Dynamic)";
    EXPECT_EQ(Text("lblModelSelected_0"), name);
    EXPECT_EQ(Text("lblModelSelected_1"), name);
    const FuelModel model = SetModel("TU03");
    auto twoDecimals = [](double value) { return QString::fromStdString(FormatNumber(value, "####0.00")); };
    EXPECT_EQ(Text("txtFMSurf_1"), twoDecimals(model.BulkDensityDepth));
    EXPECT_EQ(Text("txtFMSurf_3"), twoDecimals(model.Loading1Hour));
    EXPECT_EQ(Text("txtFMSurf_4"), twoDecimals(model.Loading10Hour));
    EXPECT_EQ(Text("txtFMSurf_5"), twoDecimals(model.Loading100Hour));
    EXPECT_EQ(Text("txtFMSurf_6"), twoDecimals(model.LoadingLiveHerb));
    EXPECT_EQ(Text("txtFMSurf_7"), twoDecimals(model.LoadingLiveWoody));

    FireRunRequest expected = RequestShown();
    expected.fuelModel = model;
    CalculateFire();
    EXPECT_EQ(Figures(Shown()), Figures(RunOf(expected)));
    EXPECT_EQ(Text("txtROS"), QString::fromStdString(FormatNumber(RunOf(expected).surface.rateOfSpread, "####0.0")));

    // Another model: another fire.
    const std::string before = Figures(Shown());
    ClickModel("TU05");
    EXPECT_EQ(Text("lblModelSelected_1"), "TU05 - Very high load, dry climate timber-shrub");
    CalculateFire();
    EXPECT_NE(Figures(Shown()), before);
    expected.fuelModel = SetModel("TU05");
    EXPECT_EQ(Figures(Shown()), Figures(RunOf(expected)));
}

// One row per input of the environment page: the text typed or the entry
// chosen, and what the run should read from it.
struct EnvironmentInput {
    const char* control;
    const char* value;
    std::function<void(FireRunRequest&)> apply;
    bool changesTheFire;  // in this stand and model
};

void WithMidflame(FireRunRequest& r) {
    r.environment.midflameWind = MidflameWindOf(r.environment.twentyFootWind, r.environment.windAdjustment);
}

// Every input marks the fire calculation needed, and the next run reads its
// new value: the program's run gives, to the last digit, the run of the
// request before the change with that one value changed.
TEST_F(FirePages, EveryEnvironmentInputReachesTheNextRun) {
    OpenAndCalculateCrown();
    ClickModel("TU03");
    // A switch of fire pages applies the model again, which marks the fire
    // needed: the run comes after it, and the inputs are changed on the page.
    ShowFirePage(kEnvironmentPage);
    CalculateFire();
    const std::vector<EnvironmentInput> inputs = {
        {"txt1HrFMReference", "7", [](FireRunRequest& r) {
             r.environment.referenceOneHourMoisture = 7;
             r.spotting.referenceOneHourMoisture = 7;  // its spotting twin follows
         }, false},
        {"txt1HrFM", "6", [](FireRunRequest& r) { r.environment.oneHourMoisture = r.spotting.oneHourMoisture = 6; }, true},
        {"txt10hrFM", "9", [](FireRunRequest& r) { r.environment.tenHourMoisture = 9; }, true},
        {"txt100hrFM", "11", [](FireRunRequest& r) { r.environment.hundredHourMoisture = 11; }, true},
        {"txtHerbFM", "95", [](FireRunRequest& r) { r.environment.herbMoisture = 95; }, true},
        {"txtWoodyFM", "120", [](FireRunRequest& r) { r.environment.woodyMoisture = 120; }, true},
        {"txtWS", "12", [](FireRunRequest& r) {
             r.environment.twentyFootWind = r.spotting.twentyFootWind = 12;
             WithMidflame(r);
         }, true},
        {"cboWindReduce", ".4", [](FireRunRequest& r) {
             r.environment.windAdjustment = 0.4;
             WithMidflame(r);
         }, true},
        {"txtTemp", "88", [](FireRunRequest& r) { r.environment.temperature = r.spotting.temperature = 88; }, true},
        {"cboSlope_1", "40", [](FireRunRequest& r) { r.environment.slope = 40; }, true},
        {"cboMoistContent", "90", [](FireRunRequest& r) { r.environment.foliarMoisture = 90; }, true},
        {"chkCalcSpot", "ticked", [](FireRunRequest& r) { r.spotting.calculate = true; }, true},
        {"txtDBHSpot", "20", [](FireRunRequest& r) { r.spotting.dbh = 20; }, true},
        {"txt1HrFMSpotIgnite", "5", [](FireRunRequest& r) { r.spotting.oneHourMoisture = 5; }, true},
        {"txtTempSpotIgnite", "100", [](FireRunRequest& r) { r.spotting.temperature = 100; }, true},
        {"cboShading", "10", [](FireRunRequest& r) { r.spotting.shading = 10; }, true},  // from the 11-50 % class to 0-10 %
        {"txtWSSpotIgnite", "25", [](FireRunRequest& r) { r.spotting.twentyFootWind = 25; }, true},
        {"txtTreeHeightSpotIgnite", "60", [](FireRunRequest& r) { r.spotting.treeHeight = 60; }, true},
        {"txtCoverHeightSpot", "50", [](FireRunRequest& r) { r.spotting.coverHeight = 50; }, true},
        {"cboCanopyDownWind", "Closed", [](FireRunRequest& r) { r.spotting.canopyDownwind = CanopyDownwind::Closed; }, true},
        {"cboSpeciesSpot", "Ponderosa Pine, Lodgepole Pine", [](FireRunRequest& r) { r.spotting.speciesGroup = 3; }, true},
        {"txtTreesTorch", "5", [](FireRunRequest& r) { r.spotting.torchingTrees = 5; }, true},
    };
    for (const EnvironmentInput& input : inputs) {
        SCOPED_TRACE(input.control);
        FireRunRequest expected = RequestShown();
        const std::string before = Figures(Shown());
        ASSERT_FALSE(FireNeeded());
        const QString control = input.control;
        if (control == "chkCalcSpot") Tick(control, true);
        else if (control == "cboCanopyDownWind" || control == "cboSpeciesSpot") Choose(control, input.value);
        else Type(control, input.value);
        EXPECT_TRUE(FireNeeded());
        input.apply(expected);
        if (control == "txtWS") {
            EXPECT_EQ(Text("txtMidFlameWind"), "3.60");  // 12 x .3
        }
        if (control == "cboWindReduce") {
            EXPECT_EQ(Text("txtMidFlameWind"), "4.80");  // 12 x .4
        }
        CalculateFire();
        const FireRunResult run = RunOf(expected);
        EXPECT_EQ(Figures(Shown()), Figures(run));
        if (input.changesTheFire) {
            EXPECT_NE(Figures(run), before);
        }
    }
    EXPECT_EQ(Text("txtSpotDistTrees"), QString::fromStdString(FormatNumber(*Shown().spotting->torchingTreesDistance, "#0.00")));
}

// The hours change the fire size at once, without a new run; an hours box
// left empty holds 1 hour.
TEST_F(FirePages, HoursRecomputeTheFireSize) {
    OpenAndCalculateCrown();
    ClickModel("TU03");
    CalculateFire();
    ShowFirePage(kEffectsPage);
    FireRunRequest request = RequestShown();
    const QString oneHour = Text("txtAcresSE");
    Type("txtHours", "3");
    EXPECT_FALSE(FireNeeded());
    request.hours = 3;
    const double acres = RunOf(request).growth.acres;
    EXPECT_EQ(Text("txtAcresSE"), QString::fromStdString(FormatNumber(acres, "###,##0.00")));
    EXPECT_NE(Text("txtAcresSE"), oneHour);

    Type("txtHours", "");
    EXPECT_EQ(Text("txtHours"), "");
    PressIn(Control<QLineEdit>("txtHours"), Qt::Key_Return);
    EXPECT_EQ(Text("txtHours"), "1");
    EXPECT_EQ(Text("txtAcresSE"), oneHour);
}

// With a known total surface load the suggestion scores the timber models,
// lists the closest first and applies it.
TEST_F(FirePages, TheSuggestionAppliesTheClosestModel) {
    OpenAndCalculateCrown();
    ShowFirePage(kSurfaceFuelPage);
    Choose("cboFuelModelSet", FuelModelSet1982Name);
    // Model 8's bed as the profile: depth 0.2 ft, 1.5, 1.0 and 2.5 t/ac of
    // 1-, 10- and 100-hr fuel; the crown row adds the trees' deposits.
    Type("txtDDWSurf_1", "0.2");
    Type("txtDDWSurf_3", "1.5");
    Type("txtDDWSurf_4", "1");
    Type("txtDDWSurf_5", "2.5");
    Trigger("mnuCalculateCrown");  // the totals are worked out with the crown
    const double depth = Text("txtTotSurf_1").toDouble(), oneHour = Text("txtTotSurf_3").toDouble();
    const double small = oneHour + Text("txtTotSurf_4").toDouble() + Text("txtTotSurf_5").toDouble();
    ASSERT_GT(small, 0);
    ASSERT_TRUE(Enabled("cmdSmartFind"));
    // Weights that do not add up to 1 stop the suggestion until they do.
    ShowPagesOf("txtWFDepth");
    Type("txtWFDepth", ".6");
    EXPECT_FALSE(Enabled("cmdSmartFind"));
    EXPECT_EQ(Text("cmdSmartFind"), "Fix Weighting Factors");
    EXPECT_EQ(Text("lblWeightTotal"), "Total: 0.9");
    Type("txtWFDepth", ".7");
    ASSERT_TRUE(Enabled("cmdSmartFind"));
    EXPECT_EQ(Text("cmdSmartFind"), "Suggest Fuel Models");
    ShowFirePage(kSurfaceFuelPage);
    Click("cmdSmartFind");

    // The ranking, worked out by hand from the suggestion's scoring for each listed model.
    struct Scored { double score; QString id; };
    std::vector<Scored> scored;
    for (const FuelModel& m : *CurrentFuelModels()) {
        if (m.FuelCat != 3) continue;
        const FuelModel listed = ListedFuelModel(m);
        const double d = std::fabs(depth - listed.BulkDensityDepth) * 100 / depth * 0.7;
        double s = 0.1 * std::fabs(small - (listed.Loading1Hour + listed.Loading10Hour + listed.Loading100Hour)) * 100 / small;
        if (s < 1) s = 1;
        const double h = std::fabs(oneHour - listed.Loading1Hour) * 100 / oneHour * 0.2;
        scored.push_back({s + d + h, QString::fromStdString(m.FuelModelID)});
    }
    ASSERT_FALSE(scored.empty());
    std::stable_sort(scored.begin(), scored.end(), [](const Scored& a, const Scored& b) { return a.score < b.score; });
    EXPECT_EQ(ModelList()->topLevelItem(0)->text(2), scored[0].id);
    EXPECT_EQ(ModelList()->topLevelItem(0)->text(1), QString::fromStdString(FormatNumber(scored[0].score, "#####")));
    EXPECT_EQ(ModelList()->topLevelItem(ModelList()->topLevelItemCount() - 1)->text(20), "0999999999");
    EXPECT_EQ(Window().SurfaceFuel().AppliedModelId(), scored[0].id);
    EXPECT_TRUE(Text("lblModelSelected_0").startsWith(scored[0].id + " - "));
    EXPECT_TRUE(FireNeeded());
}

// Entering a results page with a value out of range shows the command's
// message and leaves the Environment page in front, nothing run; mended, the
// page is entered and the crown fire panel's choices rerun at once.
TEST_F(FirePages, AValueOutOfRangeKeepsTheResultsWaiting) {
    OpenAndCalculateCrown();
    ClickModel("TU03");
    CalculateFire();
    const std::string before = Figures(Shown());
    ShowFirePage(kEnvironmentPage);
    Type("txt1HrFM", "0");
    ShowFirePage(kSurfaceFuelPage);
    const std::size_t messages = dialogs.messages.size();
    ShowPage("tabCrownFire", kResultsPage);
    ASSERT_EQ(dialogs.messages.size(), messages + 1);
    EXPECT_EQ(dialogs.messages.back().text, "Please correct the following environment values: \r\r"
                                            "1 Hour Fuel Moisture must be in range of 1-60% \r");
    EXPECT_EQ(Control<QTabWidget>("tabCrownFire")->currentIndex(), kEnvironmentPage);
    EXPECT_TRUE(FireNeeded());
    EXPECT_EQ(Figures(Shown()), before);

    // Mended, the results page takes the switch and runs; the crown fraction
    // burned method reruns at once.
    Type("txt1HrFM", "6");
    ShowFirePage(kResultsPage);
    EXPECT_FALSE(FireNeeded());
    Choose("cboCFBMethod", "RMRS RP-4");
    FireRunRequest expected = RequestShown();
    expected.crownFractionMethod = CrownFractionMethod::Linear;
    Choose("cboCFBMethod", "RMRS RP-29");
    EXPECT_FALSE(FireNeeded());
    EXPECT_EQ(Figures(Shown()), Figures(RunOf(expected)));
}

// A run refused by its own check, whether a switch to the results page or a
// choice of the crown fraction burned method starts it, leaves the figures
// as they were, the fire calculation needed and the fire reports withheld.
// Hours the fire size cannot take recompute the size alone, and mark nothing.
TEST_F(FirePages, ARefusedRunLeavesTheFireCalculationNeeded) {
    OpenAndCalculateCrown();
    ClickModel("TU03");
    CalculateFire();
    ShowFirePage(kEffectsPage);
    Type("txtHours", "1" + QString(308, '0'));
    ASSERT_FALSE(FireNeeded());
    const std::string shown = Figures(Shown());
    const QString refused = "The fire cannot be computed from Hours Fire Has Been Growing 1E+308 (Overflow)";
    ShowPage("tabCrownFire", kResultsPage);
    EXPECT_EQ(Status(), refused);
    EXPECT_TRUE(FireNeeded());
    Choose("cboCFBMethod", "RMRS RP-4");
    EXPECT_EQ(Status(), refused);
    EXPECT_TRUE(FireNeeded());
    EXPECT_EQ(Figures(Shown()), shown);
}

// Spotting results show "N/C" while spotting is off, figures in their
// pattern once it is on, and "N/C" again at once when it is switched off,
// the fire calculation staying done.
TEST_F(FirePages, SpottingResultsFollowTheCalculateBox) {
    OpenAndCalculateCrown();
    ClickModel("TU03");
    CalculateFire();
    const char* results[] = {"txtSpotDistSurf", "txtSpotDistTrees", "txtProbIgnite"};
    for (const char* box : results) EXPECT_EQ(Text(box), "N/C") << box;
    ShowFirePage(kEnvironmentPage);
    Tick("chkCalcSpot", true);
    EXPECT_TRUE(FireNeeded());
    CalculateFire();
    ASSERT_TRUE(Shown().spotting);
    EXPECT_EQ(Text("txtSpotDistSurf"), QString::fromStdString(FigureText(Shown().spotting->surfaceFireDistance, "#0.00")));
    EXPECT_EQ(Text("txtSpotDistTrees"), QString::fromStdString(FigureText(Shown().spotting->torchingTreesDistance, "#0.00")));
    EXPECT_EQ(Text("txtProbIgnite"), QString::fromStdString(FormatNumber(Shown().spotting->ignitionProbability, "###")));
    Tick("chkCalcSpot", false);
    for (const char* box : results) EXPECT_EQ(Text(box), "N/C") << box;
    EXPECT_FALSE(FireNeeded());
}

// A run logged after Calculate Fire records the model applied, and -99
// where the run computed nothing (no spotting asked for).
TEST_F(FirePages, ALoggedRunRecordsTheAppliedModel) {
    OpenAndCalculateCrown();
    const QString log = Home() + "/Logs/Ridge.mdb";
    StartNewLog(log);
    ClickModel("TU03");
    Tick("chkCalcSpot", false);
    CalculateFire();
    Key("Log");
    EXPECT_TRUE(Status().startsWith("Logged to file: ")) << Status().toStdString();

    Database db(log, ConnectionRules{DatabaseKind::RunLog});
    QSqlQuery row = db.Exec("SELECT FuelModel, ProbabilityOfIgnition, SpottingDistanceFromSurfaceFire, "
                            "SpottingDistanceFromTorchingTrees, ResultantROS FROM FBAreaResults");
    ASSERT_TRUE(row.next());
    EXPECT_EQ(row.value(0).toString(), "TU03 - Moderate load, humid climate timber-grass-shrub (Dynamic)");
    for (int column = 1; column <= 3; ++column) EXPECT_EQ(row.value(column).toDouble(), -99) << column;
    EXPECT_EQ(row.value(4).toDouble(), Text("txtFireROS").toDouble());
    EXPECT_FALSE(row.next());
}

// Mended: logging a run wrote its stand-ins for an empty organization and
// date into the window, and the next save made them the inventory's own.
TEST_F(FirePages, TheLogsStandInsForAnEmptyIdentificationStayInTheLog) {
    OpenAndCalculateCrown();
    ShowPagesOf("txtName");
    for (const char* box : {"txtName", "txtOrg", "txtDate"}) Type(box, "");
    const QString log = Home() + "/Logs/Ridge.mdb";
    StartNewLog(log);
    ClickModel("TU03");
    CalculateFire();
    Key("Log");
    ASSERT_TRUE(Status().startsWith("Logged to file: ")) << Status().toStdString();
    {
        Database db(log, ConnectionRules{DatabaseKind::RunLog});
        QSqlQuery row = db.Exec("SELECT AreaName, Organization, DateTaken FROM FBAreaResults");
        ASSERT_TRUE(row.next());
        EXPECT_EQ(row.value(0).toString(), "Untitled");
        EXPECT_EQ(row.value(1).toString(), "Not Entered");
        EXPECT_EQ(row.value(2).toString(), QDate::currentDate().toString("MM/dd/yyyy"));
    }
    ShowPagesOf("txtName");
    Screenshot("identification-after-logging.png");
    for (const char* box : {"txtName", "txtOrg", "txtDate"}) EXPECT_EQ(Text(box), "") << box;

    Key("Save");
    Database project(DataFile("Ridge.kv3"));
    QSqlQuery area = project.Exec("SELECT Organization, DateTaken FROM BoundaryUnit");
    ASSERT_TRUE(area.next());
    EXPECT_EQ(area.value(0).toString().trimmed(), "");
    EXPECT_EQ(area.value(1).toString().trimmed(), "");
}

// The four fire pages after a run, for a look: every box wide enough for
// its figure, every figure in its pattern.
TEST_F(FirePages, PagesAfterARun) {
    OpenAndCalculateCrown();
    ClickModel("TU03");
    ShowFirePage(kEnvironmentPage);
    Tick("chkCalcSpot", true);
    Type("txtDBHSpot", "20");
    CalculateFire();
    const FireRunResult& r = Shown();
    EXPECT_EQ(Text("txtROS"), QString::fromStdString(FormatNumber(r.surface.rateOfSpread, "####0.0")));
    EXPECT_EQ(Text("txtFLI_0"), QString::fromStdString(FormatNumber(r.surface.firelineIntensity, "####0.0")));
    EXPECT_EQ(Text("txtFlameLen_0"), QString::fromStdString(FormatNumber(r.surface.flameLength, "####0.0")));
    EXPECT_EQ(Text("txtAcresSE"), QString::fromStdString(FormatNumber(r.growth.acres, "###,##0.00")));
    for (auto [page, name] : {std::pair{kSurfaceFuelPage, "fire-surface-fuels.png"},
                              std::pair{kEnvironmentPage, "fire-environment.png"},
                              std::pair{kResultsPage, "fire-results.png"},
                              std::pair{kEffectsPage, "fire-effects.png"}}) {
        ShowFirePage(page);
        Screenshot(name);
    }
}

}  // namespace
}  // namespace kv::test
