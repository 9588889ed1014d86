#include "stats/TrimmedMean.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <numeric>
#include <vector>

#include "stats/MeanAndDeviation.h"

namespace stats {
namespace {

std::size_t Cut(std::size_t count) {
    return static_cast<std::size_t>(std::floor(kTrimmedShare * static_cast<double>(count)));
}

std::vector<double> Sorted(std::span<const double> values) {
    std::vector<double> sorted(values.begin(), values.end());
    std::ranges::sort(sorted);
    return sorted;
}

}  // namespace

double TrimmedMean(std::span<const double> values, std::span<const double> weights) {
    if (values.empty()) return std::numeric_limits<double>::quiet_NaN();
    std::vector<std::size_t> order(values.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::ranges::stable_sort(order, {}, [values](std::size_t i) { return values[i]; });
    const auto weightOf = [weights](std::size_t i) { return weights.empty() ? 1.0 : weights[i]; };
    double total = 0.0;
    for (const std::size_t i : order) total += weightOf(i);
    // A little room, so that equal weights summed in another order cut the same values.
    const double cut = kTrimmedShare * total * (1.0 + 1e-12);
    std::size_t low = 0;
    for (double cutLow = 0.0; low < order.size() && cutLow + weightOf(order[low]) <= cut; ++low) {
        cutLow += weightOf(order[low]);
    }
    std::size_t high = order.size();
    for (double cutHigh = 0.0; high > low && cutHigh + weightOf(order[high - 1]) <= cut; --high) {
        cutHigh += weightOf(order[high - 1]);
    }
    double sum = 0.0;
    double kept = 0.0;
    for (std::size_t place = low; place < high; ++place) {
        sum += weightOf(order[place]) * values[order[place]];
        kept += weightOf(order[place]);
    }
    return sum / kept;
}

double TrimmedMeanStandardError(std::span<const double> values) {
    if (values.size() < 2) return std::numeric_limits<double>::quiet_NaN();
    std::vector<double> winsorized = Sorted(values);
    const std::size_t cut = Cut(winsorized.size());
    const double lowest = winsorized[cut];
    const double highest = winsorized[winsorized.size() - 1 - cut];
    for (double& value : winsorized) value = std::clamp(value, lowest, highest);
    const double deviation = SampleMeanAndDeviation(winsorized).standardDeviation;
    return deviation /
           ((1.0 - 2.0 * kTrimmedShare) * std::sqrt(static_cast<double>(winsorized.size())));
}

}  // namespace stats
