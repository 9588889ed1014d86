#pragma once

#include <string_view>

#include "core/StepSource.h"

namespace core {

// What the program calls each kind of step wherever it names one: tables, legend, tooltips.
constexpr std::string_view StepKindName(StepKind kind) {
    switch (kind) {
        case StepKind::Recursive:
            return "rekurzívna";
        case StepKind::Iterative:
            return "nerekurzívna";
        case StepKind::Empty:
            break;
    }
    return "prázdny krok";
}

}  // namespace core
