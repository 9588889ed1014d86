#pragma once

#include "chart/ChartPoint.h"
#include "comparison/StepKind.h"

namespace core {

// A point of one kind of step, as a chart's measurement hands them on.
struct KindPoint {
    StepKind kind = StepKind::Recursive;
    ChartPoint point;
};

}  // namespace core
