/*
 * Names a kind by its step for time and by its method for stack.
 */
#include "report/ChartKinds.h"

#include "report/StepKindName.h"

namespace report {

std::string ChartKindName(chart::ChartQuantity quantity, comparison::StepKind kind) {
    return chart::ForQuantity(quantity, StepKindName(kind), MethodName(kind));
}

}  // namespace report
