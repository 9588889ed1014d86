#pragma once

#include <cstdint>
#include <span>

#include "core/Interval.h"

namespace core {

struct BootstrapSettings {
    int resamples = 10'000;
    // Fixed, so that the same samples always give the same interval and the same text.
    std::uint64_t seed = 0x5eed'f00d'2024'0016;
};

// Percentile bootstrap intervals for two medians compared: each resample draws, with
// replacement, as many values from each group as it holds; the interval runs from the 2.5th to
// the 97.5th percentile of the statistic over the resamples (the order statistics at the same
// distance from either end). The value is the statistic of the samples themselves.

// median(numerator) / median(denominator).
Estimate BootstrapRatioOfMedians(std::span<const double> numerator,
                                 std::span<const double> denominator,
                                 const BootstrapSettings& settings = {});

// median(minuend) - median(subtrahend).
Estimate BootstrapDifferenceOfMedians(std::span<const double> minuend,
                                      std::span<const double> subtrahend,
                                      const BootstrapSettings& settings = {});

}  // namespace core
