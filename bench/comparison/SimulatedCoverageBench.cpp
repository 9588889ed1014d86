// The comparison's statistics judged against the truth: 500 whole comparisons with the
// program's default settings on each simulated machine (testing/SimulatedMachine.h), for a
// recursion twice as slow, methods equal, and a recursion 3 % slower. Goals: the interval holds
// the true ratio in 90 % of runs or more, equal methods are called different in 5 % or fewer,
// a 3 % difference is found in 80 % or more. The time a benchmark reports is the simulation's
// own; the machine's time per comparison is the counter seconds.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "testing/SimulatedCoverage.h"

namespace {

constexpr int kRuns = 500;

struct Truth {
    const char* name;
    double stepRatio;
};

constexpr std::array kTruths{Truth{"twice", 2.0}, Truth{"equal", 1.0}, Truth{"3pct", 1.03}};

void SimulatedCoverage(benchmark::State& state, const MachineEffects& effects, double stepRatio) {
    CoverageTally tally;
    for (auto _ : state) {
        tally = SimulateComparisons(effects, stepRatio, kRuns, 0x51a1'a7ed'c0ff'ee00);
    }
    state.counters["runs"] = tally.runs;
    state.counters["coverage"] = tally.Share(tally.stepRatioCovered);
    state.counters["bare_coverage"] = tally.Share(tally.bareRatioCovered);
    state.counters["iterative_faster"] = tally.Share(tally.iterativeFaster);
    state.counters["recursive_faster"] = tally.Share(tally.recursiveFaster);
    state.counters["median_half_width_pct"] = 100.0 * tally.medianRelativeHalfWidth;
    state.counters["settled_early"] = tally.Share(tally.settledEarly);
    state.counters["seconds"] = tally.meanSeconds;
}

[[maybe_unused]] const bool kRegistered = [] {
    for (const MachineEffects& effects : kMachineCases) {
        for (const Truth& truth : kTruths) {
            const std::string name =
                "SimulatedCoverage/" + std::string(effects.name) + "/" + truth.name;
            benchmark::RegisterBenchmark(name.c_str(), SimulatedCoverage, effects, truth.stepRatio)
                ->Iterations(1)
                ->Unit(benchmark::kMillisecond);
        }
    }
    return true;
}();

}  // namespace
