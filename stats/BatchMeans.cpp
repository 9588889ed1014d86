#include "stats/BatchMeans.h"

#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

#include "stats/Confidence.h"
#include "stats/MeanAndDeviation.h"
#include "stats/Median.h"
#include "stats/StudentT.h"

namespace core {

BatchEstimate BatchMedians(std::span<const double> values) {
    const std::size_t count = values.size();
    const auto batches = static_cast<std::size_t>(kBatches);
    if (count < batches) {
        const double none = std::numeric_limits<double>::quiet_NaN();
        return {.estimate = {none, {none, none}},
                .standardError = none,
                .batchSpread = none,
                .degreesOfFreedom = 0};
    }
    std::vector<double> medians;
    medians.reserve(batches);
    for (std::size_t batch = 0; batch < batches; ++batch) {
        const std::size_t begin = batch * count / batches;
        const std::size_t end = (batch + 1) * count / batches;
        medians.push_back(Median(values.subspan(begin, end - begin)));
    }
    const auto [mean, spread] = SampleMeanAndDeviation(medians);
    const int degreesOfFreedom = kBatches - 1;
    const double standardError = spread / std::sqrt(static_cast<double>(kBatches));
    const double halfWidth =
        StudentTQuantile((1.0 + kConfidenceLevel) / 2.0, degreesOfFreedom) * standardError;
    return {.estimate = {mean, {mean - halfWidth, mean + halfWidth}},
            .standardError = standardError,
            .batchSpread = spread,
            .degreesOfFreedom = degreesOfFreedom};
}

}  // namespace core
