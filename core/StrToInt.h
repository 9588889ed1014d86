#pragma once

#include <cstdint>
#include <string_view>

// Reads a whole text as a 32-bit integer: leading spaces, one optional sign, then decimal
// digits or a hexadecimal number after "$", "x", "X", "0x" or "0X"; nothing may follow.
// Throws EConvertError "'<text>' is not a valid integer value" otherwise.
std::int32_t StrToInt(std::string_view text);
