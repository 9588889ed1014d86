#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "core/Factorial.h"
#include "core/LargestN.h"

namespace {

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

struct Case {
    std::int32_t n;
    std::int32_t factorial;
};

class BothMethods : public testing::TestWithParam<Case> {};

TEST_P(BothMethods, GiveTheWrapped32BitFactorial) {
    EXPECT_EQ(RecursiveFactorial(GetParam().n), GetParam().factorial);
    EXPECT_EQ(IterativeFactorial(GetParam().n), GetParam().factorial);
}

INSTANTIATE_TEST_SUITE_P(Table, BothMethods,
                         testing::Values(Case{1, 1}, Case{0, 1}, Case{-5, 1}, Case{kMin, 1},
                                         Case{2, 2}, Case{7, 5040}, Case{12, 479001600},
                                         Case{13, 1932053504},  // 6227020800 mod 2^32
                                         Case{17, -288522240},  // wraps to a negative
                                         Case{32, kMin}, Case{33, kMin}, Case{34, 0},
                                         Case{1000, 0}));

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
