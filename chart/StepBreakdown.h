#pragma once

#include "stats/Interval.h"

namespace chart {

// What one method's step is made of, on a line of nanoseconds from 0: the computation from the
// start, the step's own cost ending where the step ends, and where the two overlap, as the
// processor does part of one while it does the other. Where the step takes longer than both
// together, the rest is time that neither accounts for. Empty intervals are {x, x}.
struct StepBreakdown {
    stats::Interval computation;
    stats::Interval cost;
    stats::Interval overlap;
    stats::Interval rest;
    double step = 0.0;  // where the whole step ends
};

// From the three times measured, each in nanoseconds and none negative: the step as long as it
// was measured, unless it was shorter than the computation or the cost alone, which no step
// can be; then as long as the longer of those.
StepBreakdown BreakDownStep(double step, double computation, double cost);

}  // namespace chart
