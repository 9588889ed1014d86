#include "core/TrueFactorial.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace core {
namespace {

constexpr std::uint32_t kLimbBase = 1'000'000'000;
constexpr int kLimbDigits = 9;

// A whole number in base 10^9, its lowest limb first.
using Limbs = std::vector<std::uint32_t>;

void MultiplyBy(Limbs& number, std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : number) {
        const std::uint64_t product = std::uint64_t{limb} * factor + carry;
        limb = static_cast<std::uint32_t>(product % kLimbBase);
        carry = product / kLimbBase;
    }
    for (; carry > 0; carry /= kLimbBase) {
        number.push_back(static_cast<std::uint32_t>(carry % kLimbBase));
    }
}

std::size_t DigitCount(const Limbs& number) {
    return (number.size() - 1) * kLimbDigits + std::to_string(number.back()).size();
}

std::string Digits(const Limbs& number) {
    std::string digits = std::to_string(number.back());
    for (std::size_t index = number.size() - 1; index-- > 0;) {
        const std::string limb = std::to_string(number[index]);
        digits.append(static_cast<std::size_t>(kLimbDigits) - limb.size(), '0');
        digits += limb;
    }
    return digits;
}

}  // namespace

std::string ExactFactorialDigits(std::int32_t n) {
    Limbs number{1};
    for (std::int32_t factor = 2; factor <= n; ++factor) {
        MultiplyBy(number, static_cast<std::uint32_t>(factor));
        // Once too long, n! only grows.
        if (DigitCount(number) > static_cast<std::size_t>(kMostExactDigits)) return {};
    }
    return Digits(number);
}

RoundedFactorial RoundFactorial(std::int32_t n) {
    // log10(n!) = lgamma(n + 1) / ln 10, a double to about 1e-11 at n = 20000: three
    // significant digits of the mantissa are sure.
    const double log10 = std::lgamma(static_cast<double>(n) + 1.0) / std::log(10.0);
    RoundedFactorial rounded{.exponent = static_cast<std::uint64_t>(std::floor(log10))};
    rounded.digits = rounded.exponent + 1;
    rounded.hundredths = static_cast<std::uint64_t>(
        std::llround(std::pow(10.0, log10 - static_cast<double>(rounded.exponent) + 2.0)));
    // 9,995 and above round to 10,00: one more power of ten.
    if (rounded.hundredths >= 1000) {
        rounded.hundredths /= 10;
        ++rounded.exponent;
    }
    return rounded;
}

}  // namespace core
