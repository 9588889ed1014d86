/*
 * Measures what the recursive and iterative calls take of the stack at one n, and turns such
 * measurements into chart points over a list of ns. The measuring function is passed in, so the
 * loop only handles order, stopping and handing on.
 */
#include "comparison/MethodStacks.h"

#include "core/CallStack.h"
#include "core/Factorial.h"
#include "core/LargestN.h"

namespace comparison {

MethodStacks MeasureMethodStacks(std::int32_t n) {
    return {.n = n,
            .recursion = core::StackOfCall(RecursiveFactorial, n),
            .loop = core::StackOfCall(IterativeFactorial, n),
            .recursionStack = core::MeasuredRecursionStack(),
            .build = core::BuildName(),
            .ownThreadRoom = core::RoomForRecursion()};
}

// Any kind other than Recursive gets the loop's figure, so callers should pass only kinds from
// kMethodKinds.
KindPoint StackPoint(const MethodStacks& stacks, StepKind kind) {
    const auto bytes =
        static_cast<double>(kind == StepKind::Recursive ? stacks.recursion : stacks.loop);
    return {.kind = kind, .point = {.n = stacks.n, .value = bytes, .interval = {bytes, bytes}}};
}

bool MeasureStackAgainstN(std::span<const std::int32_t> ns, const StackMeasure& measure,
                          std::stop_token stop, const PointReady& pointReady) {
    for (const std::int32_t n : ns) {
        // Checked before measuring, so an n that has begun hands on both its points. A stop asked
        // for during the last n still returns true.
        if (stop.stop_requested()) return false;
        const MethodStacks stacks = measure(n);
        for (const StepKind kind : kMethodKinds) pointReady(StackPoint(stacks, kind));
    }
    return true;
}

}  // namespace comparison
