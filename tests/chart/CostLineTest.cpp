/*
 * Checks the straight line fitted to measured costs over n, the stretch of n in which such a line
 * stays between two times, and the decision whether a slope counts as flat. The fit comes first:
 * FitCostLine gives a line with a confidence interval for its slope, or nothing when the points do
 * not suffice, and IsFlat reads that interval. StretchWithin needs only a line and its bounds, so
 * its table supplies lines directly.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "chart/CostLine.h"

namespace {

TEST(CostLine, IsTheLeastSquaresLineOverNFromTwo) {
    // By hand over (2, 5), (4, 9), (6, 11), (8, 15), (10, 17): mean n 6, mean value 11,4; the
    // sum of squares about the mean n is 40 and of products 60, so the slope is 1,5 and the
    // intercept 11,4 - 1,5 * 6 = 2,4. The residuals -0,4, 0,6, -0,4, 0,6, -0,4 leave 1,2 over
    // 3 degrees of freedom: a standard error of sqrt(0,4 / 40) = 0,1, times t(0,975; 3) =
    // 3,182446. The point at n = 1 would pull the line far off if it counted.
    const std::vector<stats::MeasuredPoint> points = {{1, 1000, {990, 1010}}, {2, 5, {4, 6}},
                                                      {4, 9, {8, 10}},        {6, 11, {10, 12}},
                                                      {8, 15, {14, 16}},      {10, 17, {16, 18}}};
    const auto fit = chart::FitCostLine(points);
    ASSERT_TRUE(fit.has_value());
    EXPECT_DOUBLE_EQ(fit->line.slope, 1.5);
    EXPECT_NEAR(fit->line.intercept, 2.4, 1e-12);
    EXPECT_NEAR(fit->slope.low, 1.5 - 0.3182446, 1e-6);
    EXPECT_NEAR(fit->slope.high, 1.5 + 0.3182446, 1e-6);
    // Six points went in; the one at n = 1 is not counted.
    EXPECT_EQ(fit->points, 5);
}

struct Stretch {
    const char* name;
    stats::StraightLine line;
    double fromN;
    double toN;
    double lowNs;
    double highNs;
    std::optional<chart::NStretch> within;
};

void PrintTo(const Stretch& stretch, std::ostream* out) { *out << stretch.name; }

class StretchWithin : public testing::TestWithParam<Stretch> {};

TEST_P(StretchWithin, IsWhereTheLineLiesBetweenTheTimes) {
    const Stretch& tested = GetParam();
    // The crossings are clipped to fromN..toN: the falling line reaches 1000 ns at n = 0, before
    // the range, so its stretch starts at 2. A flat line has no crossings and is either inside
    // throughout, as at 8 ns, or nowhere, as at 0 ns.
    const auto within =
        chart::StretchWithin(tested.line, tested.fromN, tested.toN, tested.lowNs, tested.highNs);
    ASSERT_EQ(within.has_value(), tested.within.has_value());
    // Both are empty here, and dereferencing an empty optional is undefined.
    if (!within) return;
    EXPECT_DOUBLE_EQ(within->from, tested.within->from);
    EXPECT_DOUBLE_EQ(within->to, tested.within->to);
}

// -500 + 2n is 1 at n = 250.5 and 1000 at n = 750; 1000 - 2n is 1000 at n = 0, 1 at n = 499.5.
INSTANTIATE_TEST_SUITE_P(
    Table, StretchWithin,
    testing::Values(Stretch{"Rising", {2, -500}, 2, 20000, 1, 1000, chart::NStretch{250.5, 750}},
                    Stretch{"Falling", {-2, 1000}, 2, 20000, 1, 1000, chart::NStretch{2, 499.5}},
                    Stretch{"AllInside", {2, 10}, 2, 100, 1, 1000, chart::NStretch{2, 100}},
                    Stretch{"BelowTheLowest", {2, -500}, 2, 200, 1, 1000, std::nullopt},
                    Stretch{"AboveTheHighest", {2, 2000}, 2, 200, 1, 1000, std::nullopt},
                    Stretch{"Flat", {0, 8}, 1, 100, 1, 1000, chart::NStretch{1, 100}},
                    Stretch{"FlatOutside", {0, 0}, 1, 100, 1, 1000, std::nullopt}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(CostLine, NeedsFivePointsFromTwoAtMoreThanOneN) {
    EXPECT_FALSE(chart::FitCostLine({}).has_value());
    // Five points, but the one at n = 1 does not count, which leaves four; adding n = 6 below
    // reaches the minimum.
    const std::vector<stats::MeasuredPoint> fourFromTwo = {
        {1, 8, {}}, {2, 10, {}}, {3, 12, {}}, {4, 14, {}}, {5, 16, {}}};
    EXPECT_FALSE(chart::FitCostLine(fourFromTwo).has_value());
    std::vector<stats::MeasuredPoint> fiveFromTwo = fourFromTwo;
    fiveFromTwo.push_back({6, 18, {}});
    EXPECT_TRUE(chart::FitCostLine(fiveFromTwo).has_value());
    // Enough points, but with a single n the sum of squares about the mean n is 0, and the slope
    // would be divided by it.
    const std::vector<stats::MeasuredPoint> oneN = {
        {5, 20, {}}, {5, 22, {}}, {5, 21, {}}, {5, 20, {}}, {5, 23, {}}};
    EXPECT_FALSE(chart::FitCostLine(oneN).has_value());
}

struct Flatness {
    const char* name;
    std::vector<double> values;  // at n = 2, 3, ...
    bool flat;
};

void PrintTo(const Flatness& tested, std::ostream* out) { *out << tested.name; }

class FlatSlope : public testing::TestWithParam<Flatness> {};

TEST_P(FlatSlope, IsOneWhoseIntervalHoldsZero) {
    std::vector<stats::MeasuredPoint> points;
    std::int32_t n = 2;
    // Numbering starts at 2 because a point at n = 1 would be left out of the fit. The measured
    // intervals stay empty, as the slope's interval comes from the scatter of the values.
    for (const double value : GetParam().values) points.push_back({n++, value, {}});
    const auto fit = chart::FitCostLine(points);
    ASSERT_TRUE(fit.has_value());
    EXPECT_EQ(chart::IsFlat(*fit), GetParam().flat) << fit->slope.low << " to " << fit->slope.high;
}

// The constant values leave no residuals, so the slope's interval shrinks to 0..0 and must still
// count as holding zero. A clear fall is no more flat than a clear rise: the last row's slope is
// about -2, with an interval wholly below zero.
INSTANTIATE_TEST_SUITE_P(
    Table, FlatSlope,
    testing::Values(Flatness{"Constant", {0, 0, 0, 0, 0}, true},
                    // Falls by 0,05 a step amid a scatter of 1: nothing told apart from it.
                    Flatness{"SlightlyFallingInNoise", {10, 11, 9.9, 10.9, 9.8, 10.8}, true},
                    Flatness{"RisingThroughNoise", {10, 13, 13.8, 16.9, 17.8, 21}, false},
                    Flatness{"Falling", {20, 18, 16.1, 14, 12.1, 10}, false}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
