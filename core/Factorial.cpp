#include "core/Factorial.h"

// Built without sibling-call optimization (see CMakeLists.txt) and never inlined, not even
// into itself: otherwise GCC and clang turn this into the very loop of IterativeFactorial,
// or a few levels per call, and the comparison is void.
[[gnu::noinline]] std::int32_t RecursiveFactorial(std::int32_t n) {
    if (n < 2) {
        return 1;
    }
    const auto below = static_cast<std::uint32_t>(RecursiveFactorial(n - 1));
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(n) * below);
}
