#pragma once

#include <cstddef>
#include <cstdint>

namespace core {

// Bytes of a fresh stack of stackBytes that RecursiveFactorial(n) overwrites, the call run on
// a thread of its own whose stack is painted first: what the recursion really takes in this
// build, as the compiler laid out its frame.
std::size_t StackTouchedByRecursion(std::int32_t n, std::size_t stackBytes);

// More than a level takes in any build we make (8 to 48 bytes on amd64, i386, armhf and
// arm64, optimized, unoptimized or under the sanitizers).
inline constexpr std::size_t kMostStackPerRecursionLevel = 64;

// Bytes one more level of RecursiveFactorial takes in this build, measured on the first call.
std::size_t StackPerRecursionLevel();

}  // namespace core
