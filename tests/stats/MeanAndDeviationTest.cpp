#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "stats/MeanAndDeviation.h"

namespace {

struct MeanAndDeviationCase {
    std::vector<double> values;
    double mean;
    double deviation;
};

class SampleMeanAndDeviationOf : public testing::TestWithParam<MeanAndDeviationCase> {};

// The small sets are worked by hand; the last is NIST StRD's NumAcc1 (certified mean 10000002,
// standard deviation 1), made to catch a one-pass formula losing its digits.
TEST_P(SampleMeanAndDeviationOf, MatchesTheReference) {
    const auto& [values, mean, deviation] = GetParam();
    const stats::MeanAndDeviation result = stats::SampleMeanAndDeviation(values);
    EXPECT_NEAR(result.mean, mean, 1e-9 * std::fabs(mean));
    EXPECT_NEAR(result.standardDeviation, deviation, 1e-12 + 1e-9 * deviation);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SampleMeanAndDeviationOf,
    testing::Values(
        // The classic eight values: squares about 5 sum to 32, over 7.
        MeanAndDeviationCase{{2, 4, 4, 4, 5, 5, 7, 9}, 5.0, std::sqrt(32.0 / 7.0)},
        MeanAndDeviationCase{{1, 1}, 1.0, 0.0}, MeanAndDeviationCase{{-1, 1}, 0.0, std::sqrt(2.0)},
        // NIST StRD NumAcc1.
        MeanAndDeviationCase{{10000001, 10000003, 10000002}, 10000002.0, 1.0}));

TEST(SampleMeanAndDeviation, HasNoDeviationBelowTwoValuesAndNothingForNone) {
    const stats::MeanAndDeviation one = stats::SampleMeanAndDeviation(std::vector<double>{3.5});
    EXPECT_EQ(one.mean, 3.5);
    EXPECT_TRUE(std::isnan(one.standardDeviation));
    const stats::MeanAndDeviation none = stats::SampleMeanAndDeviation({});
    EXPECT_TRUE(std::isnan(none.mean));
    EXPECT_TRUE(std::isnan(none.standardDeviation));
}

}  // namespace
