#include "chart/CostLine.h"

namespace core {

std::optional<StraightLine> FitCostLine(std::span<const TimingPoint> points) {
    double count = 0;
    double sumN = 0;
    double sumTime = 0;
    for (const TimingPoint& point : points) {
        if (point.n < kFirstFittedN) continue;
        ++count;
        sumN += point.n;
        sumTime += point.medianNs;
    }
    if (count == 0) return std::nullopt;
    // About the means, so that n up to 20000 squared loses nothing to the size of the sums.
    const double meanN = sumN / count;
    const double meanTime = sumTime / count;
    double squares = 0;
    double products = 0;
    for (const TimingPoint& point : points) {
        if (point.n < kFirstFittedN) continue;
        squares += (point.n - meanN) * (point.n - meanN);
        products += (point.n - meanN) * (point.medianNs - meanTime);
    }
    if (squares == 0) return std::nullopt;
    const double slope = products / squares;
    return StraightLine{slope, meanTime - slope * meanN};
}

}  // namespace core
