#pragma once

#include <string_view>

#include "comparison/StepKind.h"
#include "report/Terms.h"

namespace core {

// What the program calls each kind of step wherever it names one: tables, legend, tooltips; a
// whole step by the method it computes with, or by what it costs besides (report/Terms.h).
constexpr std::string_view StepKindName(StepKind kind) {
    switch (kind) {
        case StepKind::Recursive:
            return kRecursion.nominative;
        case StepKind::Iterative:
            return kLoop.nominative;
        case StepKind::Empty:
            return kStepCost.nominative;
        case StepKind::BareRecursion:
            return "samotná rekurzia";
        case StepKind::BareLoop:
            break;
    }
    return "samotný cyklus";
}

}  // namespace core
