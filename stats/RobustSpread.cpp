#include "stats/RobustSpread.h"

#include <cmath>
#include <vector>

#include "stats/Median.h"

namespace stats {

double RobustSpread(std::span<const double> values) {
    const double median = Median(values);
    std::vector<double> deviations;
    deviations.reserve(values.size());
    for (const double value : values) deviations.push_back(std::fabs(value - median));
    // 1 / the normal distribution's 0.75 quantile.
    constexpr double kNormalScale = 1.482602218505602;
    return kNormalScale * MedianInPlace(deviations) / median;
}

}  // namespace stats
