#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

namespace core {

// Whether two texts hold the same bytes. A box compares the text a timed run hands it with
// its own once per repetition, most often a result of nine to eleven characters: texts of 8
// to 16 bytes are compared here in two overlapping 8-byte words, as a call of memcmp costs
// such a repetition a tenth of its time.
inline bool SameText(std::string_view a, std::string_view b) noexcept {
    const std::size_t size = a.size();
    if (size != b.size()) return false;
    if (size < 8 || size > 16) return a == b;
    const auto word = [](std::string_view text, std::size_t at) {
        std::uint64_t bytes = 0;
        std::memcpy(&bytes, text.data() + at, sizeof bytes);
        return bytes;
    };
    return ((word(a, 0) ^ word(b, 0)) | (word(a, size - 8) ^ word(b, size - 8))) == 0;
}

}  // namespace core
