#include "comparison/Decision.h"

#include <cmath>

namespace core {

Decision Decide(const Estimate& ratio) {
    const Interval& interval = ratio.interval;
    if (!std::isfinite(interval.low) || !std::isfinite(interval.high)) return Decision::NoData;
    if (interval.low >= kPracticallyEqualBand.low && interval.high <= kPracticallyEqualBand.high) {
        return Decision::PracticallyEqual;
    }
    if (interval.low > 1.0) return Decision::IterativeFaster;
    if (interval.high < 1.0) return Decision::RecursiveFaster;
    return Decision::Indistinguishable;
}

}  // namespace core
