#pragma once

#include <cstdint>
#include <string>

namespace report {

// n! as it really is, not wrapped to 32 bits, for the person who reads a wrapped result.

// The most digits a true n! is written out with: 34!, the first whose 32-bit remainder is 0,
// has 39 of them and 35! has 41. A larger one is given to three significant digits.
inline constexpr int kMostExactDigits = 40;

// The decimal digits of n! (n from 0), computed exactly while there are at most
// kMostExactDigits of them; empty for a larger n!.
std::string ExactFactorialDigits(std::int32_t n);

// n! (n from 0 to core::kLargestN) in Slovak number format: "13! = 6 227 020 800" exactly, a
// larger one as "20 000! ≈ 1,82 · 10^77 337 (77 338 číslic)", from the logarithm of the gamma
// function. No-break spaces (U+00A0) hold each number together.
std::string TrueFactorialText(std::int32_t n);

}  // namespace report
