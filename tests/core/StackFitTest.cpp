// Run by ctest with the stack limited to 128 KiB (CMakeLists.txt), too little for the
// recursion at the bound: the run must be refused with the largest n that fits, and a run
// at that n must end without overflowing the stack.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <string>

#include "core/CallStack.h"
#include "core/Factorial.h"
#include "core/LargestN.h"
#include "core/SlovakNumber.h"
#include "testing/NoBreakSpaces.h"
#include "testing/RecursiveRun.h"

namespace {

TEST(StackFit, RefusesAnNTooDeepAndRunsTheLargestThatFits) {
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_STACK, &limit), 0);
    ASSERT_LE(limit.rlim_cur, rlim_t{128 * 1024}) << "run without the lowered limit";

    std::int32_t largest = 0;
    try {
        RunRecursiveAt(core::kLargestN);
        FAIL() << "n = " << core::kLargestN << " ran on a stack of " << limit.rlim_cur << " B";
    } catch (const core::ENTooDeep& error) {
        largest = error.LargestThatFits();
        // Whose stack, the formula for n = 20 000, the room, and the largest n: the one that
        // any other question on this thread gets.
        const std::size_t room = core::RoomForRecursion();
        const core::RecursionStack stack = core::MeasuredRecursionStack();
        EXPECT_EQ(largest, core::LargestNThatFits(room, stack));
        EXPECT_EQ(std::string(error.what()),
                  NoBreakSpaces("n~=~20~000 je príliš veľké pre zásobník hlavného vlákna, v "
                                "ktorom počítajú tlačidlá: rekurzia by potrebovala ") +
                      core::RecursionBytesText(core::kLargestN, stack) +
                      ", ale zásobník na ňu má len " +
                      core::SlovakNumber(static_cast<double>(room), 0) +
                      NoBreakSpaces("~B; najväčšie n, ktoré tam obe metódy počítajú, je ") +
                      core::SlovakNumber(largest, 0))
            << error.what();
    }
    ASSERT_GT(largest, 1);
    ASSERT_LT(largest, core::kLargestN);

    EXPECT_EQ(RunRecursiveAt(largest), std::to_string(IterativeFactorial(largest)));
    EXPECT_THROW(RunRecursiveAt(largest + 1), core::ENTooDeep);
}

}  // namespace
