#pragma once

#include <benchmark/benchmark.h>

#include <chrono>

#include "core/TimedRun.h"

// Reports a whole timed run per repetition: the run itself, the bare method, and the
// overhead of reading, converting and writing the boxes beyond the method.
inline void ReportPerRepetition(benchmark::State& state,
                                std::chrono::steady_clock::duration elapsed,
                                double bareNanoseconds) {
    const double runs = static_cast<double>(state.iterations());
    const double repetition = std::chrono::duration<double, std::nano>(elapsed).count() /
                              (runs * core::kTimedRunRepetitions);
    state.counters["repetition_ns"] = repetition;
    state.counters["bare_method_ns"] = bareNanoseconds;
    state.counters["overhead_ns"] = repetition - bareNanoseconds;
}
