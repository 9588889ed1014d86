/*
 * Estimates a mean and its t interval from a series whose neighbouring values may be related.
 * BatchBounds cuts the series, TrimmedMean reduces each batch to one figure, and the spread of
 * those figures leads to the standard error. For BatchesOf::TheProcess, correlation between
 * neighbouring batches lowers the number counted as independent, and with enough batches a second
 * pass over longer ones may widen the interval. The values must come in the order they were taken,
 * since the cuts and the correlation depend on it.
 */
#include "stats/BatchMeans.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <numeric>
#include <vector>

#include "stats/Confidence.h"
#include "stats/MeanAndDeviation.h"
#include "stats/StudentT.h"
#include "stats/TrimmedMean.h"

namespace stats {
namespace {

// How many times fewer batches the second pass uses. Sixteen is the smallest number that reaches
// it, 16 / 4 = 4; the default of 10 gives 2 and does not.
constexpr int kLongerBatches = 4;

// The lag-1 correlation of a series about its mean, corrected for the bias of short series and
// held within 0 to kMostBatchCorrelation: a negative one would claim more than the batches
// hold.
double NeighbourCorrelation(std::span<const double> series, double mean) {
    double lagged = 0.0;
    double squares = 0.0;
    for (std::size_t i = 0; i < series.size(); ++i) {
        squares += (series[i] - mean) * (series[i] - mean);
        if (i + 1 < series.size()) lagged += (series[i] - mean) * (series[i + 1] - mean);
    }
    // Identical batch means would otherwise divide zero by zero below.
    if (squares <= 0.0) return 0.0;
    const auto count = static_cast<double>(series.size());
    // The bias formula in the header, solved for rho. With 10 batches and a raw correlation of 0.2
    // it gives (2 + 1) / 7, about 0.43. The divisor relies on BatchMeans turning away fewer than 4
    // batches.
    const double corrected = (count * lagged / squares + 1.0) / (count - 3.0);
    return std::clamp(corrected, 0.0, kMostBatchCorrelation);
}

// Where each batch begins, and the end: batches of equal weight, whole values each, as
// floor(b x n / batches) cuts values of equal weight; where a value outweighs a batch and
// would leave one empty, batches of equal counts.
std::vector<std::size_t> BatchBounds(std::size_t count, std::size_t batches,
                                     std::span<const double> weights) {
    std::vector<std::size_t> bounds;
    // 10 values in 4 batches give bounds 0, 2, 5, 7, 10. With at least as many values as batches,
    // none is empty.
    for (std::size_t batch = 0; batch <= batches; ++batch)
        bounds.push_back(batch * count / batches);
    if (weights.empty()) return bounds;
    const double total = std::accumulate(weights.begin(), weights.end(), 0.0);
    std::vector<std::size_t> weighted{0};
    double through = 0.0;
    std::size_t next = 0;
    for (std::size_t batch = 1; batch < batches; ++batch) {
        const double edge = total * static_cast<double>(batch) / static_cast<double>(batches);
        // A value joins the batch if it ends by the edge; the tolerance keeps rounding in the
        // running sum from pushing out one that ends exactly on it.
        while (next < count && through + weights[next] <= edge * (1.0 + 1e-12)) {
            through += weights[next++];
        }
        // Weights 5, 1, 1, 1 in 4 batches: the first edge is 2, the 5 does not fit, and the
        // equal-count bounds are returned.
        if (next <= weighted.back()) return bounds;
        weighted.push_back(next);
    }
    if (count <= weighted.back()) return bounds;
    weighted.push_back(count);
    return weighted;
}

}  // namespace

BatchEstimate BatchMeans(std::span<const double> values, const Batching& batching,
                         std::span<const double> weights) {
    const int batches = batching.batches;
    const std::size_t count = values.size();
    const auto batchCount = static_cast<std::size_t>(batches);
    if (batches < 4 || count < batchCount) {
        const double none = std::numeric_limits<double>::quiet_NaN();
        return {.estimate = {none, {none, none}},
                .standardError = none,
                .batchSpread = none,
                .batchRange = {none, none},
                .batchCorrelation = none,
                .effectiveBatches = none,
                .degreesOfFreedom = 0};
    }
    const std::vector<std::size_t> bounds = BatchBounds(count, batchCount, weights);
    std::vector<double> means;
    for (std::size_t batch = 0; batch < batchCount; ++batch) {
        const std::size_t size = bounds[batch + 1] - bounds[batch];
        // No weights stay no weights: taking a part of an empty span would run past its end.
        const std::span<const double> batchOfWeights =
            weights.empty() ? weights : weights.subspan(bounds[batch], size);
        means.push_back(TrimmedMean(values.subspan(bounds[batch], size), batchOfWeights));
    }
    const auto [mean, spread] = SampleMeanAndDeviation(means);
    const double correlation =
        batching.of == BatchesOf::TheProcess ? NeighbourCorrelation(means, mean) : 0.0;
    // A correlation of 0.5 makes 10 batches worth 3.33, which leaves 2 degrees of freedom. At the
    // cap of 0.8 they are worth 1.11, and the lower limit of 1 degree applies.
    const double effective = batches * (1.0 - correlation) / (1.0 + correlation);
    const double asIndependent = TrimmedMeanStandardError(values);
    const double standardError = std::max(spread / std::sqrt(effective), asIndependent);
    const int degreesOfFreedom = std::max(1, static_cast<int>(std::floor(effective)) - 1);
    const double halfWidth =
        StudentTQuantile((1.0 + kConfidenceLevel) / 2.0, degreesOfFreedom) * standardError;
    BatchEstimate estimate{
        .estimate = {mean, {mean - halfWidth, mean + halfWidth}},
        .standardError = standardError,
        .batchSpread = spread,
        .batchRange = {*std::ranges::min_element(means), *std::ranges::max_element(means)},
        .batchCorrelation = correlation,
        .effectiveBatches = effective,
        .degreesOfFreedom = degreesOfFreedom};
    if (batching.of == BatchesOf::TheProcess && batches / kLongerBatches >= 4) {
        // Asks for TheseValues, so the inner call applies no correlation and does not recurse
        // again.
        const BatchEstimate longer = BatchMeans(
            values, {.batches = batches / kLongerBatches, .of = BatchesOf::TheseValues}, weights);
        const double longerHalfWidth = longer.estimate.interval.high - longer.estimate.value;
        // The wider interval wins but stays centred on the first pass's mean. The spread, range
        // and correlation still describe the shorter batches.
        if (longerHalfWidth > halfWidth) {
            estimate.estimate.interval = {mean - longerHalfWidth, mean + longerHalfWidth};
            estimate.standardError = longer.standardError;
            estimate.effectiveBatches = longer.effectiveBatches;
            estimate.degreesOfFreedom = longer.degreesOfFreedom;
        }
    }
    return estimate;
}

}  // namespace stats
