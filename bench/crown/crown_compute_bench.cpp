// Crown computation of whole analysis areas of 10,000 to 1,000,000 trees:
// 100 trees a plot, species of every equation family, heights up to 150 ft,
// some trees cut. The peak memory counter includes the area itself.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/ComputationPrompts.h"
#include "model/BoundaryUnit.h"
#include "model/TreeSpecies.h"
#include "support/SyntheticStand.h"

namespace {

using kv::bench::kCrownClasses;
using kv::bench::kSpecies;
using kv::bench::kSpeciesCount;
using kv::bench::Lcg;

// Plots are numbered 1 to plots, each with treesPerPlot trees; n counts trees across the whole
// area, so species cycle through kSpecies and crown classes through the four kCrownClasses
// regardless of where a plot begins.
std::unique_ptr<kv::BoundaryUnit> MakeArea(int plots, int treesPerPlot) {
    auto unit = std::make_unique<kv::BoundaryUnit>();
    unit->MinimumTopDIB = 4;
    unit->RunningAveragemeanwindowCBD = 13;
    Lcg random;
    std::size_t n = 0;
    unit->Plots.Reserve(static_cast<std::size_t>(plots));
    for (int p = 1; p <= plots; ++p) {
        kv::bplot& plot = unit->Plots.Add(std::to_string(p));
        plot.Trees.Reserve(static_cast<std::size_t>(treesPerPlot));
        for (int t = 1; t <= treesPerPlot; ++t, ++n) {
            // A draw below 0.2 marks the tree cut: it then gets a cut proportion of 0.4 and 0.5 in
            // all five deposit arguments, and an uncut tree gets zeros in all of them.
            const bool cut = random.Next() < 0.2;
            const double deposit = cut ? 0.5 : 0;
            plot.Trees.Add(std::to_string(t), 1 + random.Next() * 39, kSpecies[n % kSpeciesCount],
                           static_cast<int16_t>(5 + random.Next() * 145), 1 + random.Next() * 19,
                           0.2 + random.Next() * 0.6, 1 + random.Next() * 49, 0, kCrownClasses[n % 4],
                           1, 1, 1, 1, 1, cut ? 0.4 : 0, deposit, deposit, deposit, deposit, deposit,
                           0.5, 0.1);
        }
    }
    return unit;
}

// ru_maxrss is divided by 1024 to give megabytes, which holds where it is reported in kilobytes,
// as on Linux; it is the process peak, so it also covers earlier benchmarks and the areas built
// outside the timing.
double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_ComputeArea(benchmark::State& state) {
    // range(0) is a tree count and plots hold 100 trees, so for example 100000 gives 1000 plots.
    const int plots = static_cast<int>(state.range(0) / 100);
    kv::TreeSpecies species;
    kv::SilentPrompts prompts;
    for (auto _ : state) {
        // Building the area and freeing it are left out of the timing, so only Compute is
        // measured.
        state.PauseTiming();
        auto unit = MakeArea(plots, 100);
        state.ResumeTiming();
        unit->Compute(species, prompts);
        benchmark::DoNotOptimize(unit->BoundaryUnitOutput.CanopyBulkDensity);
        state.PauseTiming();
        unit.reset();
        state.ResumeTiming();
    }
    state.counters["trees"] = plots * 100.0;
    // Read after the loop, so it reflects the largest footprint reached up to and including this
    // tree count.
    state.counters["peak_MB"] = PeakMegabytes();
    state.SetItemsProcessed(state.iterations() * plots * 100);
}
BENCHMARK(BM_ComputeArea)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace
