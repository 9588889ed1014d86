#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "core/EConvertError.h"
#include "core/StrToInt.h"

namespace {

struct Accepted {
    std::string text;
    std::int32_t value;
};

class StrToIntAccepts : public testing::TestWithParam<Accepted> {};

TEST_P(StrToIntAccepts, ReadsTheNumber) {
    EXPECT_EQ(StrToInt(GetParam().text), GetParam().value);
    EXPECT_EQ(TryStrToInt(GetParam().text), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Grammar, StrToIntAccepts,
    testing::Values(Accepted{"7", 7}, Accepted{"0", 0}, Accepted{"-0", 0}, Accepted{"+5", 5},
                    Accepted{"-3", -3}, Accepted{"  7", 7}, Accepted{" -12", -12},
                    Accepted{"007", 7}, Accepted{"2147483647", 2147483647},
                    Accepted{"-2147483648", INT32_MIN}, Accepted{"0000000002147483647", INT32_MAX},
                    Accepted{"00000000000", 0}, Accepted{"-0000000000002147483648", INT32_MIN},
                    Accepted{"$D", 13}, Accepted{"0x0d", 13}, Accepted{"x0D", 13},
                    Accepted{"X0d", 13}, Accepted{"0Xd", 13}, Accepted{"-$10", -16},
                    Accepted{"+x1f", 31}, Accepted{"$7FFFFFFF", INT32_MAX},
                    Accepted{"$80000000", INT32_MIN}, Accepted{"$FFFFFFFF", -1},
                    Accepted{"-$FFFFFFFF", 1}, Accepted{"-$80000000", INT32_MIN},
                    Accepted{"$000000000000001", 1}, Accepted{"$aBcD", 0xABCD}));

class StrToIntRejects : public testing::TestWithParam<std::string> {};

TEST_P(StrToIntRejects, WithTheTextQuotedWhole) {
    EXPECT_EQ(TryStrToInt(GetParam()), std::nullopt);
    try {
        StrToInt(GetParam());
        ADD_FAILURE() << "accepted '" << GetParam() << "'";
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.Message(), "'" + GetParam() + "' is not a valid integer value");
        EXPECT_EQ(error.Quoted(), GetParam());
    }
}

INSTANTIATE_TEST_SUITE_P(Grammar, StrToIntRejects,
                         testing::Values("", " ", "   ", "7 ", "+", "-", "$", "x", "0x", "-0x",
                                         "+-5", "-+5", "--5", "- 5", "5x", "5-", "1e3", "3.0",
                                         "\t7", "7\n",
                                         "\xC2\xA0"
                                         "7",
                                         "2147483648", "-2147483649", "21474836470",
                                         "00000000002147483648", "18446744073709551621",
                                         "000000000007a", "99999999999999", "$100000000", "0x1G",
                                         "$ 1", "0 x1", "x-1", "١", "abc"));

TEST(StrToInt, QuotesATextWithNulBytesWhole) {
    const std::string text(
        "5\0"
        "6\0",
        4);
    try {
        StrToInt(text);
        ADD_FAILURE() << "accepted a text with NUL bytes";
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.Message(), "'" + text + "' is not a valid integer value");
        EXPECT_EQ(error.Quoted(), text);
    }
}

}  // namespace
