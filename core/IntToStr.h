#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace core {

// Plain decimal text of a 32-bit integer, "-" first when negative, held in place: a timed
// run writes one per repetition, and none of them may cost a heap allocation.
//
// Written here rather than by std::to_chars, which finds the length first and then takes
// the digits off pair by pair, each division waiting for the one before: here the digits
// are cut into pairs side by side and counted apart. A repetition of the timed run through
// the window takes a tenth less so where the result has nine or ten digits, and no more
// where it is short (bench/core/IntToStrBench.cpp, bench/ui).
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
        std::uint32_t lastFour = magnitude;
        if (magnitude >= 10'000) {
            const std::uint32_t rest = magnitude % 100'000'000;
            const std::uint32_t middleFour = rest / 10'000;
            lastFour = rest % 10'000;
            WritePair(1, magnitude / 100'000'000);  // at most 42
            WritePair(3, middleFour / 100);
            WritePair(5, middleFour % 100);
        }
        WritePair(7, lastFour / 100);
        WritePair(9, lastFour % 100);
        first_ = chars_.size() - DigitCount(magnitude);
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

    static constexpr std::array<std::uint32_t, 10> kPowersOfTen{
        1, 10, 100, 1'000, 10'000, 100'000, 1'000'000, 10'000'000, 100'000'000, 1'000'000'000};

    void WritePair(std::size_t at, std::uint32_t pair) noexcept {
        std::memcpy(&chars_[at], &kPairs[2 * pair], 2);
    }

    // From the number of bits: 1233 / 4096 is just above log10(2), so the count of a
    // magnitude of at least one is the guess or one more.
    static constexpr std::size_t DigitCount(std::uint32_t magnitude) noexcept {
        const auto guess = static_cast<std::size_t>(std::bit_width(magnitude) * 1233 >> 12);
        return guess + (magnitude >= kPowersOfTen[guess] ? 1 : 0);
    }

    // A sign and ten digits. The text runs from first_ to the end; what stands before it
    // (leading zeros, or nothing written) is never read.
    std::array<char, 11> chars_;
    std::size_t first_;
};

}  // namespace core

inline core::DecimalText IntToStr(std::int32_t value) noexcept { return core::DecimalText(value); }
