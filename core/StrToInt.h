#pragma once

#include <cstdint>
#include <string_view>

namespace core {

// Reads a whole text as a 32-bit integer: leading spaces, one optional sign, then decimal
// digits or a hexadecimal number after "$", "x", "X", "0x" or "0X"; nothing may follow.
// Throws EConvertError "'<text>' is not a valid integer value" otherwise.
std::int32_t StrToIntByFullGrammar(std::string_view text);

}  // namespace core

// The same, with the commonest text read in place: a timed run converts its input once per
// repetition, and up to nine plain digits can neither overflow nor need the full grammar.
inline std::int32_t StrToInt(std::string_view text) {
    if (text.empty() || text.size() > 9) {
        return core::StrToIntByFullGrammar(text);
    }
    std::int32_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return core::StrToIntByFullGrammar(text);
        }
        value = value * 10 + (c - '0');
    }
    return value;
}
