#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace report {

// The words the picture of what a step is made of writes beside its lanes.

// The end of a method's row: the whole step's time and, where it was measured at the same n,
// the stack the method's call takes: "58,0 µs, zásobník 320 000 B".
std::string StepRowEnd(double stepNanoseconds, std::optional<std::size_t> stackBytes);

// The legend's label of the outline drawn around a whole step: "celý krok".
std::string WholeStepLabel();

}  // namespace report
