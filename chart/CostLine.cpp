#include "chart/CostLine.h"

#include <algorithm>
#include <utility>

namespace core {

std::optional<StraightLine> FitCostLine(std::span<const ChartPoint> points) {
    double count = 0;
    double sumN = 0;
    double sumTime = 0;
    for (const ChartPoint& point : points) {
        if (point.n < kFirstFittedN) continue;
        ++count;
        sumN += point.n;
        sumTime += point.value;
    }
    if (count == 0) return std::nullopt;
    // About the means, so that n up to 20000 squared loses nothing to the size of the sums.
    const double meanN = sumN / count;
    const double meanTime = sumTime / count;
    double squares = 0;
    double products = 0;
    for (const ChartPoint& point : points) {
        if (point.n < kFirstFittedN) continue;
        squares += (point.n - meanN) * (point.n - meanN);
        products += (point.n - meanN) * (point.value - meanTime);
    }
    if (squares == 0) return std::nullopt;
    const double slope = products / squares;
    return StraightLine{slope, meanTime - slope * meanN};
}

std::optional<NStretch> StretchWithin(const StraightLine& line, double fromN, double toN,
                                      double lowNs, double highNs) {
    if (line.slope == 0) {
        if (line.intercept < lowNs || line.intercept > highNs) return std::nullopt;
        return NStretch{fromN, toN};
    }
    // Where it crosses either bound, the smaller n first.
    double atLow = (lowNs - line.intercept) / line.slope;
    double atHigh = (highNs - line.intercept) / line.slope;
    if (atLow > atHigh) std::swap(atLow, atHigh);
    const NStretch stretch{std::max(fromN, atLow), std::min(toN, atHigh)};
    if (stretch.from > stretch.to) return std::nullopt;
    return stretch;
}

}  // namespace core
