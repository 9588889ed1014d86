#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "core/Factorial.h"
#include "core/LargestN.h"

namespace {

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

struct FactorialCase {
    std::int32_t n;
    std::int32_t factorial;
};

class BothMethods : public testing::TestWithParam<FactorialCase> {};

TEST_P(BothMethods, GiveTheWrapped32BitFactorial) {
    EXPECT_EQ(RecursiveFactorial(GetParam().n), GetParam().factorial);
    EXPECT_EQ(IterativeFactorial(GetParam().n), GetParam().factorial);
}

INSTANTIATE_TEST_SUITE_P(Table, BothMethods,
                         testing::Values(FactorialCase{1, 1}, FactorialCase{0, 1},
                                         FactorialCase{-5, 1}, FactorialCase{kMin, 1},
                                         FactorialCase{2, 2}, FactorialCase{7, 5040},
                                         FactorialCase{12, 479001600},
                                         FactorialCase{13, 1932053504},  // 6227020800 mod 2^32
                                         FactorialCase{17, -288522240},  // wraps to a negative
                                         FactorialCase{32, kMin}, FactorialCase{33, kMin},
                                         FactorialCase{34, 0}, FactorialCase{1000, 0}));

TEST(BothMethods, AgreeEverywhereTheRecursionMayGo) {
    for (std::int32_t n = -3; n <= 200; ++n) {
        ASSERT_EQ(RecursiveFactorial(n), IterativeFactorial(n)) << "n = " << n;
    }
    EXPECT_EQ(RecursiveFactorial(core::kLargestN), IterativeFactorial(core::kLargestN));
}

TEST(IterativeFactorial, HasNoUpperBound) {
    // 2^31 - 2 multiplications, each wrap-around free of undefined behaviour.
    EXPECT_EQ(IterativeFactorial(kMax), 0);
}

}  // namespace
