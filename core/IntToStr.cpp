#include "IntToStr.h"

#include <charconv>

std::string IntToStr(std::int32_t value) {
    char digits[11];  // "-2147483648"
    const auto end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
    return {std::begin(digits), end};
}
