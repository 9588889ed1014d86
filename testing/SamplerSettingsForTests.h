#pragma once

#include <chrono>

#include "comparison/ComparisonSampler.h"
#include "comparison/CostAgainstN.h"

namespace fake {

// Settings that measure as little as a verdict, a thorough verdict and a chart take, so that a
// test goes through a whole measurement quickly, and one that measures until it is stopped.
inline constexpr std::chrono::nanoseconds kShortSample = std::chrono::milliseconds(1);

inline constexpr comparison::SamplerSettings kShortVerdict{.budget = std::chrono::milliseconds(0),
                                                           .sampleDuration = kShortSample};

// A thorough measurement's batches and their minimum of rounds, and no more.
inline constexpr comparison::SamplerSettings kShortThorough = [] {
    comparison::SamplerSettings settings = comparison::kThoroughSettings;
    settings.budget = std::chrono::milliseconds(0);
    settings.sampleDuration = kShortSample;
    return settings;
}();

// The kinds a chart samples, in a few rounds at each n.
inline constexpr comparison::SamplerSettings kShortChart = [] {
    comparison::SamplerSettings settings = comparison::kCostSamplerSettings;
    settings.budget = std::chrono::milliseconds(0);
    settings.minimumRounds = 3;
    settings.sampleDuration = kShortSample;
    return settings;
}();

// Long enough for any test to stop it first, however slow the build.
inline constexpr comparison::SamplerSettings kEndless{
    .budget = std::chrono::hours(1), .minimumRounds = 1'000'000, .sampleDuration = kShortSample};

}  // namespace fake
