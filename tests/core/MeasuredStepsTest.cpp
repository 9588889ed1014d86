#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>

#include "core/Factorial.h"
#include "core/KnownFactorial.h"
#include "core/LargestN.h"
#include "core/MeasuredSteps.h"
#include "testing/FakeClock.h"

namespace {

using namespace std::chrono_literals;

TEST(KnownFactorial, IsTheComputedFactorialForEveryNARunTakes) {
    for (std::int32_t n = -3; n <= core::kLargestN; ++n) {
        ASSERT_EQ(KnownFactorial(n), IterativeFactorial(n)) << "n = " << n;
    }
}

TEST(MeasuredSteps, TimesEachKindOverTheGivenRepetitionsWithTheGivenClock) {
    FakeClock clock({1s, 1s + 7ms, 2s, 2s + 3ms, 3s, 3s + 1ms});
    core::MeasuredSteps steps(clock);
    EXPECT_EQ(steps.Time(core::StepKind::Recursive, 13, 50), 7ms);
    EXPECT_EQ(steps.Time(core::StepKind::Iterative, 13, 50), 3ms);
    EXPECT_EQ(steps.Time(core::StepKind::Empty, 100, 1), 1ms);
    EXPECT_EQ(clock.readingsTaken(), 6);
}

TEST(MeasuredSteps, RefusesAnNAboveTheBoundAsAButtonDoes) {
    FakeClock clock({1s, 2s});
    core::MeasuredSteps steps(clock);
    EXPECT_THROW(steps.Time(core::StepKind::Iterative, core::kLargestN + 1, 10), core::ENTooLarge);
}

}  // namespace
