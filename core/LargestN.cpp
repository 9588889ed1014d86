#include "core/LargestN.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "core/CallStack.h"
#include "core/ThreadStack.h"

namespace core {

namespace {

// What the run needs beside the recursion's levels: the frames between here and the
// method, and the deepest call's own.
constexpr std::size_t kReserve = 16 * 1024;

}  // namespace

ENTooLarge::ENTooLarge(std::int32_t n)
    : std::runtime_error(std::string("n = ") + std::to_string(n) +
                         " je príliš veľké: najväčšie n, ktoré obe metódy počítajú, je " +
                         std::to_string(kLargestN)) {}

ENTooDeep::ENTooDeep(std::int32_t n, std::int32_t largestThatFits)
    : std::runtime_error(std::string("n = ") + std::to_string(n) +
                         " je príliš veľké pre zásobník: najväčšie n, ktoré tu obe metódy "
                         "počítajú, je " +
                         std::to_string(largestThatFits)),
      largestThatFits_(largestThatFits) {}

void RefuseTooLargeN(std::int32_t n) { throw ENTooLarge(n); }

std::size_t StackForRecursion(std::size_t stackLeft) noexcept {
    return stackLeft < kReserve ? 0 : stackLeft - kReserve;
}

std::size_t LevelsThatFit(std::size_t stackLeft, std::size_t bytesPerLevel) noexcept {
    return StackForRecursion(stackLeft) / bytesPerLevel;
}

bool RecursionFits(std::int32_t n, std::size_t levels) noexcept {
    return n < 2 || static_cast<std::size_t>(n) <= levels;
}

std::int32_t LargestNThatFits(std::size_t levels) noexcept {
    return static_cast<std::int32_t>(std::clamp<std::size_t>(levels, 1, kLargestN));
}

void RefuseNTooDeepForStack(std::int32_t n) {
    if (RecursionFits(n, 0)) return;  // no recursion, and no reading of the stack's bounds
    const std::size_t left = StackLeftOnThisThread();
    if (RecursionFits(n, LevelsThatFit(left, kMostStackPerRecursionLevel))) {
        return;  // room for the most a level can take
    }
    // A small stack, as under a lowered `ulimit -s`: only now is a level measured, once, so
    // that a run with room to spare never pays for it.
    const std::size_t fits = LevelsThatFit(left, StackPerRecursionLevel());
    if (RecursionFits(n, fits)) return;
    throw ENTooDeep(n, LargestNThatFits(fits));
}

}  // namespace core
