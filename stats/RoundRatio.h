#pragma once

#include <span>

#include "stats/BatchMeans.h"
#include "stats/Interval.h"

namespace stats {

// Two kinds' samples taken round by round, index i of each from round i: the ratio of the
// two, round by round, in logarithms, summed up by batch means. What the two samples of a
// round share (the machine's speed at that moment) cancels in their ratio. Only the rounds
// both hold count. Each round weighs what `weights` give it (the time it took), or all alike.
BatchEstimate LogRatioByRounds(std::span<const double> numerator,
                               std::span<const double> denominator, const Batching& batching = {},
                               std::span<const double> weights = {});

// A kind's own samples in logarithms, summed up by batch means, weighted alike.
BatchEstimate LogTimeByRounds(std::span<const double> samples, const Batching& batching = {},
                              std::span<const double> weights = {});

// A figure estimated in logarithms, back on its own scale: the point and the ends
// exponentiated, so that the interval stays whole on a ratio's scale.
Estimate Exponentiated(const BatchEstimate& logarithmic);

}  // namespace stats
