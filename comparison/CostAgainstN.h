#pragma once

#include <functional>
#include <span>

#include "comparison/ComparisonSampler.h"
#include "comparison/KindPoint.h"

namespace comparison {

// What each n of a chart is sampled with: the whole steps only, fewer and shorter samples than
// a verdict takes, 0.4 s at each n of a chart.
inline constexpr SamplerSettings kCostSamplerSettings{
    .budget = std::chrono::milliseconds(400),
    .minimumRounds = 10,
    .sampleDuration = std::chrono::milliseconds(2),
    .kinds = kWholeSteps,
};

// How each whole step's cost grows with n: at every n in turn, the comparison's rounds of the
// three, each summed up as the median time of a repetition with its 95 % interval, handed to
// pointReady as soon as it is known. The instruments' progress gets the share of the whole
// done. Returns early, with the points so far handed on, when asked to stop; whether it
// measured every n.
bool MeasureCostAgainstN(const Instruments& instruments, std::span<const std::int32_t> ns,
                         const SamplerSettings& perN, const PointReady& pointReady);

}  // namespace comparison
