#pragma once

#include <span>

#include "chart/ChartQuantity.h"
#include "comparison/StepKind.h"

namespace core {

// The kinds a chart of each quantity shows, in the legend's and the table's order: of time,
// the three whole steps; of stack, the two methods, as the step's own cost calls neither.
constexpr std::span<const StepKind> ChartedKinds(ChartQuantity quantity) {
    switch (quantity) {
        case ChartQuantity::Time:
            return kWholeSteps;
        case ChartQuantity::Stack:
            break;
    }
    return kMethodKinds;
}

}  // namespace core
