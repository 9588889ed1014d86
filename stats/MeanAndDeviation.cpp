#include "stats/MeanAndDeviation.h"

#include <cmath>
#include <limits>
#include <numeric>

namespace stats {

MeanAndDeviation SampleMeanAndDeviation(std::span<const double> values) {
    const auto count = static_cast<double>(values.size());
    const double none = std::numeric_limits<double>::quiet_NaN();
    if (values.empty()) return {none, none};
    const double mean = std::accumulate(values.begin(), values.end(), 0.0) / count;
    if (values.size() < 2) return {mean, none};
    // Around the mean, rather than the sum of squares less n times the squared mean, which
    // cancels away the digits of a spread small against the values.
    double squares = 0.0;
    for (const double value : values) squares += (value - mean) * (value - mean);
    return {mean, std::sqrt(squares / (count - 1))};
}

}  // namespace stats
