#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "stats/RobustSpread.h"

namespace {

// scipy 1.10.1 (Debian python3-scipy):
// scipy.stats.median_abs_deviation(x, scale='normal') / numpy.median(x).
TEST(RobustSpread, IsTheNormalScaledMedianAbsoluteDeviationOverTheMedian) {
    EXPECT_NEAR(stats::RobustSpread(std::vector{12.1, 11.8, 12.6, 13.0, 11.9, 12.2, 14.5, 12.0}),
                0.03660746218532327, 1e-12);
    // The 100 counts as one deviation among five, not by its size.
    EXPECT_NEAR(stats::RobustSpread(std::vector{1.0, 2.0, 3.0, 4.0, 100.0}), 0.4942007395018673,
                1e-12);
    EXPECT_EQ(stats::RobustSpread(std::vector{4.0, 4.0, 4.0, 9.0}), 0.0);
}

TEST(RobustSpread, HasNoValueForNoSamples) {
    EXPECT_TRUE(std::isnan(stats::RobustSpread(std::vector<double>{})));
}

}  // namespace
