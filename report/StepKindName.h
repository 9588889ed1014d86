#pragma once

#include <string_view>

#include "comparison/StepKind.h"

namespace core {

// What the program calls each kind of step wherever it names one: tables, legend, tooltips.
constexpr std::string_view StepKindName(StepKind kind) {
    switch (kind) {
        case StepKind::Recursive:
            return "rekurzívna";
        case StepKind::Iterative:
            return "nerekurzívna";
        case StepKind::Empty:
            return "prázdny krok";
        case StepKind::BareRecursion:
            return "samotná rekurzia";
        case StepKind::BareLoop:
            break;
    }
    return "samotný cyklus";
}

}  // namespace core
