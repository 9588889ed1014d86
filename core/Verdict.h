#pragma once

#include <string>
#include <vector>

#include "core/ComparisonSummary.h"

namespace core {

// The comparison in plain Slovak (UTF-8), a sentence an element: which method is faster and
// by how much, or that they cannot be told apart, or that they are practically equal; what the
// step itself costs and what each method adds to it; a warning when the samples scatter; how
// many samples a main-window run spoiled. Every number is written by core::SlovakNumber, with a
// no-break space between a number and its unit.
std::vector<std::string> VerdictSentences(const ComparisonSummary& summary);

// The same sentences as one text, a line each: what the window shows and a screen reader says.
std::string VerdictText(const ComparisonSummary& summary);

}  // namespace core
