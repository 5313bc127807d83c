// Throughput of the number conversions the calculations and the result boxes
// run most often, over a fixed set of 1024 values.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "common/Format.h"
#include "common/Numbers.h"
#include "common/RecordFile.h"

namespace {

// Every benchmark here handles this many values a pass, so each one reports iterations times
// kValues items.
constexpr int kValues = 1024;

const std::vector<double>& Values() {
    // Built once on the first call from the fixed seed 42, so every benchmark and every run sees
    // the same 1024 values, drawn uniformly from [0, 2000).
    static const std::vector<double> values = [] {
        std::mt19937 random(42);
        std::uniform_real_distribution<double> spread(0.0, 2000.0);
        std::vector<double> v(kValues);
        for (double& x : v) x = spread(random);
        return v;
    }();
    return values;
}

const std::vector<std::string>& Texts() {
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> t;
        // Each text is the plain rendering of the value at the same index, so the parsing
        // benchmark reads the same numbers the others convert; the first call also builds
        // Values().
        for (double x : Values()) t.push_back(kv::PlainNumberText(x));
        return t;
    }();
    return texts;
}

void BM_ToInt16(benchmark::State& state) {
    // The 0.1 is added inside the timed loop, so its cost is measured together with the
    // conversion.
    for (auto _ : state)
        for (double x : Values()) benchmark::DoNotOptimize(kv::ToInt16(x + 0.1));
    state.SetItemsProcessed(state.iterations() * kValues);
}
BENCHMARK(BM_ToInt16);

void BM_LeadingValue(benchmark::State& state) {
    for (auto _ : state)
        for (const auto& t : Texts()) benchmark::DoNotOptimize(kv::LeadingValue(t));
    state.SetItemsProcessed(state.iterations() * kValues);
}
BENCHMARK(BM_LeadingValue);

void BM_FormatNumber(benchmark::State& state) {
    for (auto _ : state)
        for (double x : Values()) benchmark::DoNotOptimize(kv::FormatNumber(x, "###0.0###"));
    state.SetItemsProcessed(state.iterations() * kValues);
}
BENCHMARK(BM_FormatNumber);

void BM_FormatTextNotANumber(benchmark::State& state) {
    // One fixed non-numeric text is formatted kValues times, which keeps the item count comparable
    // with the value-driven benchmarks.
    for (auto _ : state)
        for (int i = 0; i < kValues; ++i) benchmark::DoNotOptimize(kv::FormatText("N/C", "####0.00"));
    state.SetItemsProcessed(state.iterations() * kValues);
}
BENCHMARK(BM_FormatTextNotANumber);

void BM_RecordLineRoundTrip(benchmark::State& state) {
    for (auto _ : state)
        for (double x : Values()) {
            // The record is built anew for each value, so copying its three strings is timed along
            // with writing the line and parsing it back.
            kv::Record r{std::string("ABC"), std::string("My Fir"), std::string("PSME"), x, false};
            benchmark::DoNotOptimize(kv::ParseRecordLine(kv::RecordLine(r)));
        }
    state.SetItemsProcessed(state.iterations() * kValues);
}
BENCHMARK(BM_RecordLineRoundTrip);

}  // namespace
