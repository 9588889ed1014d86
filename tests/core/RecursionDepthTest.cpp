// The recursive method is only worth timing while it really recurses: an optimizer that
// turns it into a loop makes both methods the same machine code. These tests watch how
// much stack a call touches, which only real recursion makes grow with n.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>

#include "core/LargestN.h"
#include "core/RecursionStack.h"

namespace {

constexpr std::size_t kStackSize = 16 * 1024 * 1024;

TEST(RecursiveFactorial, UsesStackInProportionToN) {
    // Both calls reach below whatever the thread's start-up touched, so the difference is
    // the stack of the 10000 extra levels alone.
    const std::size_t deep = core::StackTouchedByRecursion(10'001, kStackSize);
    const std::size_t deeper = core::StackTouchedByRecursion(20'001, kStackSize);
    // Each level needs a return address and the n it multiplies by once the call returns:
    // 16 bytes, less a little for where the thread's start-up happens to align the stack.
    // A loop needs none, and levels inlined into one another need less.
    constexpr std::size_t kBytesPerLevel = 2 * sizeof(void*) - 1;
    EXPECT_GE(deeper - std::min(deep, deeper), 10'000 * kBytesPerLevel)
        << "n = 10001: " << deep << " B, n = 20001: " << deeper << " B";
}

TEST(RecursiveFactorial, BoundFitsTheStackWithRoomToSpare) {
    // Main-thread stacks are 8 MiB by default; the deepest allowed call must use well
    // under half of that in this build, whatever its instrumentation.
    EXPECT_LT(core::StackTouchedByRecursion(core::kLargestN, kStackSize),
              std::size_t{4} * 1024 * 1024);
}

TEST(RecursiveFactorial, LevelMeasuredAsTheDeepRecursionTakesIt) {
    // The stack check sizes a run as n measured levels: a level measured near the top of the
    // stack must take no less than the levels deep down, and no more than the most the check
    // lets through unmeasured.
    const std::size_t deep = core::StackTouchedByRecursion(10'001, kStackSize);
    const std::size_t deeper = core::StackTouchedByRecursion(20'001, kStackSize);
    const std::size_t perLevel = core::StackPerRecursionLevel();
    // Each painted stack starts where its buffer happens to end: up to 64 bytes either way.
    EXPECT_GE(perLevel * 10'000 + 64, deeper - std::min(deep, deeper));
    EXPECT_LE(perLevel, core::kMostStackPerRecursionLevel);
}

}  // namespace
