#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "chart/ChartPoint.h"

namespace core {

// A straight line of a figure against n: intercept + slope * n, in the figure's unit.
struct StraightLine {
    double slope = 0;
    double intercept = 0;
};

// The smallest n the line is fitted from. n = 1 is left out: there neither method enters its
// loop or its recursion, a path of its own, and the line is to tell what one more step of
// either costs.
inline constexpr std::int32_t kFirstFittedN = 2;

// The least-squares line through the values of the points with n >= kFirstFittedN, or nothing
// where they have fewer than two distinct n.
std::optional<StraightLine> FitCostLine(std::span<const ChartPoint> points);

// A stretch of n, from <= to.
struct NStretch {
    double from = 0;
    double to = 0;
};

// Where between fromN and toN the line lies from lowValue to highValue: one stretch, as the
// line is straight, or nothing where it passes them by. fromN <= toN, lowValue <= highValue.
std::optional<NStretch> StretchWithin(const StraightLine& line, double fromN, double toN,
                                      double lowValue, double highValue);

}  // namespace core
