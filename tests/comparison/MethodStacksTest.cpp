#include <gtest/gtest.h>

#include <vector>

#include "comparison/MethodStacks.h"
#include "core/CallStack.h"
#include "core/LargestN.h"

namespace {

using comparison::StepKind;

std::vector<comparison::KindPoint> Measured(const std::vector<std::int32_t>& ns,
                                            std::stop_token stop, bool& completed) {
    std::vector<comparison::KindPoint> points;
    completed = comparison::MeasureStackAgainstN(
        ns, comparison::MeasureMethodStacks, stop,
        [&](const comparison::KindPoint& point) { points.push_back(point); });
    return points;
}

TEST(MeasureStackAgainstN, HandsOnBothMethodsAtEveryNTheRecursionGrowingTheLoopFlat) {
    bool completed = false;
    const std::vector<comparison::KindPoint> points = Measured({2, 200, 2000}, {}, completed);
    EXPECT_TRUE(completed);
    ASSERT_EQ(points.size(), 6u);
    const std::vector<std::int32_t> ns{2, 2, 200, 200, 2000, 2000};
    for (std::size_t index = 0; index < points.size(); ++index) {
        EXPECT_EQ(points[index].point.n, ns[index]);
        EXPECT_EQ(points[index].kind, index % 2 == 0 ? StepKind::Recursive : StepKind::Iterative);
        // Exact: its interval is the figure.
        EXPECT_EQ(points[index].point.interval.low, points[index].point.value);
        EXPECT_EQ(points[index].point.interval.high, points[index].point.value);
    }
    const auto perLevel = static_cast<double>(core::MeasuredRecursionStack().perLevel);
    EXPECT_EQ(points[2].point.value - points[0].point.value, 198 * perLevel);
    EXPECT_EQ(points[4].point.value - points[0].point.value, 1998 * perLevel);
    EXPECT_EQ(points[3].point.value, points[5].point.value);
}

TEST(MeasureMethodStacks, GivesTheRecursionsFormulaAndTheRoomOfTheThreadThatMeasured) {
    for (const std::int32_t n : {13, 15'000}) {
        const comparison::MethodStacks stacks = comparison::MeasureMethodStacks(n);
        EXPECT_EQ(stacks.recursion, core::RecursionBytes(n, stacks.recursionStack)) << n;
        EXPECT_EQ(stacks.ownThreadRoom, core::RoomForRecursion()) << n;
    }
}

TEST(MeasureStackAgainstN, MeasuresNothingOnceAskedToStop) {
    std::stop_source stop;
    stop.request_stop();
    bool completed = true;
    EXPECT_TRUE(Measured({2, 200}, stop.get_token(), completed).empty());
    EXPECT_FALSE(completed);
}

}  // namespace
