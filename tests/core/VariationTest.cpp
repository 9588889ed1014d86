#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/Variation.h"

namespace {

TEST(CoefficientOfVariation, IsTheSampleStandardDeviationOverTheMean) {
    // scipy 1.10.1 (Debian python3-scipy 1.10.1-2):
    // scipy.stats.variation([12.1, 11.8, 12.6, 13.0, 11.9, 12.2, 14.5, 12.0], ddof=1)
    // = 0.07153851664322938
    EXPECT_NEAR(
        core::CoefficientOfVariation(std::vector{12.1, 11.8, 12.6, 13.0, 11.9, 12.2, 14.5, 12.0}),
        0.07153851664322938, 1e-12);
    EXPECT_EQ(core::CoefficientOfVariation(std::vector{4.0, 4.0, 4.0}), 0.0);
}

TEST(CoefficientOfVariation, HasNoValueBelowTwoSamples) {
    EXPECT_TRUE(std::isnan(core::CoefficientOfVariation(std::vector{4.0})));
    EXPECT_TRUE(std::isnan(core::CoefficientOfVariation(std::vector<double>{})));
}

}  // namespace
