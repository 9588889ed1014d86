#pragma once

#include <string>
#include <vector>

#include "comparison/ComparisonSummary.h"

namespace report {

// The comparison in plain Slovak (UTF-8), a sentence an element, each naming its n: which
// method is faster and by how much, or that they cannot be told apart, or that they are
// practically equal, as core::Decide decides on the whole steps' ratio; what the methods cost
// bare and how the step's own cost dilutes their difference; whether the interval reached its
// target; a warning when the samples scatter; how many samples a main-window run spoiled; and
// that a run was stopped. Without enough rounds, only that: no figure.
std::vector<std::string> VerdictSentences(const comparison::ComparisonSummary& summary);

// Below the rounds a figure needs: how far the measurement got, and that it gives no figure.
std::string TooFewRoundsSentence(const comparison::ComparisonSummary& summary);

// The same sentences as one text, a line each: what the window shows and a screen reader says.
std::string VerdictText(const comparison::ComparisonSummary& summary);

}  // namespace report
