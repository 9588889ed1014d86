#pragma once

#include <array>
#include <charconv>
#include <cstdint>
#include <string_view>

namespace core {

// Plain decimal text of a 32-bit integer, "-" first when negative, held in place: a timed
// run writes one per repetition, and none of them may cost a heap allocation.
class DecimalText {
public:
    explicit DecimalText(std::int32_t value) noexcept
        : length_(static_cast<std::size_t>(
              std::to_chars(digits_.data(), digits_.data() + digits_.size(), value).ptr -
              digits_.data())) {}

    // The text, valid only while this object lives: asked for by name, so that a view cannot
    // be taken of a temporary unseen.
    std::string_view View() const noexcept { return {digits_.data(), length_}; }

private:
    std::array<char, 11> digits_;  // room for "-2147483648"; to_chars fills what is shown
    std::size_t length_;
};

}  // namespace core

inline core::DecimalText IntToStr(std::int32_t value) noexcept { return core::DecimalText(value); }
