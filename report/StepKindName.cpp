/*
 * Builds the names of step kinds from the shared Slovak terms. The caller's Case, a pointer to a
 * member of Term, declines the leading noun, while the method after it stays in the instrumental.
 * MethodName instead joins a method's button step and bare computation under one word.
 */
#include "report/StepKindName.h"

namespace report {
namespace {

// "krok s rekurziou": the button's step, around a computation by the method.
std::string StepBy(const Term& method, Case form) {
    // With &Term::genitive, kStep.*form reads "kroku" and the result is "kroku s rekurziou".
    return std::string(kStep.*form) + " s " + std::string(method.instrumental);
}

// "výpočet rekurziou": the computation alone, as a benchmark calls it.
std::string ComputationBy(const Term& method, Case form) {
    return std::string(kComputation.*form) + " " + std::string(method.instrumental);
}

}  // namespace

std::string StepKindName(comparison::StepKind kind, Case form) {
    switch (kind) {
        case comparison::StepKind::Recursive:
            return StepBy(kRecursion, form);
        case comparison::StepKind::Iterative:
            return StepBy(kLoop, form);
        case comparison::StepKind::LookedUp:
            return std::string(kStepCost.*form);
        case comparison::StepKind::BareRecursion:
            return ComputationBy(kRecursion, form);
        // Leaves for the return below, so every path returns a value without a default.
        case comparison::StepKind::BareLoop:
            break;
    }
    return ComputationBy(kLoop, form);
}

std::string MethodName(comparison::StepKind kind) {
    switch (kind) {
        case comparison::StepKind::Recursive:
        case comparison::StepKind::BareRecursion:
            return std::string(kRecursion.nominative);
        case comparison::StepKind::Iterative:
        case comparison::StepKind::BareLoop:
            return std::string(kLoop.nominative);
        // This kind has no method to name, so it gets its step name in the nominative.
        case comparison::StepKind::LookedUp:
            break;
    }
    return StepKindName(comparison::StepKind::LookedUp);
}

}  // namespace report
