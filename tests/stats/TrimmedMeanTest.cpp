#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "stats/TrimmedMean.h"

namespace {

// Worked by hand with the steps of Wilcox, "Introduction to Robust Estimation and Hypothesis
// Testing", 4th ed., §3.2 and §3.3:
// 10 values: 1 2 3 4 5 6 7 8 9 100; floor(0,2 x 10) = 2 cut at each end leaves 3..8, mean 5,5.
// Winsorized: 3 3 3 4 5 6 7 8 8 8, mean 5,5, squares of deviations 6,25 x 3 + 2,25 + 0,25 +
// 0,25 + 2,25 + 6,25 x 3 = 42,5, variance 42,5 / 9, standard error sqrt(42,5 / 9) / (0,6
// sqrt(10)).
TEST(TrimmedMean, CutsAFifthAtEachEndAndWinsorizesForItsStandardError) {
    const std::vector<double> values{9, 2, 100, 4, 5, 6, 7, 8, 1, 3};
    EXPECT_DOUBLE_EQ(stats::TrimmedMean(values), 5.5);
    EXPECT_DOUBLE_EQ(stats::TrimmedMeanStandardError(values),
                     std::sqrt(42.5 / 9.0) / (0.6 * std::sqrt(10.0)));
}

// Four values cut nothing: floor(0,8) = 0; the mean of 1, 2, 3 and 10.
TEST(TrimmedMean, OfFewerThanFiveValuesIsTheMean) {
    EXPECT_DOUBLE_EQ(stats::TrimmedMean(std::vector<double>{10, 1, 3, 2}), 4.0);
}

// Weights 0,5, 0,5, 1, 1 and 2 of 10, 20, 30, 40 and 50: a fifth of the weight, 1, cuts 10 and
// 20 at the bottom and nothing at the top, where 50 alone weighs 2; (30 + 40 + 2 x 50) / 4.
TEST(TrimmedMean, WithWeightsCutsWholeValuesOfAFifthOfTheWeightAndWeighsTheRest) {
    EXPECT_DOUBLE_EQ(stats::TrimmedMean(std::vector<double>{50, 10, 30, 20, 40},
                                        std::vector<double>{2, 0.5, 1, 0.5, 1}),
                     42.5);
    // Equal weights cut as many as none: floor(0,2 x 10) = 2 at each end.
    const std::vector<double> values{9, 2, 100, 4, 5, 6, 7, 8, 1, 3};
    EXPECT_DOUBLE_EQ(stats::TrimmedMean(values, std::vector<double>(10, 0.1)), 5.5);
}

TEST(TrimmedMean, HasNoFigureWithoutValues) {
    EXPECT_TRUE(std::isnan(stats::TrimmedMean({})));
    EXPECT_TRUE(std::isnan(stats::TrimmedMeanStandardError(std::vector<double>{1.0})));
}

}  // namespace
