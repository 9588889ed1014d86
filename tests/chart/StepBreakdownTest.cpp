#include <gtest/gtest.h>

#include "chart/StepBreakdown.h"

namespace {

struct BreakdownCase {
    const char* name;
    double step, computation, cost;
    stats::Interval computationPart, costPart, overlap, rest;
    double end;
};

void PrintTo(const BreakdownCase& breakdown, std::ostream* out) { *out << breakdown.name; }

class Breakdowns : public testing::TestWithParam<BreakdownCase> {};

TEST_P(Breakdowns, PlaceTheComputationFirstAndTheCostLast) {
    const BreakdownCase& expected = GetParam();
    const chart::StepBreakdown parts =
        chart::BreakDownStep(expected.step, expected.computation, expected.cost);
    const auto expectInterval = [](const stats::Interval& actual, const stats::Interval& wanted) {
        EXPECT_DOUBLE_EQ(actual.low, wanted.low);
        EXPECT_DOUBLE_EQ(actual.high, wanted.high);
    };
    expectInterval(parts.computation, expected.computationPart);
    expectInterval(parts.cost, expected.costPart);
    expectInterval(parts.overlap, expected.overlap);
    expectInterval(parts.rest, expected.rest);
    EXPECT_DOUBLE_EQ(parts.step, expected.end);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Breakdowns,
    testing::Values(
        // A recursive step measured at n = 13: 16 + 8 = 24 ns of work in 19,5 ns, so 4,5 ns of
        // the cost was done while computing.
        BreakdownCase{
            "overlapping", 19.5, 16.0, 8.0, {0, 16}, {11.5, 19.5}, {11.5, 16}, {16, 16}, 19.5},
        BreakdownCase{"adding_up", 24.0, 16.0, 8.0, {0, 16}, {16, 24}, {16, 16}, {16, 16}, 24.0},
        // 2 ns that neither the computation nor the cost accounts for, between them.
        BreakdownCase{"with_a_rest", 26.0, 16.0, 8.0, {0, 16}, {18, 26}, {18, 18}, {16, 18}, 26.0},
        // Noise can make the step seem shorter than its computation alone: no part sticks out.
        BreakdownCase{"step_below_its_computation",
                      15.0,
                      16.0,
                      8.0,
                      {0, 16},
                      {8, 16},
                      {8, 16},
                      {16, 16},
                      16.0},
        BreakdownCase{"step_below_its_cost", 5.0, 3.0, 8.0, {0, 3}, {0, 8}, {0, 3}, {3, 3}, 8.0},
        BreakdownCase{"nothing", 0.0, 0.0, 0.0, {0, 0}, {0, 0}, {0, 0}, {0, 0}, 0.0}),
    [](const testing::TestParamInfo<BreakdownCase>& tested) {
        return std::string(tested.param.name);
    });

}  // namespace
