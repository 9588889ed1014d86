#pragma once

#include <cstdint>
#include <stdexcept>

// n! in 32-bit two's-complement arithmetic: every product wraps modulo 2^32, as the
// program has always shown it. The products are formed in unsigned arithmetic, where
// wrapping is defined.

// The deepest recursion RecursiveFactorial will start. Each level costs one small stack
// frame; this many fit many times over into the 8 MiB main-thread stack of every build
// we ship or test, the sanitizer build included.
inline constexpr std::int32_t kMaxRecursionDepth = 100'000;

// Thrown instead of recursing deeper than kMaxRecursionDepth, which would risk the stack.
class ERecursionTooDeep : public std::runtime_error {
public:
    explicit ERecursionTooDeep(std::int32_t n);
};

// Calls itself n - 1 levels deep. Throws ERecursionTooDeep when n > kMaxRecursionDepth.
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
