/*
 * Writes n! as Slovak text, with every digit when core::ExactFactorialDigits returns some and
 * otherwise as a rounded power of ten from core::RoundFactorial.
 */
#include "report/TrueFactorialText.h"

#include "core/SlovakNumber.h"
#include "core/TrueFactorial.h"

namespace report {

std::string TrueFactorialText(std::int32_t n) {
    std::string text = core::SlovakNumber(n, 0);
    if (const std::string digits = core::ExactFactorialDigits(n); !digits.empty()) {
        text += "! = ";
        core::AppendSlovakDigits(text, digits);
        return text;
    }
    const core::RoundedFactorial rounded = core::RoundFactorial(n);
    text += "! \u2248\u00A0";
    // The mantissa arrives as a whole number of hundredths, so 182 divided by 100 with two
    // decimals reads 1,82.
    core::AppendSlovakQuotient(text, rounded.hundredths, 100, 2);
    text += "\u00A0\u00B7\u00A010^";
    text += core::SlovakNumber(static_cast<double>(rounded.exponent), 0) + " (" +
            core::SlovakNumber(static_cast<double>(rounded.digits), 0) + "\u00A0číslic)";
    return text;
}

}  // namespace report
