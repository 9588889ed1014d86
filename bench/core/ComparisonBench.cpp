// The comparison measured for real through the buttons' own timed run: its figures beside the
// bare methods, and its ratio beside the one the main window's exact times give when the two
// buttons are pressed in turn. Also counts heap allocations inside the samples, which must be
// none.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "bench/support/BareMethod.h"
#include "bench/support/CountingClock.h"
#include "core/ComparisonSampler.h"
#include "core/ComparisonSummary.h"
#include "core/Factorial.h"
#include "core/MeasuredSteps.h"
#include "core/Median.h"
#include "core/SteadyClock.h"
#include "core/TimedRun.h"

namespace {

using core::StepKind;

// The program's steps, noting the heap allocations made between each sample's two clock
// readings (inside its timed loop), and the longest span from the start of one sample to the
// start of the next: the sampler looks at a stop request just before each sample, so a stop
// waits at most that long.
class NotingSteps final : public core::StepSource {
public:
    std::chrono::nanoseconds Time(StepKind kind, std::int32_t n, int repetitions) override {
        const auto start = std::chrono::steady_clock::now();
        if (samples > 0) longestBetweenStarts = std::max(longestBetweenStarts, start - lastStart_);
        lastStart_ = start;
        ++samples;
        const std::chrono::nanoseconds duration = steps_.Time(kind, n, repetitions);
        allocations += clock_.AllocationsInLastSpan();
        return duration;
    }

    std::uint64_t allocations = 0;
    int samples = 0;
    std::chrono::steady_clock::duration longestBetweenStarts{};

private:
    std::chrono::steady_clock::time_point lastStart_;
    CountingClock clock_;
    core::MeasuredSteps steps_{clock_};
};

// The recursive run's exact time over the iterative one's, each a button's 100000 repetitions,
// pressed in turn as a user would; the median of each, so that one disturbed run does not count.
double RatioOfRunsInTurn(std::int32_t n, int pairs) {
    core::MeasuredSteps steps(core::kSteadyClock);
    std::vector<double> recursive;
    std::vector<double> iterative;
    for (int pair = 0; pair < pairs; ++pair) {
        recursive.push_back(static_cast<double>(
            steps.Time(StepKind::Recursive, n, core::kTimedRunRepetitions).count()));
        iterative.push_back(static_cast<double>(
            steps.Time(StepKind::Iterative, n, core::kTimedRunRepetitions).count()));
    }
    return core::Median(recursive) / core::Median(iterative);
}

const char* EndName(core::SamplingEnd end) {
    switch (end) {
        case core::SamplingEnd::BudgetSpent:
            return "budget spent";
        case core::SamplingEnd::Settled:
            return "settled early";
        case core::SamplingEnd::Stopped:
            return "stopped";
    }
    return "";
}

// One whole comparison with the window's settings (3 s, early stop at +-1 %).
void Comparison(benchmark::State& state) {
    const auto n = static_cast<std::int32_t>(state.range(0));
    NotingSteps steps;
    core::Sampling sampling;
    for (auto _ : state) {
        sampling = core::SampleComparison(steps, core::kSteadyClock, n, {}, {}, nullptr, nullptr);
    }
    const auto summarizing = std::chrono::steady_clock::now();
    const core::ComparisonSummary summary = core::Summarize(sampling);
    const std::chrono::duration<double, std::milli> summarized =
        std::chrono::steady_clock::now() - summarizing;

    const double inTurn = RatioOfRunsInTurn(n, 11);
    double variation = 0.0;
    for (const core::KindSummary& kind : summary.kinds) {
        variation = std::max(variation, kind.variation);
    }
    state.counters["recursive_step_ns"] = summary.Of(StepKind::Recursive).median;
    state.counters["iterative_step_ns"] = summary.Of(StepKind::Iterative).median;
    state.counters["empty_step_ns"] = summary.Of(StepKind::Empty).median;
    state.counters["recursive_adds_ns"] = summary.recursiveAddition.value;
    state.counters["iterative_adds_ns"] = summary.iterativeAddition.value;
    state.counters["bare_recursive_ns"] =
        BareNanosecondsPerCall<RecursiveFactorial>(n, core::kTimedRunRepetitions);
    state.counters["bare_iterative_ns"] =
        BareNanosecondsPerCall<IterativeFactorial>(n, core::kTimedRunRepetitions);
    state.counters["ratio"] = summary.ratio.value;
    state.counters["ratio_in_turn"] = inTurn;
    state.counters["ratio_gap_pct"] = (summary.ratio.value / inTurn - 1.0) * 100.0;
    state.counters["samples"] = summary.Of(StepKind::Recursive).samples;
    state.counters["max_cv_pct"] = variation * 100.0;
    state.counters["summary_ms"] = summarized.count();
    state.counters["stop_wait_max_ms"] =
        std::chrono::duration<double, std::milli>(steps.longestBetweenStarts).count();
    state.counters["allocs_in_samples"] = static_cast<double>(steps.allocations);
    state.SetLabel(EndName(sampling.end));
    if (steps.allocations != 0) state.SkipWithError("a sample allocated on the heap");
}

BENCHMARK(Comparison)->Arg(13)->Arg(100)->Arg(1000)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
