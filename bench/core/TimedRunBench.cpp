// One whole timed run through boxes held in memory: what the run costs beyond the bare
// method, before any window is involved.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <string>

#include "bench/support/BareMethod.h"
#include "bench/support/RunCounters.h"
#include "core/Factorial.h"
#include "core/InMemoryTextBox.h"
#include "core/LargestN.h"
#include "core/SteadyClock.h"
#include "core/TimedRun.h"

namespace {

constexpr std::int32_t kN = 13;

template <std::int32_t (*Method)(std::int32_t)>
void TimedRunInMemory(benchmark::State& state) {
    core::InMemoryTextBox input("13");
    core::InMemoryTextBox result;
    core::InMemoryTextBox time;
    const core::SteadyClock clock;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        TimedRun<Method>(input, result, time, clock);
    }
    const auto elapsed = std::chrono::steady_clock::now() - start;
    ReportPerRepetition(state, elapsed,
                        BareNanosecondsPerCall<Method>(kN, core::kTimedRunRepetitions));
}

BENCHMARK(TimedRunInMemory<RecursiveFactorial>)->Unit(benchmark::kMillisecond);
BENCHMARK(TimedRunInMemory<IterativeFactorial>)->Unit(benchmark::kMillisecond);

// The longest a run can keep the window busy, the recursive one at kLargestN: the README
// gives its time as measured here.
template <std::int32_t (*Method)(std::int32_t)>
void RunAtTheLargestN(benchmark::State& state) {
    core::InMemoryTextBox input(std::to_string(core::kLargestN));
    core::InMemoryTextBox result;
    core::InMemoryTextBox time;
    for (auto _ : state) {
        TimedRun<Method>(input, result, time, core::kSteadyClock);
    }
}

BENCHMARK(RunAtTheLargestN<RecursiveFactorial>)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(RunAtTheLargestN<IterativeFactorial>)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
