#pragma once

#include <functional>
#include <span>
#include <stop_token>

#include "core/ComparisonSampler.h"
#include "core/TimingPoint.h"

namespace core {

// What each n of a chart is sampled with: fewer and shorter samples than a verdict takes, so
// that about 20 n are measured in about 10 s.
inline constexpr SamplerSettings kCostSamplerSettings{
    .budget = std::chrono::milliseconds(400),
    .minimumSamples = 10,
    .minimumSampleDuration = std::chrono::milliseconds(2),
};

using CostPointReady = std::function<void(const KindTimingPoint& point)>;

// How each kind's cost grows with n: at every n in turn, the comparison's interleaved samples
// of the three kinds, each summed up as the median time of a repetition with its 95 %
// interval, handed to pointReady as soon as it is known. progress gets the share of the
// whole done. Returns early, with the points so far handed on, when asked to stop.
void MeasureCostAgainstN(StepSource& steps, const Clock& clock, std::span<const std::int32_t> ns,
                         const SamplerSettings& perN, std::stop_token stop,
                         const Disturbances* disturbances, const CostPointReady& pointReady,
                         const SamplingProgress& progress);

}  // namespace core
