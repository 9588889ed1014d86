#pragma once

namespace chart {

// Rounding slack for logarithms and quotients of values that are exact in decimal, such as
// log10(1000), log10(0.001) or 0.3 / 0.1, whose doubles land a hair off the whole number.
inline constexpr double kDecimalSlack = 1e-9;

}  // namespace chart
