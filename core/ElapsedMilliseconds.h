#pragma once

#include <chrono>
#include <cstdint>

namespace core {

// Whole milliseconds from start to end, rounded to the nearest and held to the range of
// the 32-bit count that the time boxes show.
std::int32_t ElapsedMilliseconds(std::chrono::nanoseconds start, std::chrono::nanoseconds end);

}  // namespace core
