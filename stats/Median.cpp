#include "stats/Median.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

#include "stats/Confidence.h"

namespace stats {
namespace {

// The largest k (1-based) with P(B <= k - 1) <= tail for B ~ Binomial(count, 1/2); 0 when even
// k = 1 has too much. The terms are summed in logarithms, so that 2^-count does not underflow
// for many samples.
std::size_t LowerOrderStatistic(std::size_t count, double tail) {
    const double n = static_cast<double>(count);
    double logTerm = -n * std::log(2.0);  // P(B = 0)
    double cumulative = 0.0;
    std::size_t k = 0;
    for (std::size_t successes = 0; successes <= count / 2; ++successes) {
        if (successes > 0) {
            const double s = static_cast<double>(successes);
            logTerm += std::log((n - s + 1.0) / s);
        }
        cumulative += std::exp(logTerm);
        if (cumulative > tail) break;
        k = successes + 1;
    }
    return k;
}

}  // namespace

double MedianInPlace(std::span<double> values) {
    if (values.empty()) return std::numeric_limits<double>::quiet_NaN();
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    if (values.size() % 2 == 1) return *middle;
    // nth_element leaves the lower half before the middle: its largest is the other middle.
    return (*std::max_element(values.begin(), middle) + *middle) / 2.0;
}

double Median(std::span<const double> values) {
    std::vector<double> copy(values.begin(), values.end());
    return MedianInPlace(copy);
}

Interval MedianInterval(std::span<const double> values) {
    if (values.empty()) {
        const double none = std::numeric_limits<double>::quiet_NaN();
        return {none, none};
    }
    std::vector<double> sorted(values.begin(), values.end());
    std::sort(sorted.begin(), sorted.end());
    const std::size_t k = std::max<std::size_t>(
        LowerOrderStatistic(sorted.size(), (1.0 - kConfidenceLevel) / 2.0), 1);
    return {sorted[k - 1], sorted[sorted.size() - k]};
}

}  // namespace stats
