#include <gtest/gtest.h>

#include <vector>

#include "core/Outliers.h"

namespace {

TEST(OutlierCount, CountsModifiedZScoresBeyondThreeAndAHalf) {
    // Median 10.1, MAD 0.2; modified z-scores from scipy 1.10.1 (Debian python3-scipy 1.10.1-2):
    // 0.6745 * (x - numpy.median(x)) / scipy.stats.median_abs_deviation(x) gives 11.4665 for
    // 13.5 and -13.82725 for 6.0; 1.68625 for 10.6 is the largest of the rest.
    const std::vector values{9.8, 10.1, 10.0, 10.2, 9.9, 10.0, 10.3, 13.5, 10.1, 6.0, 10.6};
    EXPECT_EQ(core::OutlierCount(values), 2);
}

TEST(OutlierCount, CountsEveryValueOffTheMedianWhenMostAreEqual) {
    EXPECT_EQ(core::OutlierCount(std::vector{5.0, 5.0, 5.0, 5.0, 6.0, 4.0}), 2);
    EXPECT_EQ(core::OutlierCount(std::vector{5.0, 5.0, 5.0}), 0);
}

}  // namespace
