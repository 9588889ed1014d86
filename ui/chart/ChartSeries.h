#pragma once

#include <array>
#include <vector>

#include "chart/ChartPoint.h"
#include "comparison/StepKind.h"

// The points of the timing chart, per whole step in StepKind's order, each by ascending n.
using ChartSeries = std::array<std::vector<core::ChartPoint>, core::kWholeSteps.size()>;
