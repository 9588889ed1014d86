#include "core/StrToInt.h"

#include <optional>

#include "core/EConvertError.h"

namespace core {
namespace {

constexpr std::uint32_t kLastSafeHex = 0x0FFF'FFFF;  // one more digit still fits 32 bits

std::optional<std::uint32_t> HexDigit(char c) {
    if (c >= '0' && c <= '9') return static_cast<std::uint32_t>(c - '0');
    if (c >= 'a' && c <= 'f') return static_cast<std::uint32_t>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F') return static_cast<std::uint32_t>(c - 'A' + 10);
    return std::nullopt;
}

bool IsHexPrefix(std::string_view rest, std::size_t& prefixLength) {
    if (rest.starts_with('$') || rest.starts_with('x') || rest.starts_with('X')) {
        prefixLength = 1;
        return true;
    }
    if (rest.starts_with("0x") || rest.starts_with("0X")) {
        prefixLength = 2;
        return true;
    }
    return false;
}

// The magnitude's 32-bit pattern, or nothing when a digit is missing, foreign or too many.
std::optional<std::uint32_t> ParseHex(std::string_view digits) {
    if (digits.empty()) return std::nullopt;
    std::uint32_t value = 0;
    for (const char c : digits) {
        const auto digit = HexDigit(c);
        if (!digit || value > kLastSafeHex) return std::nullopt;
        value = value << 4 | *digit;
    }
    return value;
}

std::optional<std::uint32_t> ParseDecimal(std::string_view digits, bool negative) {
    std::uint32_t value = 0;
    if (!ReadDecimalDigits(digits, negative ? kMaxNegated : kMaxPositive, value)) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

bool ReadWithSpacesSignOrPrefix(std::string_view text, std::int32_t& value) noexcept {
    const std::size_t firstNonSpace = text.find_first_not_of(' ');
    if (firstNonSpace == std::string_view::npos) return false;  // empty or spaces only
    std::string_view rest = text.substr(firstNonSpace);

    const bool negative = rest.starts_with('-');
    if (negative || rest.starts_with('+')) rest.remove_prefix(1);

    std::size_t prefixLength = 0;
    const auto magnitude = IsHexPrefix(rest, prefixLength) ? ParseHex(rest.substr(prefixLength))
                                                           : ParseDecimal(rest, negative);
    if (!magnitude) return false;
    // Two's complement: "-" negates the 32-bit pattern, which is then read as signed.
    value = static_cast<std::int32_t>(negative ? 0u - *magnitude : *magnitude);
    return true;
}

void RefuseText(std::string_view text) { throw EConvertError(text); }

}  // namespace core
