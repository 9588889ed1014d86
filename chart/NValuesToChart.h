#pragma once

#include <cstdint>
#include <vector>

namespace chart {

// How the n of a chart are spread between 1 and the largest.
enum class NSpacing {
    Even,       // equal steps, for a linear n axis
    Geometric,  // equal ratios, for a logarithmic one
};

// About kChartedNValues distinct whole n, ascending, from 1 to largestN, both included; every n
// where there are not more than that. Throws core::ENTooLarge above core::kLargestN; a largestN
// below 1 gives n = 1 alone.
std::vector<std::int32_t> NValuesToChart(std::int32_t largestN, NSpacing spacing);

inline constexpr int kChartedNValues = 20;

}  // namespace chart
