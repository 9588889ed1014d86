#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "core/Factorial.h"
#include "core/TimedRun.h"
#include "testing/FakeClock.h"
#include "testing/MemoryTextBox.h"

namespace fake {

// One repetition of the recursive method at n, as a button's run makes it, checks included,
// from the same depth of stack every time: the result it shows.
[[gnu::noinline]] inline std::string RunRecursiveAt(std::int32_t n) {
    using namespace std::chrono_literals;
    MemoryTextBox input(std::to_string(n));
    MemoryTextBox result;
    MemoryTextBox time;
    FakeClock clock{{1s, 2s}};
    TimedRun<RecursiveFactorial>(input, result, time, clock, 1);
    return std::string(result.Utf8Text());
}

}  // namespace fake
