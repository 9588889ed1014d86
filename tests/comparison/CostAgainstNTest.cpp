#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <vector>

#include "comparison/CostAgainstN.h"
#include "testing/FakeSteps.h"
#include "testing/ManualClock.h"

namespace {

using namespace std::chrono_literals;
using comparison::StepKind;

// Nanoseconds a repetition of each kind takes at n: the step's 8 ns, and 2 or 1 ns a level.
double PerRepetition(StepKind kind, std::int32_t n) {
    switch (kind) {
        case StepKind::Recursive:
            return 8.0 + 2.0 * n;
        case StepKind::Iterative:
            return 8.0 + 1.0 * n;
        case StepKind::LookedUp:
        case StepKind::BareRecursion:
        case StepKind::BareLoop:
            break;
    }
    return 8.0;
}

constexpr comparison::SamplerSettings kQuick{
    .budget = 50ms, .minimumRounds = 3, .sampleDuration = 1ms, .kinds = comparison::kWholeSteps};

struct CostFixture {
    fake::ManualClock clock;
    fake::FakeSteps steps{clock, [](const fake::FakeSteps::Call& call, int) {
                              return std::chrono::nanoseconds(static_cast<std::int64_t>(
                                  PerRepetition(call.kind, call.n) * call.repetitions));
                          }};
    std::stop_source stop;
    std::vector<comparison::KindPoint> points;
    std::vector<double> progress;

    bool Measure(const std::vector<std::int32_t>& ns) {
        return comparison::MeasureCostAgainstN(
            {.steps = steps,
             .clock = clock,
             .stop = stop.get_token(),
             .progress = [this](double share) { progress.push_back(share); }},
            ns, kQuick, [this](const comparison::KindPoint& point) { points.push_back(point); });
    }
};

TEST(CostAgainstN, GivesEachWholeStepsMedianAtEveryNInTurn) {
    CostFixture fixture;
    EXPECT_TRUE(fixture.Measure({1, 10, 100}));
    ASSERT_EQ(fixture.points.size(), 9U);
    for (std::size_t index = 0; index < fixture.points.size(); ++index) {
        const auto& [kind, point] = fixture.points[index];
        EXPECT_EQ(point.n, (std::vector<std::int32_t>{1, 10, 100}[index / 3]));
        // Every sample of a kind lasts alike, so the median and its interval are that figure.
        const double expected = PerRepetition(kind, point.n);
        EXPECT_NEAR(point.value, expected, 1e-9);
        EXPECT_NEAR(point.interval.low, expected, 1e-9);
        EXPECT_NEAR(point.interval.high, expected, 1e-9);
    }
    ASSERT_FALSE(fixture.progress.empty());
    EXPECT_TRUE(std::is_sorted(fixture.progress.begin(), fixture.progress.end()));
    EXPECT_DOUBLE_EQ(fixture.progress.back(), 1.0);
}

TEST(CostAgainstN, KeepsThePointsSoFarWhenStopped) {
    CostFixture fixture;
    fixture.steps.beforeEach = [&fixture](int) {
        if (fixture.points.size() == 6) fixture.stop.request_stop();
    };
    EXPECT_FALSE(fixture.Measure({1, 10, 100, 1000}));
    ASSERT_EQ(fixture.points.size(), 6U);
    EXPECT_EQ(fixture.points.back().point.n, 10);
}

}  // namespace
