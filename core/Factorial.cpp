#include "Factorial.h"

#include <string>

namespace {

// Kept out of line so that the recursion's own frames stay as small as they can be.
[[noreturn, gnu::noinline, gnu::cold]] void RefuseRecursion(std::int32_t n) {
    throw ERecursionTooDeep(n);
}

}  // namespace

ERecursionTooDeep::ERecursionTooDeep(std::int32_t n)
    : std::runtime_error("Recursive factorial of " + std::to_string(n) +
                         " refused: the recursion would be deeper than " +
                         std::to_string(kMaxRecursionDepth) + " levels") {}

// Built without sibling-call optimization (see CMakeLists.txt) and never inlined, not even
// into itself: otherwise GCC and clang turn this into the very loop of IterativeFactorial,
// or a few levels per call, and the comparison is void.
[[gnu::noinline]] std::int32_t RecursiveFactorial(std::int32_t n) {
    if (n < 2) {
        return 1;
    }
    // Only the outermost level can trip this, as n falls on the way down.
    if (n > kMaxRecursionDepth) {
        RefuseRecursion(n);
    }
    const auto below = static_cast<std::uint32_t>(RecursiveFactorial(n - 1));
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(n) * below);
}
