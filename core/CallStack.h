#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/RecursionStack.h"

namespace core {

// A factorial method as a plain function, to measure the stack its call takes.
using FactorialMethod = std::int32_t (*)(std::int32_t);

// Bytes of stack that a call of method(n) takes beyond a call that does nothing (on amd64 and
// i386 its return address; on arm nothing), as the compiler of this build laid out its frames:
// measured on a thread of its own whose stack is painted first, so that the deepest byte
// overwritten marks the deepest point the call reached. Exact, and the same from call to call.
// Throws ENTooLarge above kLargestN, where the recursion could outgrow the painted stack.
std::size_t StackOfCall(FactorialMethod method, std::int32_t n);

// More than a level or the deepest call takes in any build we make (a level 8 to 48 bytes on
// amd64, i386, armhf and arm64, optimized, unoptimized or under the sanitizers).
inline constexpr std::size_t kMostStackPerRecursionLevel = 64;

// What RecursiveFactorial takes of the stack in this build, measured on the first call: the
// deepest call as the call at n = 1, a level as what 1000 more levels add, divided by 1000.
RecursionStack MeasuredRecursionStack();

// The build whose frames these are, in words: "amd64, optimalizované", "arm64, so
// sanitizérmi", as a sanitizer build takes more stack and an unoptimized one keeps its
// variables there.
std::string_view BuildName();

}  // namespace core
