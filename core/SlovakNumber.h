#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace core {

// Numbers as the program shows them to its user, whatever the process locale: a decimal comma
// and a no-break space (U+00A0, UTF-8) between thousands, rounded to the nearest, halves away
// from zero. Every number the program writes for a person goes through here.

// numerator / denominator to `decimals` places, computed exactly. The denominator is positive
// and below 2^32, so that no product leaves 64 bits.
void AppendSlovakQuotient(std::string& text, std::uint64_t numerator, std::uint64_t denominator,
                          int decimals);

// Decimal digits of any length, as of a whole number too large for 64 bits, grouped by three.
void AppendSlovakDigits(std::string& text, std::string_view digits);

// value to `decimals` places (0 to 9), with a leading minus sign (U+2212, not the hyphen that
// typewriters made do with) when it rounds below zero. A value
// that is not finite, or too large for 64 bits once scaled, is written as "–", as no figure.
std::string SlovakNumber(double value, int decimals);

}  // namespace core
