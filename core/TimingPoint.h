#pragma once

#include <cstdint>

#include "core/Interval.h"
#include "core/StepSource.h"

namespace core {

// One measured n of one kind of step: the median time of a repetition and its 95 % interval,
// in nanoseconds.
struct TimingPoint {
    std::int32_t n = 0;
    double medianNs = 0;
    Interval intervalNs;
};

// A point of one kind of step, as a chart's measurement hands them on.
struct KindTimingPoint {
    StepKind kind = StepKind::Recursive;
    TimingPoint point;
};

}  // namespace core
