#pragma once

#include <cstdint>

#include "stats/Interval.h"

namespace stats {

// One measured n of one kind of step: the median time of a repetition in nanoseconds
// with its 95 % interval, or the bytes of stack the call takes, exact, its interval the point.
struct MeasuredPoint {
    std::int32_t n = 0;
    double value = 0;
    Interval interval;
};

}  // namespace stats
