#pragma once

namespace stats {

// The confidence of every interval the program states.
inline constexpr double kConfidenceLevel = 0.95;

}  // namespace stats
