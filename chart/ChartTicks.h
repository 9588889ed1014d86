#pragma once

#include <vector>

namespace chart {

// Round values to mark an axis with, ascending. The first lies at or below `low`, the last at
// or above `high`, so that they also give the axis its ends. There are always at least two.

// Equal steps of 1, 2 or 5 times a power of ten, the smallest that needs no more than about
// `mostIntervals` (at least 1) intervals and no less than `smallestStep` (0, or itself such a
// step: 1 keeps a count's ticks whole). An empty range [v, v] is taken as [v, v + |v|], and
// [0, 0] as [0, 1]. low <= high, both finite.
std::vector<double> LinearTicks(double low, double high, int mostIntervals,
                                double smallestStep = 0);

// Powers of ten, with 2 and 5 times each between where that gives no more than `mostIntervals`
// intervals; where even the powers of ten alone give more, every second, third, ... of them.
// 0 < low <= high, both finite.
std::vector<double> LogarithmicTicks(double low, double high, int mostIntervals);

}  // namespace chart
