#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

#include "core/IntToStr.h"

namespace {

struct IntToStrCase {
    std::int32_t value;
    std::string_view text;
};

class IntToStrCases : public testing::TestWithParam<IntToStrCase> {};

TEST_P(IntToStrCases, WritePlainDecimal) {
    EXPECT_EQ(IntToStr(GetParam().value).View(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Table, IntToStrCases,
    testing::Values(IntToStrCase{0, "0"}, IntToStrCase{7, "7"}, IntToStrCase{5040, "5040"},
                    IntToStrCase{-1, "-1"}, IntToStrCase{-288522240, "-288522240"},
                    IntToStrCase{std::numeric_limits<std::int32_t>::max(), "2147483647"},
                    IntToStrCase{std::numeric_limits<std::int32_t>::min(), "-2147483648"}));

// The digits come from a fixed-point fraction of a power of ten, one path for each count of
// pairs, so every length and every pair position is checked against the standard conversion:
// both sides of each power of ten; just above a multiple of one, where the fraction is
// smallest and an error in it would show; either sign; and a sweep across the whole range.
std::vector<std::int32_t> ValuesOfEveryLength() {
    std::vector<std::int32_t> values;
    const auto both = [&values](std::int64_t value) {
        values.push_back(static_cast<std::int32_t>(value));
        values.push_back(static_cast<std::int32_t>(-value));
    };
    for (std::int64_t power = 1; power <= 1'000'000'000; power *= 10) {
        for (const std::int64_t value : {power - 1, power, power + 1, 2 * power - 1, 9 * power}) {
            both(value);
        }
        for (const std::int64_t leading : {1, 2, 9, 21}) {
            for (std::int64_t rest = 0; rest < 100 && rest < power; ++rest) {
                both(leading * power + rest);
            }
        }
    }
    constexpr std::int64_t kStride = 65'537;  // prime, so each position sees every digit
    for (std::int64_t value = std::numeric_limits<std::int32_t>::min();
         value <= std::numeric_limits<std::int32_t>::max(); value += kStride) {
        values.push_back(static_cast<std::int32_t>(value));
    }
    return values;
}

std::string_view StdToChars(std::int32_t value, std::array<char, 16>& text) {
    const auto end = std::to_chars(text.data(), text.data() + text.size(), value);
    return {text.data(), end.ptr};
}

TEST(IntToStr, WritesWhatStdToCharsWrites) {
    for (const std::int32_t value : ValuesOfEveryLength()) {
        std::array<char, 16> expected{};
        ASSERT_EQ(IntToStr(value).View(), StdToChars(value, expected)) << "value " << value;
    }
}

// Every 32-bit value, about a minute in the release build: too long for each test run, so
// run by hand after any change to the conversion (README, "Building by hand").
TEST(IntToStr, DISABLED_WritesEveryValueAsStdToChars) {
    std::int32_t value = std::numeric_limits<std::int32_t>::min();
    while (true) {
        std::array<char, 16> expected{};
        if (IntToStr(value).View() != StdToChars(value, expected)) {
            FAIL() << "value " << value << ": " << IntToStr(value).View();
        }
        if (value == std::numeric_limits<std::int32_t>::max()) break;
        ++value;
    }
}

}  // namespace
