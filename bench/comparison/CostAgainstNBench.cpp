// A chart's whole measurement, as the comparison window takes it with its default settings:
// to 100 and to 1000, each n at 0.4 s; and the stack of both methods at the same n, which the
// chart of memory shows before the times arrive.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>

#include "chart/NValuesToChart.h"
#include "comparison/CostAgainstN.h"
#include "comparison/MeasuredSteps.h"
#include "comparison/MethodStacks.h"
#include "core/LargestN.h"
#include "core/SteadyClock.h"

namespace {

void ChartTo(benchmark::State& state) {
    const auto largestN = static_cast<std::int32_t>(state.range(0));
    const auto ns = chart::NValuesToChart(largestN, chart::NSpacing::Even);
    int points = 0;
    for (auto _ : state) {
        comparison::MeasuredSteps steps(core::kSteadyClock);
        comparison::MeasureCostAgainstN({.steps = steps, .clock = core::kSteadyClock}, ns,
                                        comparison::kCostSamplerSettings,
                                        [&points](const comparison::KindPoint&) { ++points; });
    }
    state.counters["points"] = points;
}

BENCHMARK(ChartTo)->Arg(100)->Arg(1000)->Iterations(1)->Unit(benchmark::kSecond);

// One call per method and n, each on a painted stack of its own, against the chart of time's
// 8 s: 14 ms to 100 and 0.23 s to 20000 here (release build, the other core busy with a build).
constexpr double kMostSecondsForTheStackChart = 1.0;

void StackChartTo(benchmark::State& state) {
    const auto largestN = static_cast<std::int32_t>(state.range(0));
    const auto ns = chart::NValuesToChart(largestN, chart::NSpacing::Even);
    int points = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        comparison::MeasureStackAgainstN(ns, comparison::MeasureMethodStacks, {},
                                         [&points](const comparison::KindPoint&) { ++points; });
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        if (took.count() > kMostSecondsForTheStackChart) {
            state.SkipWithError("the chart of memory took more than a second");
        }
    }
    state.counters["points"] = points;
}

BENCHMARK(StackChartTo)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(core::kLargestN)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace
