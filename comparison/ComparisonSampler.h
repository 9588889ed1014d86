#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <span>
#include <stop_token>
#include <vector>

#include "comparison/Disturbances.h"
#include "comparison/StepTimer.h"
#include "core/Clock.h"
#include "stats/BatchMeans.h"

namespace comparison {

struct SamplerSettings {
    std::chrono::nanoseconds budget = std::chrono::seconds(3);
    // How the rounds, in the order they were taken, are summed up (stats/BatchMeans.h): in
    // consecutive batches, the interval of the run itself or of the processor it met.
    stats::Batching batching = {};
    // No verdict below this many rounds: two rounds to a batch at least.
    int minimumRounds = 2 * stats::kBatches;
    // Every kind's samples are calibrated to last about this long, so that an interruption by
    // other work is as likely to hit one kind as another, and a stop is honoured soon.
    std::chrono::nanoseconds sampleDuration = std::chrono::milliseconds(5);
    std::span<const StepKind> kinds = kAllStepKinds;
    std::uint64_t seed = 0x5a3d'1e5e'ed00'0016;
};

// A measurement long enough to meet several of the processor's states, which change the
// methods' ratio and last from seconds to a minute: a minute, in batches of 3 s whose
// correlation is accounted for, so that its interval is where the ratio lies on this computer
// over the minute and not only in one state of it.
inline constexpr int kThoroughBatches = 20;
inline constexpr SamplerSettings kThoroughSettings{
    .budget = std::chrono::seconds(60),
    .batching = {.batches = kThoroughBatches, .of = stats::BatchesOf::TheProcess},
    .minimumRounds = 2 * kThoroughBatches};

struct KindSamples {
    // One sample a round, in the order of the rounds.
    std::vector<double> nanosecondsPerRepetition;
    int repetitions = 0;  // in each sample; 0 if stopped before calibrating
    int disturbed = 0;    // samples taken again because a main-window run overlapped them
};

enum class SamplingEnd {
    BudgetSpent,  // the budget is used up and the minimum of rounds taken
    Stopped,      // asked to stop; the complete rounds are kept
};

struct Sampling {
    std::int32_t n = 0;
    std::span<const StepKind> kinds;  // the kinds sampled
    PerKind<KindSamples> samples;
    int rounds = 0;  // complete rounds: every sampled kind holds one sample of each
    std::chrono::nanoseconds elapsed{0};  // sampling time, the waits for main-window runs not in
    SamplingEnd end = SamplingEnd::Stopped;
};

// Share of the work done, 0 to 1, called between samples on the sampling thread.
using SamplingProgress = std::function<void(double share)>;

// What a measurement runs on: the steps it times, its clock, the user's stop, the main
// window's runs (may be null) and where its progress goes (may be empty).
struct Instruments {
    StepTimer& steps;
    const core::Clock& clock;
    std::stop_token stop = {};
    const Disturbances* disturbances = nullptr;
    SamplingProgress progress = {};
};

// Samples the settings' kinds of step at n in rounds. Each kind first gets its repetitions per
// sample: doubled from 1 until a sample lasts a quarter of the sample duration, then scaled to
// last the whole of it. Then one warm-up sample of each, thrown away; then rounds of one
// sample of each kind in a shuffled order (seeded: the same settings give the same order), so
// that what the machine does during a round falls on all kinds alike and their ratio within a
// round cancels it. Only complete rounds are kept, and it takes them until the budget is spent:
// stopping early once the interval looked narrow enough would keep just the runs that saw one
// state of the processor. Between samples, and only there, it honours
// the stop token and reports progress. While a main-window run lasts it takes no sample and
// waits, outside the budget; a sample under way when the run began is taken again; a stop
// asked for meanwhile ends it without another sample.
Sampling SampleComparison(const Instruments& instruments, std::int32_t n,
                          const SamplerSettings& settings);

}  // namespace comparison
