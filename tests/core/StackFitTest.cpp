// Run with the main thread's stack at 128 KiB (CMakeLists.txt: the limit on Linux, the size in
// the .exe on Windows), too little for the recursion at the bound: the run must be refused with
// the largest n that fits, and a run at that n must end without overflowing the stack.
#include <gtest/gtest.h>

#include <string>

#include "core/CallStack.h"
#include "core/Factorial.h"
#include "core/LargestN.h"
#include "core/SlovakNumber.h"
#include "core/ThreadStack.h"
#include "testing/NoBreakSpaces.h"
#include "testing/RecursiveRun.h"

namespace {

TEST(StackFit, RefusesAnNTooDeepAndRunsTheLargestThatFits) {
    const std::size_t stack = core::StackLeftAtThreadStart();
#if defined(_WIN32)
    // wine makes a main thread's stack at least 1 MiB, whatever the .exe asks for, and at
    // 48 B a level 1 MiB holds the recursion at the bound: only Windows itself runs this.
    if (stack > std::size_t{128 * 1024}) GTEST_SKIP() << "the .exe's stack size not kept";
#endif
    ASSERT_LE(stack, std::size_t{128 * 1024}) << "run without the smaller stack";

    std::int32_t largest = 0;
    try {
        fake::RunRecursiveAt(core::kLargestN);
        FAIL() << "n = " << core::kLargestN << " ran on a stack of " << stack << " B";
    } catch (const core::ENTooDeep& error) {
        largest = error.LargestThatFits();
        // Whose stack, the formula for n = 20 000, the room, and the largest n: the one that
        // any other question on this thread gets.
        const std::size_t room = core::RoomForRecursion();
        const core::RecursionStack recursion = core::MeasuredRecursionStack();
        EXPECT_EQ(largest, core::LargestNThatFits(room, recursion));
        EXPECT_EQ(std::string(error.what()),
                  fake::NoBreakSpaces("n~=~20~000 je príliš veľké pre zásobník hlavného vlákna, v "
                                      "ktorom počítajú tlačidlá: rekurzia by potrebovala ") +
                      core::RecursionBytesText(core::kLargestN, recursion) +
                      ", ale zásobník na ňu má len " +
                      core::SlovakNumber(static_cast<double>(room), 0) +
                      fake::NoBreakSpaces("~B; najväčšie n, ktoré tam obe metódy počítajú, je ") +
                      core::SlovakNumber(largest, 0))
            << error.what();
    }
    ASSERT_GT(largest, 1);
    ASSERT_LT(largest, core::kLargestN);

    EXPECT_EQ(fake::RunRecursiveAt(largest), std::to_string(IterativeFactorial(largest)));
    EXPECT_THROW(fake::RunRecursiveAt(largest + 1), core::ENTooDeep);
}

}  // namespace
