#pragma once

#include <cstddef>
#include <cstdint>

namespace stats {

// An index below bound (at least 1), each equally likely, from a 64-bit engine. The standard's
// std::uniform_int_distribution bounds numbers each library its own way, so this bounds them
// itself: the same seed gives the same indices on every platform, and thus the same figures and
// text.
//
// Lemire's multiply-and-shift: the high 64 bits of draw * bound are the index, and the rare
// draws whose low 64 bits fall below 2^64 mod bound are drawn again, as they would favour some
// indices. It spares the division per draw that a modulo costs: the bootstrap draws millions.
template <class Engine>
std::uint64_t UniformIndex(Engine& engine, std::uint64_t bound) {
    // 64 x 64 -> 128 bits from 32-bit halves, so that no compiler extension is needed.
    const auto multiply = [bound](std::uint64_t draw, std::uint64_t& low) {
        const std::uint64_t mask = 0xffff'ffffu;
        const std::uint64_t lowLow = (draw & mask) * (bound & mask);
        const std::uint64_t highLow = (draw >> 32) * (bound & mask);
        const std::uint64_t lowHigh = (draw & mask) * (bound >> 32);
        const std::uint64_t highHigh = (draw >> 32) * (bound >> 32);
        const std::uint64_t middle = (lowLow >> 32) + (highLow & mask) + (lowHigh & mask);
        low = (middle << 32) | (lowLow & mask);
        return highHigh + (highLow >> 32) + (lowHigh >> 32) + (middle >> 32);
    };
    std::uint64_t low = 0;
    std::uint64_t index = multiply(engine(), low);
    if (low < bound) {
        const std::uint64_t biased = (0 - bound) % bound;  // 2^64 mod bound
        while (low < biased) index = multiply(engine(), low);
    }
    return index;
}

// The same for an index into a container of `size` elements, in its own size type: below the
// size, so it fits on 32-bit targets too.
template <class Engine>
std::size_t IndexBelow(Engine& engine, std::size_t size) {
    return static_cast<std::size_t>(UniformIndex(engine, size));
}

}  // namespace stats
