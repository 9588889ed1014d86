#include "report/ChartKinds.h"

#include "report/StepKindName.h"

namespace report {

std::string ChartKindName(chart::ChartQuantity quantity, comparison::StepKind kind) {
    switch (quantity) {
        case chart::ChartQuantity::Time:
            return StepKindName(kind);
        case chart::ChartQuantity::Stack:
            break;
    }
    return MethodName(kind);
}

}  // namespace report
