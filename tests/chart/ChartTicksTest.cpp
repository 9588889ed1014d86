#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "chart/AxisScale.h"
#include "chart/ChartTicks.h"

namespace {

struct ChartTicksCase {
    bool logarithmic;
    double low;
    double high;
    int mostIntervals;
    std::vector<double> ticks;
};

void PrintTo(const ChartTicksCase& tested, std::ostream* out) {
    *out << (tested.logarithmic ? "log " : "linear ") << tested.low << " to " << tested.high
         << " in at most about " << tested.mostIntervals << " intervals";
}

std::vector<double> TicksOf(const ChartTicksCase& tested) {
    return tested.logarithmic
               ? chart::LogarithmicTicks(tested.low, tested.high, tested.mostIntervals)
               : chart::LinearTicks(tested.low, tested.high, tested.mostIntervals);
}

class Ticks : public testing::TestWithParam<ChartTicksCase> {};

// Exact: a tick such as 0.3 must be the double nearest 0.3, or its label can round wrongly.
TEST_P(Ticks, AreRoundValuesThatEncloseTheRange) {
    EXPECT_EQ(TicksOf(GetParam()), GetParam().ticks);
}

// The ticks give the axis its ends: the range's own ends then lie inside the plot.
TEST_P(Ticks, PutTheRangeInsideThePlotOnTheirScale) {
    const std::vector<double> ticks = TicksOf(GetParam());
    const chart::AxisScale scale{ticks.front(), ticks.back(), 300, 20, GetParam().logarithmic};
    for (const double value : {GetParam().low, GetParam().high}) {
        const double pixel = scale.ToPixel(value);
        EXPECT_GE(pixel, 20 - 1e-9) << value;
        EXPECT_LE(pixel, 300 + 1e-9) << value;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, Ticks,
    testing::Values(ChartTicksCase{false, 0, 100, 5, {0, 20, 40, 60, 80, 100}},
                    ChartTicksCase{false, 0, 97.3, 5, {0, 20, 40, 60, 80, 100}},
                    ChartTicksCase{false, 0, 1530, 5, {0, 500, 1000, 1500, 2000}},
                    ChartTicksCase{false, 3.2, 4.1, 4, {3, 3.5, 4, 4.5}},
                    ChartTicksCase{false, -7, 7, 4, {-10, -5, 0, 5, 10}},
                    ChartTicksCase{false, 0, 0.3, 3, {0, 0.1, 0.2, 0.3}},
                    ChartTicksCase{false, 1, 20000, 6, {0, 5000, 10000, 15000, 20000}},
                    // Nothing measured above 0 yet: still an axis.
                    ChartTicksCase{false, 0, 0, 5, {0, 0.2, 0.4, 0.6, 0.8, 1}},
                    ChartTicksCase{false, 40, 40, 2, {40, 60, 80}},
                    // Few decades: 1, 2 and 5 in each.
                    ChartTicksCase{true, 1, 100, 8, {1, 2, 5, 10, 20, 50, 100}},
                    ChartTicksCase{true, 3, 40, 8, {2, 5, 10, 20, 50}},
                    ChartTicksCase{true, 2.5, 4, 3, {2, 5}}, ChartTicksCase{true, 7, 7, 5, {5, 10}},
                    ChartTicksCase{true, 10, 10, 5, {10, 20}},
                    // More: powers of ten alone, or every second of them.
                    ChartTicksCase{true, 1, 100, 4, {1, 10, 100}},
                    ChartTicksCase{true, 1, 20000, 6, {1, 10, 100, 1000, 10000, 100000}},
                    ChartTicksCase{true, 0.4, 2e6, 4, {0.1, 10, 1000, 1e5, 1e7}}));

TEST(LinearTicks, OfACountStayWhole) {
    EXPECT_EQ(chart::LinearTicks(1, 3, 10, 1), (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(chart::LinearTicks(0, 1, 10, 1), (std::vector<double>{0, 1}));
}

}  // namespace
