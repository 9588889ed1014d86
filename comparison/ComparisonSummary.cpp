#include "comparison/ComparisonSummary.h"

#include <chrono>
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
    summary.targetRelativeHalfWidth = settings.targetRelativeHalfWidth;
    summary.end = sampling.end;
    summary.seconds = std::chrono::duration<double>(sampling.elapsed).count();
    const bool enough = summary.Enough();
    for (const StepKind kind : sampling.kinds) {
        const KindSamples& samples = sampling.samples[kind];
        KindSummary& kindSummary = summary.kinds[kind];
        kindSummary.samples = static_cast<int>(samples.nanosecondsPerRepetition.size());
        kindSummary.disturbed = samples.disturbed;
        kindSummary.nanoseconds =
            enough ? Exponentiated(LogTimeByRounds(samples.nanosecondsPerRepetition)) : kNoEstimate;
        kindSummary.spread = enough ? RobustSpread(samples.nanosecondsPerRepetition) : kNone;
    }
    summary.logStepRatio = BatchMedians({});
    summary.stepRatio = kNoEstimate;
    summary.bareRatio = kNoEstimate;
    if (enough) {
        summary.logStepRatio =
            LogRatioByRounds(Of(sampling, StepKind::Recursive), Of(sampling, StepKind::Iterative));
        summary.stepRatio = Exponentiated(summary.logStepRatio);
        summary.bareRatio = Exponentiated(LogRatioByRounds(Of(sampling, StepKind::BareRecursion),
                                                           Of(sampling, StepKind::BareLoop)));
    }
    return summary;
}

}  // namespace core
