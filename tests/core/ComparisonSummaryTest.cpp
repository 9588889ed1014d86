#include <gtest/gtest.h>

#include "core/ComparisonSummary.h"

namespace {

using core::StepKind;

core::Sampling HandSampling() {
    core::Sampling sampling;
    sampling.n = 13;
    sampling.Of(StepKind::Recursive).nanosecondsPerRepetition = {20, 21, 19, 22, 18};
    sampling.Of(StepKind::Iterative).nanosecondsPerRepetition = {10, 10, 11, 9, 10};
    sampling.Of(StepKind::Empty).nanosecondsPerRepetition = {8, 8, 8, 8, 8};
    sampling.Of(StepKind::Empty).disturbed = 4;
    return sampling;
}

TEST(ComparisonSummary, SumsUpEachKindAndComparesTheMethods) {
    const core::ComparisonSummary summary = core::Summarize(HandSampling());
    EXPECT_EQ(summary.n, 13);

    const core::KindSummary& recursive = summary.Of(StepKind::Recursive);
    EXPECT_EQ(recursive.samples, 5);
    EXPECT_EQ(recursive.median, 20.0);
    // Five values are too few for 95 %: the whole range.
    EXPECT_EQ(recursive.medianInterval, (core::Interval{18.0, 22.0}));
    // By hand: squared deviations 0 + 1 + 1 + 4 + 4 = 10, sd = sqrt(10 / 4), over the mean 20.
    EXPECT_NEAR(recursive.variation, 0.07905694150420949, 1e-12);
    // 20 ns a repetition is 2 ms for a button's 100000.
    EXPECT_DOUBLE_EQ(recursive.MillisecondsPerRun(), 2.0);

    EXPECT_EQ(summary.Of(StepKind::Iterative).median, 10.0);
    EXPECT_EQ(summary.Of(StepKind::Iterative).outliers, 2);  // 11 and 9 off a MAD of 0
    EXPECT_EQ(summary.Of(StepKind::Empty).median, 8.0);
    EXPECT_EQ(summary.Of(StepKind::Empty).disturbed, 4);

    EXPECT_DOUBLE_EQ(summary.ratio.value, 2.0);
    EXPECT_LE(summary.ratio.interval.low, 2.0);
    EXPECT_GE(summary.ratio.interval.high, 2.0);
    // Every recursive sample above every iterative one: U = 5 * 5.
    EXPECT_EQ(summary.test.u, 25.0);
    EXPECT_LT(summary.test.p, 0.05);
    EXPECT_DOUBLE_EQ(summary.recursiveAddition.value, 12.0);
    EXPECT_DOUBLE_EQ(summary.iterativeAddition.value, 2.0);
    // The empty step never varies, so each resample's addition is its iterative median less 8.
    // That median is 9 when 3 or more of the 5 draws are the 9: P = 0.0579 for Binomial(5, 0.2),
    // above 2.5 %, and likewise 11; so the percentile interval is 9 - 8 to 11 - 8.
    EXPECT_EQ(summary.iterativeAddition.interval, (core::Interval{1.0, 3.0}));
}

}  // namespace
