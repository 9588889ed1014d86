#pragma once

#include <array>
#include <vector>

#include "core/StepSource.h"
#include "core/TimingPoint.h"

// The points of the timing chart, per kind of step in StepKind's order, each by ascending n.
using ChartSeries = std::array<std::vector<core::TimingPoint>, core::kStepKinds>;
