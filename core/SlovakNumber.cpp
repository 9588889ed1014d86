#include "core/SlovakNumber.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

#include "core/PowerOfTen.h"

namespace core {
namespace {

// The decimal digits of value, grouped by three with no-break spaces.
void AppendGrouped(std::string& text, std::uint64_t value) {
    std::array<char, 20> room;
    const char* end = std::to_chars(room.data(), room.data() + room.size(), value).ptr;
    AppendSlovakDigits(text,
                       std::string_view(room.data(), static_cast<std::size_t>(end - room.data())));
}

// whole, then `decimals` digits of fraction (below 10^decimals) after a comma.
void AppendFixed(std::string& text, std::uint64_t whole, std::uint64_t fraction, int decimals) {
    AppendGrouped(text, whole);
    if (decimals == 0) return;
    text += ',';
    for (std::uint64_t place = PowerOfTen(decimals - 1); place > 0; place /= 10) {
        text += static_cast<char>('0' + fraction / place % 10);
    }
}

}  // namespace

void AppendSlovakDigits(std::string& text, std::string_view digits) {
    for (std::size_t index = 0; index < digits.size(); ++index) {
        if (index > 0 && (digits.size() - index) % 3 == 0) {
            text += "\u00A0";
        }
        text += digits[index];
    }
}

// The whole part and the remainder are rounded apart: the remainder is below the denominator,
// so that its scaled product stays within 64 bits.
void AppendSlovakQuotient(std::string& text, std::uint64_t numerator, std::uint64_t denominator,
                          int decimals) {
    const std::uint64_t scale = PowerOfTen(decimals);
    std::uint64_t whole = numerator / denominator;
    std::uint64_t fraction =
        (numerator % denominator * scale * 2 + denominator) / (denominator * 2);
    if (fraction == scale) {
        ++whole;
        fraction = 0;
    }
    AppendFixed(text, whole, fraction, decimals);
}

std::string SlovakNumber(double value, int decimals) {
    const std::uint64_t scale = PowerOfTen(decimals);
    const double scaled = std::round(std::fabs(value) * static_cast<double>(scale));
    // 2^64 itself is exact in a double; anything from there on does not fit.
    if (!std::isfinite(scaled) || scaled >= 18446744073709551616.0) return "\u2013";
    const auto units = static_cast<std::uint64_t>(scaled);
    std::string text = std::signbit(value) && units != 0 ? "\u2212" : "";
    AppendFixed(text, units / scale, units % scale, decimals);
    return text;
}

}  // namespace core
