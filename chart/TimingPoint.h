#pragma once

#include <cstdint>

#include "stats/Interval.h"

namespace core {

// One measured n of one kind of step: the median time of a repetition and its 95 % interval,
// in nanoseconds.
struct TimingPoint {
    std::int32_t n = 0;
    double medianNs = 0;
    Interval intervalNs;
};

}  // namespace core
