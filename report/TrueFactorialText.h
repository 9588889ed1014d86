#pragma once

#include <cstdint>
#include <string>

namespace report {

// n! (n from 0 to core::kLargestN) in Slovak number format: "13! = 6 227 020 800" exactly, up
// to core::kMostExactDigits digits, a larger one as "20 000! ≈ 1,82 · 10^77 337 (77 338
// číslic)" (core::RoundFactorial). No-break spaces (U+00A0) hold each number together.
std::string TrueFactorialText(std::int32_t n);

}  // namespace report
