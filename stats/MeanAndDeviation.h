#pragma once

#include <span>

namespace stats {

// The arithmetic mean of a sample and its standard deviation with n - 1 in the denominator,
// as an estimate of the spread of what the sample was drawn from.
struct MeanAndDeviation {
    double mean = 0;
    double standardDeviation = 0;
};

// NaN for the deviation of fewer than two values, and for both of none.
MeanAndDeviation SampleMeanAndDeviation(std::span<const double> values);

}  // namespace stats
