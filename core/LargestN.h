#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>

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

// An n whose recursion would not fit in the stack the running thread has left; names the
// largest n that would.
class ENTooDeep : public std::runtime_error {
public:
    ENTooDeep(std::int32_t n, std::int32_t largestThatFits);
    std::int32_t LargestThatFits() const noexcept { return largestThatFits_; }

private:
    std::int32_t largestThatFits_;
};

// Throws ENTooLarge; out of line, as it is never taken in a run that goes ahead.
[[noreturn]] void RefuseTooLargeN(std::int32_t n);

// Bytes of a stack with `stackLeft` left that the recursion's levels may take: what is left
// once the frames between a run and the method are allowed for.
std::size_t StackForRecursion(std::size_t stackLeft) noexcept;

// How many levels of the recursion, at `bytesPerLevel` (above 0) each, fit in a stack with
// `stackLeft` left.
std::size_t LevelsThatFit(std::size_t stackLeft, std::size_t bytesPerLevel) noexcept;

// Whether the recursion at n fits in a stack with room for `levels`: n below 2 does not recurse.
bool RecursionFits(std::int32_t n, std::size_t levels) noexcept;

// The largest n a run on a stack with room for `levels` computes: those levels, between 1 (no
// recursion) and kLargestN.
std::int32_t LargestNThatFits(std::size_t levels) noexcept;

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
