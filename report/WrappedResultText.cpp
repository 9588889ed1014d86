/*
 * Explains in Slovak how the 32-bit factorial relates to the true one, by comparing
 * IterativeFactorial's value with the exact digits.
 */
#include "report/WrappedResultText.h"

#include "core/Factorial.h"
#include "core/SlovakNumber.h"
#include "core/TrueFactorial.h"
#include "report/TrueFactorialText.h"

namespace report {
namespace {

constexpr double kTwoToThe32 = 4294967296.0;

}  // namespace

std::string WrappedResultText(std::int32_t n) {
    const std::int32_t shown = IterativeFactorial(n);
    // Handled first, because TrueFactorialText takes n only from 0.
    if (n < 0) {
        return "Faktoriál záporného čísla nie je definovaný; pole ukazuje " +
               core::SlovakNumber(shown, 0) + ", čo pre také n vrátia obe metódy.";
    }
    const std::string truth = TrueFactorialText(n);
    // Compared as text, since the true value may outgrow integer types: 12! gives "479001600" on
    // both sides, while 13! has ten digits that no int32_t can match. A factorial too long for
    // exact digits gives an empty string, which never equals a number's text.
    if (core::ExactFactorialDigits(n) == std::to_string(shown)) {
        return truth + ". Výsledok je presný, zmestil sa do 32 bitov.";
    }
    // The conversion adds 2^32 to a negative value, so -288522240, shown for 17!, becomes the
    // remainder 4006445056.
    const auto remainder = static_cast<std::uint32_t>(shown);
    std::string text = truth +
                       ". Do 32 bitov sa nezmestí, preto pole ukazuje len to, čo z neho zostane "
                       "modulo 2^32 (zvyšok po delení číslom " +
                       core::SlovakNumber(kTwoToThe32, 0) +
                       "): " + core::SlovakNumber(remainder, 0);
    if (remainder == 0) {
        text += ", keďže je násobkom 2^32.";
    } else if (shown < 0) {
        text +=
            ", čo 32-bitové číslo so znamienkom zapíše ako " + core::SlovakNumber(shown, 0) + ".";
    } else {
        text += ".";
    }
    return text;
}

}  // namespace report
