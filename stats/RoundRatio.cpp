#include "stats/RoundRatio.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace stats {

BatchEstimate LogRatioByRounds(std::span<const double> numerator,
                               std::span<const double> denominator, const Batching& batching,
                               std::span<const double> weights) {
    const std::size_t rounds = std::min(numerator.size(), denominator.size());
    std::vector<double> logRatios;
    logRatios.reserve(rounds);
    for (std::size_t round = 0; round < rounds; ++round) {
        logRatios.push_back(std::log(numerator[round] / denominator[round]));
    }
    return BatchMeans(logRatios, batching, weights.first(std::min(weights.size(), rounds)));
}

BatchEstimate LogTimeByRounds(std::span<const double> samples, const Batching& batching,
                              std::span<const double> weights) {
    std::vector<double> logarithms;
    logarithms.reserve(samples.size());
    for (const double sample : samples) logarithms.push_back(std::log(sample));
    return BatchMeans(logarithms, batching, weights);
}

Estimate Exponentiated(const BatchEstimate& logarithmic) {
    const Estimate& estimate = logarithmic.estimate;
    return {std::exp(estimate.value),
            {std::exp(estimate.interval.low), std::exp(estimate.interval.high)}};
}

}  // namespace stats
