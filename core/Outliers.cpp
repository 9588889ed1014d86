#include "core/Outliers.h"

#include <cmath>
#include <vector>

#include "core/Median.h"

namespace core {

int OutlierCount(std::span<const double> values) {
    if (values.empty()) return 0;
    const double median = Median(values);
    std::vector<double> deviations;
    deviations.reserve(values.size());
    for (const double value : values) {
        deviations.push_back(std::fabs(value - median));
    }
    const double mad = MedianInPlace(deviations);
    int outliers = 0;
    for (const double value : values) {
        // Multiplied out, so that a MAD of 0 needs no division.
        if (0.6745 * std::fabs(value - median) > 3.5 * mad) ++outliers;
    }
    return outliers;
}

}  // namespace core
