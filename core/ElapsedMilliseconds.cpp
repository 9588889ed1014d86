#include "core/ElapsedMilliseconds.h"

#include <algorithm>
#include <limits>

namespace core {

std::int32_t ElapsedMilliseconds(std::chrono::nanoseconds start, std::chrono::nanoseconds end) {
    const auto milliseconds = std::chrono::round<std::chrono::milliseconds>(end - start).count();
    constexpr std::int64_t kLongest = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(milliseconds, 0, kLongest));
}

}  // namespace core
