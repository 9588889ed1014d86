#include "chart/CostLine.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "stats/Confidence.h"
#include "stats/StudentT.h"

namespace chart {

std::optional<CostFit> FitCostLine(std::span<const stats::MeasuredPoint> points) {
    int count = 0;
    double sumN = 0;
    double sumValue = 0;
    for (const stats::MeasuredPoint& point : points) {
        if (point.n < kFirstFittedN) continue;
        ++count;
        sumN += point.n;
        sumValue += point.value;
    }
    if (count < kLeastFittedPoints) return std::nullopt;
    // About the means, so that n up to 20000 squared loses nothing to the size of the sums.
    const double meanN = sumN / count;
    const double meanValue = sumValue / count;
    double squares = 0;
    double products = 0;
    for (const stats::MeasuredPoint& point : points) {
        if (point.n < kFirstFittedN) continue;
        squares += (point.n - meanN) * (point.n - meanN);
        products += (point.n - meanN) * (point.value - meanValue);
    }
    if (squares == 0) return std::nullopt;
    const double slope = products / squares;
    const StraightLine line{slope, meanValue - slope * meanN};
    double residualSquares = 0;
    for (const stats::MeasuredPoint& point : points) {
        if (point.n < kFirstFittedN) continue;
        const double residual = point.value - (line.intercept + line.slope * point.n);
        residualSquares += residual * residual;
    }
    const int degreesOfFreedom = count - 2;
    const double standardError = std::sqrt(residualSquares / degreesOfFreedom / squares);
    const double halfWidth =
        stats::StudentTQuantile((1.0 + stats::kConfidenceLevel) / 2.0, degreesOfFreedom) *
        standardError;
    return CostFit{line, {slope - halfWidth, slope + halfWidth}, count};
}

bool IsFlat(const CostFit& fit) { return fit.slope.low <= 0 && fit.slope.high >= 0; }

std::optional<NStretch> StretchWithin(const StraightLine& line, double fromN, double toN,
                                      double lowValue, double highValue) {
    if (line.slope == 0) {
        if (line.intercept < lowValue || line.intercept > highValue) return std::nullopt;
        return NStretch{fromN, toN};
    }
    // Where it crosses either bound, the smaller n first.
    double atLow = (lowValue - line.intercept) / line.slope;
    double atHigh = (highValue - line.intercept) / line.slope;
    if (atLow > atHigh) std::swap(atLow, atHigh);
    const NStretch stretch{std::max(fromN, atLow), std::min(toN, atHigh)};
    if (stretch.from > stretch.to) return std::nullopt;
    return stretch;
}

}  // namespace chart
