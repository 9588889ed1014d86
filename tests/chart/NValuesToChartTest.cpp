/*
 * Checks which values of n are picked for a chart, spread evenly or geometrically from 1 to a
 * largest n. The table tests the rules that hold for both spacings, while the separate tests fix
 * two complete lists for 100 and the behaviour just outside the accepted range.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <vector>

#include "chart/NValuesToChart.h"
#include "core/LargestN.h"

namespace {

struct NValuesToChartCase {
    std::int32_t largestN;
    chart::NSpacing spacing;
};

void PrintTo(const NValuesToChartCase& tested, std::ostream* out) {
    *out << "to " << tested.largestN
         << (tested.spacing == chart::NSpacing::Even ? " evenly" : " geometrically");
}

class ChartedN : public testing::TestWithParam<NValuesToChartCase> {};

TEST_P(ChartedN, AreDistinctFromOneToTheLargestAndAsManyAsThereAreRoom) {
    const std::vector<std::int32_t> values =
        chart::NValuesToChart(GetParam().largestN, GetParam().spacing);
    // When the largest n is smaller than the number of charted values, every n is taken: seven
    // distinct values from 1 to 7 can only be all of them.
    ASSERT_EQ(values.size(),
              static_cast<std::size_t>(std::min(GetParam().largestN, chart::kChartedNValues)));
    EXPECT_EQ(values.front(), 1);
    EXPECT_EQ(values.back(), GetParam().largestN);
    // adjacent_find looks for a neighbour pair whose left value is greater than or equal to the
    // right one. Finding none proves the list strictly ascending, and so free of duplicates.
    EXPECT_TRUE(std::ranges::adjacent_find(values, std::greater_equal<>()) == values.end());
}

// The rows at 20 and 21 lie on either side of the point where values begin to be left out, and
// core::kLargestN itself must still be accepted.
INSTANTIATE_TEST_SUITE_P(Table, ChartedN,
                         testing::Values(NValuesToChartCase{1, chart::NSpacing::Even},
                                         NValuesToChartCase{1, chart::NSpacing::Geometric},
                                         NValuesToChartCase{7, chart::NSpacing::Even},
                                         NValuesToChartCase{7, chart::NSpacing::Geometric},
                                         NValuesToChartCase{20, chart::NSpacing::Geometric},
                                         NValuesToChartCase{21, chart::NSpacing::Even},
                                         NValuesToChartCase{21, chart::NSpacing::Geometric},
                                         NValuesToChartCase{100, chart::NSpacing::Even},
                                         NValuesToChartCase{100, chart::NSpacing::Geometric},
                                         NValuesToChartCase{core::kLargestN, chart::NSpacing::Even},
                                         NValuesToChartCase{core::kLargestN,
                                                            chart::NSpacing::Geometric}));

TEST(ChartedN, ToAHundredAreEvenlySpreadOrGeometricallyWhole) {
    // These are 1 + 99k/19 rounded, for k from 0 to 19: k = 1 gives 6.21 and so 6, k = 3 gives
    // 16.63 and so 17.
    EXPECT_EQ(chart::NValuesToChart(100, chart::NSpacing::Even),
              (std::vector<std::int32_t>{1,  6,  11, 17, 22, 27, 32, 37, 43, 48,
                                         53, 58, 64, 69, 74, 79, 84, 90, 95, 100}));
    // 100^(k/19) rounded, each at least one above the one before.
    EXPECT_EQ(chart::NValuesToChart(100, chart::NSpacing::Geometric),
              (std::vector<std::int32_t>{1,  2,  3,  4,  5,  6,  7,  8,  9,  10,
                                         11, 14, 18, 23, 30, 38, 48, 62, 78, 100}));
}

TEST(ChartedN, RefuseAnNAboveTheCommonBound) {
    // One past the bound throws instead of being cut down to it.
    EXPECT_THROW(chart::NValuesToChart(core::kLargestN + 1, chart::NSpacing::Even),
                 core::ENTooLarge);
}

TEST(ChartedN, BelowOneAreOneAlone) {
    // The list is not empty even for 0, so its first and last values can still be read.
    EXPECT_EQ(chart::NValuesToChart(0, chart::NSpacing::Geometric), std::vector<std::int32_t>{1});
}

}  // namespace
