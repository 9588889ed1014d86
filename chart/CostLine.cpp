/*
 * Fits a straight line to a figure against n, tells from the slope's interval whether the figure
 * changes, and clips a line to a range of n and of values.
 */
#include "chart/CostLine.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace chart {

std::optional<stats::LineFit> FitCostLine(std::span<const stats::MeasuredPoint> points) {
    std::vector<double> n;
    std::vector<double> values;
    for (const stats::MeasuredPoint& point : points) {
        if (point.n < kFirstFittedN) continue;
        n.push_back(point.n);
        values.push_back(point.value);
    }
    if (static_cast<int>(n.size()) < kLeastFittedPoints) return std::nullopt;
    return stats::FitStraightLine(n, values);
}

bool IsFlat(const stats::LineFit& fit) { return fit.slope.low <= 0 && fit.slope.high >= 0; }

std::optional<NStretch> StretchWithin(const stats::StraightLine& line, double fromN, double toN,
                                      double lowValue, double highValue) {
    // A level line crosses neither bound, and dividing by its slope would give infinities or NaN.
    if (line.slope == 0) {
        if (line.intercept < lowValue || line.intercept > highValue) return std::nullopt;
        return NStretch{fromN, toN};
    }
    // Where it crosses either bound, the smaller n first.
    double atLow = (lowValue - line.intercept) / line.slope;
    double atHigh = (highValue - line.intercept) / line.slope;
    // A falling line meets highValue first: slope -2, intercept 10 and values 0 to 4 give 5 and 3,
    // swapped to 3 and 5.
    if (atLow > atHigh) std::swap(atLow, atHigh);
    const NStretch stretch{std::max(fromN, atLow), std::min(toN, atHigh)};
    // Equal ends still count, as where the line only touches a corner.
    if (stretch.from > stretch.to) return std::nullopt;
    return stretch;
}

}  // namespace chart
