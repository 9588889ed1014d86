#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "core/SlovakNumber.h"

namespace {

struct SlovakNumberCase {
    double value;
    int decimals;
    std::string text;
};

void PrintTo(const SlovakNumberCase& tested, std::ostream* out) {
    *out << tested.value << " to " << tested.decimals << " places";
}

class SlovakNumbers : public testing::TestWithParam<SlovakNumberCase> {};

TEST_P(SlovakNumbers, HaveADecimalCommaAndNoBreakSpacesBetweenThousands) {
    EXPECT_EQ(core::SlovakNumber(GetParam().value, GetParam().decimals), GetParam().text);
}

constexpr double kInfinity = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Table, SlovakNumbers,
    testing::Values(SlovakNumberCase{0.0, 2, "0,00"}, SlovakNumberCase{2.04, 2, "2,04"},
                    SlovakNumberCase{8.25, 1, "8,3"}, SlovakNumberCase{-8.25, 1, "\u22128,3"},
                    SlovakNumberCase{0.5, 0, "1"}, SlovakNumberCase{999.96, 1, "1\u00A0000,0"},
                    SlovakNumberCase{1234567.0, 0, "1\u00A0234\u00A0567"},
                    SlovakNumberCase{-1234.5678, 3, "\u22121\u00A0234,568"},
                    // A negative value that rounds to zero has no sign.
                    SlovakNumberCase{-0.004, 2, "0,00"}, SlovakNumberCase{0.000123, 6, "0,000123"},
                    // No figure rather than a wrong one.
                    SlovakNumberCase{kInfinity, 1, "\u2013"},
                    SlovakNumberCase{-kInfinity, 1, "\u2013"},
                    SlovakNumberCase{std::numeric_limits<double>::quiet_NaN(), 1, "\u2013"},
                    SlovakNumberCase{1e19, 1, "\u2013"}));

TEST(SlovakQuotient, IsExactWhereADoubleWouldNotBe) {
    // 2^63 + 1 is not a double; divided by 1 it must come out whole, to the last digit.
    std::string text;
    core::AppendSlovakQuotient(text, 9'223'372'036'854'775'809u, 1, 1);
    EXPECT_EQ(text, "9\u00A0223\u00A0372\u00A0036\u00A0854\u00A0775\u00A0809,0");
}

}  // namespace
