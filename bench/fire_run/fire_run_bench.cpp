// One full fire behaviour run: three spread calculations, the indices,
// spotting, ignition and the tree effects of a 0 or 1,000-tree stand; and
// the same fire science alone, without the run's bookkeeping, to show what
// the run adds around it.
#include <benchmark/benchmark.h>

#include <cmath>

#include "common/ComputationPrompts.h"
#include "fire_run/FireBehaviorRun.h"
#include "fire_run/FireSize.h"
#include "fire_run/IgnitionProbability.h"
#include "fire_run/ScorchHeight.h"
#include "fire_run/SpottingDistance.h"
#include "fire_run/SpreadLoading.h"
#include "fire_run/TorchingCrowningIndex.h"

namespace {

// The chained assignments give several fields one value; for example the 100-hour and live herb
// loadings are both 0.5, and all three heat contents are 8000.
kv::FuelModel Model2() {
    kv::FuelModel m;
    m.FuelModelID = "2";
    m.BulkDensityDepth = 1;
    m.Loading1Hour = 2;
    m.Loading10Hour = 1;
    m.Loading100Hour = m.LoadingLiveHerb = 0.5;
    m.SurfaceToVolume1Hour = 3000;
    m.SurfaceToVolumeLiveHerb = m.SurfaceToVolumeLiveWoody = 1500;
    m.MoistureOfExtinction = 15;
    m.HeatContentDead = m.HeatContentLiveHerb = m.HeatContentLiveWoody = 8000;
    m.HerbType = 1;
    return m;
}

// With treeCount 1000 the trees fall into plots of 50 (plots 1 to 20); diameters cycle from 4 to
// 33 and heights from 20 to 137 in steps of 3, and the last value is 0.6 of the height; for
// example i = 41 gives DBH 15, height 23 and 13.8.
kv::FireRunRequest StandOf(int treeCount) {
    kv::FireRunRequest in;
    kv::FireCanopy& c = in.canopy;
    c.manualBaseHeight = c.baseHeightUsed = 4;
    c.canopyBaseHeight = 4;
    c.ceilingHeight = 60;
    c.bulkDensityUsed = 0.01;
    c.areaBulkDensity = 0.0125;
    kv::FireEnvironment& env = in.environment;
    env.oneHourMoisture = 4;
    env.tenHourMoisture = 5;
    env.hundredHourMoisture = 6;
    env.herbMoisture = 60;
    env.woodyMoisture = 90;
    env.twentyFootWind = 12;
    env.windAdjustment = 0.3;
    // Matches the other wind inputs: 12 × 0.3 = 3.6.
    env.midflameWind = 3.6;
    env.slope = 20;
    env.temperature = 80;
    env.foliarMoisture = 100;
    in.hours = 2;
    in.fuelModelListHasModels = true;
    in.fuelModel = Model2();
    kv::SpottingInputs& spot = in.spotting;
    spot.calculate = true;
    spot.oneHourMoisture = 4;
    spot.temperature = 80;
    spot.shading = 50;
    spot.coverHeight = 60;
    spot.treeHeight = 100;
    spot.speciesGroup = 1;
    spot.dbh = 20;
    spot.torchingTrees = 1;
    spot.twentyFootWind = 20;
    const char* codes[] = {"PSME", "PIPO", "ABGR", "LAOC"};
    for (int i = 0; i < treeCount; ++i) {
        const double dbh = 4 + i % 30;
        const auto height = static_cast<int16_t>(20 + 3 * (i % 40));
        in.trees.push_back({std::to_string(1 + i / 50), std::to_string(1 + i), codes[i % 4], dbh,
                            height, 0.4, 25, 0.1, "D", height * 0.6});
    }
    // The lookup gives an entry for every code, so no tree lacks species data; the name is the
    // code followed by " name".
    in.speciesLookup = [](const std::string& code) -> std::optional<kv::TreeEffectsSpecies> {
        return kv::TreeEffectsSpecies{"N", code, code, code + " name"};
    };
    return in;
}

void FullFireRun(benchmark::State& state) {
    // The request is built once, before the loop, so only CalculateFireBehavior is timed.
    const kv::FireRunRequest in = StandOf(static_cast<int>(state.range(0)));
    kv::SilentPrompts prompts;
    for (auto _ : state) {
        kv::FireRunResult out = kv::CalculateFireBehavior(in, prompts);
        if (!out.completed) state.SkipWithError("run did not complete");
        // The crown fire initiates, so the run makes its third spread
        // calculation, at the crowning wind.
        if (!out.crown.diagnostics || !out.crown.diagnostics->crowningWindRate)
            state.SkipWithError("no crowning-wind run");
        benchmark::DoNotOptimize(out);
    }
    // With Arg(0) no items are counted, so for that case only the time per run carries meaning.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(FullFireRun)->Arg(0)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The fire science of the run without trees, on plain numbers: the three
// spread calculations, initiation, the indices, the crown fraction burned,
// the canopy intensity, fire size, spotting, ignition and scorch height.
void NumericCore(benchmark::State& state) {
    // StandOf(0) gives the same environment, fuel model and canopy as the full run, without trees.
    const kv::FireRunRequest in = StandOf(0);
    const kv::FireEnvironment& env = in.environment;
    for (auto _ : state) {
        kv::FireSpread crown;
        kv::LoadFuelMoistures(crown, env);
        // The crown spread run takes 0.4 of the 20-ft wind, 0.4 × 12 = 4.8, with the fuel loaded
        // through LoadFuelModel10Complex.
        crown.WindSpeed = 0.4 * env.twentyFootWind;
        crown.Slope = env.slope;
        kv::LoadFuelModel10Complex(crown, *in.fuelModel);
        crown.Compute();
        kv::FireSpread surface;
        kv::LoadSurfaceRun(surface, env, *in.fuelModel, env.midflameWind, in.hours, true);
        surface.Compute();
        // The base height 4 is written as a literal; with foliar moisture 100 this gives 11.186 ×
        // 100 + 197.5 = 1316.1, then 0.003096 × 4 × 1316.1 ≈ 16.3, and 16.3 raised to 1.5 ≈ 65.8.
        const double critical = std::pow(0.003096 * 4 * (11.186 * env.foliarMoisture + 197.5), 1.5);
        const kv::TorchingCrowningIndex index = kv::ComputeTorchingCrowningIndex(
            {&surface, &crown, env.windAdjustment, critical, in.canopy.bulkDensityUsed});
        kv::FireSpread atCrowning;
        // The third spread run uses the crowning wind from the indices, scaled by the wind
        // adjustment.
        kv::LoadSurfaceRun(atCrowning, env, *in.fuelModel, env.windAdjustment * index.crowning,
                           in.hours, true);
        atCrowning.Compute();
        // For example 65.8 × 3600 / 66 ≈ 3589, which is then divided by the surface run's heat per
        // unit area.
        const double initiation = critical * 3600 / 66 / surface.HeatPerUnitArea;
        // fraction places the surface rate on a scale from the initiation rate (0) to the rate at
        // the crowning wind (1).
        const double fraction =
            (surface.RateOfSpread - initiation) / (atCrowning.RateOfSpread - initiation);
        const double crownRate = 3.34 * crown.RateOfSpread;
        // The rate is the surface rate when fraction is 0 and 3.34 times the crown rate when
        // fraction is 1, blended linearly between them.
        const double rate = (crownRate - surface.RateOfSpread) * fraction + surface.RateOfSpread;
        // The canopy term 0.01 × fraction × 56 × 7744.8 is about 4337 when fraction is 1; it is
        // added to the surface heat per unit area and scaled by rate × 1.1 / 60.
        const double canopy = (0.01 * fraction * 56 * 7744.8 + surface.HeatPerUnitArea) * rate * 1.1 / 60;
        // Every result is summed into one value, so DoNotOptimize keeps each call alive;
        // value_or(0) counts a missing spotting or scorch result as zero.
        double sum = kv::SingleEllipseAcres(surface.EWind, rate, in.hours);
        sum += kv::ComputeIgnitionProbability(4, 80, 50);
        sum += kv::ComputeSpottingDistance(30, 100, 1, 20, 1, 20, kv::SpotSource::TorchingTrees,
                                           surface.FireLineIntensity).value_or(0);
        sum += kv::ComputeSpottingDistance(60, 100, 2, 20, 1, 20, kv::SpotSource::SurfaceFire,
                                           surface.FireLineIntensity).value_or(0);
        sum += kv::ComputeScorchHeight(80, surface.WindSpeed, canopy).value_or(0);
        sum += 0.2 * std::pow(canopy, 0.66667) + index.torching;
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(NumericCore)->Unit(benchmark::kMicrosecond);

}  // namespace
