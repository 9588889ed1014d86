#pragma once

#include <span>

namespace core {

// The sample standard deviation (n - 1 in the denominator) over the mean: how much the
// samples scatter, as a share of their size. NaN below two values.
double CoefficientOfVariation(std::span<const double> values);

}  // namespace core
