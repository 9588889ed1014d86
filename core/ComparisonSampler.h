#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <stop_token>
#include <vector>

#include "core/Clock.h"
#include "core/Disturbances.h"
#include "core/StepSource.h"

namespace core {

struct SamplerSettings {
    std::chrono::nanoseconds budget = std::chrono::seconds(3);
    int minimumSamples = 20;  // of each kind, whatever the budget
    std::chrono::nanoseconds minimumSampleDuration = std::chrono::milliseconds(10);
    int maximumRepetitions = 100'000;
    // Stop early once the 95 % interval of the methods' ratio is within +-this share of it.
    double targetRelativeHalfWidth = 0.01;
    std::uint64_t seed = 0x5a3d'1e5e'ed00'0016;
};

struct KindSamples {
    std::vector<double> nanosecondsPerRepetition;
    int repetitions = 0;  // in each sample; 0 if stopped before calibrating
    int disturbed = 0;    // samples dropped because a main-window run overlapped them
};

enum class SamplingEnd {
    BudgetSpent,  // the budget is used up and every kind has its minimum
    Settled,      // the ratio's interval reached its target first
    Stopped,      // asked to stop; what was measured is kept
};

struct Sampling {
    std::int32_t n = 0;
    std::array<KindSamples, kStepKinds> kinds;
    SamplingEnd end = SamplingEnd::Stopped;

    const KindSamples& Of(StepKind kind) const { return kinds[static_cast<std::size_t>(kind)]; }
    KindSamples& Of(StepKind kind) { return kinds[static_cast<std::size_t>(kind)]; }
};

// Share of the work done, 0 to 1, called between samples on the sampling thread.
using SamplingProgress = std::function<void(double share)>;

// Samples the three kinds of step at n, interleaved. Each kind first gets its repetitions per
// sample, doubled from 1 until a sample lasts the minimum duration (or the maximum count is
// reached), so that no sample lasts much above twice the minimum and a stop request is
// honoured soon; then one warm-up sample of each, thrown away; then rounds of one sample of
// each kind in a shuffled order (seeded: the same settings give the same order), so that a
// drift of the machine's speed falls on all kinds alike. Between samples, and only there, it
// honours the stop token and reports progress. disturbances may be null.
Sampling SampleComparison(StepSource& steps, const Clock& clock, std::int32_t n,
                          const SamplerSettings& settings, std::stop_token stop,
                          const Disturbances* disturbances, const SamplingProgress& progress);

}  // namespace core
