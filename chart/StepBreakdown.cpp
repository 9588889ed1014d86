/*
 * Divides a step's time into its parts by arithmetic on three durations.
 */
#include "chart/StepBreakdown.h"

#include <algorithm>

namespace chart {

StepBreakdown BreakDownStep(double step, double computation, double cost) {
    const double end = std::max({step, computation, cost});
    // Step 10, computation 7 and cost 5 overlap by 2, from 5 to 7; with computation 3, the rest is
    // 3 to 5.
    const double overlap = std::max(0.0, computation + cost - end);
    const double costStart = end - cost;
    return {.computation = {0.0, computation},
            .cost = {costStart, end},
            .overlap = {costStart, costStart + overlap},
            .rest = {computation, std::max(computation, costStart)},
            .step = end};
}

}  // namespace chart
