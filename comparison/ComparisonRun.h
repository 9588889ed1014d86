#pragma once

#include <cstdint>

#include "comparison/ComparisonSampler.h"
#include "comparison/ComparisonSummary.h"
#include "core/ProcessorUse.h"

namespace comparison {

// Where the processors' busy time comes from: the system's, unless a simulation has none.
using ProcessorTimesReader = core::ProcessorTimes (*)();

// One comparison as Merať takes it: sampled and summed up, with when it started on the
// instruments' clock and how much of the machine other programs took while it ran, so that
// runs can later be set beside one another in time.
ComparisonSummary RunComparison(const Instruments& instruments, std::int32_t n,
                                const SamplerSettings& settings,
                                ProcessorTimesReader readProcessorTimes = core::ReadProcessorTimes);

}  // namespace comparison
