#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "comparison/RunHistory.h"
#include "stats/StudentT.h"

namespace {

// A run whose log ratio is log(ratio) with the given standard error, over ten batches.
core::RunRecord RunAt(std::int32_t n, double ratio, double standardError, bool stopped = false) {
    const double value = std::log(ratio);
    const double halfWidth = core::StudentTQuantile(0.975, 9) * standardError;
    return {.n = n,
            .timeOfDay = "10:00:00",
            .rounds = 60,
            .stopped = stopped,
            .logRatio = {.estimate = {value, {value - halfWidth, value + halfWidth}},
                         .standardError = standardError,
                         .batchSpread = standardError * std::sqrt(10.0),
                         .degreesOfFreedom = 9}};
}

core::RunRecord WithoutRatio(std::int32_t n) {
    core::RunRecord run = RunAt(n, 1.0, 0.01, true);
    run.logRatio = core::BatchMeans({});  // too few rounds
    return run;
}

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
// estimate and its HKSJ interval ("random effect wls"), exponentiated.
TEST_P(Pooling, AgreesWithStatsmodels) {
    const PoolReference& expected = GetParam();
    std::vector<core::RunRecord> runs;
    for (std::size_t run = 0; run < expected.ratios.size(); ++run) {
        runs.push_back(RunAt(13, expected.ratios[run], expected.standardErrors[run]));
    }
    runs.push_back(RunAt(1000, 2.4, 0.01));  // another n: left out
    runs.push_back(WithoutRatio(13));        // no ratio: left out
    const auto pooled = core::PoolRuns(runs, 13);
    ASSERT_TRUE(pooled);
    EXPECT_EQ(pooled->runs, static_cast<int>(expected.ratios.size()));
    EXPECT_NEAR(pooled->ratio.value, expected.ratio, 1e-9);
    EXPECT_NEAR(pooled->ratio.interval.low, expected.low, 1e-8);
    EXPECT_NEAR(pooled->ratio.interval.high, expected.high, 1e-8);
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
    const std::vector<core::RunRecord> runs{RunAt(13, 2.0, 0.01), RunAt(13, 2.0, 0.01)};
    const auto pooled = core::PoolRuns(runs, 13);
    ASSERT_TRUE(pooled);
    const double halfWidth = 12.706204736432095 * 0.01 / std::sqrt(2.0);
    EXPECT_NEAR(pooled->ratio.value, 2.0, 1e-12);
    EXPECT_NEAR(pooled->ratio.interval.low, 2.0 * std::exp(-halfWidth), 1e-9);
    EXPECT_NEAR(pooled->ratio.interval.high, 2.0 * std::exp(halfWidth), 1e-9);
}

TEST(PoolRuns, NeedsTwoRunsWithARatioAtTheN) {
    EXPECT_FALSE(core::PoolRuns(std::vector{RunAt(13, 2.0, 0.01)}, 13));
    EXPECT_FALSE(core::PoolRuns(std::vector{RunAt(13, 2.0, 0.01), WithoutRatio(13)}, 13));
    EXPECT_FALSE(core::PoolRuns(std::vector{RunAt(13, 2.0, 0.01), RunAt(14, 2.0, 0.01)}, 13));
}

TEST(DisagreeingRuns, AreThePairsAtTheNWhoseIntervalsDoNotOverlap) {
    // 1,90 (1,88–1,92), 1,81 (1,78–1,84), 1,89 (1,87–1,91), and one at another n.
    const std::vector<core::RunRecord> runs{RunAt(13, 1.90, 0.005), RunAt(13, 1.81, 0.007),
                                            RunAt(100, 1.81, 0.005), RunAt(13, 1.89, 0.005)};
    EXPECT_EQ(core::DisagreeingRuns(runs, 13), (std::vector<std::pair<int, int>>{{1, 2}, {2, 4}}));
    EXPECT_TRUE(core::DisagreeingRuns(runs, 100).empty());
}

TEST(RunsSentences, PoolTheRunsAtTheNAndSayPlainlyWhereTheyDisagree) {
    const std::vector<core::RunRecord> runs{RunAt(13, 1.90, 0.004), RunAt(13, 1.81, 0.006),
                                            RunAt(13, 1.89, 0.005)};
    EXPECT_EQ(core::RunsSentences(runs, 13),
              (std::vector<std::string>{
                  "Spolu 3 behy pri n\u00A0=\u00A013: čas rekurzívnej delený časom nerekurzívnej "
                  "je 1,87× (95\u00A0% interval 1,75–1,99×); interval zahŕňa aj rozdiely medzi "
                  "behmi.",
                  "Behy pri n\u00A0=\u00A013 sa nezhodujú: intervaly behov 1 a 2, 2 a 3 sa "
                  "neprekrývajú. Rýchlosť počítača sa medzi nimi pravdepodobne zmenila pre inú "
                  "prácu; zatvorte iné programy a merajte znova, a dovtedy berte spoločný odhad "
                  "vyššie, nie jeden beh."}));
    EXPECT_TRUE(core::RunsSentences(runs, 1000).empty());
    const std::vector<core::RunRecord> agreeing{RunAt(13, 1.90, 0.01), RunAt(13, 1.91, 0.01),
                                                RunAt(13, 1.89, 0.01), RunAt(13, 1.90, 0.01),
                                                RunAt(13, 1.90, 0.01)};
    const std::vector<std::string> sentences = core::RunsSentences(agreeing, 13);
    ASSERT_EQ(sentences.size(), 1U);
    EXPECT_TRUE(sentences[0].starts_with("Spolu 5 behov pri n\u00A0=\u00A013:"));
}

TEST(RunsCells, ListEveryRunWithItsRatioAndWhetherItWasStopped) {
    const std::vector<core::RunRecord> runs{RunAt(13, 1.9, 0.0), WithoutRatio(20000)};
    EXPECT_EQ(
        core::RunsCells(runs),
        (core::TableCells{{"beh", "čas", "n", "kolá", "pomer (×)", "95\u00A0% interval od (×)",
                           "95\u00A0% interval do (×)", "meranie"},
                          {"1", "10:00:00", "13", "60", "1,900", "1,900", "1,900", "dokončené"},
                          {"2", "10:00:00", "20\u00A0000", "60", "–", "–", "–", "zastavené"}}));
}

}  // namespace
