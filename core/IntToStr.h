#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#ifndef __SIZEOF_INT128__
#error "core/IntToStr.h needs unsigned __int128, which GCC and clang have on 64-bit targets"
#endif

namespace core {

// Plain decimal text of a 32-bit integer, "-" first when negative, held in place: a timed
// run writes one per repetition, and none of them may cost a heap allocation.
//
// Written here rather than by std::to_chars, which takes the digits off pair by pair with a
// division for each. Here one multiplication gives the leading digits together with a binary
// fraction that holds the rest, and each further pair is the whole part of that fraction
// times 100: a few instructions a pair, which is what a repetition's overhead is made of
// (bench/core/IntToStrBench.cpp, bench/ui).
class DecimalText {
public:
    explicit DecimalText(std::int32_t value) noexcept {
        // Zero, the result of every n from 34 up, is written without arithmetic: a timed
        // run's repetitions then need not wait for their method's result to write it.
        if (value == 0) {
            chars_.back() = '0';
            first_ = chars_.size() - 1;
            return;
        }
        const bool negative = value < 0;
        // Negated in unsigned arithmetic, where -2147483648 has a magnitude too.
        const auto magnitude =
            negative ? 0U - static_cast<std::uint32_t>(value) : static_cast<std::uint32_t>(value);
        if (magnitude < 100) {
            WritePairs<1>(magnitude);
        } else if (magnitude < 10'000) {
            WritePairs<2>(magnitude);
        } else if (magnitude < 1'000'000) {
            WritePairs<3>(magnitude);
        } else if (magnitude < 100'000'000) {
            WritePairs<4>(magnitude);
        } else {
            WritePairs<5>(magnitude);
        }
        if (negative) chars_[--first_] = '-';
    }

    // The text, valid only while this object lives: asked for by name, so that a view cannot
    // be taken of a temporary unseen.
    std::string_view View() const noexcept {
        return {chars_.data() + first_, chars_.size() - first_};
    }

private:
    // "00" to "99", each pair read and written as one piece.
    static constexpr std::array<char, 200> kPairs = [] {
        std::array<char, 200> pairs{};
        for (std::size_t pair = 0; pair < 100; ++pair) {
            pairs[2 * pair] = static_cast<char>('0' + pair / 10);
            pairs[2 * pair + 1] = static_cast<char>('0' + pair % 10);
        }
        return pairs;
    }();

    // One multiplication of two 64-bit numbers gives both halves of the product.
    __extension__ using Wide = unsigned __int128;

    static constexpr std::size_t kCapacity = 11;  // a sign and ten digits

    static constexpr std::uint64_t PowerOfTen(std::size_t exponent) noexcept {
        std::uint64_t power = 1;
        for (std::size_t i = 0; i < exponent; ++i) power *= 10;
        return power;
    }

    void WritePair(std::size_t at, std::uint64_t pair) noexcept {
        std::memcpy(&chars_[at], &kPairs[2 * pair], 2);
    }

    // Writes a magnitude of 2 * Pairs - 1 or 2 * Pairs digits as Pairs pairs, in the first
    // case with a zero before the text. With p = 2 * (Pairs - 1), fixed holds magnitude / 10^p
    // in 64.64 fixed point, too high by less than magnitude * 2^-64 < 2^-32 < 10^-p: the
    // fraction is the rest of the digits, r / 10^p, plus an error smaller than its step.
    // Multiplying it by 100, exact in 128 bits, moves the next pair into the upper half and
    // the error stays smaller than the step of the digits still to come.
    template <std::size_t Pairs>
    void WritePairs(std::uint32_t magnitude) noexcept {
        constexpr std::size_t kAt = kCapacity - 2 * Pairs;
        if constexpr (Pairs == 1) {
            WritePair(kAt, magnitude);
        } else {
            constexpr std::uint64_t kScale =
                static_cast<std::uint64_t>((Wide{1} << 64) / PowerOfTen(2 * Pairs - 2)) + 1;
            Wide fixed = Wide{magnitude} * kScale;
            WritePair(kAt, static_cast<std::uint64_t>(fixed >> 64));
            for (std::size_t pair = 1; pair < Pairs; ++pair) {
                fixed = Wide{static_cast<std::uint64_t>(fixed)} * 100;
                WritePair(kAt + 2 * pair, static_cast<std::uint64_t>(fixed >> 64));
            }
        }
        first_ = kAt + (magnitude < PowerOfTen(2 * Pairs - 1) ? 1 : 0);
    }

    // The text runs from first_ to the end; what stands before it (a leading zero, or
    // nothing written) is never read.
    std::array<char, kCapacity> chars_;
    std::size_t first_;
};

}  // namespace core

inline core::DecimalText IntToStr(std::int32_t value) noexcept { return core::DecimalText(value); }
