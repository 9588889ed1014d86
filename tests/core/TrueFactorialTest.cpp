#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "core/LargestN.h"
#include "core/TrueFactorial.h"

namespace {

TEST(ExactFactorialDigits, StopWhereTheyWouldPassTheMost) {
    EXPECT_EQ(core::ExactFactorialDigits(34).size(), 39u);
    EXPECT_EQ(core::ExactFactorialDigits(35), "");
    EXPECT_EQ(core::ExactFactorialDigits(core::kLargestN), "");
}

// The logarithm of the gamma function against a sum of logarithms, in long double, for every
// n given in scientific form: the same mantissa to the hundredth, from 1,00 to 9,99, and the
// same power of ten.
TEST(RoundFactorial, AgreesWithASumOfLogarithmsForEveryLargeN) {
    long double log10 = 0;
    for (std::int32_t n = 2; n <= core::kLargestN; ++n) {
        log10 += std::log10(static_cast<long double>(n));
        if (n <= 34) continue;
        long double exponent = std::floor(log10);
        auto hundredths = std::llround(std::pow(10.0L, log10 - exponent + 2));
        if (hundredths == 1000) {
            hundredths = 100;
            ++exponent;
        }
        const core::RoundedFactorial expected{
            .hundredths = static_cast<std::uint64_t>(hundredths),
            .exponent = static_cast<std::uint64_t>(exponent),
            .digits = static_cast<std::uint64_t>(std::floor(log10)) + 1};
        const core::RoundedFactorial rounded = core::RoundFactorial(n);
        ASSERT_EQ(rounded, expected) << n << "!: " << rounded.hundredths << " · 10^"
                                     << rounded.exponent << " (" << rounded.digits << ")";
    }
}

}  // namespace
