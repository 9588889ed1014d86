#pragma once

#include <cstdint>

namespace core {

// 10 to the exponent, exactly, for exponents 0 to 19.
constexpr std::uint64_t PowerOfTen(int exponent) noexcept {
    std::uint64_t power = 1;
    for (int step = 0; step < exponent; ++step) power *= 10;
    return power;
}

}  // namespace core
