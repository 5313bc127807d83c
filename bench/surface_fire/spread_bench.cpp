// Surface spread computations per second on one core, for a static model with
// live fuel (model 10) and a dynamic grass-shrub model (GS02).
#include <benchmark/benchmark.h>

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

}  // namespace
