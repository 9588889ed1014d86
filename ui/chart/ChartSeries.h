#pragma once

#include <array>
#include <vector>

#include "comparison/StepKind.h"
#include "stats/MeasuredPoint.h"

// The points of a cost chart, per whole step in StepKind's order, each by ascending n; those of
// a kind the chart's quantity does not draw stay empty.
using ChartSeries = std::array<std::vector<stats::MeasuredPoint>, comparison::kWholeSteps.size()>;
