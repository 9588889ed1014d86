#include <gtest/gtest.h>

#include <cmath>

#include "comparison/Decision.h"

namespace {

using comparison::Decision;

struct DecisionCase {
    double low;
    double high;
    Decision decision;
};

class Decisions : public testing::TestWithParam<DecisionCase> {};

// Decided on the interval's own ends: 0,975 would show as 0,98 and must still leave the band.
TEST_P(Decisions, FollowTheIntervalAlone) {
    const DecisionCase& tested = GetParam();
    const double middle = std::sqrt(tested.low * tested.high);
    EXPECT_EQ(comparison::Decide({middle, {tested.low, tested.high}}), tested.decision)
        << tested.low << "–" << tested.high;
}

INSTANTIATE_TEST_SUITE_P(
    Table, Decisions,
    testing::Values(DecisionCase{1.98, 2.10, Decision::IterativeFaster},
                    DecisionCase{0.40, 0.62, Decision::RecursiveFaster},
                    DecisionCase{1.001, 1.06, Decision::IterativeFaster},
                    DecisionCase{0.99, 1.08, Decision::Indistinguishable},
                    DecisionCase{0.5, 2.0, Decision::Indistinguishable},
                    DecisionCase{0.99, 1.01, Decision::PracticallyEqual},
                    DecisionCase{1.005, 1.015,
                                 Decision::PracticallyEqual},  // above 1, yet too little
                    DecisionCase{0.98, 1.02, Decision::PracticallyEqual},
                    DecisionCase{0.975, 1.01, Decision::Indistinguishable},
                    DecisionCase{1.01, 1.0201, Decision::IterativeFaster},
                    DecisionCase{0.97, 0.995, Decision::RecursiveFaster},
                    DecisionCase{1.0, 1.0, Decision::PracticallyEqual},
                    DecisionCase{std::nan(""), std::nan(""), Decision::NoData}));

}  // namespace
