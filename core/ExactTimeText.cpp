#include "core/ExactTimeText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <string_view>

namespace core {
namespace {

// The decimal digits of value, grouped by three with no-break spaces.
void AppendGrouped(std::string& text, std::uint64_t value) {
    std::array<char, 20> room;
    const char* end = std::to_chars(room.data(), room.data() + room.size(), value).ptr;
    const std::string_view digits(room.data(), static_cast<std::size_t>(end - room.data()));
    for (std::size_t index = 0; index < digits.size(); ++index) {
        if (index > 0 && (digits.size() - index) % 3 == 0) {
            text += "\u00A0";
        }
        text += digits[index];
    }
}

// numerator / denominator rounded to the nearest 10^-decimals, with a decimal comma. The
// whole part and the remainder are rounded apart, so that no product leaves 64 bits: the
// remainder is below the denominator, and the denominators here stay below 2^32.
void AppendQuotient(std::string& text, std::uint64_t numerator, std::uint64_t denominator,
                    int decimals) {
    std::uint64_t scale = 1;
    for (int decimal = 0; decimal < decimals; ++decimal) {
        scale *= 10;
    }
    std::uint64_t whole = numerator / denominator;
    std::uint64_t fraction =
        (numerator % denominator * scale * 2 + denominator) / (denominator * 2);
    if (fraction == scale) {
        ++whole;
        fraction = 0;
    }
    AppendGrouped(text, whole);
    text += ',';
    for (std::uint64_t place = scale / 10; place > 0; place /= 10) {
        text += static_cast<char>('0' + fraction / place % 10);
    }
}

}  // namespace

std::string ExactTimeText(std::chrono::nanoseconds elapsed, int repetitions) {
    const auto nanoseconds =
        static_cast<std::uint64_t>(std::max(elapsed, std::chrono::nanoseconds::zero()).count());
    std::string text;
    AppendQuotient(text, nanoseconds, 1'000'000, 3);
    text += " ms, t. j. ";
    AppendQuotient(text, nanoseconds, static_cast<std::uint64_t>(repetitions), 2);
    text += " ns na jedno opakovanie";
    return text;
}

}  // namespace core
