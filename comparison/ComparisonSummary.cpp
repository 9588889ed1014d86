#include "comparison/ComparisonSummary.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

#include "core/TimedRun.h"
#include "stats/Median.h"
#include "stats/RobustSpread.h"
#include "stats/RoundRatio.h"

namespace comparison {
namespace {

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
constexpr stats::Estimate kNoEstimate{kNone, {kNone, kNone}};

const std::vector<double>& Of(const Sampling& sampling, StepKind kind) {
    return sampling.samples[kind].nanosecondsPerRepetition;
}

// How long each round took on the machine's clock, so that the figures average over time and
// not over rounds: a round in a slow state of the processor takes longer, and the ratio it met
// lasted longer. Held within half and twice the typical round, so that an interruption, which
// is no state of the methods, does not weigh its round up. Empty, for rounds weighed alike,
// where the repetitions are not known.
std::vector<double> RoundDurations(const Sampling& sampling) {
    std::vector<double> durations(static_cast<std::size_t>(sampling.rounds), 0.0);
    for (const StepKind kind : sampling.kinds) {
        const KindSamples& samples = sampling.samples[kind];
        for (std::size_t round = 0; round < durations.size(); ++round) {
            durations[round] += samples.nanosecondsPerRepetition[round] * samples.repetitions;
        }
    }
    const double typical = durations.empty() ? 0.0 : stats::Median(durations);
    if (!(typical > 0.0)) return {};
    for (double& duration : durations) duration = std::clamp(duration, typical / 2, typical * 2);
    return durations;
}

}  // namespace

double KindSummary::MillisecondsPerRun() const {
    return nanoseconds.value * core::kTimedRunRepetitions / 1e6;
}

ComparisonSummary Summarize(const Sampling& sampling, const SamplerSettings& settings) {
    ComparisonSummary summary;
    summary.n = sampling.n;
    summary.rounds = sampling.rounds;
    summary.minimumRounds = settings.minimumRounds;
    summary.thorough = settings.batching.of == stats::BatchesOf::TheProcess;
    summary.end = sampling.end;
    summary.seconds = std::chrono::duration<double>(sampling.elapsed).count();
    const bool enough = summary.Enough();
    const std::vector<double> durations = RoundDurations(sampling);
    for (const StepKind kind : sampling.kinds) {
        const KindSamples& samples = sampling.samples[kind];
        KindSummary& kindSummary = summary.kinds[kind];
        kindSummary.samples = static_cast<int>(samples.nanosecondsPerRepetition.size());
        kindSummary.disturbed = samples.disturbed;
        kindSummary.nanoseconds =
            enough ? stats::Exponentiated(stats::LogTimeByRounds(samples.nanosecondsPerRepetition,
                                                                 settings.batching, durations))
                   : kNoEstimate;
        kindSummary.spread = enough ? stats::RobustSpread(samples.nanosecondsPerRepetition) : kNone;
    }
    summary.logStepRatio = stats::BatchMeans({});
    summary.stepRatio = kNoEstimate;
    summary.bareRatio = kNoEstimate;
    summary.stepRatioRange = kNoEstimate.interval;
    if (enough) {
        summary.logStepRatio = stats::LogRatioByRounds(Of(sampling, StepKind::Recursive),
                                                       Of(sampling, StepKind::Iterative),
                                                       settings.batching, durations);
        summary.stepRatio = stats::Exponentiated(summary.logStepRatio);
        summary.bareRatio = stats::Exponentiated(stats::LogRatioByRounds(
            Of(sampling, StepKind::BareRecursion), Of(sampling, StepKind::BareLoop),
            settings.batching, durations));
        summary.stepRatioRange = {std::exp(summary.logStepRatio.batchRange.low),
                                  std::exp(summary.logStepRatio.batchRange.high)};
    }
    return summary;
}

}  // namespace comparison
