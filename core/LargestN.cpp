#include "core/LargestN.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "core/CallStack.h"
#include "core/SlovakNumber.h"
#include "core/ThreadStack.h"
#include "core/UnitText.h"

namespace core {

namespace {

// Kept below where a thread started for the frames a run is made from: on the main thread
// Qt's event loop, a button's handler and the run, a few KiB deep (more under the sanitizers).
constexpr std::size_t kRunReserve = 64 * 1024;

// Kept below the check for the frames between it and the method, and the deepest call's own.
constexpr std::size_t kBelowTheCheck = 16 * 1024;

std::size_t Less(std::size_t bytes, std::size_t kept) noexcept {
    return bytes < kept ? 0 : bytes - kept;
}

// Whose stack a refusal is about: the program runs on two threads.
const char* ThisThreadsName() noexcept {
    return OnMainThread() ? "hlavného vlákna, v ktorom počítajú tlačidlá"
                          : "vlastného vlákna porovnania";
}

}  // namespace

ENTooLarge::ENTooLarge(std::int32_t n)
    : std::runtime_error(std::string("n = ") + std::to_string(n) +
                         " je príliš veľké: najväčšie n, ktoré obe metódy počítajú, je " +
                         std::to_string(kLargestN)) {}

ENTooDeep::ENTooDeep(std::int32_t n, std::size_t room, RecursionStack stack)
    : std::runtime_error("n\u00A0=\u00A0" + SlovakNumber(n, 0) + " je príliš veľké pre zásobník " +
                         ThisThreadsName() + ": rekurzia by potrebovala " +
                         RecursionBytesText(n, stack) + ", ale zásobník na ňu má len " +
                         BytesText(static_cast<double>(room)) +
                         "; najväčšie n, ktoré tam obe metódy počítajú, je " +
                         SlovakNumber(LargestNThatFits(room, stack), 0)),
      largestThatFits_(LargestNThatFits(room, stack)) {}

void RefuseTooLargeN(std::int32_t n) { throw ENTooLarge(n); }

std::size_t RoomForRecursion() noexcept {
    return std::min(Less(StackLeftAtThreadStart(), kRunReserve),
                    Less(StackLeftOnThisThread(), kBelowTheCheck));
}

void RefuseNTooDeepForStack(std::int32_t n) {
    if (n < 2) return;  // no recursion, and no reading of the stack's bounds
    const std::size_t room = RoomForRecursion();
    if (RecursionBytes(n, {kMostStackPerRecursionLevel, kMostStackPerRecursionLevel}) <= room) {
        return;  // room for the most a level and the deepest call can take
    }
    // A small stack, as under a lowered `ulimit -s`: only now is the recursion measured, once,
    // so that a run with room to spare never pays for it.
    const RecursionStack stack = MeasuredRecursionStack();
    if (n <= LargestNThatFits(room, stack)) return;
    throw ENTooDeep(n, room, stack);
}

}  // namespace core
