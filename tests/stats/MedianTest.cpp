#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>
#include <vector>

#include "stats/Median.h"

namespace {

TEST(Median, IsTheMiddleValueOrTheMeanOfTheTwoMiddleOnes) {
    EXPECT_EQ(stats::Median(std::vector{3.0, 1.0, 2.0}), 2.0);
    EXPECT_EQ(stats::Median(std::vector{4.0, 1.0, 3.0, 2.0}), 2.5);
    EXPECT_EQ(stats::Median(std::vector{7.0}), 7.0);
    EXPECT_TRUE(std::isnan(stats::Median(std::vector<double>{})));
}

// 1, 2, ..., count in a shuffled order, so that the interval's ranks are its values.
std::vector<double> ShuffledRanks(int count) {
    std::vector<double> values(static_cast<std::size_t>(count));
    std::iota(values.begin(), values.end(), 1.0);
    std::shuffle(values.begin(), values.end(), std::mt19937(7));
    return values;
}

struct RankCase {
    int count;
    double low;
    double high;
};

class MedianIntervals : public testing::TestWithParam<RankCase> {};

// The ranks k and count + 1 - k, k the largest with P(B <= k - 1) <= 0.025 for
// B ~ Binomial(count, 1/2). From scipy 1.10.1 (Debian python3-scipy 1.10.1-2):
// scipy.stats.binom.cdf(k - 1, count, 0.5) is 0.015625 for count 6, k 1; 0.0107421875 for
// count 10, k 2; 0.020694732666015625 for count 20, k 6; 0.017600100108852428 for count 100,
// k 40; one more k exceeds 0.025 in each.
TEST_P(MedianIntervals, AreTheExactBinomialOrderStatistics) {
    const auto [count, low, high] = GetParam();
    EXPECT_EQ(stats::MedianInterval(ShuffledRanks(count)), (stats::Interval{low, high}));
}

INSTANTIATE_TEST_SUITE_P(Table, MedianIntervals,
                         testing::Values(RankCase{6, 1, 6}, RankCase{10, 2, 9}, RankCase{20, 6, 15},
                                         RankCase{100, 40, 61},
                                         // Too few for 95 %: the whole range, no more.
                                         RankCase{3, 1, 3}));

}  // namespace
