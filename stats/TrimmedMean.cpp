#include "stats/TrimmedMean.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <numeric>
#include <vector>

#include "stats/MeanAndDeviation.h"

namespace core {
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

double TrimmedMean(std::span<const double> values) {
    if (values.empty()) return std::numeric_limits<double>::quiet_NaN();
    const std::vector<double> sorted = Sorted(values);
    const std::size_t cut = Cut(sorted.size());
    const auto kept = sorted.begin() + static_cast<std::ptrdiff_t>(cut);
    const auto end = sorted.end() - static_cast<std::ptrdiff_t>(cut);
    return std::accumulate(kept, end, 0.0) / static_cast<double>(end - kept);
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

}  // namespace core
