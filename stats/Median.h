#pragma once

#include <span>

#include "stats/Interval.h"

namespace stats {

// The middle value; for an even count, the mean of the two middle values. NaN for no values.
double Median(std::span<const double> values);

// The same, reordering values in place instead of copying them, for values needed no more.
double MedianInPlace(std::span<double> values);

// The distribution-free interval of the median at kConfidenceLevel: the order statistics x(k)
// and x(n + 1 - k) for the largest k with P(B <= k - 1) <= (1 - level) / 2, 0.025 at 95 %, B ~
// Binomial(n, 1/2), so that it covers the true median at least 95 % of the time whatever the
// distribution (for n = 20, x(6)..x(15)). Below 6 values no such k exists and it is the whole
// range, which covers less.
Interval MedianInterval(std::span<const double> values);

}  // namespace stats
