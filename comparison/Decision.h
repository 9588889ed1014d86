#pragma once

#include "stats/Interval.h"

namespace comparison {

// A ratio whose whole interval lies within this band is too small a difference to matter.
inline constexpr stats::Interval kPracticallyEqualBand{0.98, 1.02};

// What a ratio of the recursion's time over the loop's lets one say.
enum class Decision {
    NoData,             // no interval: too few samples
    PracticallyEqual,   // the whole interval within kPracticallyEqualBand
    IterativeFaster,    // the interval above 1, not within the band
    RecursiveFaster,    // the interval below 1, not within the band
    Indistinguishable,  // the interval holds 1 and leaves the band
};

// Decided on the interval's own ends, not on their rounded figures.
Decision Decide(const stats::Estimate& ratio);

// Whether the whole steps' ratio lies on the same side of 1 as the methods' alone, and nearer
// to it, the methods' difference being decided: the step's own cost, the same in both, thins
// the difference out.
bool StepCostThinsTheDifference(const stats::Estimate& steps, const stats::Estimate& methods);

}  // namespace comparison
