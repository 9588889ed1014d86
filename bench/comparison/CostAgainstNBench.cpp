// A chart's whole measurement, as the comparison window takes it with its default settings:
// to 100 and to 1000, each n at 0.4 s.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "chart/NValuesToChart.h"
#include "comparison/CostAgainstN.h"
#include "comparison/MeasuredSteps.h"
#include "core/SteadyClock.h"

namespace {

void ChartTo(benchmark::State& state) {
    const auto largestN = static_cast<std::int32_t>(state.range(0));
    const auto ns = core::NValuesToChart(largestN, core::NSpacing::Even);
    int points = 0;
    for (auto _ : state) {
        core::MeasuredSteps steps(core::kSteadyClock);
        core::MeasureCostAgainstN({.steps = steps, .clock = core::kSteadyClock}, ns,
                                  core::kCostSamplerSettings,
                                  [&points](const core::KindPoint&) { ++points; });
    }
    state.counters["points"] = points;
}

BENCHMARK(ChartTo)->Arg(100)->Arg(1000)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
