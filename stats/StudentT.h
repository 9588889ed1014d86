#pragma once

namespace stats {

// The p quantile of Student's t distribution with `degreesOfFreedom` (at least 1), for
// 0 < p < 1: the t with P(T <= t) = p. Exact to about 1e-9, from the closed form of the
// distribution function for whole degrees of freedom (Abramowitz and Stegun, 26.7.3-4).
double StudentTQuantile(double p, int degreesOfFreedom);

}  // namespace stats
