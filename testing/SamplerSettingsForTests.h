#pragma once

#include <chrono>

#include "comparison/ComparisonSampler.h"
#include "comparison/CostAgainstN.h"

// Settings that measure as little as a verdict, a thorough verdict and a chart take, so that a
// test goes through a whole measurement quickly, and one that measures until it is stopped.
inline constexpr std::chrono::nanoseconds kShortSample = std::chrono::milliseconds(1);

inline constexpr core::SamplerSettings kShortVerdict{.budget = std::chrono::milliseconds(0),
                                                     .sampleDuration = kShortSample};

// A thorough measurement's batches and their minimum of rounds, and no more.
inline constexpr core::SamplerSettings kShortThorough = [] {
    core::SamplerSettings settings = core::kThoroughSettings;
    settings.budget = std::chrono::milliseconds(0);
    settings.sampleDuration = kShortSample;
    return settings;
}();

// The kinds a chart samples, in a few rounds at each n.
inline constexpr core::SamplerSettings kShortChart = [] {
    core::SamplerSettings settings = core::kCostSamplerSettings;
    settings.budget = std::chrono::milliseconds(0);
    settings.minimumRounds = 3;
    settings.sampleDuration = kShortSample;
    return settings;
}();

// Long enough for any test to stop it first, however slow the build.
inline constexpr core::SamplerSettings kEndless{
    .budget = std::chrono::hours(1), .minimumRounds = 1'000'000, .sampleDuration = kShortSample};
