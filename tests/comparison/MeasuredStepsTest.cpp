#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>

#include "comparison/MeasuredSteps.h"
#include "core/Factorial.h"
#include "core/KnownFactorial.h"
#include "core/LargestN.h"
#include "testing/FakeClock.h"

namespace {

using namespace std::chrono_literals;

TEST(KnownFactorial, IsTheComputedFactorialForEveryNARunTakes) {
    for (std::int32_t n = -3; n <= core::kLargestN; ++n) {
        ASSERT_EQ(KnownFactorial(n), IterativeFactorial(n)) << "n = " << n;
    }
}

TEST(MeasuredSteps, TimesEachKindOverTheGivenRepetitionsWithTheGivenClock) {
    fake::FakeClock clock({1s, 1s + 7ms, 2s, 2s + 3ms, 3s, 3s + 1ms, 4s, 4s + 5ms, 5s, 5s + 2ms});
    comparison::MeasuredSteps steps(clock);
    EXPECT_EQ(steps.Time(comparison::StepKind::Recursive, 13, 50), 7ms);
    EXPECT_EQ(steps.Time(comparison::StepKind::Iterative, 13, 50), 3ms);
    EXPECT_EQ(steps.Time(comparison::StepKind::LookedUp, 100, 1), 1ms);
    EXPECT_EQ(steps.Time(comparison::StepKind::BareRecursion, 100, 1000), 5ms);
    EXPECT_EQ(steps.Time(comparison::StepKind::BareLoop, 0, 1000), 2ms);
    EXPECT_EQ(clock.readingsTaken(), 10);
}

TEST(MeasuredSteps, RefusesAnNAboveTheBoundAsAButtonDoesBareOrNot) {
    for (const comparison::StepKind kind : comparison::kAllStepKinds) {
        fake::FakeClock clock({1s, 2s});
        comparison::MeasuredSteps steps(clock);
        EXPECT_THROW(steps.Time(kind, core::kLargestN + 1, 10), core::ENTooLarge);
    }
}

}  // namespace
