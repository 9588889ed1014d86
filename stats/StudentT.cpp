#include "stats/StudentT.h"

#include <cmath>
#include <numbers>

namespace stats {
namespace {

// P(|T| <= t) for t >= 0: with theta = atan(t / sqrt(df)), a finite sum of powers of
// cos(theta), odd and even degrees of freedom apart.
double CentralProbability(double t, int degreesOfFreedom) {
    const double theta = std::atan(t / std::sqrt(static_cast<double>(degreesOfFreedom)));
    const double cosine = std::cos(theta);
    const double cosineSquared = cosine * cosine;
    if (degreesOfFreedom % 2 == 1) {
        double sum = 0.0;
        if (degreesOfFreedom > 1) {
            double term = cosine;
            sum = term;
            for (int k = 3; k <= degreesOfFreedom - 2; k += 2) {
                term *= cosineSquared * (k - 1) / k;
                sum += term;
            }
        }
        return 2.0 / std::numbers::pi * (theta + std::sin(theta) * sum);
    }
    double term = 1.0;
    double sum = 1.0;
    for (int k = 2; k <= degreesOfFreedom - 2; k += 2) {
        term *= cosineSquared * (k - 1) / k;
        sum += term;
    }
    return std::sin(theta) * sum;
}

}  // namespace

double StudentTQuantile(double p, int degreesOfFreedom) {
    if (p == 0.5) return 0.0;
    if (p < 0.5) return -StudentTQuantile(1.0 - p, degreesOfFreedom);
    const double central = 2.0 * p - 1.0;
    // Bisection: the distribution function rises with t, and 1e6 lies beyond any quantile
    // asked for here (the 0.9995 quantile of one degree of freedom is 637).
    double low = 0.0;
    double high = 1e6;
    for (int step = 0; step < 200 && high - low > 1e-12 * high; ++step) {
        const double middle = (low + high) / 2.0;
        if (CentralProbability(middle, degreesOfFreedom) < central) {
            low = middle;
        } else {
            high = middle;
        }
    }
    return (low + high) / 2.0;
}

}  // namespace stats
