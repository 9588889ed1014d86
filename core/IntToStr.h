#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "core/PowerOfTen.h"

namespace core {

// Plain decimal text of a 32-bit integer, "-" first when negative, held in place: a timed
// run writes one per repetition, and none of them may cost a heap allocation.
//
// Written here rather than by std::to_chars, which takes the digits off pair by pair with a
// division for each. Here one multiplication gives the leading digits together with a binary
// fraction that holds the rest, and each further pair is the whole part of that fraction
// times 100: a few instructions a pair, which is what a repetition's overhead is made of
// (bench/core/IntToStrBench.cpp, bench/ui). The products are of a word twice as wide as the
// fraction: 64 bits wherever a 32-bit value is converted, 128 where the compiler has them, as
// they save shifting the fraction out and masking it (IntToStrBench on amd64, 10-digit values,
// against 64-bit words).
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

    static constexpr std::size_t kCapacity = 11;  // a sign and ten digits

#ifdef __SIZEOF_INT128__
    __extension__ using Word = unsigned __int128;
    using Fraction = std::uint64_t;
#else
    using Word = std::uint64_t;
    using Fraction = std::uint32_t;
#endif
    static constexpr unsigned kFractionBits = 8 * sizeof(Fraction);

    // A magnitude of at most 2 * Pairs digits, with p = 2 * (Pairs - 1) of them after the
    // point, in fixed point: the upper half of a word is the leading pair, the lower half the
    // fraction r / 10^p that holds the rest, plus an error smaller than its step, 10^-p.
    // Multiplying the fraction by 100, exact in the word, moves the next pair into the upper
    // half and keeps the error below the step of the digits still to come.
    //
    // The fixed-point value is magnitude times scale = ceil(2^Bits / 10^p), an error of
    // e = magnitude * (scale * 10^p - 2^Bits) / (10^p * 2^Bits) above magnitude / 10^p. With
    // Bits the fraction's width that is already it, exact while e < 10^-p: 64 bits are enough
    // for every length, 32 bits for up to six digits. Longer magnitudes need more bits for e to
    // stay that small: the product is then cut to the fraction's width and rounded up, which
    // adds less than 2^-width, so exact while e + 2^-width < 10^-p. Bits is the fewest from the
    // fraction's width up for which every magnitude of the length is exact.
    template <std::size_t Pairs>
    struct FixedPoint {
        static constexpr Word kLargest = PowerOfTen(2 * static_cast<int>(Pairs)) - 1 < UINT32_MAX
                                             ? PowerOfTen(2 * static_cast<int>(Pairs)) - 1
                                             : UINT32_MAX;
        static constexpr Word kDivisor = PowerOfTen(2 * static_cast<int>(Pairs) - 2);

        static constexpr Word Scale(unsigned bits) noexcept {
            return ((Word{1} << bits) - 1) / kDivisor + 1;
        }
        // Both conditions above times 10^p * 2^Bits; scale * 10^p - 2^Bits < 10^p <= 10^8 and
        // the largest magnitude is below 2^32, so their product fits in 64 bits.
        static constexpr bool Exact(unsigned bits) noexcept {
            const Word excess = Scale(bits) * kDivisor - (Word{1} << bits);
            const Word room = bits == kFractionBits ? Word{1} << kFractionBits
                                                    : (Word{1} << (bits - kFractionBits)) *
                                                          ((Word{1} << kFractionBits) - kDivisor);
            return kLargest * excess < room;
        }
        static constexpr unsigned kBits = [] {
            unsigned bits = kFractionBits;
            while (bits < 2 * kFractionBits - 1 && !Exact(bits)) ++bits;
            return bits;
        }();
        static_assert(Exact(kBits), "no fraction holds these digits exactly");
        static_assert(kLargest * Scale(kBits) / Scale(kBits) == kLargest,
                      "the first product leaves the word");

        static constexpr Word kScale = Scale(kBits);
    };

    void WritePair(std::size_t at, Word pair) noexcept {
        std::memcpy(&chars_[at], &kPairs[2 * static_cast<std::size_t>(pair)], 2);
    }

    // Writes a magnitude of 2 * Pairs - 1 or 2 * Pairs digits as Pairs pairs, in the first
    // case with a zero before the text.
    template <std::size_t Pairs>
    void WritePairs(std::uint32_t magnitude) noexcept {
        constexpr std::size_t kAt = kCapacity - 2 * Pairs;
        if constexpr (Pairs == 1) {
            WritePair(kAt, magnitude);
        } else {
            using Fixed = FixedPoint<Pairs>;
            Word fixed = magnitude * Fixed::kScale;
            if constexpr (Fixed::kBits > kFractionBits) {
                fixed = (fixed >> (Fixed::kBits - kFractionBits)) + 1;
            }
            WritePair(kAt, fixed >> kFractionBits);
            for (std::size_t pair = 1; pair < Pairs; ++pair) {
                fixed = Word{static_cast<Fraction>(fixed)} * 100;
                WritePair(kAt + 2 * pair, fixed >> kFractionBits);
            }
        }
        first_ = kAt + (magnitude < PowerOfTen(2 * static_cast<int>(Pairs) - 1) ? 1 : 0);
    }

    // The text runs from first_ to the end; what stands before it (a leading zero, or
    // nothing written) is never read.
    std::array<char, kCapacity> chars_;
    std::size_t first_;
};

}  // namespace core

inline core::DecimalText IntToStr(std::int32_t value) noexcept { return core::DecimalText(value); }
