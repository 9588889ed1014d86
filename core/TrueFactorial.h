#pragma once

#include <cstdint>
#include <string>

namespace core {

// n! as it really is, not wrapped to 32 bits, for the person who reads a wrapped result.

// The most digits a true n! is written out with: 34!, the first whose 32-bit remainder is 0,
// has 39 of them and 35! has 41. A larger one is given to three significant digits.
inline constexpr int kMostExactDigits = 40;

// The decimal digits of n! (n from 0), computed exactly while there are at most
// kMostExactDigits of them; empty for a larger n!.
std::string ExactFactorialDigits(std::int32_t n);

// n! to three significant digits: hundredths × 10^(exponent − 2), the hundredths from 100 to
// 999, and how many digits n! has.
struct RoundedFactorial {
    std::uint64_t hundredths = 0;
    std::uint64_t exponent = 0;
    std::uint64_t digits = 0;

    bool operator==(const RoundedFactorial&) const = default;
};

// n! (n from 2 to core::kLargestN) rounded so, from the logarithm of the gamma function.
RoundedFactorial RoundFactorial(std::int32_t n);

}  // namespace core
