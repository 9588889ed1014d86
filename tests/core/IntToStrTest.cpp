#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string_view>

#include "core/IntToStr.h"

namespace {

struct Case {
    std::int32_t value;
    std::string_view text;
};

class IntToStrCases : public testing::TestWithParam<Case> {};

TEST_P(IntToStrCases, WritePlainDecimal) {
    EXPECT_EQ(IntToStr(GetParam().value).View(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Table, IntToStrCases,
    testing::Values(Case{0, "0"}, Case{7, "7"}, Case{5040, "5040"}, Case{-1, "-1"},
                    Case{-288522240, "-288522240"},
                    Case{std::numeric_limits<std::int32_t>::max(), "2147483647"},
                    Case{std::numeric_limits<std::int32_t>::min(), "-2147483648"}));

}  // namespace
