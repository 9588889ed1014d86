/*
 * Checks the text for n! at both ends of its two forms: all digits while the number is short, then
 * three significant digits with a power of ten and the count of digits. Each table case gives an n
 * and its text, with '~' turned into a no-break space before comparing.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>

#include "report/TrueFactorialText.h"
#include "testing/NoBreakSpaces.h"

namespace {

struct TrueFactorialCase {
    std::int32_t n;
    const char* text;  // '~' for a no-break space
};

// GoogleTest finds this by the argument's type, so it has to stay in the same namespace as the
// struct; a failing case then shows as "35!".
void PrintTo(const TrueFactorialCase& tested, std::ostream* out) { *out << tested.n << "!"; }

class TrueFactorials : public testing::TestWithParam<TrueFactorialCase> {};

// No factorial has exactly 40 digits: 34! has 39 and 35! has 41, so these two cases stand on
// either side of the limit. The count of digits belongs to the unrounded number. Usually it is the
// exponent plus one, as 158 for 10^157, but 261! is rounded up to 10^519 and still has 519 digits,
// so the count cannot be taken from the printed exponent.
TEST_P(TrueFactorials, AreExactUpTo40DigitsAndToThreeDigitsBeyond) {
    EXPECT_EQ(report::TrueFactorialText(GetParam().n), fake::NoBreakSpaces(GetParam().text));
}

// The exact ones as OEIS A000142 lists them; 100! = 9.3326...e157 and 1000! = 4.0238...e2567
// as tables of factorials give them, 20000! = 1.8192...e77337 from Python's math.factorial.
INSTANTIATE_TEST_SUITE_P(
    Table, TrueFactorials,
    testing::Values(TrueFactorialCase{0, "0! = 1"}, TrueFactorialCase{1, "1! = 1"},
                    TrueFactorialCase{12, "12! = 479~001~600"},
                    TrueFactorialCase{13, "13! = 6~227~020~800"},
                    TrueFactorialCase{17, "17! = 355~687~428~096~000"},
                    TrueFactorialCase{20, "20! = 2~432~902~008~176~640~000"},
                    TrueFactorialCase{25, "25! = 15~511~210~043~330~985~984~000~000"},
                    TrueFactorialCase{34,
                                      "34! = 295~232~799~039~604~140~847~618~609~643~520~000~000"},
                    // 10 333 147 966 386 144 929 666 651 337 523 200 000 000: 41 digits.
                    TrueFactorialCase{35, "35! ≈~1,03~·~10^40 (41~číslic)"},
                    TrueFactorialCase{100, "100! ≈~9,33~·~10^157 (158~číslic)"},
                    // 9,9968... · 10^518 rounds up to the next power of ten.
                    TrueFactorialCase{261, "261! ≈~1,00~·~10^519 (519~číslic)"},
                    TrueFactorialCase{1000, "1~000! ≈~4,02~·~10^2~567 (2~568~číslic)"},
                    TrueFactorialCase{20000, "20~000! ≈~1,82~·~10^77~337 (77~338~číslic)"}));

}  // namespace
