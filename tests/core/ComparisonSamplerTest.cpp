#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <functional>
#include <set>
#include <stop_token>
#include <vector>

#include "core/ComparisonSampler.h"
#include "testing/FakeSteps.h"

namespace {

using namespace std::chrono_literals;
using core::StepKind;

constexpr std::int32_t kN = 13;
constexpr std::array<StepKind, 3> kKinds{StepKind::Recursive, StepKind::Iterative, StepKind::Empty};

// Nanoseconds per repetition of each kind, as the three steps relate at a small n.
double PerRepetition(StepKind kind) {
    switch (kind) {
        case StepKind::Recursive:
            return 20.0;
        case StepKind::Iterative:
            return 10.0;
        case StepKind::Empty:
            return 8.0;
    }
    return 0.0;
}

// Each call lasts its kind's time plus as many nanoseconds as its index, so that every kept
// sample tells which call it came from.
std::chrono::nanoseconds Traceable(const FakeSteps::Call& call, int index) {
    return std::chrono::nanoseconds(
        static_cast<std::int64_t>(PerRepetition(call.kind) * call.repetitions) + index);
}

// Calibrated with a 1 ms minimum, the recursive step takes 65536 repetitions (1.3 ms; 32768
// take 0.66 ms) and the other two reach the cap of 100000.
core::SamplerSettings Quick() {
    return {.budget = 100ms,
            .minimumSamples = 5,
            .minimumSampleDuration = 1ms,
            .maximumRepetitions = 100'000,
            .targetRelativeHalfWidth = 0.0,
            .seed = 1};
}

struct Fixture {
    ManualClock clock;
    FakeSteps steps{clock, Traceable};
    core::Disturbances disturbances;
    std::stop_source stop;
    std::vector<double> progress;
    std::function<void()> betweenSamples;

    core::Sampling Sample(const core::SamplerSettings& settings) {
        return core::SampleComparison(steps, clock, kN, settings, stop.get_token(), &disturbances,
                                      [this](double share) {
                                          progress.push_back(share);
                                          if (betweenSamples) betweenSamples();
                                      });
    }

    // Indices of the calls whose samples were kept, by kind, from their values.
    std::set<int> KeptCalls(const core::Sampling& sampling) const {
        std::set<int> kept;
        for (const StepKind kind : kKinds) {
            const core::KindSamples& samples = sampling.Of(kind);
            for (const double value : samples.nanosecondsPerRepetition) {
                kept.insert(static_cast<int>(
                    std::lround((value - PerRepetition(kind)) * samples.repetitions)));
            }
        }
        return kept;
    }

    // The calls before the rounds: calibration, then one warm-up of each kind.
    int CallsBeforeTheRounds() const {
        const auto firstOfRounds =
            std::find_if(steps.calls.begin(), steps.calls.end(), [&](const FakeSteps::Call& c) {
                return c.kind == StepKind::Recursive && c.repetitions == 65'536;
            });
        // The recursive calibration ends at 65536 and its warm-up follows the other two
        // calibrations; the rounds start three calls after that.
        const auto warmUp =
            std::find_if(firstOfRounds + 1, steps.calls.end(),
                         [](const FakeSteps::Call& c) { return c.kind == StepKind::Recursive; });
        return static_cast<int>(warmUp - steps.calls.begin()) + 3;
    }
};

int TotalKept(const core::Sampling& sampling) {
    int total = 0;
    for (const StepKind kind : kKinds) {
        total += static_cast<int>(sampling.Of(kind).nanosecondsPerRepetition.size());
    }
    return total;
}

TEST(ComparisonSampler, CalibratesThenWarmsUpThenSamplesInShuffledRoundsOfAllThreeKinds) {
    Fixture fixture;
    const core::Sampling sampling = fixture.Sample(Quick());
    const auto& calls = fixture.steps.calls;
    const int roundsStart = fixture.CallsBeforeTheRounds();

    EXPECT_EQ(sampling.Of(StepKind::Recursive).repetitions, 65'536);
    EXPECT_EQ(sampling.Of(StepKind::Iterative).repetitions, 100'000);
    EXPECT_EQ(sampling.Of(StepKind::Empty).repetitions, 100'000);
    for (const auto& call : calls) EXPECT_EQ(call.n, kN);

    // The three calls before the rounds are one warm-up of each kind at its calibrated count.
    for (int index = roundsStart - 3; index < roundsStart; ++index) {
        const auto& call = calls[static_cast<std::size_t>(index)];
        EXPECT_EQ(call.repetitions, sampling.Of(call.kind).repetitions);
    }

    ASSERT_EQ((calls.size() - static_cast<std::size_t>(roundsStart)) % 3, 0u);
    std::set<std::vector<StepKind>> orders;
    for (auto round = calls.begin() + roundsStart; round != calls.end(); round += 3) {
        std::vector<StepKind> order{round[0].kind, round[1].kind, round[2].kind};
        EXPECT_TRUE(std::is_permutation(order.begin(), order.end(), kKinds.begin()));
        orders.insert(order);
    }
    EXPECT_GT(orders.size(), 1u);

    // Exactly the rounds' samples are kept: no calibration sample, no warm-up.
    std::set<int> rounds;
    for (int index = roundsStart; index < static_cast<int>(calls.size()); ++index) {
        rounds.insert(index);
    }
    EXPECT_EQ(fixture.KeptCalls(sampling), rounds);
}

TEST(ComparisonSampler, TheSameSeedGivesTheSameOrderAndAnotherSeedAnother) {
    Fixture first;
    Fixture again;
    Fixture other;
    core::SamplerSettings otherSeed = Quick();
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
    std::chrono::nanoseconds minimumDuration;
    int maximumRepetitions;
    int repetitions;
};

class Calibrations : public testing::TestWithParam<CalibrationCase> {};

TEST_P(Calibrations, DoubleFromOneUntilASampleLastsTheMinimumOrTheCapIsReached) {
    const CalibrationCase& expected = GetParam();
    ManualClock clock;
    FakeSteps steps(clock, [&](const FakeSteps::Call& call, int) {
        return expected.perRepetition * call.repetitions;
    });
    core::SamplerSettings settings = Quick();
    settings.minimumSampleDuration = expected.minimumDuration;
    settings.maximumRepetitions = expected.maximumRepetitions;
    settings.minimumSamples = 1;
    settings.budget = 0s;
    const core::Sampling sampling =
        core::SampleComparison(steps, clock, kN, settings, {}, nullptr, nullptr);
    for (const StepKind kind : kKinds) {
        EXPECT_EQ(sampling.Of(kind).repetitions, expected.repetitions);
    }
    // The recursive calibration comes first: 1, 2, 4, ... up to the count it settles on.
    int repetitions = 1;
    for (const auto& call : steps.calls) {
        if (call.repetitions == expected.repetitions) break;
        EXPECT_EQ(call.repetitions, repetitions);
        repetitions *= 2;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, Calibrations,
    testing::Values(
        // The recursive step at n = 20000: 256 repetitions last 12.8 ms, under twice 10 ms.
        CalibrationCase{50us, 10ms, 100'000, 256},
        // A step of a few nanoseconds would want a million; the cap holds it.
        CalibrationCase{1ns, 10ms, 100'000, 100'000},
        // One repetition already lasts long enough.
        CalibrationCase{20ms, 10ms, 100'000, 1},
        // The doubling stops where the minimum is first reached: 3, 6, then 12 ms.
        CalibrationCase{3ms, 10ms, 100'000, 4}));

TEST(ComparisonSampler, TakesTheMinimumOfEachKindEvenWithNoBudget) {
    Fixture fixture;
    core::SamplerSettings settings = Quick();
    settings.budget = 0s;
    settings.minimumSamples = 7;
    const core::Sampling sampling = fixture.Sample(settings);
    EXPECT_EQ(sampling.end, core::SamplingEnd::BudgetSpent);
    for (const StepKind kind : kKinds) {
        EXPECT_EQ(sampling.Of(kind).nanosecondsPerRepetition.size(), 7u);
    }
}

TEST(ComparisonSampler, StopsAtTheEndOfTheRoundInWhichTheBudgetRunsOut) {
    Fixture fixture;
    const auto start = fixture.clock.Now();
    const core::Sampling sampling = fixture.Sample(Quick());
    EXPECT_EQ(sampling.end, core::SamplingEnd::BudgetSpent);

    const auto& calls = fixture.steps.calls;
    std::chrono::nanoseconds lastRound{};
    for (int index = static_cast<int>(calls.size()) - 3; index < static_cast<int>(calls.size());
         ++index) {
        lastRound += Traceable(calls[static_cast<std::size_t>(index)], index);
    }
    const auto spent = fixture.clock.Now() - start;
    EXPECT_GE(spent, Quick().budget);
    EXPECT_LT(spent - lastRound, Quick().budget);
    EXPECT_GT(TotalKept(sampling), 3 * Quick().minimumSamples);

    ASSERT_FALSE(fixture.progress.empty());
    EXPECT_TRUE(std::is_sorted(fixture.progress.begin(), fixture.progress.end()));
    EXPECT_GE(fixture.progress.front(), 0.0);
    EXPECT_EQ(fixture.progress.back(), 1.0);
}

TEST(ComparisonSampler, StopsEarlyOnceTheRatioIsKnownWellEnough) {
    // Every sample of a kind the same: the ratio's interval has no width at the first look.
    ManualClock clock;
    FakeSteps steps(clock, [](const FakeSteps::Call& call, int) {
        return std::chrono::nanoseconds(
            static_cast<std::int64_t>(PerRepetition(call.kind) * call.repetitions));
    });
    core::SamplerSettings settings = Quick();
    settings.targetRelativeHalfWidth = 0.01;
    settings.budget = 1h;
    const core::Sampling sampling =
        core::SampleComparison(steps, clock, kN, settings, {}, nullptr, nullptr);
    EXPECT_EQ(sampling.end, core::SamplingEnd::Settled);
    EXPECT_EQ(sampling.Of(StepKind::Recursive).nanosecondsPerRepetition.size(),
              static_cast<std::size_t>(settings.minimumSamples));
}

TEST(ComparisonSampler, DoesNotStopEarlyWhileTheRatioIsTooUncertain) {
    // The iterative step alternates between two speeds 30 % apart.
    ManualClock clock;
    FakeSteps steps(clock, [](const FakeSteps::Call& call, int index) {
        const double scatter = call.kind == StepKind::Iterative && index % 2 == 0 ? 1.3 : 1.0;
        return std::chrono::nanoseconds(
            static_cast<std::int64_t>(PerRepetition(call.kind) * scatter * call.repetitions));
    });
    core::SamplerSettings settings = Quick();
    settings.targetRelativeHalfWidth = 0.01;
    const core::Sampling sampling =
        core::SampleComparison(steps, clock, kN, settings, {}, nullptr, nullptr);
    EXPECT_EQ(sampling.end, core::SamplingEnd::BudgetSpent);
}

TEST(ComparisonSampler, HonoursAStopRequestAtTheNextSampleAndKeepsWhatWasMeasured) {
    for (const int stopAt : {2, 60, 75}) {
        Fixture fixture;
        fixture.steps.beforeEach = [&](int index) {
            if (index == stopAt) fixture.stop.request_stop();
        };
        const core::Sampling sampling = fixture.Sample(Quick());
        EXPECT_EQ(sampling.end, core::SamplingEnd::Stopped) << stopAt;
        EXPECT_EQ(fixture.steps.calls.size(), static_cast<std::size_t>(stopAt) + 1) << stopAt;
        const int roundsStart = std::min(fixture.CallsBeforeTheRounds(), stopAt + 1);
        EXPECT_EQ(TotalKept(sampling), stopAt + 1 - roundsStart) << stopAt;
    }
}

TEST(ComparisonSampler, TakesNoSampleWhenAskedToStopBeforeItBegins) {
    Fixture fixture;
    fixture.stop.request_stop();
    const core::Sampling sampling = fixture.Sample(Quick());
    EXPECT_EQ(sampling.end, core::SamplingEnd::Stopped);
    EXPECT_TRUE(fixture.steps.calls.empty());
}

TEST(ComparisonSampler, DropsAndCountsTheSamplesAMainWindowRunOverlapped) {
    Fixture fixture;
    const core::Sampling undisturbed = fixture.Sample(Quick());
    const int first = fixture.CallsBeforeTheRounds() + 4;

    // A run that begins during one sample and ends during the next; one that begins and ends
    // within a single sample; one that falls between two samples (after call first + 8).
    Fixture disturbed;
    disturbed.steps.beforeEach = [&](int index) {
        if (index == first || index == first + 5) disturbed.disturbances.BeginRun();
    };
    disturbed.steps.afterEach = [&](int index) {
        if (index == first + 1 || index == first + 5) disturbed.disturbances.EndRun();
    };
    disturbed.betweenSamples = [&] {
        if (disturbed.steps.calls.size() == static_cast<std::size_t>(first) + 9) {
            const core::DisturbingRun between(disturbed.disturbances);
        }
    };
    const core::Sampling sampling = disturbed.Sample(Quick());

    int dropped = 0;
    for (const StepKind kind : kKinds) dropped += sampling.Of(kind).disturbed;
    EXPECT_EQ(dropped, 3);
    const std::set<int> kept = disturbed.KeptCalls(sampling);
    for (const int index : {first, first + 1, first + 5}) EXPECT_FALSE(kept.contains(index));
    for (const int index : {first + 2, first + 8, first + 9}) EXPECT_TRUE(kept.contains(index));
    // The calibration did not change: the same schedule, and the dropped samples taken anew.
    for (const StepKind kind : kKinds) {
        EXPECT_EQ(sampling.Of(kind).repetitions, undisturbed.Of(kind).repetitions);
    }
}

TEST(ComparisonSampler, TimesADisturbedCalibrationSampleAgainAtTheSameCount) {
    Fixture undisturbed;
    const core::Sampling expected = undisturbed.Sample(Quick());
    Fixture disturbed;
    // The recursive calibration's 16th sample (32768 repetitions) overlaps a run.
    disturbed.steps.beforeEach = [&](int index) {
        if (index == 15) disturbed.disturbances.BeginRun();
        if (index == 16) disturbed.disturbances.EndRun();
    };
    const core::Sampling sampling = disturbed.Sample(Quick());
    EXPECT_EQ(disturbed.steps.calls[15].repetitions, disturbed.steps.calls[16].repetitions);
    for (const StepKind kind : kKinds) {
        EXPECT_EQ(sampling.Of(kind).repetitions, expected.Of(kind).repetitions);
    }
}

}  // namespace
