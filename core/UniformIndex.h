#pragma once

#include <cstdint>
#include <random>

namespace core {

// An index below bound (at least 1), each equally likely. std::mt19937_64 gives the same
// numbers everywhere but std::uniform_int_distribution's way of bounding them is each library's
// own, so this draws by rejection itself: the same seed gives the same indices on every
// platform, and thus the same figures and text.
inline std::uint64_t UniformIndex(std::mt19937_64& engine, std::uint64_t bound) {
    // 2^64 mod bound: the draws below it would make the smallest indices more likely.
    const std::uint64_t biased = (0 - bound) % bound;
    for (;;) {
        const std::uint64_t draw = engine();
        if (draw >= biased) return draw % bound;
    }
}

}  // namespace core
