// The comparison's statistics judged against the truth: whole comparisons on simulated machines
// (testing/SimulatedMachine.h), the real sampler, summary and decision on a clock moved by hand.
// The busy machines of fake::kMachineCases, 500 runs each with the default settings, for a
// recursion twice as slow, methods equal, and a recursion 3 % slower; the processors whose states
// change the ratio itself (fake::kStateCases), 2000 runs each, with the default settings and with
// the thorough ones, for a true ratio of 1,88 and for equal methods. Goals: the default run's
// interval holds the ratio of its own run in 90 % of runs or more, the thorough one's the true
// ratio wherever a minute spans a few states; equal methods are called different in 5 % or
// fewer; no interval of no width. The time a benchmark reports is the simulation's own; the
// machine's time per comparison is the counter seconds.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "bench/support/SimulatedTruth.h"
#include "testing/SimulatedCoverage.h"

namespace {

constexpr std::array kTruths{SimulatedTruth{"twice", 2.0}, SimulatedTruth{"equal", 1.0},
                             SimulatedTruth{"3pct", 1.03}};
constexpr std::array kStateTruths{SimulatedTruth{"1.88", 1.88}, SimulatedTruth{"equal", 1.0}};

struct Length {
    const char* name;
    comparison::SamplerSettings settings;
};

constexpr std::array kLengths{Length{"default", comparison::SamplerSettings{}},
                              Length{"thorough", comparison::kThoroughSettings}};

void SimulatedCoverage(benchmark::State& state, const fake::MachineEffects& effects,
                       double stepRatio, const comparison::SamplerSettings& settings, int runs) {
    fake::CoverageTally tally;
    for (auto _ : state) {
        tally =
            fake::SimulateComparisons(effects, stepRatio, runs, 0x51a1'a7ed'c0ff'ee00, settings);
    }
    state.counters["runs"] = tally.runs;
    state.counters["coverage"] = tally.Share(tally.stepRatioCovered);
    state.counters["own_run_coverage"] = tally.Share(tally.ownRunCovered);
    state.counters["bare_coverage"] = tally.Share(tally.bareRatioCovered);
    state.counters["iterative_faster"] = tally.Share(tally.iterativeFaster);
    state.counters["recursive_faster"] = tally.Share(tally.recursiveFaster);
    state.counters["zero_width"] = tally.zeroWidth;
    state.counters["median_half_width_pct"] = 100.0 * tally.medianRelativeHalfWidth;
    state.counters["seconds"] = tally.meanSeconds;
}

void Register(const std::string& name, const fake::MachineEffects& effects, double stepRatio,
              const comparison::SamplerSettings& settings, int runs) {
    benchmark::RegisterBenchmark(("SimulatedCoverage/" + name).c_str(), SimulatedCoverage, effects,
                                 stepRatio, settings, runs)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
}

[[maybe_unused]] const bool kRegistered = [] {
    for (const fake::MachineEffects& effects : fake::kMachineCases) {
        for (const SimulatedTruth& truth : kTruths) {
            Register(std::string(effects.name) + "/" + truth.name, effects, truth.stepRatio, {},
                     500);
        }
    }
    for (const fake::MachineEffects& effects : fake::kStateCases) {
        for (const Length& length : kLengths) {
            for (const SimulatedTruth& truth : kStateTruths) {
                Register(std::string(effects.name) + "/" + length.name + "/" + truth.name, effects,
                         truth.stepRatio, length.settings, 2000);
            }
        }
    }
    return true;
}();

}  // namespace
