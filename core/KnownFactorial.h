#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/Factorial.h"

namespace core {

inline constexpr std::int32_t kFirstWrappedToZero = 34;

// Every 32-bit factorial below 34!, for the lookup below.
inline constexpr std::array<std::int32_t, kFirstWrappedToZero> kFactorials = [] {
    std::array<std::int32_t, kFirstWrappedToZero> table{};
    for (std::int32_t n = 0; n < kFirstWrappedToZero; ++n) {
        table[static_cast<std::size_t>(n)] = IterativeFactorial(n);
    }
    return table;
}();

// 34! holds 2 to the 32nd power, so from there on every wrapped factorial is 0.
static_assert(IterativeFactorial(kFirstWrappedToZero) == 0 &&
              IterativeFactorial(kFirstWrappedToZero - 1) != 0);

}  // namespace core

// n! looked up instead of computed: a timed run with this in place of a method costs what its
// step costs around the computation. Inline, so that it runs in place as the loop does.
constexpr std::int32_t KnownFactorial(std::int32_t n) {
    if (n < 0) {
        return 1;
    }
    return n < core::kFirstWrappedToZero ? core::kFactorials[static_cast<std::size_t>(n)] : 0;
}
