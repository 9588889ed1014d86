// A chart's whole measurement, as the comparison window takes it with its default settings:
// to 100, where a user should wait about 10 s at most, and to 1000.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <stop_token>

#include "core/CostAgainstN.h"
#include "core/MeasuredSteps.h"
#include "core/NValuesToChart.h"
#include "core/SteadyClock.h"

namespace {

void ChartTo(benchmark::State& state) {
    const auto largestN = static_cast<std::int32_t>(state.range(0));
    const auto ns = core::NValuesToChart(largestN, core::NSpacing::Even);
    int points = 0;
    for (auto _ : state) {
        core::MeasuredSteps steps(core::kSteadyClock);
        core::MeasureCostAgainstN(
            steps, core::kSteadyClock, ns, core::kCostSamplerSettings, std::stop_token(), nullptr,
            [&points](const core::KindTimingPoint&) { ++points; }, nullptr);
    }
    state.counters["points"] = points;
}

BENCHMARK(ChartTo)->Arg(100)->Arg(1000)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
