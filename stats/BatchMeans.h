#pragma once

#include <span>

#include "stats/Interval.h"

namespace stats {

// Consecutive samples of a timing are not independent: the machine's speed drifts and jumps
// with other work, and the processor has states that last longer than a sample, so neighbours
// resemble each other and an interval that treats them as independent is too narrow. Batch
// means (Schmeiser 1982, "Batch size effects in the analysis of simulation output") cut the
// series, in the order it was taken, into consecutive batches, sum each up by its trimmed mean
// (stats/TrimmedMean.h, so that a sample hit by an interruption moves little) and take
// Student's t over the batches' figures.
//
// Not the median: a batch whose rounds mix two levels of the processor's state would have a
// median on the level most of them sit on, and batches alike would then give one value and an
// interval of no width.
inline constexpr int kBatches = 10;

struct BatchEstimate {
    // The mean of the batches' trimmed means, with its t interval (kConfidenceLevel).
    Estimate estimate;
    // The standard error of that mean, and the batches' own spread (standard deviation).
    double standardError = 0.0;
    double batchSpread = 0.0;
    // The lowest and the highest of the batches' means: how far the figure wandered.
    Interval batchRange = {};
    // The correlation of neighbouring batches' means accounted for, and how many independent
    // batches the batches are worth given it (their number where it is not accounted for).
    double batchCorrelation = 0.0;
    double effectiveBatches = 0.0;
    int degreesOfFreedom = 0;
};

// Above this the batches are too alike to say how many independent ones they are worth.
inline constexpr double kMostBatchCorrelation = 0.8;

// What the interval is of. The mean of the process the values were drawn from, whose slow
// states outlast a batch, so that neighbouring batches' means are correlated and count as
// fewer independent ones; or the mean of the values themselves, the process as it went while
// they were taken, where the batches' means differ only by what each batch met.
enum class BatchesOf {
    TheseValues,
    TheProcess,
};

// The values in the order they were taken, cut into `batching.batches` batches whose sizes differ
// by at most one, the mean of their trimmed means and its t interval. Of the process: the batches
// count as batches x (1 - r) / (1 + r) independent ones for a lag-1 correlation r of their means
// (an AR(1) series; Wilks, "Statistical Methods in the Atmospheric Sciences", 3rd ed., 2011,
// eq. 5.12), r corrected for the bias of short series, E[r] = rho - (1 + 3 rho) / batches
// (Marriott and Pope 1954), the t interval on their number less one. Either way the standard
// error is never below the trimmed mean's of all the values as if independent, so that
// batches that happen to agree cannot make an interval of no width. Below one value a batch, or
// four batches, there is no estimate: NaN throughout.
struct Batching {
    int batches = kBatches;
    BatchesOf of = BatchesOf::TheseValues;
};

//
// With weights, one a value, such as the time each value took: batches of equal weight and
// weighted trimmed means, so that the figure is the values' average over that weight (over
// time) rather than over their count.
BatchEstimate BatchMeans(std::span<const double> values, const Batching& batching = {},
                         std::span<const double> weights = {});

}  // namespace stats
