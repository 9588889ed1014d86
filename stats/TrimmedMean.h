#pragma once

#include <span>

namespace stats {

// The share cut from each end of a sorted sample: 20 %, where the trimmed mean loses little
// against the mean for normal data and a few far values (a sample hit by an interruption) move
// it hardly at all (Wilcox, "Introduction to Robust Estimation and Hypothesis Testing", 4th
// ed., 2017, §3.2). Unlike a median it weighs every level the middle holds: values on two
// levels give a figure between them, not the one most of them sit on.
inline constexpr double kTrimmedShare = 0.2;

// The mean of what is left once the floor(kTrimmedShare x n) smallest and largest are cut off.
// With weights (one a value), the weighted mean of what is left once whole values of up to
// kTrimmedShare of the weight are cut off at each end; equal weights cut as many as without.
// NaN for no values.
double TrimmedMean(std::span<const double> values, std::span<const double> weights = {});

// Its standard error were the values independent: the winsorized standard deviation (the cut
// values set to the nearest kept one) over (1 - 2 x kTrimmedShare) sqrt(n) (Tukey and
// McLaughlin 1963; Wilcox §3.3). NaN below two values.
double TrimmedMeanStandardError(std::span<const double> values);

}  // namespace stats
