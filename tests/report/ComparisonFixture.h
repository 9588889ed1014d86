#pragma once

#include "comparison/ComparisonSummary.h"
#include "comparison/MethodStacks.h"

// A comparison as measured, made up for the tests of what is said and copied of it.
namespace fake {

inline comparison::KindSummary Kind(double nanoseconds) {
    return {.samples = 60,
            .disturbed = 0,
            .nanoseconds = {nanoseconds, {nanoseconds * 0.99, nanoseconds * 1.01}},
            .spread = 0.01};
}

// n = 13 as measured on a quiet amd64: 16,0 ns recursion, 3,4 ns loop, 8,0 ns the step's cost.
inline comparison::ComparisonSummary AtThirteen() {
    comparison::ComparisonSummary summary;
    summary.n = 13;
    summary.rounds = 60;
    summary.minimumRounds = 20;
    summary.end = comparison::SamplingEnd::BudgetSpent;
    summary.kinds.values = {Kind(19.57), Kind(10.36), Kind(7.96), Kind(16.0), Kind(3.4)};
    summary.stepRatio = {1.89, {1.87, 1.91}};
    summary.bareRatio = {4.70, {4.62, 4.78}};
    return summary;
}

// Each method's stack at n as the recursion at 16 B a level and a loop of nothing take it.
inline comparison::MethodStacks StacksAt(std::int32_t n) {
    return {.n = n,
            .recursion = 16 * static_cast<std::size_t>(n - 1),
            .loop = 0,
            .recursionStack = {.perLevel = 16, .deepestCall = 0},
            .build = "skúšobné",
            .ownThreadRoom = 8 * 1024 * 1024};
}

}  // namespace fake
