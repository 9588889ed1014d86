// Feeds arbitrary bytes to StrToInt and checks it against a model built another way: a
// regular expression for the shape of the text and a saturating 64-bit value for its size.
// Every value read is written back by IntToStr and checked against std::to_chars.
// Any crash, sanitizer report or disagreement stops the fuzzer.
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <regex>
#include <string>
#include <string_view>

#include "core/EConvertError.h"
#include "core/IntToStr.h"
#include "core/StrToInt.h"

namespace {

std::uint64_t SaturatingValue(std::string_view digits, unsigned base) {
    constexpr std::uint64_t kCeiling = std::uint64_t{1} << 40;  // far above any 32-bit value
    std::uint64_t value = 0;
    for (const char c : digits) {
        const auto digit = static_cast<std::uint64_t>(
            std::stoi(std::string(1, c), nullptr, static_cast<int>(base)));
        value = value * base + digit;
        if (value > kCeiling) return kCeiling;
    }
    return value;
}

std::optional<std::int32_t> Model(const std::string& text) {
    static const std::regex kHex(" *([+-]?)(\\$|0[xX]|[xX])([0-9a-fA-F]+)");
    static const std::regex kDecimal(" *([+-]?)([0-9]+)");
    std::smatch match;
    std::int64_t value = 0;
    bool negative = false;
    if (std::regex_match(text, match, kHex)) {
        negative = match[1] == "-";
        const std::uint64_t pattern = SaturatingValue(match[3].str(), 16);
        if (pattern > 0xFFFF'FFFF) return std::nullopt;
        value = static_cast<std::int32_t>(static_cast<std::uint32_t>(pattern));  // read as signed
        if (negative) value = -value;
    } else if (std::regex_match(text, match, kDecimal)) {
        negative = match[1] == "-";
        const auto magnitude = static_cast<std::int64_t>(SaturatingValue(match[2].str(), 10));
        value = negative ? -magnitude : magnitude;
    } else {
        return std::nullopt;
    }
    // Negating the pattern of -2^31 stays -2^31 in 32 bits.
    if (value == std::int64_t{1} << 31 && negative) return INT32_MIN;
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

[[noreturn]] void Disagree(const std::string& text, const char* what) {
    std::fprintf(stderr, "On \"%s\": %s\n", text.c_str(), what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::optional<std::int32_t> expected = Model(text);
    if (TryStrToInt(text) != expected) Disagree(text, "TryStrToInt disagrees with the model");
    try {
        const std::int32_t actual = StrToInt(text);
        if (!expected) Disagree(text, "StrToInt accepted a text the model rejects");
        if (actual != *expected) Disagree(text, "StrToInt gave another value");
        std::array<char, 16> written{};
        const auto end = std::to_chars(written.data(), written.data() + written.size(), actual);
        if (IntToStr(actual).View() != std::string_view(written.data(), end.ptr)) {
            Disagree(text, "IntToStr writes the value otherwise than std::to_chars");
        }
    } catch (const EConvertError& error) {
        if (expected) Disagree(text, "StrToInt rejected a text the model accepts");
        if (error.Message() != "'" + text + "' is not a valid integer value" ||
            error.Quoted() != text) {
            Disagree(text, "StrToInt gave a wrong message");
        }
    }
    return 0;
}
