#pragma once

#include <span>

#include "stats/Interval.h"

namespace core {

// Consecutive samples of a timing are not independent: the machine's speed drifts and jumps
// with other work, so neighbours resemble each other and an interval that treats them as
// independent is too narrow. Batch means (Schmeiser 1982, "Batch size effects in the analysis
// of simulation output") cut the series, in the order it was taken, into a few long
// consecutive batches whose summaries are nearly independent, and take Student's t over
// those. Each batch is summed up by its median, so that a sample hit by an interruption moves
// nothing.
inline constexpr int kBatches = 10;

struct BatchEstimate {
    // The mean of the batches' medians, with its t interval over the batches
    // (kConfidenceLevel, kBatches - 1 degrees of freedom).
    Estimate estimate;
    // The standard error of that mean, and the batches' own spread (standard deviation).
    double standardError = 0.0;
    double batchSpread = 0.0;
    int degreesOfFreedom = 0;
};

// The values in the order they were taken, cut into kBatches batches whose sizes differ by at
// most one. Below kBatches values there is no estimate: NaN throughout.
BatchEstimate BatchMedians(std::span<const double> values);

}  // namespace core
