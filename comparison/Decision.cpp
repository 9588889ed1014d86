/*
 * Classifies a ratio by where its interval lies against 1 and the band of practical equality; the
 * estimate's value plays no part. A second test builds on that verdict to compare two ratios by
 * their logarithms.
 */
#include "comparison/Decision.h"

#include <cmath>

namespace comparison {

Decision Decide(const stats::Estimate& ratio) {
    const stats::Interval& interval = ratio.interval;
    // This has to come first: NaN fails the later comparisons and would end as Indistinguishable.
    if (!std::isfinite(interval.low) || !std::isfinite(interval.high)) return Decision::NoData;
    // Tested before the sides of 1, so 1.005 to 1.015 is PracticallyEqual although it leaves 1
    // out, while 1.01 to 1.05 is IterativeFaster.
    if (interval.low >= kPracticallyEqualBand.low && interval.high <= kPracticallyEqualBand.high) {
        return Decision::PracticallyEqual;
    }
    if (interval.low > 1.0) return Decision::IterativeFaster;
    if (interval.high < 1.0) return Decision::RecursiveFaster;
    return Decision::Indistinguishable;
}

bool StepCostThinsTheDifference(const stats::Estimate& steps, const stats::Estimate& methods) {
    const Decision decision = Decide(methods);
    const double step = std::log(steps.value);
    const double alone = std::log(methods.value);
    // Logarithms of the same sign have a positive product. Steps at 1.1 against methods at 1.5
    // give 0.095 and 0.405, so the result is true; a NaN gives false.
    return (decision == Decision::IterativeFaster || decision == Decision::RecursiveFaster) &&
           step * alone > 0.0 && std::fabs(step) < std::fabs(alone);
}

}  // namespace comparison
