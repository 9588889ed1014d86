#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "comparison/ComparisonSummary.h"

namespace report {

// The words the picture of what a step is made of writes beside its lanes.

// The end of a method's row: the whole step's time and, where it was measured at the same n,
// the stack the method's call takes: "58,0 µs, zásobník 320 000 B".
std::string StepRowEnd(double stepNanoseconds, std::optional<std::size_t> stackBytes);

// What a screen reader gets with the picture: why a step is not its parts added up
// (BreakdownSentences, report/Headline.h), as one paragraph; empty where they say nothing.
std::string StepPictureDescription(const comparison::ComparisonSummary& summary);

// The legend's label of the outline drawn around a whole step: "celý krok".
std::string WholeStepLabel();

}  // namespace report
