#pragma once

#include <optional>
#include <span>

#include "chart/TimingPoint.h"

namespace core {

// A straight line of time against n: intercept + slope * n, in nanoseconds.
struct StraightLine {
    double slope = 0;
    double intercept = 0;
};

// The least-squares line through the medians of the points with n >= 2, or nothing where they
// have fewer than two distinct n. n = 1 is left out: there neither method enters its loop or its
// recursion, a path of its own, and the line is to tell what one more step of either costs.
std::optional<StraightLine> FitCostLine(std::span<const TimingPoint> points);

}  // namespace core
