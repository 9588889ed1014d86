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

namespace {

std::size_t Recursion(std::int32_t n) { return core::StackOfCall(RecursiveFactorial, n); }
std::size_t Loop(std::int32_t n) { return core::StackOfCall(IterativeFactorial, n); }

class RecursionStack : public testing::TestWithParam<std::int32_t> {};

// From n = 2 on, every level above the deepest call is the same frame.
TEST_P(RecursionStack, GrowsByTheMeasuredLevelForEveryLevelAboveTwo) {
    const std::int32_t n = GetParam();
    const std::size_t perLevel = core::StackPerRecursionLevel();
    EXPECT_EQ(Recursion(n) - Recursion(2), static_cast<std::size_t>(n - 2) * perLevel)
        << core::BuildName() << ": n = 2 takes " << Recursion(2) << " B, n = " << n << " takes "
        << Recursion(n) << " B, a level " << perLevel << " B";
}

INSTANTIATE_TEST_SUITE_P(Table, RecursionStack, testing::Values(3, 13, 1'000, core::kLargestN));

TEST(RecursionStack, TakesAtLeastAReturnAddressAndTheFactorPerLevelAndAtMostTheCheckAllows) {
    // Each level keeps where to return and the n it multiplies by once the call returns. A
    // loop needs none of it, and levels inlined into one another need less.
    const std::size_t perLevel = core::StackPerRecursionLevel();
    EXPECT_GE(perLevel, 2 * sizeof(void*)) << core::BuildName();
    EXPECT_LE(perLevel, core::kMostStackPerRecursionLevel) << core::BuildName();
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
              << core::StackPerRecursionLevel() << " B a level, " << Recursion(13)
              << " B at n = 13; loop " << atThirteen << " B at n = 13 and " << atTheBound
              << " B at n = " << core::kLargestN << "\n";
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
