#include "stats/BatchMeans.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

#include "stats/Confidence.h"
#include "stats/MeanAndDeviation.h"
#include "stats/StudentT.h"
#include "stats/TrimmedMean.h"

namespace core {
namespace {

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
    if (squares <= 0.0) return 0.0;
    const auto count = static_cast<double>(series.size());
    const double corrected = (count * lagged / squares + 1.0) / (count - 3.0);
    return std::clamp(corrected, 0.0, kMostBatchCorrelation);
}

}  // namespace

BatchEstimate BatchMeans(std::span<const double> values, const Batching& batching) {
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
    std::vector<double> means;
    means.reserve(batchCount);
    for (std::size_t batch = 0; batch < batchCount; ++batch) {
        const std::size_t begin = batch * count / batchCount;
        const std::size_t end = (batch + 1) * count / batchCount;
        means.push_back(TrimmedMean(values.subspan(begin, end - begin)));
    }
    const auto [mean, spread] = SampleMeanAndDeviation(means);
    const double correlation = batching.of == BatchesOf::TheProcess ? NeighbourCorrelation(means, mean) : 0.0;
    const double effective = batches * (1.0 - correlation) / (1.0 + correlation);
    const double asIndependent = TrimmedMeanStandardError(values);
    const double standardError = std::max(spread / std::sqrt(effective), asIndependent);
    const int degreesOfFreedom = std::max(1, static_cast<int>(std::floor(effective)) - 1);
    const double halfWidth =
        StudentTQuantile((1.0 + kConfidenceLevel) / 2.0, degreesOfFreedom) * standardError;
    return {.estimate = {mean, {mean - halfWidth, mean + halfWidth}},
            .standardError = standardError,
            .batchSpread = spread,
            .batchRange = {*std::ranges::min_element(means), *std::ranges::max_element(means)},
            .batchCorrelation = correlation,
            .effectiveBatches = effective,
            .degreesOfFreedom = degreesOfFreedom};
}

}  // namespace core
