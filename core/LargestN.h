#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include "core/RecursionStack.h"

namespace core {

// The largest n a timed run computes, the same for both methods so that every n tried in one
// can be compared with the other. Set in CMakeLists.txt, where the man page takes it too: it
// holds the slowest run, the recursive one, to seconds (README, measured by bench/core), and
// its recursion well under a tenth of an 8 MiB main-thread stack in every build we make.
inline constexpr std::int32_t kLargestN = FAKTORIAL_LARGEST_N;

// An n above kLargestN.
class ENTooLarge : public std::runtime_error {
public:
    explicit ENTooLarge(std::int32_t n);
};

// An n whose recursion would not fit in the room the running thread's stack holds for it
// (RoomForRecursion); says so with the formula and names the largest n that would fit.
class ENTooDeep : public std::runtime_error {
public:
    ENTooDeep(std::int32_t n, std::size_t room, RecursionStack stack);
    std::int32_t LargestThatFits() const noexcept { return largestThatFits_; }

private:
    std::int32_t largestThatFits_;
};

// Throws ENTooLarge; out of line, as it is never taken in a run that goes ahead.
[[noreturn]] void RefuseTooLargeN(std::int32_t n);

// Bytes the running thread's stack holds for the recursion's levels: what it had left where it
// started (core/ThreadStack.h) less what is kept for the frames a run is made from, on the main
// thread Qt's event loop and a button's handler. One figure for the thread, so that a refusal
// and every sentence about that thread name the same largest n; smaller only where a run is
// made from deeper than was kept for, so that it still cannot overflow.
std::size_t RoomForRecursion() noexcept;

// Throws ENTooDeep when the recursion at n would not fit in this thread's stack. The same
// for both methods, so that every n run by one can be run by the other.
void RefuseNTooDeepForStack(std::int32_t n);

// n itself, after checking it against kLargestN and the stack left to this thread.
inline std::int32_t WithinLargestN(std::int32_t n) {
    if (n > kLargestN) [[unlikely]] {
        RefuseTooLargeN(n);
    }
    RefuseNTooDeepForStack(n);
    return n;
}

}  // namespace core
