#pragma once

#include <span>
#include <string>
#include <vector>

namespace report {

// How the chart writes bytes of stack, which are whole and exact (core::BytesText).

// One label per tick, each in whole bytes, on either axis: a linear one's ticks are whole, a
// logarithmic one's from 1 B up. It takes the axis as TimeTickLabels does, so that a chart
// takes either.
std::vector<std::string> ByteTickLabels(std::span<const double> ticks, bool logarithmic);

// The slope of a fitted line, the stack one more level of the recursion takes: "16 B na
// úroveň" where it is whole to a hundredth, else to a tenth, "12,5 B na úroveň".
std::string PerLevelText(double bytesPerLevel);

}  // namespace report
