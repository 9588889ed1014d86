#pragma once

#include <optional>
#include <span>

#include "stats/Interval.h"

namespace stats {

// A straight line of y against x: intercept + slope * x.
struct StraightLine {
    double slope = 0;
    double intercept = 0;
};

// A least-squares line and how well the points pin its slope down.
struct LineFit {
    StraightLine line;
    // The slope's 95 % interval (kConfidenceLevel), from the scatter of the points about the
    // line and Student's t with two fewer degrees of freedom than points: the ordinary
    // least-squares interval. A point where they all lie on it.
    Interval slope;
    int points = 0;  // fitted
};

// The ordinary least-squares line of y against x, the i-th y at the i-th x (as many of each);
// nothing where there are fewer than three points or all are at one x.
std::optional<LineFit> FitStraightLine(std::span<const double> x, std::span<const double> y);

}  // namespace stats
