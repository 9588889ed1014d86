// What each method's call takes of the stack, measured on a painted stack. The recursive method
// is only worth comparing while it really recurses: an optimizer that turns it into a loop makes
// both methods the same machine code, and only real recursion makes the stack grow with n. The
// bytes a level takes differ by target and build, so these check the law, not one number.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <iostream>

#include "core/CallStack.h"
#include "core/Factorial.h"
#include "core/LargestN.h"
#include "core/RecursionStack.h"

namespace {

std::size_t Recursion(std::int32_t n) { return core::StackOfCall(RecursiveFactorial, n); }
std::size_t Loop(std::int32_t n) { return core::StackOfCall(IterativeFactorial, n); }

class RecursionStack : public testing::TestWithParam<std::int32_t> {};

// The formula every window shows, n - 1 levels and the deepest call, is the measured figure to
// the byte, at every n: what a reader redoes from the sentence is what was measured.
TEST_P(RecursionStack, IsItsLevelsTimesTheBytesALevelPlusTheDeepestCall) {
    const std::int32_t n = GetParam();
    const core::RecursionStack stack = core::MeasuredRecursionStack();
    EXPECT_EQ(Recursion(n), core::RecursionBytes(n, stack))
        << core::BuildName() << ": n = " << n << " takes " << Recursion(n) << " B, a level "
        << stack.perLevel << " B, the deepest call " << stack.deepestCall << " B";
}

INSTANTIATE_TEST_SUITE_P(Table, RecursionStack,
                         testing::Values(0, 1, 2, 3, 13, 1'000, 15'000, core::kLargestN));

TEST(RecursionStack, TakesAtLeastAReturnAddressAndTheFactorPerLevelAndAtMostTheCheckAllows) {
    // Each level keeps where to return and the n it multiplies by once the call returns. A
    // loop needs none of it, and levels inlined into one another need less.
    const core::RecursionStack stack = core::MeasuredRecursionStack();
    EXPECT_GE(stack.perLevel, 2 * sizeof(void*)) << core::BuildName();
    EXPECT_LE(stack.perLevel, core::kMostStackPerRecursionLevel) << core::BuildName();
    // The quick check allows as much for the deepest call, which keeps less than a level.
    EXPECT_LT(stack.deepestCall, stack.perLevel) << core::BuildName();
}

TEST(RecursionStack, CountsTheCallsLevelsAloneNotWhatTheThreadTouchedAroundIt) {
    // n = 2 calls itself once: two levels, however the thread it runs on started.
    EXPECT_GT(Recursion(2), 0u) << core::BuildName();
    EXPECT_LE(Recursion(2), 2 * core::kMostStackPerRecursionLevel) << core::BuildName();
}

TEST(RecursionStack, AtTheBoundFitsHalfOfADefaultMainThreadStack) {
    // Main-thread stacks are 8 MiB by default; the deepest allowed call must use well under
    // half of that in this build, whatever its instrumentation.
    EXPECT_LT(Recursion(core::kLargestN), std::size_t{4} * 1024 * 1024);
}

TEST(LoopStack, IsTheSameAtEveryNItLoops) {
    // n = 1 does not enter the loop, and may save a register less.
    const std::size_t atOne = Loop(1);
    const std::size_t atThirteen = Loop(13);
    const std::size_t atTheBound = Loop(core::kLargestN);
    EXPECT_EQ(atThirteen, atTheBound);
    EXPECT_LE(std::max(atOne, atThirteen) - std::min(atOne, atThirteen), 4 * sizeof(void*));
    // Far below what the recursion takes at the bound: the loop keeps nothing per step.
    EXPECT_LT(atTheBound * 100, Recursion(core::kLargestN));
    // For the README's figures, from every target's test output.
    std::cout << "[ stack    ] " << core::BuildName() << ": recursion "
              << core::MeasuredRecursionStack().perLevel << " B a level and "
              << core::MeasuredRecursionStack().deepestCall << " B the deepest call, "
              << Recursion(13) << " B at n = 13; loop " << atThirteen << " B at n = 13 and "
              << atTheBound << " B at n = " << core::kLargestN << "; the main thread holds "
              << core::RoomForRecursion() << " B for the recursion, to n = "
              << core::LargestNThatFits(core::RoomForRecursion(), core::MeasuredRecursionStack())
              << "\n";
}

TEST(CallStack, IsMeasuredAlikeEveryTime) {
    EXPECT_EQ(Recursion(500), Recursion(500));
    EXPECT_EQ(Loop(500), Loop(500));
}

TEST(CallStack, RefusesAnNAboveTheLargest) {
    EXPECT_THROW(Recursion(core::kLargestN + 1), core::ENTooLarge);
    EXPECT_THROW(Loop(core::kLargestN + 1), core::ENTooLarge);
}

}  // namespace
