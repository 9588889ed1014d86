// The comparison's sampler, summary and decision together, on simulated machines that know the
// true ratio: the busiest machines, loose bounds. The full table, against the goals, is
// core_bench's SimulatedCoverage.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "testing/SimulatedCoverage.h"

namespace {

// Enough runs that the bounds below part a sound method from one whose intervals are too
// narrow (intervals that take neighbouring, correlated rounds as independent held the truth
// in 82 % of runs on the autocorrelated machine, the sound ones in about 92 %); a fraction of
// a second in the debug build.
constexpr int kRuns = 200;
constexpr std::uint64_t kSeed = 0xc0de'5eed'0000'0001;

constexpr double kLeastCoverage = 0.85;
constexpr double kMostFalseDifferences = 0.15;
constexpr double kLeastFoundDifferences = 0.6;

std::string MachineName(const testing::TestParamInfo<std::string_view>& info) {
    return std::string(info.param);
}

class EqualMethods : public testing::TestWithParam<std::string_view> {};

TEST_P(EqualMethods, IntervalsHoldTheTruthAndRarelyCallThemDifferent) {
    const fake::CoverageTally tally =
        fake::SimulateComparisons(fake::MachineCase(GetParam()), 1.0, kRuns, kSeed);
    EXPECT_GE(tally.Share(tally.stepRatioCovered), kLeastCoverage);
    EXPECT_GE(tally.Share(tally.bareRatioCovered), kLeastCoverage);
    EXPECT_LE(tally.Share(tally.iterativeFaster + tally.recursiveFaster), kMostFalseDifferences);
}

class ThreePercentSlowerRecursion : public testing::TestWithParam<std::string_view> {};

TEST_P(ThreePercentSlowerRecursion, IsMostlyFoundAndNeverReversed) {
    const fake::CoverageTally tally =
        fake::SimulateComparisons(fake::MachineCase(GetParam()), 1.03, kRuns, kSeed);
    EXPECT_GE(tally.Share(tally.stepRatioCovered), kLeastCoverage);
    EXPECT_GE(tally.Share(tally.iterativeFaster), kLeastFoundDifferences);
    EXPECT_EQ(tally.recursiveFaster, 0);
}

// Those on which a comparison seldom settles early, and the one whose speed jumps.
constexpr std::string_view kBusyMachines[] = {"noisy", "autocorrelated", "two_speeds",
                                              "everything"};

// A processor whose states change the methods' ratio (1,91 and 1,85 about 1,88): a run of the
// default 3 s holds the ratio it met, its states time-weighted, as it says; a thorough minute
// holds the machine's own, as it says, where the minute spans several states. Fewer runs than
// above for the thorough minute's sake, and so looser bounds still.
constexpr int kStateRuns = 100;

TEST(ProcessorStates, ADefaultRunHoldsTheRatioOfItsOwnRun) {
    const fake::CoverageTally tally =
        fake::SimulateComparisons(fake::MachineCase("ratio_states_2-8s"), 1.88, kStateRuns, kSeed);
    EXPECT_GE(tally.Share(tally.ownRunCovered), kLeastCoverage);
    EXPECT_EQ(tally.zeroWidth, 0);
}

TEST(ProcessorStates, AThoroughMinuteHoldsTheMachinesRatioAndCallsNoEqualMethodsDifferent) {
    for (const std::string_view machine : {"ratio_states_0.5-2s", "ratio_states_2-8s"}) {
        const fake::CoverageTally ratio = fake::SimulateComparisons(
            fake::MachineCase(machine), 1.88, kStateRuns, kSeed, comparison::kThoroughSettings);
        EXPECT_GE(ratio.Share(ratio.stepRatioCovered), kLeastCoverage) << machine;
        EXPECT_EQ(ratio.zeroWidth, 0) << machine;
        const fake::CoverageTally equal = fake::SimulateComparisons(
            fake::MachineCase(machine), 1.0, kStateRuns, kSeed, comparison::kThoroughSettings);
        EXPECT_LE(equal.Share(equal.iterativeFaster + equal.recursiveFaster), kMostFalseDifferences)
            << machine;
    }
}

INSTANTIATE_TEST_SUITE_P(Busy, EqualMethods, testing::ValuesIn(kBusyMachines), MachineName);
INSTANTIATE_TEST_SUITE_P(Busy, ThreePercentSlowerRecursion, testing::ValuesIn(kBusyMachines),
                         MachineName);

}  // namespace
