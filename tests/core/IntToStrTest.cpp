#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "IntToStr.h"

namespace {

TEST(IntToStr, WritesPlainDecimal) {
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(5040), "5040");
    EXPECT_EQ(IntToStr(-288522240), "-288522240");
    EXPECT_EQ(IntToStr(std::numeric_limits<std::int32_t>::max()), "2147483647");
    EXPECT_EQ(IntToStr(std::numeric_limits<std::int32_t>::min()), "-2147483648");
}

}  // namespace
