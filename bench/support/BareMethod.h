#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>

// Nanoseconds per call of Method alone, measured the way a timed run repeats it: the same
// n each time, hidden from the optimizer so the call cannot be hoisted out of the loop.
template <std::int32_t (*Method)(std::int32_t)>
double BareNanosecondsPerCall(std::int32_t n, int calls) {
    const auto start = std::chrono::steady_clock::now();
    for (int call = 0; call < calls; ++call) {
        std::int32_t argument = n;
        benchmark::DoNotOptimize(argument);
        std::int32_t result = Method(argument);
        benchmark::DoNotOptimize(result);
    }
    const std::chrono::duration<double, std::nano> elapsed =
        std::chrono::steady_clock::now() - start;
    return elapsed.count() / calls;
}
