#include "testing/SimulatedCoverage.h"

#include <stop_token>
#include <vector>

#include "comparison/ComparisonSummary.h"
#include "comparison/Decision.h"
#include "stats/Median.h"

namespace fake {

comparison::PerKind<double> TrueNanoseconds(double stepRatio) {
    using comparison::StepKind;
    comparison::PerKind<double> truth;
    truth[StepKind::Iterative] = 10.0;
    truth[StepKind::Recursive] = 10.0 * stepRatio;
    truth[StepKind::LookedUp] = 8.0;
    truth[StepKind::BareLoop] = 3.0;
    truth[StepKind::BareRecursion] = 3.0 * kTrueBareRatio;
    return truth;
}

namespace {

bool Holds(const stats::Interval& interval, double value) {
    return interval.low <= value && value <= interval.high;
}

}  // namespace

CoverageTally SimulateComparisons(const MachineEffects& effects, double trueStepRatio, int runs,
                                  std::uint64_t seed,
                                  const comparison::SamplerSettings& runSettings) {
    const comparison::PerKind<double> truth = TrueNanoseconds(trueStepRatio);
    stats::SplitMix64 seeds(seed);
    CoverageTally tally;
    std::vector<double> halfWidths;
    double seconds = 0.0;
    for (int run = 0; run < runs; ++run) {
        comparison::SamplerSettings settings = runSettings;
        settings.seed = seeds();
        ManualClock clock;
        SimulatedMachine machine(clock, effects, truth, seeds());
        const SimulatedMachine::ShiftSoFar start = machine.Shift();
        const comparison::Instruments instruments{.steps = machine,
                                                  .clock = clock,
                                                  .stop = std::stop_token(),
                                                  .disturbances = nullptr,
                                                  .progress = {}};
        const comparison::Sampling sampling =
            comparison::SampleComparison(instruments, 13, settings);
        const comparison::ComparisonSummary summary = comparison::Summarize(sampling, settings);
        const double ownRunRatio =
            trueStepRatio * SimulatedMachine::AverageFactor(start, machine.Shift());

        const stats::Estimate& ratio = summary.stepRatio;
        ++tally.runs;
        tally.stepRatioCovered += Holds(ratio.interval, trueStepRatio) ? 1 : 0;
        tally.ownRunCovered += Holds(ratio.interval, ownRunRatio) ? 1 : 0;
        tally.zeroWidth += ratio.interval.low == ratio.interval.high ? 1 : 0;
        tally.bareRatioCovered += Holds(summary.bareRatio.interval, kTrueBareRatio) ? 1 : 0;
        const comparison::Decision decision = comparison::Decide(ratio);
        tally.iterativeFaster += decision == comparison::Decision::IterativeFaster ? 1 : 0;
        tally.recursiveFaster += decision == comparison::Decision::RecursiveFaster ? 1 : 0;
        halfWidths.push_back((ratio.interval.high - ratio.interval.low) / 2.0 / ratio.value);
        seconds += summary.seconds;
    }
    tally.medianRelativeHalfWidth = stats::Median(halfWidths);
    tally.meanSeconds = seconds / runs;
    return tally;
}

}  // namespace fake
