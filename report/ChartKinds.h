#pragma once

#include <span>

#include "chart/ChartQuantity.h"
#include "comparison/StepKind.h"

namespace report {

// The kinds a chart of each quantity shows, in the legend's and the table's order: of time,
// the three whole steps; of stack, the two methods, as the step's own cost calls neither.
constexpr std::span<const comparison::StepKind> ChartedKinds(chart::ChartQuantity quantity) {
    switch (quantity) {
        case chart::ChartQuantity::Time:
            return comparison::kWholeSteps;
        case chart::ChartQuantity::Stack:
            break;
    }
    return comparison::kMethodKinds;
}

}  // namespace report
