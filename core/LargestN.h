#pragma once

#include <cstdint>
#include <stdexcept>

namespace core {

// The largest n a timed run computes, the same for both methods so that every n tried in one
// can be compared with the other. The slowest run it allows, the recursive one, takes about
// 5 s on a 2-core machine (bench/core), and its recursion well under a tenth of the 8 MiB
// main-thread stack in every build we ship or test.
inline constexpr std::int32_t kLargestN = 20'000;

// An n above kLargestN.
class ENTooLarge : public std::runtime_error {
public:
    explicit ENTooLarge(std::int32_t n);
};

// Throws ENTooLarge; out of line, as it is never taken in a run that goes ahead.
[[noreturn]] void RefuseTooLargeN(std::int32_t n);

// n itself, after checking it against kLargestN.
inline std::int32_t WithinLargestN(std::int32_t n) {
    if (n > kLargestN) [[unlikely]] {
        RefuseTooLargeN(n);
    }
    return n;
}

}  // namespace core
