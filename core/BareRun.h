#pragma once

#include <chrono>
#include <cstdint>

#include "core/Clock.h"
#include "core/LargestN.h"
#include "core/Opaque.h"

// Computes n! by Method `repetitions` times (at least 1) and nothing else, as a benchmark
// times a function: no input box, no conversion, no result box. Gives the elapsed time. n is
// checked as a timed run checks it, before the clock starts.
template <std::int32_t (*Method)(std::int32_t)>
std::chrono::nanoseconds BareRun(std::int32_t n, const core::Clock& clock, int repetitions) {
    const std::int32_t checked = core::WithinLargestN(n);
    const auto start = clock.Now();
    for (int repetition = 0; repetition < repetitions; ++repetition) {
        std::int32_t argument = checked;
        core::Opaque(argument);
        std::int32_t result = Method(argument);
        core::Opaque(result);
    }
    const auto end = clock.Now();
    return end - start;
}
