// The pooling of runs judged against the truth over a simulated day of presses of Merať
// (testing/SimulatedDay.h): on a processor whose states change the methods' ratio, with and
// without slower shifts, for a ratio of 1,88 and for equal methods, on usual days, on days of
// one burst of presses and on days of two bursts of five, the runs pooled by groups close in
// time and, beside them, as if every run were independent. Goals: the interval
// holds the day's truth on 90 % of the days that have one or more, equal methods are called
// different on 5 % or fewer. The time a benchmark reports is the simulation's own.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "bench/support/SimulatedTruth.h"
#include "testing/SimulatedDay.h"

namespace {

constexpr int kDays = 400;
constexpr std::uint64_t kSeed = 0xda75'0f'a1'7e57'0001;

constexpr std::array kTruths{SimulatedTruth{"1.88", 1.88}, SimulatedTruth{"equal", 1.0}};

struct Pooling {
    const char* name;
    double sameStateGapSeconds;
};

struct Habits {
    const char* name;
    fake::DayHabits habits;
};

constexpr std::array kHabits{
    Habits{"usual", {}},
    Habits{"one_burst", {.leastBursts = 1, .mostBursts = 1, .leastPresses = 2, .mostPresses = 5}},
    Habits{"two_bursts_of_five",
           {.leastBursts = 2, .mostBursts = 2, .leastPresses = 5, .mostPresses = 5}}};

// Every run a group of its own: the pooling as it was.
constexpr std::array kPoolings{Pooling{"groups", comparison::kSameStateGapSeconds},
                               Pooling{"independent", 0.0}};

void SimulatedDay(benchmark::State& state, const fake::MachineEffects& effects, double stepRatio,
                  const fake::DayHabits& habits, double sameStateGapSeconds) {
    fake::DayTally tally;
    for (auto _ : state) {
        tally = fake::SimulateDays(effects, stepRatio, kDays, kSeed, habits, sameStateGapSeconds);
    }
    state.counters["days"] = tally.days;
    state.counters["runs_a_day"] = static_cast<double>(tally.runs) / tally.days;
    state.counters["no_interval"] = tally.ShareOfDays(tally.days - tally.withInterval);
    state.counters["coverage"] = tally.ShareWithInterval(tally.covered);
    state.counters["said_faster"] = tally.ShareWithInterval(tally.saidFaster);
    state.counters["median_half_width_pct"] = 100.0 * tally.medianRelativeHalfWidth;
    if (tally.inOneGroup > 0) {
        state.counters["one_group_days"] = tally.ShareOfDays(tally.inOneGroup);
        state.counters["one_group_coverage"] =
            static_cast<double>(tally.inOneGroupCovered) / tally.inOneGroup;
    }
}

[[maybe_unused]] const bool kRegistered = [] {
    const fake::MachineEffects states = fake::MachineCase("ratio_states_10-60s");
    const std::array machines{
        std::pair{std::string("states_10-60s"), states},
        std::pair{std::string("states_and_slow_shifts"), fake::WithSlowShifts(states)}};
    for (const auto& [machineName, effects] : machines) {
        for (const Habits& habits : kHabits) {
            for (const SimulatedTruth& truth : kTruths) {
                for (const Pooling& pooling : kPoolings) {
                    const std::string name = "SimulatedDay/" + machineName + "/" + habits.name +
                                             "/" + truth.name + "/" + pooling.name;
                    benchmark::RegisterBenchmark(name.c_str(), SimulatedDay, effects,
                                                 truth.stepRatio, habits.habits,
                                                 pooling.sameStateGapSeconds)
                        ->Iterations(1)
                        ->Unit(benchmark::kMillisecond);
                }
            }
        }
    }
    return true;
}();

}  // namespace
