// The pooling of a day's runs judged against the truth of that day, on a simulated processor
// whose states change the methods' ratio and whose ratio also shifts over minutes to an hour:
// few days, loose bounds, fixed seeds. The full table is comparison_bench's SimulatedDay.
#include <gtest/gtest.h>

#include <cstdint>

#include "testing/SimulatedDay.h"

namespace {

constexpr std::uint64_t kDaySeed = 0xda75'5eed'0000'0001;
constexpr double kLeastDayCoverage = 0.8;
constexpr double kMostFalseDayDifferences = 0.15;

fake::MachineEffects Processor() {
    return fake::WithSlowShifts(fake::MachineCase("ratio_states_10-60s"));
}

// Each test a fraction of a second in the debug build.
constexpr int kBurstDays = 12;

// Presses in a row, each run starting some seconds after the last one's end: one group, which
// tells the processor's state of those minutes and not the day's, so no interval.
TEST(ADayOfRuns, InOneBurstGivesNoInterval) {
    const fake::DayTally tally = fake::SimulateDays(
        Processor(), 1.88, kBurstDays, kDaySeed,
        {.leastBursts = 1, .mostBursts = 1, .leastPresses = 2, .mostPresses = 5});
    EXPECT_EQ(tally.days, kBurstDays);
    EXPECT_EQ(tally.withInterval, 0);
}

// Two bursts of five presses at random times of the day: two groups (but where the bursts
// happen to come within a minute of each other), whose interval holds the day's truth.
TEST(ADayOfRuns, InTwoBurstsIsPooledAsTwoGroupsThatHoldTheDaysTruth) {
    const fake::DayTally tally = fake::SimulateDays(
        Processor(), 1.88, kBurstDays, kDaySeed,
        {.leastBursts = 2, .mostBursts = 2, .leastPresses = 5, .mostPresses = 5});
    EXPECT_GE(tally.withInterval, kBurstDays - 1);
    EXPECT_EQ(tally.inOneGroup, 0);
    EXPECT_GE(tally.ShareWithInterval(tally.covered), kLeastDayCoverage);
}

// Days as a user has them, for equal methods.
constexpr int kUsualDays = 16;

TEST(ADayOfRuns, PooledByGroupsRarelyCallsEqualMethodsDifferent) {
    const fake::DayTally tally = fake::SimulateDays(Processor(), 1.0, kUsualDays, kDaySeed);
    ASSERT_GT(tally.withInterval, kUsualDays / 2);
    EXPECT_GE(tally.ShareWithInterval(tally.covered), kLeastDayCoverage);
    EXPECT_LE(tally.ShareWithInterval(tally.saidFaster), kMostFalseDayDifferences);
}

}  // namespace
