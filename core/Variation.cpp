#include "core/Variation.h"

#include <cmath>
#include <limits>
#include <numeric>

namespace core {

double CoefficientOfVariation(std::span<const double> values) {
    if (values.size() < 2) return std::numeric_limits<double>::quiet_NaN();
    const double count = static_cast<double>(values.size());
    const double mean = std::accumulate(values.begin(), values.end(), 0.0) / count;
    // Two passes: the squares of the deviations, not of the values, so nothing cancels.
    double squares = 0.0;
    for (const double value : values) {
        squares += (value - mean) * (value - mean);
    }
    return std::sqrt(squares / (count - 1.0)) / mean;
}

}  // namespace core
