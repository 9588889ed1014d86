#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "comparison/RunHistory.h"
#include "stats/StudentT.h"
#include "testing/RunRecords.h"

namespace {

using fake::Apart;
using fake::At;
using fake::RunAt;
using fake::Thorough;
using fake::WithoutRatio;

struct PoolReference {
    const char* name;
    std::vector<double> ratios;
    std::vector<double> standardErrors;
    double ratio;
    double low;
    double high;
};

void PrintTo(const PoolReference& reference, std::ostream* out) { *out << reference.name; }

class Pooling : public testing::TestWithParam<PoolReference> {};

// statsmodels 0.13.5 (Debian python3-statsmodels):
// combine_effects(log(ratios), ses**2, method_re="dl", use_t=True), the random-effects
// estimate and its HKSJ interval ("random effect wls"), exponentiated. Runs ten minutes apart
// are each a group of one.
TEST_P(Pooling, AgreesWithStatsmodels) {
    const PoolReference& expected = GetParam();
    std::vector<comparison::RunRecord> runs;
    for (std::size_t run = 0; run < expected.ratios.size(); ++run) {
        runs.push_back(RunAt(13, expected.ratios[run], expected.standardErrors[run]));
    }
    runs.push_back(RunAt(1000, 2.4, 0.01));  // another n: left out
    runs.push_back(WithoutRatio(13));        // no ratio: left out
    const auto pooled = comparison::PoolRuns(Apart(runs), 13);
    ASSERT_TRUE(pooled);
    EXPECT_EQ(pooled->runs, static_cast<int>(expected.ratios.size()));
    EXPECT_EQ(pooled->groups, pooled->runs);
    ASSERT_TRUE(pooled->ratio);
    EXPECT_NEAR(pooled->ratio->value, expected.ratio, 1e-9);
    EXPECT_NEAR(pooled->ratio->interval.low, expected.low, 1e-8);
    EXPECT_NEAR(pooled->ratio->interval.high, expected.high, 1e-8);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Pooling,
    testing::Values(
        // Five presses of Merať in a row could give these: the second run stands apart.
        PoolReference{"three runs, one apart",
                      {1.90, 1.81, 1.89},
                      {0.004, 0.006, 0.005},
                      1.8667550543286306,
                      1.7477396123738027,
                      1.9938750647920733},
        // Two runs at n = 20000 that disagree: the interval of two is wide, as it must be.
        PoolReference{"two runs far apart",
                      {2.21, 2.52},
                      {0.01, 0.008},
                      2.3602388800236414,
                      1.0251263432110336,
                      5.434186339730475}));

TEST(PoolRuns, OfAgreeingRunsIsNoNarrowerThanTheirOwnStandardErrorsAllow) {
    // Two identical runs: no spread between them, so the scale factor is held at 1 and the
    // interval is t(1) * se / sqrt(2) about their common ratio (by hand).
    const auto pooled =
        comparison::PoolRuns(Apart({RunAt(13, 2.0, 0.01), RunAt(13, 2.0, 0.01)}), 13);
    ASSERT_TRUE(pooled && pooled->ratio);
    const double halfWidth = 12.706204736432095 * 0.01 / std::sqrt(2.0);
    EXPECT_NEAR(pooled->ratio->value, 2.0, 1e-12);
    EXPECT_NEAR(pooled->ratio->interval.low, 2.0 * std::exp(-halfWidth), 1e-9);
    EXPECT_NEAR(pooled->ratio->interval.high, 2.0 * std::exp(halfWidth), 1e-9);
}

TEST(PoolRuns, TakesRunsCloseTogetherAsOneGroup) {
    // 1,90 and 1,86 twenty seconds apart, then 1,84 and 1,88 a minute apart, 3 minutes later;
    // each run's standard error 0,004. By hand: each group's log ratio is the mean of its two,
    // g1 = (ln 1,90 + ln 1,86) / 2 and g2 = (ln 1,84 + ln 1,88) / 2, d = g1 - g2 = 0,0106965;
    // each group's variance is (0,004² + 0,004²) / 4 = v = 8e-6. For two groups of one variance,
    // Q = d² / 2v, so DerSimonian and Laird's tau² = (Q - 1) / (1 / v) = d² / 2 - v
    // = 4,92e-5 > 0; the weights are equal, the mean is (g1 + g2) / 2, the HKSJ scale is
    // 2 (d / 2)² / (d² / 2) = 1, and the half-width t(1) sqrt((v + tau²) / 2) = t(1) |d| / 2.
    const std::vector<comparison::RunRecord> runs{
        At(RunAt(13, 1.90, 0.004), 0.0), At(RunAt(13, 1.86, 0.004), 20.0),
        At(RunAt(13, 1.84, 0.004), 200.0), At(RunAt(13, 1.88, 0.004), 263.0)};
    const auto pooled = comparison::PoolRuns(runs, 13);
    ASSERT_TRUE(pooled && pooled->ratio);
    EXPECT_EQ(pooled->runs, 4);
    EXPECT_EQ(pooled->groups, 2);
    const double mean = (std::log(1.90) + std::log(1.86) + std::log(1.84) + std::log(1.88)) / 4;
    const double halfWidth = 12.706204736432095 * 0.0106965127173764 / 2;
    EXPECT_NEAR(pooled->ratio->value, std::exp(mean), 1e-12);
    EXPECT_NEAR(pooled->ratio->interval.low, std::exp(mean - halfWidth), 1e-9);
    EXPECT_NEAR(pooled->ratio->interval.high, std::exp(mean + halfWidth), 1e-9);
    EXPECT_EQ(pooled->range, (stats::Interval{1.84, 1.90}));
    // The sample standard deviation of the four logarithms, by hand: 0,0138087.
    EXPECT_NEAR(pooled->runSpread, 0.0138087, 1e-6);
}

struct GroupCase {
    const char* name;
    std::vector<comparison::RunRecord> runs;
    int groups;
};

void PrintTo(const GroupCase& groupCase, std::ostream* out) { *out << groupCase.name; }

class Groups : public testing::TestWithParam<GroupCase> {};

TEST_P(Groups, BeginWhereARunStartsMoreThanAMinuteAfterThePreviousOnesEnd) {
    const auto pooled = comparison::PoolRuns(GetParam().runs, 13);
    ASSERT_TRUE(pooled);
    EXPECT_EQ(pooled->groups, GetParam().groups);
    // Below two groups, the processor's state and the methods cannot be told apart.
    EXPECT_EQ(pooled->ratio.has_value(), GetParam().groups >= 2);
}

// Every run lasts 3 s.
INSTANTIATE_TEST_SUITE_P(
    Table, Groups,
    testing::Values(GroupCase{"in_a_row",
                              {At(RunAt(13, 1.9, 0.01), 0.0), At(RunAt(13, 1.9, 0.01), 10.0),
                               At(RunAt(13, 1.9, 0.01), 20.0)},
                              1},
                    GroupCase{"the_gap_to_the_end",
                              {At(RunAt(13, 1.9, 0.01), 0.0), At(RunAt(13, 1.9, 0.01), 63.0)},
                              1},
                    GroupCase{"just_past_the_gap",
                              {At(RunAt(13, 1.9, 0.01), 0.0), At(RunAt(13, 1.9, 0.01), 63.5)},
                              2},
                    GroupCase{"each_a_little_later_than_the_last",
                              {At(RunAt(13, 1.9, 0.01), 0.0), At(RunAt(13, 1.9, 0.01), 50.0),
                               At(RunAt(13, 1.9, 0.01), 100.0), At(RunAt(13, 1.9, 0.01), 150.0)},
                              1},
                    GroupCase{"a_stopped_run_and_another_n_between_count_for_nothing",
                              {At(RunAt(13, 1.9, 0.01), 0.0), At(WithoutRatio(13), 40.0),
                               At(RunAt(1000, 2.2, 0.01), 80.0), At(RunAt(13, 1.9, 0.01), 120.0)},
                              2},
                    // Each met several states of its own.
                    GroupCase{"thorough_minutes_in_a_row",
                              {Thorough(At(RunAt(13, 1.9, 0.01), 0.0)),
                               Thorough(At(RunAt(13, 1.9, 0.01), 65.0)),
                               At(RunAt(13, 1.9, 0.01), 130.0), At(RunAt(13, 1.9, 0.01), 140.0)},
                              3},
                    GroupCase{"two_bursts_an_hour_apart",
                              {At(RunAt(13, 1.9, 0.01), 0.0), At(RunAt(13, 1.9, 0.01), 15.0),
                               At(RunAt(13, 1.9, 0.01), 3600.0), At(RunAt(13, 1.9, 0.01), 3620.0),
                               At(RunAt(13, 1.9, 0.01), 3640.0)},
                              2}),
    [](const testing::TestParamInfo<GroupCase>& tested) { return std::string(tested.param.name); });

TEST(PoolRuns, NeedsTwoRunsWithARatioAtTheN) {
    EXPECT_FALSE(comparison::PoolRuns(std::vector{RunAt(13, 2.0, 0.01)}, 13));
    EXPECT_FALSE(comparison::PoolRuns(Apart({RunAt(13, 2.0, 0.01), WithoutRatio(13)}), 13));
    EXPECT_FALSE(comparison::PoolRuns(Apart({RunAt(13, 2.0, 0.01), RunAt(14, 2.0, 0.01)}), 13));
}

TEST(DisagreeingRuns, AreThePairsAtTheNWhoseIntervalsDoNotOverlap) {
    // 1,90 (1,88–1,92), 1,81 (1,78–1,84), 1,89 (1,87–1,91), and one at another n.
    const std::vector<comparison::RunRecord> runs{RunAt(13, 1.90, 0.005), RunAt(13, 1.81, 0.007),
                                                  RunAt(100, 1.81, 0.005), RunAt(13, 1.89, 0.005)};
    EXPECT_EQ(comparison::DisagreeingRuns(runs, 13),
              (std::vector<std::pair<int, int>>{{1, 2}, {2, 4}}));
    EXPECT_TRUE(comparison::DisagreeingRuns(runs, 100).empty());
}

}  // namespace
