/*
 * Brackets one sampling run with two readings of the processor times, notes the clock at its
 * start, and adds both findings to the summary.
 */
#include "comparison/ComparisonRun.h"

#include <chrono>

namespace comparison {

ComparisonSummary RunComparison(const Instruments& instruments, std::int32_t n,
                                const SamplerSettings& settings,
                                ProcessorTimesReader readProcessorTimes) {
    const core::ProcessorTimes before = readProcessorTimes();
    const std::chrono::nanoseconds start = instruments.clock.Now();
    ComparisonSummary summary = Summarize(SampleComparison(instruments, n, settings), settings);
    summary.startSeconds = std::chrono::duration<double>(start).count();
    // Read after the sampling and the summing up, so the share covers both.
    summary.otherWork = core::OtherWorkShare(before, readProcessorTimes());
    return summary;
}

}  // namespace comparison
