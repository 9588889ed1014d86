#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "stats/MeasuredPoint.h"
#include "stats/StraightLine.h"

namespace chart {

// The smallest n the line is fitted from. n = 1 is left out: there neither method enters its
// loop or its recursion, a path of its own, and the line is to tell what one more step of
// either costs.
inline constexpr std::int32_t kFirstFittedN = 2;

// The fewest points from kFirstFittedN a line is fitted through. Its slope's interval rests on
// the scatter about the line, estimated with two fewer degrees of freedom than points, and
// widened by Student's t for as many: 12,7 times the standard error from 3 points, 4,3 from 4
// and 3,2 from 5, against 2,1 from the 20 n of a whole chart. From 5 on the interval is less
// than half as wide again as a whole chart's, so that what it holds says something; from fewer,
// a chart stopped early would call a rising line flat merely for lack of points.
inline constexpr int kLeastFittedPoints = 5;

// The least-squares line of a figure against n, in the figure's unit, through the values of the
// points with n >= kFirstFittedN (stats::FitStraightLine), or nothing where they are fewer than
// kLeastFittedPoints or all at one n.
std::optional<stats::LineFit> FitCostLine(std::span<const stats::MeasuredPoint> points);

// Whether the fit says the figure changes with n at all: its slope's interval holds 0 where it
// does not.
bool IsFlat(const stats::LineFit& fit);

// A stretch of n, from <= to.
struct NStretch {
    double from = 0;
    double to = 0;
};

// Where between fromN and toN the line lies from lowValue to highValue: one stretch, as the
// line is straight, or nothing where it passes them by. fromN <= toN, lowValue <= highValue.
std::optional<NStretch> StretchWithin(const stats::StraightLine& line, double fromN, double toN,
                                      double lowValue, double highValue);

}  // namespace chart
