#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/ComparisonSampler.h"
#include "core/Interval.h"
#include "core/MannWhitney.h"
#include "core/StepSource.h"

namespace core {

// One kind of step's samples summed up, in nanoseconds per repetition.
struct KindSummary {
    int samples = 0;
    int disturbed = 0;
    int outliers = 0;
    double median = 0.0;
    Interval medianInterval;  // from order statistics
    double variation = 0.0;   // coefficient of variation, a share (0.05 is 5 %)

    // What a button's run of core::kTimedRunRepetitions would show, at the median.
    double MillisecondsPerRun() const;
};

struct ComparisonSummary {
    std::int32_t n = 0;
    std::array<KindSummary, kStepKinds> kinds;
    Estimate ratio;              // recursive median / iterative median, bootstrap interval
    MannWhitneyResult test;      // recursive samples against iterative ones
    Estimate recursiveAddition;  // recursive median - empty step's median, bootstrap interval
    Estimate iterativeAddition;  // iterative median - empty step's median, bootstrap interval

    const KindSummary& Of(StepKind kind) const { return kinds[static_cast<std::size_t>(kind)]; }
};

// Every figure of the comparison, from its samples. The bootstrap's seed is fixed, so the same
// samples always give the same figures.
ComparisonSummary Summarize(const Sampling& sampling);

}  // namespace core
