#include "chart/NValuesToChart.h"

#include <algorithm>
#include <cmath>

#include "core/LargestN.h"

namespace chart {

std::vector<std::int32_t> NValuesToChart(std::int32_t largestN, NSpacing spacing) {
    // The program's bound alone: whether the recursion fits is asked on the thread that
    // measures, not on the one that lays out the chart.
    if (largestN > core::kLargestN) core::RefuseTooLargeN(largestN);
    const std::int32_t largest = std::max(largestN, 1);
    const int count = std::min(largest, kChartedNValues);
    std::vector<std::int32_t> values;
    for (int index = 0; index < count; ++index) {
        const double share = count == 1 ? 0 : static_cast<double>(index) / (count - 1);
        const double ideal = spacing == NSpacing::Even
                                 ? 1 + share * (largest - 1)
                                 : std::pow(static_cast<double>(largest), share);
        // Where equal ratios crowd below a step of 1, the next whole n; and room left above
        // for the ones still to come, so that all are distinct and the last is largestN.
        const std::int32_t lowest = values.empty() ? 1 : values.back() + 1;
        const std::int32_t highest = largest - (count - 1 - index);
        values.push_back(
            std::clamp(static_cast<std::int32_t>(std::lround(ideal)), lowest, highest));
    }
    return values;
}

}  // namespace chart
