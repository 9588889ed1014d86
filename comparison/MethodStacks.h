#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <stop_token>
#include <string_view>

#include "comparison/KindPoint.h"
#include "core/RecursionStack.h"

namespace comparison {

// The stack each method's own call takes at one n, beyond a call that does nothing, in the
// build that runs (core/CallStack.h): exact bytes, and the formula the recursion's follow.
struct MethodStacks {
    std::int32_t n = 0;
    std::size_t recursion = 0;
    std::size_t loop = 0;
    core::RecursionStack recursionStack{};
    std::string_view build{};  // core::BuildName()
    // What the thread that measured, the comparison's own, holds for the recursion
    // (core::RoomForRecursion): where Merať and Kresliť graf compute.
    std::size_t ownThreadRoom = 0;
};

MethodStacks MeasureMethodStacks(std::int32_t n);

// What measures the stacks at an n: MeasureMethodStacks, unless a test gives another.
using StackMeasure = std::function<MethodStacks(std::int32_t n)>;

// Each method's stack as a chart's point of its kind, the interval the figure itself.
KindPoint StackPoint(const MethodStacks& stacks, StepKind kind);

// Measures the stacks at every n in turn and hands on each method's as a point; one call per
// method at each n, quick and exact. Stops between n when asked; whether it measured every n.
bool MeasureStackAgainstN(std::span<const std::int32_t> ns, const StackMeasure& measure,
                          std::stop_token stop, const PointReady& pointReady);

}  // namespace comparison
