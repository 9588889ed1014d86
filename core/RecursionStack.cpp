#include "core/RecursionStack.h"

#include <algorithm>

#include "core/CountText.h"
#include "core/LargestN.h"
#include "core/SlovakNumber.h"
#include "core/UnitText.h"

namespace core {

std::size_t RecursionLevels(std::int32_t n) noexcept {
    return n < 2 ? 0 : static_cast<std::size_t>(n) - 1;
}

std::size_t RecursionBytes(std::int32_t n, RecursionStack stack) noexcept {
    return RecursionLevels(n) * stack.perLevel + stack.deepestCall;
}

std::int32_t LargestNThatFits(std::size_t room, RecursionStack stack) noexcept {
    if (room < stack.deepestCall) return 1;
    // n - 1 levels: the largest n is one above the levels that fit.
    const std::size_t levels = (room - stack.deepestCall) / stack.perLevel;
    return static_cast<std::int32_t>(
        std::min<std::size_t>(levels, static_cast<std::size_t>(kLargestN) - 1) + 1);
}

std::string RecursionBytesText(std::int32_t n, RecursionStack stack) {
    const auto bytes = [](std::size_t count) { return BytesText(static_cast<double>(count)); };
    return CountText(static_cast<double>(RecursionLevels(n)), "úroveň", "úrovne", "úrovní") +
           "\u00A0×\u00A0" + bytes(stack.perLevel) + " + " + bytes(stack.deepestCall) + " = " +
           bytes(RecursionBytes(n, stack));
}

}  // namespace core
