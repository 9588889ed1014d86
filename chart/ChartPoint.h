#pragma once

#include <cstdint>

#include "stats/Interval.h"

namespace chart {

// One measured n of one kind of step on a chart: the median time of a repetition in nanoseconds
// with its 95 % interval, or the bytes of stack the call takes, exact, its interval the point.
struct ChartPoint {
    std::int32_t n = 0;
    double value = 0;
    stats::Interval interval;
};

}  // namespace chart
