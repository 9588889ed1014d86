#include "core/ComparisonSummary.h"

#include "core/Bootstrap.h"
#include "core/Median.h"
#include "core/Outliers.h"
#include "core/TimedRun.h"
#include "core/Variation.h"

namespace core {
namespace {

KindSummary SummarizeKind(const KindSamples& samples) {
    const std::vector<double>& values = samples.nanosecondsPerRepetition;
    return {.samples = static_cast<int>(values.size()),
            .disturbed = samples.disturbed,
            .outliers = OutlierCount(values),
            .median = Median(values),
            .medianInterval = MedianInterval(values),
            .variation = CoefficientOfVariation(values)};
}

}  // namespace

double KindSummary::MillisecondsPerRun() const { return median * kTimedRunRepetitions / 1e6; }

ComparisonSummary Summarize(const Sampling& sampling) {
    const std::vector<double>& recursive =
        sampling.Of(StepKind::Recursive).nanosecondsPerRepetition;
    const std::vector<double>& iterative =
        sampling.Of(StepKind::Iterative).nanosecondsPerRepetition;
    const std::vector<double>& empty = sampling.Of(StepKind::Empty).nanosecondsPerRepetition;
    ComparisonSummary summary;
    summary.n = sampling.n;
    for (std::size_t kind = 0; kind < summary.kinds.size(); ++kind) {
        summary.kinds[kind] = SummarizeKind(sampling.kinds[kind]);
    }
    summary.ratio = BootstrapRatioOfMedians(recursive, iterative);
    summary.test = MannWhitneyU(recursive, iterative);
    summary.recursiveAddition = BootstrapDifferenceOfMedians(recursive, empty);
    summary.iterativeAddition = BootstrapDifferenceOfMedians(iterative, empty);
    return summary;
}

}  // namespace core
