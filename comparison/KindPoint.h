#pragma once

#include <functional>

#include "comparison/StepKind.h"
#include "stats/MeasuredPoint.h"

namespace comparison {

// A point of one kind of step, as a chart's measurement hands them on.
struct KindPoint {
    StepKind kind = StepKind::Recursive;
    stats::MeasuredPoint point;
};

// Where a chart's measurement hands on each point as soon as it is known.
using PointReady = std::function<void(const KindPoint& point)>;

}  // namespace comparison
