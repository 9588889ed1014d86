#include "report/TrueFactorialText.h"

#include "core/SlovakNumber.h"
#include "core/TrueFactorial.h"

namespace report {

std::string TrueFactorialText(std::int32_t n) {
    std::string text;
    core::AppendSlovakQuotient(text, static_cast<std::uint64_t>(n), 1, 0);
    if (const std::string digits = core::ExactFactorialDigits(n); !digits.empty()) {
        text += "! = ";
        core::AppendSlovakDigits(text, digits);
        return text;
    }
    const core::RoundedFactorial rounded = core::RoundFactorial(n);
    text += "! \u2248\u00A0";
    core::AppendSlovakQuotient(text, rounded.hundredths, 100, 2);
    text += "\u00A0\u00B7\u00A010^";
    core::AppendSlovakQuotient(text, rounded.exponent, 1, 0);
    text += " (";
    core::AppendSlovakQuotient(text, rounded.digits, 1, 0);
    text += "\u00A0číslic)";
    return text;
}

}  // namespace report
