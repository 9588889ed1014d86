#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <set>
#include <stop_token>
#include <thread>
#include <vector>

#include "comparison/ComparisonSampler.h"
#include "comparison/ComparisonSummary.h"
#include "testing/FakeSteps.h"
#include "testing/ManualClock.h"

namespace {

using namespace std::chrono_literals;
using comparison::StepKind;

constexpr std::int32_t kN = 13;

// Nanoseconds per repetition of each kind, as they relate at a small n.
double PerRepetition(StepKind kind) {
    switch (kind) {
        case StepKind::Recursive:
            return 20.0;
        case StepKind::Iterative:
            return 10.0;
        case StepKind::LookedUp:
            return 8.0;
        case StepKind::BareRecursion:
            return 12.0;
        case StepKind::BareLoop:
            break;
    }
    return 3.0;
}

// Each call lasts its kind's time plus as many nanoseconds as its index, so that every kept
// sample tells which call it came from.
std::chrono::nanoseconds Traceable(const fake::FakeSteps::Call& call, int index) {
    return std::chrono::nanoseconds(
        static_cast<std::int64_t>(PerRepetition(call.kind) * call.repetitions) + index);
}

// Steps whose every sample lasts alike: the ratio is known exactly from the first batches.
std::chrono::nanoseconds Steady(const fake::FakeSteps::Call& call, int) {
    return std::chrono::nanoseconds(
        static_cast<std::int64_t>(PerRepetition(call.kind) * call.repetitions));
}

comparison::SamplerSettings Quick() {
    return {.budget = 200ms, .minimumRounds = 20, .sampleDuration = 1ms, .seed = 1};
}

struct Fixture {
    explicit Fixture(fake::FakeSteps::Duration duration = Traceable)
        : steps(clock, std::move(duration)) {}

    fake::ManualClock clock;
    fake::FakeSteps steps;
    comparison::Disturbances disturbances;
    std::stop_source stop;
    std::vector<double> progress;
    std::function<void()> betweenSamples;

    comparison::Sampling Sample(const comparison::SamplerSettings& settings) {
        return comparison::SampleComparison({.steps = steps,
                                             .clock = clock,
                                             .stop = stop.get_token(),
                                             .disturbances = &disturbances,
                                             .progress =
                                                 [this](double share) {
                                                     progress.push_back(share);
                                                     if (betweenSamples) betweenSamples();
                                                 }},
                                            kN, settings);
    }

    // Index of the call each kept sample came from, by kind and round.
    int CallOf(const comparison::Sampling& sampling, StepKind kind, std::size_t round) const {
        const comparison::KindSamples& samples = sampling.samples[kind];
        return static_cast<int>(std::lround(
            (samples.nanosecondsPerRepetition[round] - PerRepetition(kind)) * samples.repetitions));
    }

    std::set<int> KeptCalls(const comparison::Sampling& sampling) const {
        std::set<int> kept;
        for (const StepKind kind : sampling.kinds) {
            for (std::size_t round = 0; round < static_cast<std::size_t>(sampling.rounds);
                 ++round) {
                kept.insert(CallOf(sampling, kind, round));
            }
        }
        return kept;
    }
};

TEST(ComparisonSampler, TakesRoundsOfEveryKindInShuffledOrderAfterCalibrationAndWarmUp) {
    Fixture fixture;
    const comparison::Sampling sampling = fixture.Sample(Quick());
    const auto& calls = fixture.steps.calls;
    const auto kinds = static_cast<std::size_t>(comparison::kAllStepKinds.size());
    ASSERT_GE(sampling.rounds, Quick().minimumRounds);
    for (const StepKind kind : comparison::kAllStepKinds) {
        EXPECT_EQ(sampling.samples[kind].nanosecondsPerRepetition.size(),
                  static_cast<std::size_t>(sampling.rounds));
    }
    for (const auto& call : calls) EXPECT_EQ(call.n, kN);

    // The rounds are the last calls: each a permutation of the kinds, not always the same one;
    // before them, one warm-up of each kind at its calibrated count.
    const std::size_t roundsStart =
        calls.size() - kinds * static_cast<std::size_t>(sampling.rounds);
    std::set<std::vector<StepKind>> orders;
    for (std::size_t start = roundsStart; start < calls.size(); start += kinds) {
        std::vector<StepKind> order;
        for (std::size_t index = start; index < start + kinds; ++index) {
            order.push_back(calls[index].kind);
            EXPECT_EQ(calls[index].repetitions, sampling.samples[calls[index].kind].repetitions);
        }
        EXPECT_TRUE(
            std::is_permutation(order.begin(), order.end(), comparison::kAllStepKinds.begin()));
        orders.insert(order);
    }
    EXPECT_GT(orders.size(), 1u);
    for (std::size_t index = roundsStart - kinds; index < roundsStart; ++index) {
        EXPECT_EQ(calls[index].repetitions, sampling.samples[calls[index].kind].repetitions);
    }

    // Round r of every kind holds the sample of that round, and nothing else is kept.
    for (int round = 0; round < sampling.rounds; ++round) {
        for (const StepKind kind : comparison::kAllStepKinds) {
            const int call = fixture.CallOf(sampling, kind, static_cast<std::size_t>(round));
            EXPECT_GE(call,
                      static_cast<int>(roundsStart + kinds * static_cast<std::size_t>(round)));
            EXPECT_LT(call,
                      static_cast<int>(roundsStart + kinds * static_cast<std::size_t>(round + 1)));
        }
    }
}

TEST(ComparisonSampler, TheSameSeedGivesTheSameOrderAndAnotherSeedAnother) {
    Fixture first;
    Fixture again;
    Fixture other;
    comparison::SamplerSettings otherSeed = Quick();
    otherSeed.seed = 2;
    first.Sample(Quick());
    again.Sample(Quick());
    other.Sample(otherSeed);
    const auto kinds = [](const Fixture& fixture) {
        std::vector<StepKind> sequence;
        for (const auto& call : fixture.steps.calls) sequence.push_back(call.kind);
        return sequence;
    };
    EXPECT_EQ(kinds(first), kinds(again));
    EXPECT_NE(kinds(first), kinds(other));
}

struct CalibrationCase {
    std::chrono::nanoseconds perRepetition;
    std::chrono::nanoseconds sampleDuration;
    int repetitions;
};

class Calibrations : public testing::TestWithParam<CalibrationCase> {};

// Every kind's samples last about the same time, whatever a repetition costs: doubled until a
// quarter of the target, then scaled to it.
TEST_P(Calibrations, ScaleEachKindsSamplesToTheSampleDuration) {
    const CalibrationCase& expected = GetParam();
    fake::ManualClock clock;
    fake::FakeSteps steps(clock, [&](const fake::FakeSteps::Call& call, int) {
        return expected.perRepetition * call.repetitions;
    });
    comparison::SamplerSettings settings = Quick();
    settings.sampleDuration = expected.sampleDuration;
    settings.minimumRounds = 1;
    settings.budget = 0s;
    settings.kinds = comparison::kWholeSteps;
    const comparison::Sampling sampling =
        comparison::SampleComparison({.steps = steps, .clock = clock}, kN, settings);
    for (const StepKind kind : comparison::kWholeSteps) {
        EXPECT_EQ(sampling.samples[kind].repetitions, expected.repetitions);
    }
    // The first calibration doubles from 1 up to where it scales.
    int repetitions = 1;
    for (const auto& call : steps.calls) {
        if (call.repetitions != repetitions) break;
        repetitions *= 2;
    }
    EXPECT_GT(repetitions, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Calibrations,
    testing::Values(
        // The recursive step at n = 20000: 32 repetitions pass a quarter, 1.6 ms; scaled to 5.
        CalibrationCase{50us, 5ms, 100},
        // A bare loop at n = 1: five million repetitions, far above the buttons' 100000.
        CalibrationCase{1ns, 5ms, 5'000'000},
        // One repetition already lasts longer than the target: one it is.
        CalibrationCase{20ms, 5ms, 1},
        // 3 ms a repetition: 1 is past a quarter of 10 ms, and 10 / 3 rounds to 3.
        CalibrationCase{3ms, 10ms, 3}));

TEST(ComparisonSampler, TakesTheMinimumOfRoundsEvenWithNoBudget) {
    Fixture fixture;
    comparison::SamplerSettings settings = Quick();
    settings.budget = 0s;
    settings.minimumRounds = 7;
    const comparison::Sampling sampling = fixture.Sample(settings);
    EXPECT_EQ(sampling.end, comparison::SamplingEnd::BudgetSpent);
    EXPECT_EQ(sampling.rounds, 7);
}

TEST(ComparisonSampler, StopsAtTheEndOfTheRoundInWhichTheBudgetRunsOut) {
    Fixture fixture;
    const comparison::Sampling sampling = fixture.Sample(Quick());
    EXPECT_EQ(sampling.end, comparison::SamplingEnd::BudgetSpent);
    const auto& calls = fixture.steps.calls;
    const std::size_t kinds = comparison::kAllStepKinds.size();
    std::chrono::nanoseconds lastRound{};
    for (std::size_t index = calls.size() - kinds; index < calls.size(); ++index) {
        lastRound += Traceable(calls[index], static_cast<int>(index));
    }
    EXPECT_GE(sampling.elapsed, Quick().budget);
    EXPECT_LT(sampling.elapsed - lastRound, Quick().budget);
    EXPECT_GT(sampling.rounds, Quick().minimumRounds);

    ASSERT_FALSE(fixture.progress.empty());
    EXPECT_TRUE(std::is_sorted(fixture.progress.begin(), fixture.progress.end()));
    EXPECT_GE(fixture.progress.front(), 0.0);
    EXPECT_EQ(fixture.progress.back(), 1.0);
}

// A processor whose state changes the methods' ratio, 1,91 for the first 1,5 s of the run and
// 1,85 after, with a little noise of its own: the run takes its whole budget rather than stopping
// at a look that saw one state (which, after 1 s, said 1,907 with an interval of 1,898-1,916),
// and its interval holds the ratio the run met, 1,88 time-weighted.
TEST(ComparisonSampler, MeetsAStateThatChangesHalfwayThroughTheRunAndStatesItsAverage) {
    fake::ManualClock clock;
    const std::chrono::nanoseconds start = clock.Now();
    fake::FakeSteps steps(clock, [&clock, start](const fake::FakeSteps::Call& call, int index) {
        const bool firstHalf = clock.Now() - start < 1500ms;
        double perRepetition = PerRepetition(call.kind);
        if (call.kind == StepKind::Recursive) {
            perRepetition = PerRepetition(StepKind::Iterative) * (firstHalf ? 1.91 : 1.85);
        }
        const double noise = 1.0 + 0.002 * ((index * 7919) % 11 - 5) / 5.0;
        return std::chrono::nanoseconds(std::llround(perRepetition * noise * call.repetitions));
    });
    const comparison::SamplerSettings settings;
    const comparison::Sampling sampling =
        comparison::SampleComparison({.steps = steps, .clock = clock}, kN, settings);
    EXPECT_EQ(sampling.end, comparison::SamplingEnd::BudgetSpent);
    EXPECT_GE(sampling.elapsed, settings.budget);
    const comparison::ComparisonSummary summary = comparison::Summarize(sampling, settings);
    const double metAverage = std::sqrt(1.91 * 1.85);
    EXPECT_LE(summary.stepRatio.interval.low, metAverage);
    EXPECT_GE(summary.stepRatio.interval.high, metAverage);
    EXPECT_NEAR(summary.stepRatio.value, metAverage, 0.005);
    EXPECT_GT(summary.stepRatio.interval.high, summary.stepRatio.interval.low);
}

TEST(ComparisonSampler, HonoursAStopAtTheNextSampleAndKeepsOnlyCompleteRounds) {
    Fixture complete;
    const comparison::Sampling whole = complete.Sample(Quick());
    const int firstRoundCall = static_cast<int>(complete.steps.calls.size()) -
                               static_cast<int>(comparison::kAllStepKinds.size()) * whole.rounds;
    // Stops in calibration, in the third round's second sample, and just after a round ends.
    for (const int stopAt : {2, firstRoundCall + 11, firstRoundCall + 15}) {
        Fixture fixture;
        fixture.steps.beforeEach = [&](int index) {
            if (index == stopAt) fixture.stop.request_stop();
        };
        const comparison::Sampling sampling = fixture.Sample(Quick());
        EXPECT_EQ(sampling.end, comparison::SamplingEnd::Stopped) << stopAt;
        EXPECT_EQ(fixture.steps.calls.size(), static_cast<std::size_t>(stopAt) + 1) << stopAt;
        const int expectedRounds = std::max(0, (stopAt - firstRoundCall) / 5);
        EXPECT_EQ(sampling.rounds, expectedRounds) << stopAt;
        for (const StepKind kind : comparison::kAllStepKinds) {
            EXPECT_EQ(sampling.samples[kind].nanosecondsPerRepetition.size(),
                      static_cast<std::size_t>(expectedRounds))
                << stopAt;
        }
    }
}

TEST(ComparisonSampler, TakesNoSampleWhenAskedToStopBeforeItBegins) {
    Fixture fixture;
    fixture.stop.request_stop();
    const comparison::Sampling sampling = fixture.Sample(Quick());
    EXPECT_EQ(sampling.end, comparison::SamplingEnd::Stopped);
    EXPECT_TRUE(fixture.steps.calls.empty());
}

TEST(ComparisonSampler, TakesASampleAMainWindowRunOverlappedAgainAfterTheRunsEnd) {
    Fixture undisturbed;
    const comparison::Sampling expected = undisturbed.Sample(Quick());
    const int first = static_cast<int>(undisturbed.steps.calls.size()) - 5 * expected.rounds + 7;

    // A run that begins during one sample and ends on the main window's thread a little later;
    // one that begins and ends within a single sample; one that falls between two samples.
    Fixture disturbed;
    std::jthread mainWindow;
    std::vector<std::uint64_t> marksAtEachSample;
    disturbed.steps.beforeEach = [&](int index) {
        marksAtEachSample.push_back(disturbed.disturbances.RunCounter());
        if (index == first || index == first + 5) disturbed.disturbances.BeginRun();
    };
    disturbed.steps.afterEach = [&](int index) {
        if (index == first) {
            mainWindow = std::jthread([&] {
                std::this_thread::sleep_for(50ms);
                disturbed.disturbances.EndRun();
            });
        }
        if (index == first + 5) disturbed.disturbances.EndRun();
    };
    disturbed.betweenSamples = [&] {
        if (disturbed.steps.calls.size() == static_cast<std::size_t>(first) + 9) {
            const comparison::DisturbingRun between(disturbed.disturbances);
        }
    };
    const comparison::Sampling sampling = disturbed.Sample(Quick());

    int retaken = 0;
    for (const StepKind kind : comparison::kAllStepKinds)
        retaken += sampling.samples[kind].disturbed;
    EXPECT_EQ(retaken, 2);
    const std::set<int> kept = disturbed.KeptCalls(sampling);
    for (const int index : {first, first + 5}) EXPECT_FALSE(kept.contains(index));
    // Each disturbed sample was taken again at once, of the same kind and count.
    for (const int index : {first, first + 5}) {
        const auto& calls = disturbed.steps.calls;
        EXPECT_EQ(calls[static_cast<std::size_t>(index) + 1].kind,
                  calls[static_cast<std::size_t>(index)].kind);
        EXPECT_TRUE(kept.contains(index + 1));
    }
    // No sample began while a run lasted: the one after the first run waited for its end.
    for (const std::uint64_t counter : marksAtEachSample) EXPECT_EQ(counter % 2, 0U);
    for (const StepKind kind : comparison::kAllStepKinds) {
        EXPECT_EQ(sampling.samples[kind].repetitions, expected.samples[kind].repetitions);
    }
}

TEST(ComparisonSampler, AStopAskedForWhileWaitingForAMainWindowRunTimesNoFurtherStep) {
    Fixture fixture;
    constexpr int kRunBeganDuring = 40;
    std::jthread user;
    fixture.steps.beforeEach = [&](int index) {
        if (index != kRunBeganDuring) return;
        fixture.disturbances.BeginRun();  // a run that outlasts the test
        user = std::jthread([&fixture] {
            std::this_thread::sleep_for(20ms);
            fixture.stop.request_stop();
        });
    };
    const comparison::Sampling sampling = fixture.Sample(Quick());
    EXPECT_EQ(sampling.end, comparison::SamplingEnd::Stopped);
    EXPECT_EQ(fixture.steps.calls.size(), static_cast<std::size_t>(kRunBeganDuring) + 1);
}

TEST(ComparisonSampler, TimesADisturbedCalibrationSampleAgainAtTheSameCount) {
    Fixture undisturbed(Steady);
    const comparison::Sampling expected = undisturbed.Sample(Quick());
    Fixture disturbed(Steady);
    constexpr int kDisturbedCall = 6;
    disturbed.steps.beforeEach = [&](int index) {
        if (index == kDisturbedCall) disturbed.disturbances.BeginRun();
    };
    disturbed.steps.afterEach = [&](int index) {
        if (index == kDisturbedCall) disturbed.disturbances.EndRun();
    };
    const comparison::Sampling sampling = disturbed.Sample(Quick());
    EXPECT_EQ(disturbed.steps.calls[kDisturbedCall].repetitions,
              disturbed.steps.calls[kDisturbedCall + 1].repetitions);
    for (const StepKind kind : comparison::kAllStepKinds) {
        EXPECT_EQ(sampling.samples[kind].repetitions, expected.samples[kind].repetitions);
    }
}

}  // namespace
