#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace core {

// What the recursion at n takes of a stack beyond a call that does nothing, as one formula that
// every figure of it is worked out by: RecursiveFactorial(n) calls itself down to 1, and each of
// the n - 1 calls from n to 2 keeps `perLevel` bytes while it waits for the one below it (its
// saved registers and where to return); the deepest call, at 1, calls nothing and takes
// `deepestCall` bytes more than a call that does nothing (0 in an optimized build, its frame in
// an unoptimized one). Both are measured in the build that runs (core/CallStack.h).
struct RecursionStack {
    std::size_t perLevel = 0;
    std::size_t deepestCall = 0;
};

// The levels of the recursion at n: n - 1, and none below 2.
std::size_t RecursionLevels(std::int32_t n) noexcept;

// RecursionLevels(n) × perLevel + deepestCall.
std::size_t RecursionBytes(std::int32_t n, RecursionStack stack) noexcept;

// The largest n whose RecursionBytes fit in `room` bytes, between 1, which does not recurse and
// always runs, and kLargestN. The one figure every window names for a stack (perLevel above 0).
std::int32_t LargestNThatFits(std::size_t room, RecursionStack stack) noexcept;

// The formula at n, for a reader to redo: "12 úrovní × 16 B + 0 B = 192 B" (UTF-8, Slovak
// number format, each figure held to its unit by a no-break space).
std::string RecursionBytesText(std::int32_t n, RecursionStack stack);

}  // namespace core
