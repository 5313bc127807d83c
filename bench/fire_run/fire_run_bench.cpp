// One full fire behaviour run: three spread calculations, the indices,
// spotting, ignition and the tree effects of a 1,000-tree stand.
#include <benchmark/benchmark.h>

#include "common/ComputationPrompts.h"
#include "fire_run/FireBehaviorRun.h"

namespace {

kv::FireRunInput StandOf(int treeCount) {
    kv::FireRunInput in;
    in.cboCBHPlayHasItems = true;
    in.cboCBHPlay = in.txtCBHUsed = in.txtCanopyHeight_0 = "4";
    in.txtCanopyHeight_1 = "60";
    in.txtCBDUsed = "0.01";
    in.txtAvgCBD = "0.0125";
    kv::FireEnvironmentTexts& env = in.environment;
    env.txt1HrFM = "4";
    env.txt10hrFM = "5";
    env.txt100hrFM = "6";
    env.txtHerbFM = "60";
    env.txtWoodyFM = "90";
    env.txtMidFlameWind = "3.60";
    env.cboSlope_1 = "20";
    env.txtTemp = "80";
    env.txtHours = "2";
    env.fuelModelListHasModels = true;
    kv::FuelModelRowTexts row;  // fuel model 2
    row[4] = "1.00";
    row[5] = "2.00";
    row[6] = "1.00";
    row[7] = row[8] = "0.50";
    row[9] = "0.00";
    row[10] = "3000";
    row[11] = row[12] = "1500";
    row[13] = "15";
    row[14] = row[15] = row[16] = "8000";
    row[18] = "1";
    env.selectedFuelModel = row;
    in.txtWS = "12";
    in.cboWindReduce = "0.3";
    in.cboMoistContent = "100";
    in.chkCalcSpot = true;
    in.txt1HrFMSpotIgnite = "4";
    in.txtTempSpotIgnite = "80";
    in.cboShading = "50";
    in.txtCoverHeightSpot = "60";
    in.txtTreeHeightSpotIgnite = "100";
    in.cboSpeciesSpotIndex = 1;
    in.txtDBHSpot = "20";
    in.txtTreesTorch = "1";
    in.txtWSSpotIgnite = "20";
    const char* codes[] = {"PSME", "PIPO", "ABGR", "LAOC"};
    for (int i = 0; i < treeCount; ++i) {
        const double dbh = 4 + i % 30;
        const auto height = static_cast<int16_t>(20 + 3 * (i % 40));
        in.trees.push_back({std::to_string(1 + i / 50), std::to_string(1 + i), codes[i % 4], dbh,
                            height, 0.4, 25, 0.1, "D", height * 0.6});
    }
    in.speciesLookup = [](const std::string& code) -> std::optional<kv::TreeEffectsSpecies> {
        return kv::TreeEffectsSpecies{"N", code, code, code + " name"};
    };
    return in;
}

void FullFireRun(benchmark::State& state) {
    const kv::FireRunInput in = StandOf(static_cast<int>(state.range(0)));
    kv::SilentPrompts prompts;
    for (auto _ : state) {
        kv::FireRunOutput out = kv::CalculateFireBehavior(in, prompts);
        if (!out.completed) state.SkipWithError("run did not complete");
        // The crown fire initiates, so the run makes its third spread
        // calculation, at the crowning wind.
        if (out.Text("txtROSSA").rfind("ROS-SA: ", 0) != 0) state.SkipWithError("no crowning-wind run");
        benchmark::DoNotOptimize(out);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(FullFireRun)->Arg(0)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
