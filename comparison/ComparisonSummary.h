#pragma once

#include <cstdint>
#include <limits>

#include "comparison/ComparisonSampler.h"
#include "comparison/StepKind.h"
#include "stats/BatchMeans.h"
#include "stats/Interval.h"

namespace comparison {

// One kind of step's samples summed up, in nanoseconds per repetition.
struct KindSummary {
    int samples = 0;
    int disturbed = 0;
    // The mean of the batches' trimmed means (in logarithms, stats::LogTimeByRounds), with its
    // interval; NaN without enough samples.
    stats::Estimate nanoseconds;
    double spread = 0.0;  // stats::RobustSpread, a share (0.05 is 5 %)

    // What a button's run of core::kTimedRunRepetitions would show, at the estimate.
    double MillisecondsPerRun() const;
};

struct ComparisonSummary {
    std::int32_t n = 0;
    int rounds = 0;
    int minimumRounds = 0;  // below it, no figure is stated
    // Whether the ratio's interval is of the processor over a measurement long enough to meet its
    // states, rather than of this run alone.
    bool thorough = false;
    SamplingEnd end = SamplingEnd::Stopped;
    double seconds = 0.0;  // spent sampling
    // When it started, in seconds of the clock it ran on: only differences between runs mean
    // anything.
    double startSeconds = 0.0;
    // The share of the machine's processor time that other programs took meanwhile
    // (core::OtherWorkShare); NaN where unknown.
    double otherWork = std::numeric_limits<double>::quiet_NaN();
    PerKind<KindSummary> kinds;  // a kind not sampled has no samples
    // Recursive step over iterative step, round by round, in logarithms; its exponentiated
    // form, and the same for the bare methods. NaN without enough rounds.
    stats::BatchEstimate logStepRatio;
    stats::Estimate stepRatio;
    stats::Estimate bareRatio;
    // The lowest and the highest ratio of the whole steps over a batch of rounds: how far the
    // ratio wandered during the measurement.
    stats::Interval stepRatioRange;

    bool Enough() const { return rounds >= minimumRounds && rounds > 0; }
    bool Stopped() const { return end == SamplingEnd::Stopped; }
    bool Sampled(StepKind kind) const { return kinds[kind].samples > 0; }
};

// Every figure of the comparison, from its samples: without the settings' minimum of rounds,
// none but the counts.
ComparisonSummary Summarize(const Sampling& sampling, const SamplerSettings& settings);

}  // namespace comparison
