// Surface spread computations per second on one core: a static model with
// live fuel (model 10) and a dynamic grass-shrub model (GS02) under changing
// winds, and the forty standard models of Scott and Burgan (2005) each under
// 27 conditions (three moisture scenarios, three winds, three slopes).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "surface_fire/BuiltInFuelModelSets.h"
#include "surface_fire/FireSpread.h"

namespace {

kv::FireSpread Environment(kv::FireSpread s) {
    s.HeatContentDead = s.HeatContentLiveHerb = s.HeatContentLiveWoody = 8000;
    s.FuelMoisture1Hour = 0.06;
    s.FuelMoisture10Hour = 0.07;
    s.FuelMoisture100Hour = 0.08;
    s.FuelMoistureHerb = 0.6;
    s.FuelMoistureWoody = 0.9;
    s.WindSpeed = 5;
    s.Slope = 30;
    return s;
}

// Computes the prepared complex over and over, at midflame winds of 0 to 20 mi/h.
void Run(benchmark::State& state, kv::FireSpread s) {
    double wind = 0;
    for (auto _ : state) {
        s.WindSpeed = wind;  // vary the input so nothing is hoisted
        wind = wind < 20 ? wind + 0.5 : 0;
        s.Compute();
        benchmark::DoNotOptimize(s.RateOfSpread);
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_Model10(benchmark::State& state) {
    kv::FireSpread s;
    s.BulkDensityDepth = 1;
    s.Loading1Hour = 3.01;
    s.Loading10Hour = 2;
    s.Loading100Hour = 5.01;
    s.LoadingLiveWoody = 2;
    s.SurfaceToVolume1Hour = 2000;
    s.SurfaceToVolumeLiveWoody = 1500;
    s.MoistureOfExtinction = 0.25;
    s.HerbType = 1;
    Run(state, Environment(s));
}
BENCHMARK(BM_Model10);

void BM_GS02Dynamic(benchmark::State& state) {
    kv::FireSpread s;
    s.BulkDensityDepth = 1.5;
    s.Loading1Hour = 0.5;
    s.Loading10Hour = 0.5;
    s.LoadingLiveHerb = 0.6;
    s.LoadingLiveWoody = 1;
    s.SurfaceToVolume1Hour = 2000;
    s.SurfaceToVolumeLiveHerb = 1800;
    s.SurfaceToVolumeLiveWoody = 1800;
    s.MoistureOfExtinction = 0.15;
    s.HerbType = 2;
    Run(state, Environment(s));
}
BENCHMARK(BM_GS02Dynamic);

// Dry, moderate and moist dead and live moistures (fractions): 1-h, 10-h,
// 100-h, herb, woody.
struct MoistureScenario {
    double oneHour, tenHour, hundredHour, herb, woody;
};
constexpr MoistureScenario kScenarios[] = {
    {0.03, 0.04, 0.05, 0.30, 0.60}, {0.06, 0.07, 0.08, 0.60, 0.90}, {0.09, 0.10, 0.11, 0.90, 1.20}};
constexpr double kWinds[] = {2, 5, 10};    // mi/h at midflame
constexpr double kSlopes[] = {0, 30, 60};  // percent

// Each model is loaded into a calculator once per round, then computed under
// every condition, as a table of fire behaviour over conditions is made.
void BM_StandardModels(benchmark::State& state) {
    std::vector<kv::FuelModelRecord> models;
    for (const kv::FuelModelRecord& m : kv::FuelModels2005())
        if (m.Id.rfind("FB", 0) != 0) models.push_back(m);
    if (models.size() != 40) state.SkipWithError("not the forty standard models");
    for (auto _ : state) {
        for (const kv::FuelModelRecord& m : models) {
            kv::FireSpread s;
            s.BulkDensityDepth = m.Depth;
            s.Loading1Hour = m.Load1Hour;
            s.Loading10Hour = m.Load10Hour;
            s.Loading100Hour = m.Load100Hour;
            s.LoadingLiveHerb = m.LoadLiveHerb;
            s.LoadingLiveWoody = m.LoadLiveWoody;
            s.SurfaceToVolume1Hour = m.Sav1Hour;
            s.SurfaceToVolumeLiveHerb = m.SavLiveHerb;
            s.SurfaceToVolumeLiveWoody = m.SavLiveWoody;
            s.MoistureOfExtinction = m.Extinction;
            s.HeatContentDead = m.HeatDead;
            s.HeatContentLiveHerb = m.HeatLiveHerb;
            s.HeatContentLiveWoody = m.HeatLiveWoody;
            s.HerbType = m.HerbType;
            for (const MoistureScenario& moisture : kScenarios) {
                s.FuelMoisture1Hour = moisture.oneHour;
                s.FuelMoisture10Hour = moisture.tenHour;
                s.FuelMoisture100Hour = moisture.hundredHour;
                s.FuelMoistureHerb = moisture.herb;
                s.FuelMoistureWoody = moisture.woody;
                for (double wind : kWinds) {
                    s.WindSpeed = wind;
                    for (double slope : kSlopes) {
                        s.Slope = slope;
                        s.Compute();
                        benchmark::DoNotOptimize(s.RateOfSpread);
                    }
                }
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * 40 * 27);
}
BENCHMARK(BM_StandardModels)->Unit(benchmark::kMicrosecond);

}  // namespace
