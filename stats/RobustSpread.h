#pragma once

#include <span>

namespace stats {

// How much the samples scatter, as a share of their median, without letting a few far ones
// decide it: the median absolute deviation scaled by 1.4826 (1 over the normal 0.75 quantile),
// which estimates the standard deviation for normal data (Rousseeuw and Croux 1993), over the
// median. One interruption among many samples moves it hardly at all, where it would swell a
// standard deviation. NaN for no values.
double RobustSpread(std::span<const double> values);

}  // namespace stats
