#pragma once

#include <string>
#include <vector>

#include "comparison/ComparisonSummary.h"
#include "comparison/MethodStacks.h"

namespace report {

// The answer a learner reads first, in plain Slovak (UTF-8) and the run's own figures, before
// any statistics: which method computes n! faster and by how much, or that they cannot be told
// apart, with the stack each takes where `stacks` is at the same n; then why the buttons' whole
// steps differ less. Below the rounds a figure needs, only how far the run got.
std::vector<std::string> HeadlineSentences(const comparison::ComparisonSummary& summary,
                                           const comparison::MethodStacks* stacks);

// The same sentences as one paragraph, as the window shows and the copy has them.
std::string HeadlineText(const comparison::ComparisonSummary& summary,
                         const comparison::MethodStacks* stacks);

// Why a method's whole step is not its computation and its cost added up: the picture's
// words, for a screen reader and the copy. Empty where a kind was not measured or the sum
// agrees with the step to the figures shown.
std::vector<std::string> BreakdownSentences(const comparison::ComparisonSummary& summary);

}  // namespace report
