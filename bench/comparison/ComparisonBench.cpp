// The comparison measured for real through the buttons' own timed run: its figures beside the
// bare methods as Google Benchmark times them, and its ratio beside the one the main window's
// exact times give when the two buttons are pressed in turn; whether its intervals hold from
// run to run. Also counts heap allocations inside the samples, which must be none.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "bench/support/BareMethod.h"
#include "bench/support/CountingClock.h"
#include "comparison/ComparisonRun.h"
#include "comparison/ComparisonSampler.h"
#include "comparison/ComparisonSummary.h"
#include "comparison/MeasuredSteps.h"
#include "comparison/RunHistory.h"
#include "core/Factorial.h"
#include "core/SteadyClock.h"
#include "core/TimedRun.h"
#include "stats/MeanAndDeviation.h"
#include "stats/Median.h"

namespace {

using comparison::StepKind;

// The program's steps, noting the heap allocations made between each sample's two clock
// readings (inside its timed loop), and the longest span from the start of one sample to the
// start of the next: the sampler looks at a stop request just before each sample, so a stop
// waits at most that long.
class NotingSteps final : public comparison::StepTimer {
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
    comparison::MeasuredSteps steps_{clock_};
};

// The recursive run's exact time over the iterative one's, each a button's 100000 repetitions,
// pressed in turn as a user would; the median of each, so that one disturbed run does not count.
double RatioOfRunsInTurn(std::int32_t n, int pairs) {
    comparison::MeasuredSteps steps(core::kSteadyClock);
    std::vector<double> recursive;
    std::vector<double> iterative;
    for (int pair = 0; pair < pairs; ++pair) {
        recursive.push_back(static_cast<double>(
            steps.Time(StepKind::Recursive, n, core::kTimedRunRepetitions).count()));
        iterative.push_back(static_cast<double>(
            steps.Time(StepKind::Iterative, n, core::kTimedRunRepetitions).count()));
    }
    return stats::Median(recursive) / stats::Median(iterative);
}

double HalfWidthPercent(const stats::Estimate& ratio) {
    return (ratio.interval.high - ratio.interval.low) / (2.0 * ratio.value) * 100.0;
}

const char* EndName(comparison::SamplingEnd end) {
    switch (end) {
        case comparison::SamplingEnd::BudgetSpent:
            return "budget spent";
        case comparison::SamplingEnd::Stopped:
            return "stopped";
    }
    return "";
}

// One whole comparison with the window's settings (3 s).
void Comparison(benchmark::State& state) {
    const auto n = static_cast<std::int32_t>(state.range(0));
    const comparison::SamplerSettings settings;
    NotingSteps steps;
    comparison::Sampling sampling;
    for (auto _ : state) {
        sampling = comparison::SampleComparison({.steps = steps, .clock = core::kSteadyClock}, n,
                                                settings);
    }
    const auto summarizing = std::chrono::steady_clock::now();
    const comparison::ComparisonSummary summary = comparison::Summarize(sampling, settings);
    const std::chrono::duration<double, std::milli> summarized =
        std::chrono::steady_clock::now() - summarizing;

    const double inTurn = RatioOfRunsInTurn(n, 11);
    double spread = 0.0;
    for (const comparison::KindSummary& kind : summary.kinds.values) {
        spread = std::max(spread, kind.spread);
    }
    state.counters["recursive_step_ns"] = summary.kinds[StepKind::Recursive].nanoseconds.value;
    state.counters["iterative_step_ns"] = summary.kinds[StepKind::Iterative].nanoseconds.value;
    state.counters["looked_up_step_ns"] = summary.kinds[StepKind::LookedUp].nanoseconds.value;
    state.counters["bare_recursion_ns"] = summary.kinds[StepKind::BareRecursion].nanoseconds.value;
    state.counters["bare_loop_ns"] = summary.kinds[StepKind::BareLoop].nanoseconds.value;
    state.counters["gbench_recursion_ns"] =
        BareNanosecondsPerCall<RecursiveFactorial>(n, core::kTimedRunRepetitions);
    state.counters["gbench_loop_ns"] =
        BareNanosecondsPerCall<IterativeFactorial>(n, core::kTimedRunRepetitions);
    state.counters["ratio"] = summary.stepRatio.value;
    state.counters["ratio_half_width_pct"] = HalfWidthPercent(summary.stepRatio);
    state.counters["bare_ratio"] = summary.bareRatio.value;
    state.counters["ratio_in_turn"] = inTurn;
    state.counters["ratio_gap_pct"] = (summary.stepRatio.value / inTurn - 1.0) * 100.0;
    state.counters["rounds"] = summary.rounds;
    state.counters["seconds"] = summary.seconds;
    state.counters["max_spread_pct"] = spread * 100.0;
    state.counters["summary_ms"] = summarized.count();
    state.counters["stop_wait_max_ms"] =
        std::chrono::duration<double, std::milli>(steps.longestBetweenStarts).count();
    state.counters["allocs_in_samples"] = static_cast<double>(steps.allocations);
    state.SetLabel(EndName(sampling.end));
    if (steps.allocations != 0) state.SkipWithError("a sample allocated on the heap");
}

BENCHMARK(Comparison)->Arg(13)->Arg(100)->Arg(1000)->Iterations(1)->Unit(benchmark::kSecond);

// One comparison as the window runs it: on a thread of its own, started for the run.
comparison::RunRecord RunOnAFreshThread(std::int32_t n,
                                        const comparison::SamplerSettings& settings) {
    comparison::RunRecord record;
    std::thread([&] {
        comparison::MeasuredSteps steps(core::kSteadyClock);
        record = comparison::RecordOf(
            comparison::RunComparison({.steps = steps, .clock = core::kSteadyClock}, n, settings),
            "");
    }).join();
    return record;
}

// Whether the intervals agree from run to run: the window's comparison at n = 13 again and
// again, as a user presses Merať, with the default settings or the thorough ones; how its
// ratios spread between the runs against the half-widths the runs state, and how many pairs of
// runs have intervals that do not overlap.
void RunsInARow(benchmark::State& state, const comparison::SamplerSettings& settings) {
    const auto runs = static_cast<int>(state.range(0));
    std::vector<comparison::RunRecord> records;
    for (auto _ : state) {
        for (int run = 0; run < runs; ++run) records.push_back(RunOnAFreshThread(13, settings));
    }
    std::vector<double> logRatios;
    std::vector<double> halfWidths;
    std::vector<double> otherWork;
    double lowest = records.front().Ratio().value;
    double highest = lowest;
    for (const comparison::RunRecord& record : records) {
        logRatios.push_back(record.logRatio.estimate.value);
        halfWidths.push_back(HalfWidthPercent(record.Ratio()));
        otherWork.push_back(record.otherWork * 100.0);
        lowest = std::min(lowest, record.Ratio().value);
        highest = std::max(highest, record.Ratio().value);
    }
    const auto pairs = static_cast<double>(runs * (runs - 1) / 2);
    const auto apart = static_cast<double>(comparison::DisagreeingRuns(records, 13).size());
    state.counters["runs"] = runs;
    state.counters["lowest_ratio"] = lowest;
    state.counters["highest_ratio"] = highest;
    state.counters["ratio_sd_between_runs_pct"] =
        stats::SampleMeanAndDeviation(logRatios).standardDeviation * 100.0;
    state.counters["median_half_width_pct"] = stats::Median(halfWidths);
    state.counters["pairs_apart"] = apart;
    state.counters["pairs_apart_pct"] = apart / pairs * 100.0;
    state.counters["other_work_median_pct"] = stats::Median(otherWork);
    state.counters["other_work_max_pct"] = *std::max_element(otherWork.begin(), otherWork.end());
    // Runs in a row are one group: they pool to an interval only as if they were independent.
    for (const auto& [name, gap] :
         {std::pair{"", comparison::kSameStateGapSeconds}, std::pair{"independent_", 0.0}}) {
        const auto pooled = comparison::PoolRuns(records, 13, gap);
        if (!pooled) continue;
        state.counters[std::string(name) + "groups"] = pooled->groups;
        if (pooled->ratio) {
            state.counters[std::string(name) + "pooled_ratio"] = pooled->ratio->value;
            state.counters[std::string(name) + "pooled_half_width_pct"] =
                HalfWidthPercent(*pooled->ratio);
        }
    }
}

BENCHMARK_CAPTURE(RunsInARow, default, comparison::SamplerSettings{})
    ->Arg(20)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
// Ten minutes: ten thorough measurements of a minute each.
BENCHMARK_CAPTURE(RunsInARow, thorough, comparison::kThoroughSettings)
    ->Arg(10)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
