#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/SameText.h"

namespace {

struct SameTextCase {
    std::string_view a;
    std::string_view b;
    bool same;
};

class SameTextCases : public testing::TestWithParam<SameTextCase> {};

TEST_P(SameTextCases, ComparesEveryByte) {
    // Copies, so that equal texts never share their bytes.
    const std::string a(GetParam().a);
    const std::string b(GetParam().b);
    EXPECT_EQ(core::SameText(a, b), GetParam().same);
    EXPECT_EQ(core::SameText(b, a), GetParam().same);
}

using namespace std::string_view_literals;

// Around the texts of 8 to 16 bytes compared in two words: a difference at either end of
// each word, in the bytes both words cover, just past two words; texts that are prefixes;
// a NUL inside.
INSTANTIATE_TEST_SUITE_P(
    Table, SameTextCases,
    testing::Values(SameTextCase{"", "", true}, SameTextCase{"", "0", false},
                    SameTextCase{"7", "7", true}, SameTextCase{"1234567", "1234568", false},
                    SameTextCase{"12345678", "12345678", true},
                    SameTextCase{"12345678", "02345678", false},
                    SameTextCase{"12345678", "12345670", false},
                    SameTextCase{"1932053504", "1932053504", true},
                    SameTextCase{"1932053504", "1932053505", false},
                    SameTextCase{"1932053504", "2932053504", false},
                    SameTextCase{"1932053504", "1932063504", false},
                    SameTextCase{"-2147483648", "-2147483648", true},
                    SameTextCase{"-2147483648", "+2147483648", false},
                    SameTextCase{"193205350", "1932053504", false},
                    SameTextCase{"0123456789abcdef", "0123456789abcdef", true},
                    SameTextCase{"0123456789abcdef", "0123456789abcdeF", false},
                    SameTextCase{"0123456789abcdefg", "0123456789abcdefg", true},
                    SameTextCase{"0123456789abcdefg", "0123456789abcdefh", false},
                    SameTextCase{"01234567_9abcdefg", "0123456789abcdefg", false},
                    SameTextCase{"12\0"
                                 "45678"sv,
                                 "12\0"
                                 "45678"sv,
                                 true},
                    SameTextCase{"12\0"
                                 "45678"sv,
                                 "12345678", false}));

}  // namespace
