/*
 * Fits a least-squares line in two passes, first the means and then the sums about them, and a
 * third pass over the residuals gives the slope's confidence interval.
 */
#include "stats/StraightLine.h"

#include <cmath>
#include <cstddef>

#include "stats/Confidence.h"
#include "stats/StudentT.h"

namespace stats {

std::optional<LineFit> FitStraightLine(std::span<const double> x, std::span<const double> y) {
    const std::size_t count = x.size();
    // Two degrees of freedom go to the slope and the intercept, so three points are the fewest
    // that leave one for the scatter.
    if (count < 3 || y.size() != count) return std::nullopt;
    double sumX = 0;
    double sumY = 0;
    for (std::size_t index = 0; index < count; ++index) {
        sumX += x[index];
        sumY += y[index];
    }
    // About the means, so that x of 20000 squared loses nothing to the size of the sums.
    const double meanX = sumX / static_cast<double>(count);
    const double meanY = sumY / static_cast<double>(count);
    double squares = 0;
    double products = 0;
    for (std::size_t index = 0; index < count; ++index) {
        squares += (x[index] - meanX) * (x[index] - meanX);
        products += (x[index] - meanX) * (y[index] - meanY);
    }
    // With all x equal the slope would be a division by zero.
    if (squares == 0) return std::nullopt;
    const double slope = products / squares;
    // The line runs through the point of means: (0, 1), (1, 3), (2, 5) give slope 4 / 2 = 2 and
    // intercept 3 - 2 * 1 = 1.
    const StraightLine line{slope, meanY - slope * meanX};
    double residualSquares = 0;
    for (std::size_t index = 0; index < count; ++index) {
        const double residual = y[index] - (line.intercept + line.slope * x[index]);
        residualSquares += residual * residual;
    }
    const int degreesOfFreedom = static_cast<int>(count) - 2;
    const double standardError = std::sqrt(residualSquares / degreesOfFreedom / squares);
    // The interval is two-sided, so 95 % confidence asks for the 0.975 quantile.
    const double halfWidth =
        StudentTQuantile((1.0 + kConfidenceLevel) / 2.0, degreesOfFreedom) * standardError;
    return LineFit{line, {slope - halfWidth, slope + halfWidth}, static_cast<int>(count)};
}

}  // namespace stats
