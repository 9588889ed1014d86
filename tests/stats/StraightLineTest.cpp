#include <gtest/gtest.h>

#include <vector>

#include "stats/StraightLine.h"
#include "stats/StudentT.h"

namespace {

TEST(StraightLine, GivesNistsCertifiedSlopeAndStandardErrorForTheNorrisData) {
    // NIST StRD, linear least squares, Norris: 36 points, certified slope 1.00211681802045 with
    // standard deviation 4.29796848199937e-4 (34 degrees of freedom), intercept
    // -0.262323073774029.
    const std::vector<double> x = {0.2,   337.4, 118.2, 884.6, 10.1,  226.5, 666.3, 996.3, 448.6,
                                   777.0, 558.2, 0.4,   0.6,   775.5, 666.9, 338.0, 447.5, 11.6,
                                   556.0, 228.1, 995.8, 887.6, 120.2, 0.3,   0.3,   556.8, 339.1,
                                   887.2, 999.0, 779.0, 11.1,  118.3, 229.2, 669.1, 448.9, 0.5};
    const std::vector<double> y = {0.1,   338.8, 118.1, 888.0, 9.2,   228.1, 668.5, 998.5, 449.1,
                                   778.9, 559.2, 0.3,   0.1,   778.1, 668.8, 339.3, 448.9, 10.8,
                                   557.7, 228.3, 998.0, 888.8, 119.6, 0.3,   0.6,   557.6, 339.3,
                                   888.0, 998.5, 778.9, 10.2,  117.6, 228.9, 668.4, 449.2, 0.2};
    const auto fit = stats::FitStraightLine(x, y);
    ASSERT_TRUE(fit.has_value());
    EXPECT_NEAR(fit->line.slope, 1.00211681802045, 1e-12);
    EXPECT_NEAR(fit->line.intercept, -0.262323073774029, 1e-9);
    const double halfWidth = (fit->slope.high - fit->slope.low) / 2;
    EXPECT_NEAR(halfWidth / stats::StudentTQuantile(0.975, 34), 4.29796848199937e-4, 1e-12);
    EXPECT_NEAR((fit->slope.low + fit->slope.high) / 2, fit->line.slope, 1e-15);
    EXPECT_EQ(fit->points, 36);
}

TEST(StraightLine, KeepsItsFiguresAtTheLargestN) {
    // Exactly 3 + 2x: x squared near 4e8 must not drown the slope.
    std::vector<double> x;
    std::vector<double> y;
    for (const double at : {19'000.0, 19'250.0, 19'500.0, 19'750.0, 20'000.0}) {
        x.push_back(at);
        y.push_back(3 + 2.0 * at);
    }
    const auto fit = stats::FitStraightLine(x, y);
    ASSERT_TRUE(fit.has_value());
    EXPECT_NEAR(fit->line.slope, 2, 1e-12);
    EXPECT_NEAR(fit->line.intercept, 3, 1e-7);
    // On the line: no scatter, and so an interval of the slope alone.
    EXPECT_NEAR(fit->slope.low, 2, 1e-9);
    EXPECT_NEAR(fit->slope.high, 2, 1e-9);
}

// Two points leave no degree of freedom for the scatter, and points at one x no slope.
TEST(StraightLine, NeedsThreePointsAtMoreThanOneX) {
    EXPECT_FALSE(stats::FitStraightLine(std::vector{1.0, 2.0}, std::vector{1.0, 2.0}));
    EXPECT_TRUE(stats::FitStraightLine(std::vector{1.0, 2.0, 3.0}, std::vector{1.0, 2.0, 4.0}));
    EXPECT_FALSE(stats::FitStraightLine(std::vector{5.0, 5.0, 5.0}, std::vector{1.0, 2.0, 4.0}));
}

}  // namespace
