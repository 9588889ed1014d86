#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

// Reading a whole text as a 32-bit integer: leading spaces, one optional sign, then decimal
// digits or a hexadecimal number after "$", "x", "X", "0x" or "0X"; nothing may follow.

namespace core {

inline constexpr std::uint32_t kMaxPositive = 2'147'483'647;
inline constexpr std::uint32_t kMaxNegated = 2'147'483'648;  // as -2147483648

// Reads a run of decimal digits into value; false when the run is empty, holds anything else
// or is worth more than largest. The result comes as a flag and an out-parameter, as with
// std::from_chars, because a timed run reads digits once per repetition and GCC builds a
// returned std::optional in memory.
constexpr bool ReadDecimalDigits(std::string_view digits, std::uint32_t largest,
                                 std::uint32_t& value) noexcept {
    if (digits.empty()) return false;
    // Ten digits fit 64 bits, so the run is read with no overflow check per digit and the
    // value is checked once. A longer run can fit 32 bits only through its leading zeros.
    if (digits.size() > 10) {
        digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size() - 1));
        if (digits.size() > 10) return false;
    }
    std::uint64_t number = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') return false;
        number = number * 10 + static_cast<std::uint64_t>(c - '0');
    }
    if (number > largest) return false;
    value = static_cast<std::uint32_t>(number);
    return true;
}

// The rest of the grammar, out of line: spaces, a sign, hexadecimal numbers.
bool ReadWithSpacesSignOrPrefix(std::string_view text, std::int32_t& value) noexcept;

// The whole grammar, read into value; false when the text is no number. Plain digits, the text a
// timed run reads once per repetition, are read in place.
inline bool ReadInteger(std::string_view text, std::int32_t& value) noexcept {
    if (std::uint32_t digits = 0; ReadDecimalDigits(text, kMaxPositive, digits)) {
        value = static_cast<std::int32_t>(digits);
        return true;
    }
    return ReadWithSpacesSignOrPrefix(text, value);
}

[[noreturn]] void RefuseText(std::string_view text);

}  // namespace core

// The value, or nothing when the text is no number.
inline std::optional<std::int32_t> TryStrToInt(std::string_view text) noexcept {
    if (std::int32_t value = 0; core::ReadInteger(text, value)) return value;
    return std::nullopt;
}

// The value; throws EConvertError "'<text>' is not a valid integer value" when there is none.
// Built on the same reading as TryStrToInt but not on its std::optional, which GCC builds in
// memory: that cost a timed run 2 to 4 ns in every repetition.
inline std::int32_t StrToInt(std::string_view text) {
    if (std::int32_t value = 0; core::ReadInteger(text, value)) return value;
    core::RefuseText(text);
}
