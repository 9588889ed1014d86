#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "stats/BatchMeans.h"

namespace {

// References from scipy 1.10.1 and numpy (Debian python3-scipy): the batches' medians by
// numpy.median over x[i*n//10:(i+1)*n//10], their mean, numpy.std(ddof=1), and
// scipy.stats.t.interval(0.95, 9, loc=mean, scale=std/sqrt(10)).
struct Reference {
    const char* name;
    std::vector<double> values;
    double mean;
    double spread;
    double low;
    double high;
};

void PrintTo(const Reference& reference, std::ostream* out) { *out << reference.name; }

class BatchMedianReferences : public testing::TestWithParam<Reference> {};

TEST_P(BatchMedianReferences, AgreeWithScipy) {
    const Reference& expected = GetParam();
    const core::BatchEstimate batches = core::BatchMedians(expected.values);
    EXPECT_NEAR(batches.estimate.value, expected.mean, 1e-12);
    EXPECT_NEAR(batches.batchSpread, expected.spread, 1e-12);
    EXPECT_NEAR(batches.standardError, expected.spread / std::sqrt(10.0), 1e-12);
    EXPECT_NEAR(batches.estimate.interval.low, expected.low, 1e-9);
    EXPECT_NEAR(batches.estimate.interval.high, expected.high, 1e-9);
    EXPECT_EQ(batches.degreesOfFreedom, 9);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BatchMedianReferences,
    testing::Values(
        // 1..20: ten batches of two, medians 1,5, 3,5, ... 19,5.
        Reference{"two to a batch",
                  {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20},
                  10.5,
                  6.0553007081949835,
                  6.1682988207732175,
                  14.831701179226783},
        // 25 values: batches of 2 and 3 in turn; the 100 shares a batch of two with 21.
        Reference{"batches of two and three",
                  {5,  3,  9,  1,  7,  2,  8,  4,   6,  10, 15, 11, 13,
                   12, 14, 20, 18, 16, 19, 17, 100, 21, 23, 22, 25},
                  16.75,
                  16.65874811889804,
                  4.833049488621866,
                  28.666950511378133}));

TEST(BatchMedians, AnInterruptionInABatchOfThreeMovesNothing) {
    std::vector<double> values(30, 10.0);
    const core::BatchEstimate quiet = core::BatchMedians(values);
    values[4] = 1000.0;
    const core::BatchEstimate interrupted = core::BatchMedians(values);
    EXPECT_EQ(interrupted.estimate, quiet.estimate);
    EXPECT_EQ(interrupted.estimate.interval.low, 10.0);
    EXPECT_EQ(interrupted.estimate.interval.high, 10.0);
}

TEST(BatchMedians, GivesNoEstimateBelowOneValueABatch) {
    const core::BatchEstimate batches = core::BatchMedians(std::vector<double>(9, 1.0));
    EXPECT_TRUE(std::isnan(batches.estimate.value));
    EXPECT_TRUE(std::isnan(batches.estimate.interval.low));
    EXPECT_TRUE(std::isnan(batches.estimate.interval.high));
    EXPECT_TRUE(std::isnan(batches.standardError));
}

}  // namespace
