#pragma once

#include <span>

namespace core {

// How many values lie far from the rest, by Iglewicz and Hoaglin's modified z-score:
// |0.6745 (x - median) / MAD| > 3.5, MAD being the median of |x - median|. Median and MAD are
// not pulled by the outliers themselves, as a mean and standard deviation would be. When more
// than half the values are equal, MAD is 0 and every value off the median counts.
int OutlierCount(std::span<const double> values);

}  // namespace core
