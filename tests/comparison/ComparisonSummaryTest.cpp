/*
 * Feeds hand-built samplings to the summary and checks the times, ratios and intervals it states.
 * One helper builds rounds whose samples share a changing machine speed, and the tests then alter
 * its result: they flatten the samples, cut the rounds or remove kinds. Since the true times are
 * known, the expected ratios follow from them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "comparison/ComparisonSummary.h"

namespace {

using comparison::StepKind;

constexpr double kTrue[] = {20.0, 10.0, 8.0, 12.0, 3.0};  // per kind, in StepKind's order

// Rounds of all five kinds, each sample its kind's time times the machine's speed in that
// round, which changes by a fifth every three rounds.
comparison::Sampling SharedSpeedChanges(int rounds) {
    // The same index in each kind's vector means the same round, which is what lets the summary
    // pair samples; every kind must therefore get exactly one sample per round.
    comparison::Sampling sampling;
    sampling.n = 13;
    sampling.kinds = comparison::kAllStepKinds;
    sampling.rounds = rounds;
    sampling.end = comparison::SamplingEnd::BudgetSpent;
    for (int round = 0; round < rounds; ++round) {
        // Rounds 0 to 2 run at 1.0, 3 to 5 at 1.2, 6 to 8 at 1.4, and round 9 is back at 1.0.
        const double speed = 1.0 + 0.2 * ((round / 3) % 3);
        for (const StepKind kind : comparison::kAllStepKinds) {
            sampling.samples[kind].nanosecondsPerRepetition.push_back(
                kTrue[comparison::IndexOf(kind)] * speed);
        }
    }
    // Set by hand, as no sampler ran; it lets a test see that the count reaches the summary.
    sampling.samples[StepKind::LookedUp].disturbed = 4;
    return sampling;
}

const comparison::SamplerSettings kSettings;  // 20 rounds at least

TEST(ComparisonSummary, TheRoundsPairingCancelsWhatTheirSamplesShare) {
    const comparison::ComparisonSummary summary =
        comparison::Summarize(SharedSpeedChanges(30), kSettings);
    EXPECT_EQ(summary.n, 13);
    EXPECT_EQ(summary.rounds, 30);
    EXPECT_TRUE(summary.Enough());
    // Each kind on its own is as uncertain as the speed changes make it...
    const comparison::KindSummary& recursive = summary.kinds[StepKind::Recursive];
    EXPECT_EQ(recursive.samples, 30);
    EXPECT_GT(recursive.nanoseconds.interval.high / recursive.nanoseconds.interval.low, 1.1);
    EXPECT_GT(recursive.spread, 0.1);
    // ...while the ratios within the rounds are exact.
    EXPECT_NEAR(summary.stepRatio.value, 2.0, 1e-12);
    // The speed divides out in each round: 20 / 10, 24 / 12 and 28 / 14 are all 2, so the interval
    // shrinks to a point. The bare methods give 12 / 3 = 4 likewise.
    EXPECT_NEAR(summary.stepRatio.interval.low, 2.0, 1e-12);
    EXPECT_NEAR(summary.stepRatio.interval.high, 2.0, 1e-12);
    EXPECT_NEAR(summary.bareRatio.value, 4.0, 1e-12);
    EXPECT_NEAR(summary.bareRatio.interval.high, 4.0, 1e-12);
    EXPECT_EQ(summary.kinds[StepKind::LookedUp].disturbed, 4);
}

TEST(ComparisonSummary, GivesEachKindItsTimeAndWhatAButtonWouldShow) {
    // Twenty rounds are exactly the minimum, so figures are stated.
    comparison::Sampling steady = SharedSpeedChanges(20);
    for (const StepKind kind : comparison::kAllStepKinds) {
        // Overwrites the speed changes, leaving identical samples and hence a spread of exactly
        // zero.
        for (double& sample : steady.samples[kind].nanosecondsPerRepetition) {
            sample = kTrue[comparison::IndexOf(kind)];
        }
    }
    const comparison::ComparisonSummary summary = comparison::Summarize(steady, kSettings);
    for (const StepKind kind : comparison::kAllStepKinds) {
        EXPECT_NEAR(summary.kinds[kind].nanoseconds.value, kTrue[comparison::IndexOf(kind)], 1e-12);
        EXPECT_EQ(summary.kinds[kind].spread, 0.0);
    }
    // 20 ns a repetition is 2 ms for a button's 100000.
    EXPECT_NEAR(summary.kinds[StepKind::Recursive].MillisecondsPerRun(), 2.0, 1e-12);
}

TEST(ComparisonSummary, StatesNoFigureBelowTheMinimumOfRounds) {
    // No sample at all, a single one without any scatter, and one round short of the minimum.
    for (const int rounds : {0, 1, 19}) {
        comparison::Sampling sampling = SharedSpeedChanges(rounds);
        // The helper marks the budget as spent, so Stopped() would be false without this.
        sampling.end = comparison::SamplingEnd::Stopped;
        const comparison::ComparisonSummary summary = comparison::Summarize(sampling, kSettings);
        EXPECT_FALSE(summary.Enough()) << rounds;
        EXPECT_TRUE(summary.Stopped()) << rounds;
        // The count of samples is still reported when the figures are withheld.
        EXPECT_EQ(summary.kinds[StepKind::Iterative].samples, rounds);
        // NaN compares unequal even to itself, so only isnan can detect a withheld figure.
        EXPECT_TRUE(std::isnan(summary.stepRatio.interval.low)) << rounds;
        EXPECT_TRUE(std::isnan(summary.bareRatio.value)) << rounds;
        EXPECT_TRUE(std::isnan(summary.logStepRatio.standardError)) << rounds;
        for (const StepKind kind : comparison::kAllStepKinds) {
            EXPECT_TRUE(std::isnan(summary.kinds[kind].nanoseconds.interval.high)) << rounds;
        }
    }
}

TEST(ComparisonSummary, OfAChartsWholeStepsHasNoBareMethods) {
    comparison::Sampling sampling = SharedSpeedChanges(20);
    // Both the list of kinds and the bare samples have to go, to match a run that never timed
    // them.
    sampling.kinds = comparison::kWholeSteps;
    sampling.samples[StepKind::BareRecursion] = {};
    sampling.samples[StepKind::BareLoop] = {};
    const comparison::ComparisonSummary summary = comparison::Summarize(sampling, kSettings);
    EXPECT_TRUE(summary.Sampled(StepKind::LookedUp));
    EXPECT_FALSE(summary.Sampled(StepKind::BareLoop));
    // The step ratio needs only the recursive and iterative steps, so it survives without the bare
    // kinds.
    EXPECT_NEAR(summary.stepRatio.value, 2.0, 1e-12);
    EXPECT_TRUE(std::isnan(summary.bareRatio.value));
}

}  // namespace
