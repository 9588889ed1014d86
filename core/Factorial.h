#pragma once

#include <cstdint>

// n! in 32-bit two's-complement arithmetic: every product wraps modulo 2^32, as the
// program has always shown it. The products are formed in unsigned arithmetic, where
// wrapping is defined.

// Calls itself n - 1 levels deep. A timed run bounds n (see LargestN.h), as a large one
// would exhaust the stack.
std::int32_t RecursiveFactorial(std::int32_t n);

// Multiplies in a counted loop; defined here so that a timed run can inline it.
constexpr std::int32_t IterativeFactorial(std::int32_t n) {
    std::uint32_t result = 1;
    if (n >= 2) {
        // An unsigned counter: a signed one would overflow past n == INT32_MAX.
        const auto last = static_cast<std::uint32_t>(n);
        for (std::uint32_t i = 2; i <= last; ++i) {
            result *= i;
        }
    }
    return static_cast<std::int32_t>(result);
}
