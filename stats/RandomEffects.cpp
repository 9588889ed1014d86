/*
 * Combines several estimates with given variances into one mean and interval, allowing the true
 * values to differ between them. A first weighting by the variances measures the excess scatter, a
 * second adds that scatter to each variance, and the distances from the new mean then size the
 * interval.
 */
#include "stats/RandomEffects.h"

#include <algorithm>
#include <cmath>

#include "stats/Confidence.h"
#include "stats/StudentT.h"

namespace stats {

// The spans run in step and must be equally long, with positive variances and at least two values,
// since the code divides by each variance and by count - 1.
Estimate RandomEffectsPool(std::span<const double> values, std::span<const double> variances) {
    const auto count = static_cast<int>(values.size());
    // Fixed-effect weights give Cochran's Q, from which the between-study variance is moment-
    // estimated; then every study is weighted by its own and that variance together.
    double weights = 0.0;
    double squaredWeights = 0.0;
    double weightedSum = 0.0;
    for (std::size_t study = 0; study < values.size(); ++study) {
        const double weight = 1.0 / variances[study];
        weights += weight;
        squaredWeights += weight * weight;
        weightedSum += weight * values[study];
    }
    const double fixedMean = weightedSum / weights;
    double q = 0.0;
    for (std::size_t study = 0; study < values.size(); ++study) {
        q += (values[study] - fixedMean) * (values[study] - fixedMean) / variances[study];
    }
    // Values 1 and 3 with variances of 1 give a q of 2, and (2 - 1) / (2 - 2 / 2) = 1. Scatter
    // smaller than the variances explain would come out negative and is held at 0.
    const double between = std::max(0.0, (q - (count - 1)) / (weights - squaredWeights / weights));
    double randomWeights = 0.0;
    double randomSum = 0.0;
    for (std::size_t study = 0; study < values.size(); ++study) {
        const double weight = 1.0 / (variances[study] + between);
        randomWeights += weight;
        randomSum += weight * values[study];
    }
    const double mean = randomSum / randomWeights;
    double scale = 0.0;
    for (std::size_t study = 0; study < values.size(); ++study) {
        scale += (values[study] - mean) * (values[study] - mean) / (variances[study] + between);
    }
    // Kept at 1 or more, so that values that happen to agree closely cannot narrow the interval.
    scale = std::max(1.0, scale / (count - 1));
    const double halfWidth = StudentTQuantile((1.0 + kConfidenceLevel) / 2.0, count - 1) *
                             std::sqrt(scale / randomWeights);
    return {mean, {mean - halfWidth, mean + halfWidth}};
}

}  // namespace stats
