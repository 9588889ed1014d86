#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/Bootstrap.h"

namespace {

const std::vector<double> kSlower{18.2, 18.9, 18.4, 19.7, 18.2, 18.6,
                                  21.0, 18.5, 18.8, 18.3, 18.4, 19.1};
const std::vector<double> kFaster{9.4, 9.6, 9.5, 9.4, 18.2, 9.7, 9.5, 9.9, 9.6};

TEST(Bootstrap, AgreesWithScipysPercentileInterval) {
    // scipy 1.10.1 (Debian python3-scipy 1.10.1-2): scipy.stats.bootstrap((slower, faster),
    // statistic, method='percentile', n_resamples=10000, vectorized=False, paired=False,
    // random_state=1) gives 1.8889..1.9947 for lambda x, y: numpy.median(x) / numpy.median(y)
    // and 8.650..9.450 for numpy.median(x) - numpy.median(y); other seeds move the ends by up to
    // 0.005 and 0.05, so the tolerances allow for another random source.
    const core::Estimate ratio = core::BootstrapRatioOfMedians(kSlower, kFaster);
    EXPECT_DOUBLE_EQ(ratio.value, 18.55 / 9.6);
    EXPECT_NEAR(ratio.interval.low, 1.888888888888889, 0.01);
    EXPECT_NEAR(ratio.interval.high, 1.9947368421052634, 0.01);

    const core::Estimate difference = core::BootstrapDifferenceOfMedians(kSlower, kFaster);
    EXPECT_DOUBLE_EQ(difference.value, 18.55 - 9.6);
    EXPECT_NEAR(difference.interval.low, 8.650000000000002, 0.1);
    EXPECT_NEAR(difference.interval.high, 9.450000000000003, 0.1);
}

TEST(Bootstrap, GivesTheSameIntervalForTheSameSamplesAndSeed) {
    const core::BootstrapSettings settings{.resamples = 10'000, .seed = 42};
    EXPECT_EQ(core::BootstrapRatioOfMedians(kSlower, kFaster, settings),
              core::BootstrapRatioOfMedians(kSlower, kFaster, settings));
}

TEST(Bootstrap, IsExactForConstantSamples) {
    const std::vector<double> six(7, 6.0);
    const std::vector<double> three(5, 3.0);
    EXPECT_EQ(core::BootstrapRatioOfMedians(six, three), (core::Estimate{2.0, {2.0, 2.0}}));
    EXPECT_EQ(core::BootstrapDifferenceOfMedians(six, three), (core::Estimate{3.0, {3.0, 3.0}}));
}

TEST(Bootstrap, CoversTheTrueRatioOfWellSeparatedSamplesClosely) {
    // Twice as slow, with a deterministic scatter of +-1 % about each true value.
    std::vector<double> slow;
    std::vector<double> fast;
    for (int index = 0; index < 40; ++index) {
        slow.push_back(20.0 * (1.0 + 0.01 * std::sin(index * 1.7)));
        fast.push_back(10.0 * (1.0 + 0.01 * std::cos(index * 2.3)));
    }
    const core::Interval ratio = core::BootstrapRatioOfMedians(slow, fast).interval;
    EXPECT_LT(ratio.low, 2.0);
    EXPECT_GT(ratio.high, 2.0);
    EXPECT_GT(ratio.low, 1.97);
    EXPECT_LT(ratio.high, 2.03);
    const core::Interval difference = core::BootstrapDifferenceOfMedians(slow, fast).interval;
    EXPECT_LT(difference.low, 10.0);
    EXPECT_GT(difference.high, 10.0);
}

TEST(Bootstrap, HasNoIntervalWithoutSamples) {
    const core::Estimate ratio = core::BootstrapRatioOfMedians(kSlower, std::vector<double>{});
    EXPECT_TRUE(std::isnan(ratio.interval.low));
    EXPECT_TRUE(std::isnan(ratio.interval.high));
}

}  // namespace
