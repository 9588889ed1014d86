#pragma once

#include <span>
#include <string>

#include "chart/ChartQuantity.h"
#include "comparison/StepKind.h"

namespace report {

// The kinds a chart of each quantity shows, in the legend's and the table's order: of time,
// the three whole steps; of stack, the two methods, as the step's own cost calls neither.
constexpr std::span<const comparison::StepKind> ChartedKinds(chart::ChartQuantity quantity) {
    return chart::ForQuantity<std::span<const comparison::StepKind>>(
        quantity, comparison::kWholeSteps, comparison::kMethodKinds);
}

// What a chart of the quantity calls a kind: the step it times, "krok s rekurziou", "réžia
// kroku"; or the method whose call takes the stack, "rekurzia", "cyklus".
std::string ChartKindName(chart::ChartQuantity quantity, comparison::StepKind kind);

}  // namespace report
