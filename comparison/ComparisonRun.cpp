#include "comparison/ComparisonRun.h"

#include <chrono>

namespace core {

ComparisonSummary RunComparison(const Instruments& instruments, std::int32_t n,
                                const SamplerSettings& settings,
                                ProcessorTimesReader readProcessorTimes) {
    const ProcessorTimes before = readProcessorTimes();
    const std::chrono::nanoseconds start = instruments.clock.Now();
    ComparisonSummary summary = Summarize(SampleComparison(instruments, n, settings), settings);
    summary.startSeconds = std::chrono::duration<double>(start).count();
    summary.otherWork = OtherWorkShare(before, readProcessorTimes());
    return summary;
}

}  // namespace core
