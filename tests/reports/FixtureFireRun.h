/*
 * Builds one completed fire behaviour run over the fixture area for the report tests: the request
 * that started it, the result it produced, and the figures the main window shows beside it.
 * MakeFixtureFireRun fills all three with fixed values, and each test then changes single fields
 * to reach its other cases. The summary reads the three parts together, and some shown figures
 * differ from the request's; for example, the shown base height is 13 against a manual base height
 * of 15, and the report picks between them by the request's adjustedBaseHeight flag.
 */
#pragma once
// A completed fire behaviour run over the fixture area, with what the main
// window shows around it; every figure chosen so that its printed form can
// be worked out by hand.
#include "FixtureArea.h"
#include "fire_run/FireRunResult.h"
#include "fire_run/TreeMortality.h"
#include "reports/FireSummaryInputs.h"

namespace kv::test {

struct FixtureFireRun {
    // Canopy, environment, spotting and fuel model inputs of the run.
    FireRunRequest request;
    FireRunResult result;
    // Figures as the window shows them, printed as they are.
    FireSummaryInputs shown;
};

// Returned by value, so each test owns its copy.
inline FixtureFireRun MakeFixtureFireRun() {
    FixtureFireRun run;
    FireRunRequest& q = run.request;
    q.canopy.manualBaseHeight = 15;
    q.canopy.adjustedBaseHeight = true;
    q.canopy.bulkDensityUsed = 0.0069;
    q.crownFractionMethod = CrownFractionMethod::Linear;
    // In the order rows 7 to 12 print them, left then right; 6.55 and 9.25 print as 6.6 and 9.3.
    q.environment = {6, 6.55, 7, 9.25, 60, 90, 20, 0.4, 8, 77, 35, 100};
    SpottingInputs& s = q.spotting;
    s.calculate = true;
    // Prints as "    6" in row 14, which has no decimals.
    s.oneHourMoisture = 5.6;
    s.temperature = 85;
    s.shading = 20;
    s.twentyFootWind = 20;
    s.treeHeight = 80;
    s.coverHeight = 60;
    s.canopyDownwind = CanopyDownwind::Open;
    // Prints as "   18".
    s.dbh = 18.4;
    s.torchingTrees = 5;
    FuelModel model;
    model.Loading1Hour = 3.01;
    model.Loading10Hour = 2;
    model.Loading100Hour = 5;
    model.LoadingLiveWoody = 2;
    model.BulkDensityDepth = 1;
    q.fuelModel = model;

    FireRunResult& r = run.result;
    r.completed = true;
    r.surface = {0, 12.3, 150.2, 4.5, false};
    CrownFireFigures& c = r.crown;
    c.criticalFlameLength = 6.1;
    c.criticalIntensity = 305.4;
    c.crownFractionBurned = 0.35;
    c.rateOfActiveCrowning = 45.6;
    c.torchingIndex = 18.3;
    c.maxRateOfSpread = 60.2;
    c.crowningIndex = 25.7;
    c.windPower = 3.14;
    c.firePower = 2.5;
    c.fireType = FireType::Passive;
    c.fireRateOfSpread = 14.8;
    c.canopyFlameLength = 9.1;
    // Probability 47 and torching-tree distance 0.56; the surface-fire distance is missing and
    // prints N/C.
    r.spotting = SpottingFigures{47, 0.56, std::nullopt};
    // 1234.56 acres prints as " 1234.6".
    r.growth = {2, false, 1234.56};

    FireSummaryInputs& w = run.shown;
    w.site = FixtureAreaSettings().site;
    w.crownDeposits = {1.25, 0.95, 0.4, 0.3, 0.25, 0.3, 0.4, 2.65};
    w.deadDownWoody = {2, 2, 0.6, 0, 0.5, 1, 0.5, 10};
    // Row 4 of the loads table prints these.
    w.totals = {3.25, 2.95, 0.8, 0.3, 0.75, 1.3, 0.9, 12.65};
    w.fuelModelName = "10 - Timber (litter and understory)";
    w.canopyFuelForCrowning = 1.3;
    w.canopyBaseHeight = ShownCanopyHeight::Of(13);
    w.canopyCeilingHeight = ShownCanopyHeight::Of(60);
    w.basalArea = 85.3;
    w.areaBulkDensity = 0.0069;
    w.spotSpecies = "Engelmann Spruce";
    TreeEffect t1{"1", "1", "PSME", "Douglas-fir", 12.34, 85, 0.45, 25.5, "D", 12.4, 35.6};
    // Plot "  7 " prints as "7"; NoCrownVolume prints "  n/a" under crown scorch.
    TreeEffect t2{"  7 ", "2", "ARME", kUserSpeciesName.toStdString(), 12.45, 30, 0.6, 0, "S", 100, NoCrownVolume};
    TreeEffect t3{"2", "10", "PIPO", "Pine, Ponderosa", 20.05, 60, 0.3, 5, "CD", std::nullopt, std::nullopt};
    // The report keeps this order: plot 1, then 7, then 2.
    w.treeEffects = {t1, t2, t3};
    return run;
}

}  // namespace kv::test
