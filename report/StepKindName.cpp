#include "report/StepKindName.h"

namespace core {
namespace {

// "krok s rekurziou": the button's step, around a computation by the method.
std::string StepBy(const Term& method, Case form) {
    return std::string(kStep.*form) + " s " + std::string(method.instrumental);
}

// "výpočet rekurziou": the computation alone, as a benchmark calls it.
std::string ComputationBy(const Term& method, Case form) {
    return std::string(kComputation.*form) + " " + std::string(method.instrumental);
}

}  // namespace

std::string StepKindName(StepKind kind, Case form) {
    switch (kind) {
        case StepKind::Recursive:
            return StepBy(kRecursion, form);
        case StepKind::Iterative:
            return StepBy(kLoop, form);
        case StepKind::LookedUp:
            return std::string(kStepCost.*form);
        case StepKind::BareRecursion:
            return ComputationBy(kRecursion, form);
        case StepKind::BareLoop:
            break;
    }
    return ComputationBy(kLoop, form);
}

std::string MethodName(StepKind kind) {
    switch (kind) {
        case StepKind::Recursive:
        case StepKind::BareRecursion:
            return std::string(kRecursion.nominative);
        case StepKind::Iterative:
        case StepKind::BareLoop:
            return std::string(kLoop.nominative);
        case StepKind::LookedUp:
            break;
    }
    return StepKindName(StepKind::LookedUp);
}

}  // namespace core
