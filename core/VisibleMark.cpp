#include "core/VisibleMark.h"

#include <array>
#include <charconv>
#include <cstddef>

namespace core {
namespace {

constexpr char32_t kFirstControlPicture = U'\u2400';  // ␀; the other C0 controls follow
constexpr char32_t kDeletePicture = U'\u2421';        // ␡

// c, below U+10000, in UTF-8.
std::string Utf8(char32_t c) {
    std::string text;
    text += static_cast<char>(0xE0U | (c >> 12));
    text += static_cast<char>(0x80U | ((c >> 6) & 0x3FU));
    text += static_cast<char>(0x80U | (c & 0x3FU));
    return text;
}

}  // namespace

std::string VisibleMark(char32_t c) {
    if (c < 0x20) return Utf8(kFirstControlPicture + c);
    if (c == 0x7F) return Utf8(kDeletePicture);
    std::array<char, 8> hex;
    char* end =
        std::to_chars(hex.data(), hex.data() + hex.size(), static_cast<unsigned long>(c), 16).ptr;
    std::string number(hex.data(), end);
    for (char& digit : number) {
        if (digit >= 'a') digit = static_cast<char>(digit - 'a' + 'A');
    }
    if (number.size() < 4) number.insert(0, 4 - number.size(), '0');
    return "\u27E8U+" + number + "\u27E9";
}

}  // namespace core
