#pragma once

#include "chart/TimingPoint.h"
#include "comparison/StepKind.h"

namespace core {

// A point of one kind of step, as a chart's measurement hands them on.
struct KindTimingPoint {
    StepKind kind = StepKind::Recursive;
    TimingPoint point;
};

}  // namespace core
