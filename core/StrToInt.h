#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>
#include <system_error>

#include "EConvertError.h"

// Reads a whole text as a 32-bit integer: leading spaces, one optional sign, then decimal
// digits or a hexadecimal number after "$", "x", "X", "0x" or "0X"; nothing may follow.
// Gives nothing for any other text. Inline, because a timed run converts its input once per
// repetition.
inline std::optional<std::int32_t> TryStrToInt(std::string_view text) noexcept {
    const std::size_t firstNonSpace = text.find_first_not_of(' ');
    if (firstNonSpace == std::string_view::npos) return std::nullopt;  // empty or spaces only
    std::string_view digits = text.substr(firstNonSpace);

    const bool negative = digits.starts_with('-');
    if (negative || digits.starts_with('+')) digits.remove_prefix(1);

    int base = 10;
    if (digits.starts_with("0x") || digits.starts_with("0X")) {
        base = 16;
        digits.remove_prefix(2);
    } else if (digits.starts_with('$') || digits.starts_with('x') || digits.starts_with('X')) {
        base = 16;
        digits.remove_prefix(1);
    }

    // from_chars itself refuses a second sign, a space, no digits at all and a magnitude
    // beyond 32 bits; leading zeros it takes, however many.
    std::uint32_t magnitude = 0;
    const char* const end = digits.data() + digits.size();
    if (const auto [stop, error] = std::from_chars(digits.data(), end, magnitude, base);
        error != std::errc{} || stop != end) {
        return std::nullopt;
    }
    // A decimal number is a signed value and must fit; a hexadecimal one is any 32-bit pattern.
    constexpr std::uint32_t kMaxPositive = 2'147'483'647;
    constexpr std::uint32_t kMaxNegated = 2'147'483'648;
    if (base == 10 && magnitude > (negative ? kMaxNegated : kMaxPositive)) return std::nullopt;
    // Two's complement: "-" negates the 32-bit pattern, which is then read as signed.
    return static_cast<std::int32_t>(negative ? 0u - magnitude : magnitude);
}

// The same, throwing EConvertError "'<text>' is not a valid integer value" for any other text.
inline std::int32_t StrToInt(std::string_view text) {
    if (const auto value = TryStrToInt(text)) return *value;
    throw EConvertError(text);
}
