#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "chart/CostLine.h"

namespace {

TEST(CostLine, IsTheLeastSquaresLineOverNFromTwo) {
    // By hand over (2, 5), (4, 9), (6, 11): mean n 4, mean time 25/3; the sum of squares about
    // the mean n is 4 + 0 + 4 = 8 and of products (-2)(5 - 25/3) + 0 + 2(11 - 25/3) = 12, so the
    // slope is 12 / 8 = 1.5 and the intercept 25/3 - 1.5 * 4 = 7/3. The point at n = 1 would
    // pull the line far off if it counted.
    const std::vector<core::ChartPoint> points = {
        {1, 1000, {990, 1010}}, {2, 5, {4, 6}}, {4, 9, {8, 10}}, {6, 11, {10, 12}}};
    const auto line = core::FitCostLine(points);
    ASSERT_TRUE(line.has_value());
    EXPECT_DOUBLE_EQ(line->slope, 1.5);
    EXPECT_DOUBLE_EQ(line->intercept, 7.0 / 3);
}

TEST(CostLine, KeepsItsFiguresAtTheLargestN) {
    // Exactly 3 + 2n: n squared near 4e8 must not drown the slope.
    std::vector<core::ChartPoint> points;
    for (const int n : {19'000, 19'500, 20'000}) {
        points.push_back({n, 3 + 2.0 * n, {0, 0}});
    }
    const auto line = core::FitCostLine(points);
    ASSERT_TRUE(line.has_value());
    EXPECT_NEAR(line->slope, 2, 1e-12);
    EXPECT_NEAR(line->intercept, 3, 1e-7);
}

struct Stretch {
    const char* name;
    core::StraightLine line;
    double fromN;
    double toN;
    double lowNs;
    double highNs;
    std::optional<core::NStretch> within;
};

void PrintTo(const Stretch& stretch, std::ostream* out) { *out << stretch.name; }

class StretchWithin : public testing::TestWithParam<Stretch> {};

TEST_P(StretchWithin, IsWhereTheLineLiesBetweenTheTimes) {
    const Stretch& tested = GetParam();
    const auto within =
        core::StretchWithin(tested.line, tested.fromN, tested.toN, tested.lowNs, tested.highNs);
    ASSERT_EQ(within.has_value(), tested.within.has_value());
    if (!within) return;
    EXPECT_DOUBLE_EQ(within->from, tested.within->from);
    EXPECT_DOUBLE_EQ(within->to, tested.within->to);
}

// -500 + 2n is 1 at n = 250.5 and 1000 at n = 750; 1000 - 2n is 1000 at n = 0, 1 at n = 499.5.
INSTANTIATE_TEST_SUITE_P(
    Table, StretchWithin,
    testing::Values(Stretch{"Rising", {2, -500}, 2, 20000, 1, 1000, core::NStretch{250.5, 750}},
                    Stretch{"Falling", {-2, 1000}, 2, 20000, 1, 1000, core::NStretch{2, 499.5}},
                    Stretch{"AllInside", {2, 10}, 2, 100, 1, 1000, core::NStretch{2, 100}},
                    Stretch{"BelowTheLowest", {2, -500}, 2, 200, 1, 1000, std::nullopt},
                    Stretch{"AboveTheHighest", {2, 2000}, 2, 200, 1, 1000, std::nullopt},
                    Stretch{"Flat", {0, 8}, 1, 100, 1, 1000, core::NStretch{1, 100}},
                    Stretch{"FlatOutside", {0, 0}, 1, 100, 1, 1000, std::nullopt}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(CostLine, NeedsTwoDistinctNFromTwo) {
    EXPECT_FALSE(core::FitCostLine({}).has_value());
    const std::vector<core::ChartPoint> oneN = {
        {1, 8, {7, 9}}, {5, 20, {19, 21}}, {5, 22, {21, 23}}};
    EXPECT_FALSE(core::FitCostLine(oneN).has_value());
}

}  // namespace
