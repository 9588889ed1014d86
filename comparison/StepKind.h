#pragma once

#include <array>
#include <cstddef>

namespace comparison {

// What a comparison times. The first three are whole steps, as a button runs them: each
// method's, and the step with the result looked up, which shows what the step costs around the
// computation. The last two are the methods bare, as a benchmark times them, so that the
// step's cost can be seen diluting their difference.
enum class StepKind { Recursive, Iterative, LookedUp, BareRecursion, BareLoop };

inline constexpr std::array kAllStepKinds{StepKind::Recursive, StepKind::Iterative,
                                          StepKind::LookedUp, StepKind::BareRecursion,
                                          StepKind::BareLoop};

// Each method's whole step and its computation alone.
struct MethodSteps {
    StepKind whole;
    StepKind alone;
};
inline constexpr std::array kMethodSteps{MethodSteps{StepKind::Recursive, StepKind::BareRecursion},
                                         MethodSteps{StepKind::Iterative, StepKind::BareLoop}};

// The whole steps, which a chart draws against n.
inline constexpr std::array kWholeSteps{StepKind::Recursive, StepKind::Iterative,
                                        StepKind::LookedUp};

// The kinds named after a method, whose own call's stack is measured: the step with the
// result looked up calls neither.
inline constexpr std::array kMethodKinds{StepKind::Recursive, StepKind::Iterative};

constexpr std::size_t IndexOf(StepKind kind) { return static_cast<std::size_t>(kind); }

// One T for each kind, indexed by the kind.
template <class T>
struct PerKind {
    std::array<T, kAllStepKinds.size()> values{};

    T& operator[](StepKind kind) { return values[IndexOf(kind)]; }
    const T& operator[](StepKind kind) const { return values[IndexOf(kind)]; }
};

}  // namespace comparison
