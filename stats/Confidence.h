#pragma once

namespace core {

// The confidence of every interval the program states.
inline constexpr double kConfidenceLevel = 0.95;

}  // namespace core
