#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "stats/BatchMeans.h"

namespace {

// Student's t quantiles for 95 % two-sided, from the tables (e.g. NIST/SEMATECH e-Handbook of
// Statistical Methods, table 1.3.6.7.2): 9 and 1 degrees of freedom.
constexpr double kT9 = 2.2621571627409915;
constexpr double kT1 = 12.706204736174705;

// Worked by hand (the batches x[i*n/10 : (i+1)*n/10], their means, as batches of two and three
// trim nothing, the standard deviation of those with n - 1, over the square root of 10 for the
// standard error, t on 9 degrees; above the values' own trimmed mean's standard error as if
// independent, 1,678 and 1,888).
struct Reference {
    const char* name;
    std::vector<double> values;
    double mean;
    double spread;
    double standardError;
};

void PrintTo(const Reference& reference, std::ostream* out) { *out << reference.name; }

class BatchMeanReferences : public testing::TestWithParam<Reference> {};

TEST_P(BatchMeanReferences, AgreeWithTheHandComputation) {
    const Reference& expected = GetParam();
    const stats::BatchEstimate batches = stats::BatchMeans(expected.values);
    EXPECT_NEAR(batches.estimate.value, expected.mean, 1e-12);
    EXPECT_NEAR(batches.batchSpread, expected.spread, 1e-12);
    EXPECT_NEAR(batches.standardError, expected.standardError, 1e-12);
    EXPECT_NEAR(batches.estimate.interval.low, expected.mean - kT9 * expected.standardError, 1e-9);
    EXPECT_NEAR(batches.estimate.interval.high, expected.mean + kT9 * expected.standardError, 1e-9);
    EXPECT_EQ(batches.degreesOfFreedom, 9);
}

INSTANTIATE_TEST_SUITE_P(Table, BatchMeanReferences,
                         testing::Values(
                             // 1..20: ten batches of two, means 1,5, 3,5, ... 19,5; standard
                             // deviation twice that of 1..10, sqrt(110/3).
                             Reference{"two to a batch",
                                       {1,  2,  3,  4,  5,  6,  7,  8,  9,  10,
                                        11, 12, 13, 14, 15, 16, 17, 18, 19, 20},
                                       10.5,
                                       6.0553007081949835,
                                       6.0553007081949835 / std::sqrt(10.0)},
                             // 25 values: batches of 2 and 3 in turn, means 4, 17/3, 5, 20/3, 13,
                             // 13, 19, 52/3, 60,5 (the 100 shares a batch with 21), 70/3.
                             Reference{"batches of two and three",
                                       {5,  3,  9,  1,  7,  2,  8,  4,   6,  10, 15, 11, 13,
                                        12, 14, 20, 18, 16, 19, 17, 100, 21, 23, 22, 25},
                                       16.75,
                                       16.720145681331196,
                                       16.720145681331196 / std::sqrt(10.0)}));

// Forty rounds of a processor in two states, the ratio 1,91 in three of each four and 1,85 in
// the fourth, at another place in each batch. A batch's median sat on 1,91 in every batch and
// gave 1,91 with an interval of no width; a batch of four trims nothing, so the figure is the
// rounds' own mean, 1,91^0,75 x 1,85^0,25, and its standard error no less than the forty
// rounds' trimmed mean's as if independent: winsorizing 8 at each end changes no value, so
// their standard deviation 0,013997 over 0,6 sqrt(40).
TEST(BatchMeans, TwoLevelsInEveryBatchGiveTheirAverageAndAnIntervalOfWidth) {
    std::vector<double> logRatios;
    for (int batch = 0; batch < 10; ++batch) {
        for (int round = 0; round < 4; ++round) {
            logRatios.push_back(std::log(round == batch % 4 ? 1.85 : 1.91));
        }
    }
    const stats::BatchEstimate batches = stats::BatchMeans(logRatios);
    EXPECT_NEAR(std::exp(batches.estimate.value), 1.8948199888224437, 1e-12);
    EXPECT_NEAR(batches.standardError, 0.003688479297824521, 1e-12);
    EXPECT_NEAR(batches.estimate.interval.high - batches.estimate.value, kT9 * 0.003688479297824521,
                1e-12);
}

// Ten batches of one value, a step from 1 to 3 halfway: neighbours' deviations from the mean
// 2 multiply to 7 over 10 squares, r = 0,7, corrected to (10 x 0,7 + 1) / 7 and held at 0,8;
// worth 10 x 0,2 / 1,8 = 10/9 batches, a standard error of sqrt(10/9) / sqrt(10/9) = 1 and
// t on 1 degree of freedom. As values of their own run, the same batches are ten, and their
// standard error sqrt(10/9) / sqrt(10) = 0,333 would be below the values' trimmed mean's as if
// independent, sqrt(10/9) / (0,6 sqrt(10)) = 0,556 (winsorizing two at each end changes none).
TEST(BatchMeans, OfAProcessCountsCorrelatedBatchesAsFewer) {
    const std::vector<double> step{1, 1, 1, 1, 1, 3, 3, 3, 3, 3};
    const stats::BatchEstimate process =
        stats::BatchMeans(step, {.batches = 10, .of = stats::BatchesOf::TheProcess});
    EXPECT_NEAR(process.estimate.value, 2.0, 1e-12);
    EXPECT_NEAR(process.batchCorrelation, stats::kMostBatchCorrelation, 1e-12);
    EXPECT_NEAR(process.effectiveBatches, 10.0 / 9.0, 1e-12);
    EXPECT_NEAR(process.standardError, 1.0, 1e-12);
    EXPECT_EQ(process.degreesOfFreedom, 1);
    EXPECT_NEAR(process.estimate.interval.high, 2.0 + kT1, 1e-9);
    EXPECT_NEAR(process.batchRange.low, 1.0, 1e-12);
    EXPECT_NEAR(process.batchRange.high, 3.0, 1e-12);

    const stats::BatchEstimate values = stats::BatchMeans(step);
    EXPECT_NEAR(values.standardError, std::sqrt(10.0 / 9.0) / (0.6 * std::sqrt(10.0)), 1e-12);
    EXPECT_EQ(values.degreesOfFreedom, 9);
}

// Neighbours that alternate correlate negatively, r = -0,9; that claims no more than independent
// batches do.
TEST(BatchMeans, OfAProcessTakesNoCreditForNeighboursThatAlternate) {
    const std::vector<double> alternating{1, 2, 1, 2, 1, 2, 1, 2, 1, 2};
    const stats::BatchEstimate process =
        stats::BatchMeans(alternating, {.batches = 10, .of = stats::BatchesOf::TheProcess});
    EXPECT_EQ(process.batchCorrelation, 0.0);
    EXPECT_NEAR(process.standardError, stats::BatchMeans(alternating).standardError, 1e-15);
    EXPECT_EQ(process.degreesOfFreedom, 9);
}

// A hundred and twenty values of 10 and one of 1000 among them: in its batch of twelve the far
// value is cut, and so is it from the values' own winsorized spread.
TEST(BatchMeans, AnInterruptionInABatchOfTwelveMovesNothing) {
    std::vector<double> values(120, 10.0);
    values[40] = 1000.0;
    const stats::BatchEstimate batches = stats::BatchMeans(values);
    EXPECT_EQ(batches.estimate.value, 10.0);
    EXPECT_EQ(batches.standardError, 0.0);
}

TEST(BatchMeans, GivesNoEstimateBelowOneValueABatch) {
    const stats::BatchEstimate batches = stats::BatchMeans(std::vector<double>(9, 1.0));
    EXPECT_TRUE(std::isnan(batches.estimate.value));
    EXPECT_TRUE(std::isnan(batches.estimate.interval.low));
    EXPECT_TRUE(std::isnan(batches.estimate.interval.high));
    EXPECT_TRUE(std::isnan(batches.standardError));
}

}  // namespace
