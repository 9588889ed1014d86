#include "comparison/ComparisonSummary.h"

#include <chrono>
#include <cmath>
#include <limits>

#include "core/TimedRun.h"
#include "stats/RobustSpread.h"
#include "stats/RoundRatio.h"

namespace core {
namespace {

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
constexpr Estimate kNoEstimate{kNone, {kNone, kNone}};

const std::vector<double>& Of(const Sampling& sampling, StepKind kind) {
    return sampling.samples[kind].nanosecondsPerRepetition;
}

}  // namespace

double KindSummary::MillisecondsPerRun() const {
    return nanoseconds.value * kTimedRunRepetitions / 1e6;
}

ComparisonSummary Summarize(const Sampling& sampling, const SamplerSettings& settings) {
    ComparisonSummary summary;
    summary.n = sampling.n;
    summary.rounds = sampling.rounds;
    summary.minimumRounds = settings.minimumRounds;
    summary.thorough = settings.batching.of == BatchesOf::TheProcess;
    summary.end = sampling.end;
    summary.seconds = std::chrono::duration<double>(sampling.elapsed).count();
    const bool enough = summary.Enough();
    for (const StepKind kind : sampling.kinds) {
        const KindSamples& samples = sampling.samples[kind];
        KindSummary& kindSummary = summary.kinds[kind];
        kindSummary.samples = static_cast<int>(samples.nanosecondsPerRepetition.size());
        kindSummary.disturbed = samples.disturbed;
        kindSummary.nanoseconds =
            enough ? Exponentiated(
                         LogTimeByRounds(samples.nanosecondsPerRepetition, settings.batching)) : kNoEstimate;
        kindSummary.spread = enough ? RobustSpread(samples.nanosecondsPerRepetition) : kNone;
    }
    summary.logStepRatio = BatchMeans({});
    summary.stepRatio = kNoEstimate;
    summary.bareRatio = kNoEstimate;
    summary.stepRatioRange = kNoEstimate.interval;
    if (enough) {
        summary.logStepRatio = LogRatioByRounds(
            Of(sampling, StepKind::Recursive), Of(sampling, StepKind::Iterative), settings.batching);
        summary.stepRatio = Exponentiated(summary.logStepRatio);
        summary.bareRatio =
            Exponentiated(LogRatioByRounds(Of(sampling, StepKind::BareRecursion),
                                           Of(sampling, StepKind::BareLoop), settings.batching));
        summary.stepRatioRange = {std::exp(summary.logStepRatio.batchRange.low),
                                  std::exp(summary.logStepRatio.batchRange.high)};
    }
    return summary;
}

}  // namespace core
