/*
 * Checks the text that gives a measured span in milliseconds and in nanoseconds per repetition. A
 * table of spans and repetition counts covers rounding, grouping of thousands, the largest span
 * and a negative one; a separate test swaps the global locale to show that the text does not
 * follow it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>
#include <locale>
#include <sstream>
#include <string>

#include "core/TimedRun.h"
#include "report/ExactTimeText.h"

namespace {

using namespace std::chrono_literals;

struct ExactTimeTextCase {
    std::chrono::nanoseconds elapsed;
    int repetitions;
    std::string text;
};

// GoogleTest finds this overload by the argument's namespace and uses it to describe a failing
// case; without it the struct would be printed as raw bytes.
void PrintTo(const ExactTimeTextCase& tested, std::ostream* out) {
    *out << tested.elapsed.count() << " ns in " << tested.repetitions << " repetitions";
}

class ExactTimeTexts : public testing::TestWithParam<ExactTimeTextCase> {};

TEST_P(ExactTimeTexts, AreSlovakDecimalsRoundedToTheNearest) {
    EXPECT_EQ(report::ExactTimeText(GetParam().elapsed, GetParam().repetitions), GetParam().text);
}

constexpr int kRuns = core::kTimedRunRepetitions;
constexpr auto kLongestSpan = std::chrono::nanoseconds::max();
constexpr std::chrono::milliseconds kLongestBoxTime{std::numeric_limits<std::int32_t>::max()};

// Both figures are rounded from the exact span: 3 618 499 ns is 3,618 ms and 36,18 ns a run, one
// nanosecond more gives 3,619 and 36,19. The longest span guards the arithmetic: with 64-bit
// nanoseconds, adding half a unit before dividing would overflow, and so would multiplying by 100
// to get two decimals with one repetition. Thirds show rounding either way, 333 333,33 down and
// 666 666,67 up.
INSTANTIATE_TEST_SUITE_P(
    Table, ExactTimeTexts,
    testing::Values(
        ExactTimeTextCase{0ns, kRuns, "0,000\u00A0ms, t. j. 0,00\u00A0ns na jedno opakovanie"},
        ExactTimeTextCase{999ns, kRuns, "0,001\u00A0ms, t. j. 0,01\u00A0ns na jedno opakovanie"},
        ExactTimeTextCase{1ms, kRuns, "1,000\u00A0ms, t. j. 10,00\u00A0ns na jedno opakovanie"},
        ExactTimeTextCase{3618us, kRuns, "3,618\u00A0ms, t. j. 36,18\u00A0ns na jedno opakovanie"},
        ExactTimeTextCase{3'618'499ns, kRuns,
                          "3,618\u00A0ms, t. j. 36,18\u00A0ns na jedno opakovanie"},
        ExactTimeTextCase{3'618'500ns, kRuns,
                          "3,619\u00A0ms, t. j. 36,19\u00A0ns na jedno opakovanie"},
        // Rounding up carries into the whole part, and past a thousand.
        ExactTimeTextCase{
            999'999'500ns, kRuns,
            "1\u00A0000,000\u00A0ms, t. j. 10\u00A0000,00\u00A0ns na jedno opakovanie"},
        ExactTimeTextCase{
            42'449'123us, kRuns,
            "42\u00A0449,123\u00A0ms, t. j. 424\u00A0491,23\u00A0ns na jedno opakovanie"},
        // Where the box stops at 2147483647 ms, the text goes on.
        ExactTimeTextCase{kLongestBoxTime + 600us, kRuns,
                          "2\u00A0147\u00A0483\u00A0647,600\u00A0ms, t. j. "
                          "21\u00A0474\u00A0836\u00A0476,00\u00A0ns na "
                          "jedno opakovanie"},
        ExactTimeTextCase{24h * 25, kRuns,
                          "2\u00A0160\u00A0000\u00A0000,000\u00A0ms, t. j. "
                          "21\u00A0600\u00A0000\u00A0000,00\u00A0ns na "
                          "jedno opakovanie"},
        ExactTimeTextCase{kLongestSpan, kRuns,
                          "9\u00A0223\u00A0372\u00A0036\u00A0854,776\u00A0ms, t. j. "
                          "92\u00A0233\u00A0720\u00A0368\u00A0547,76\u00A0ns na jedno opakovanie"},
        ExactTimeTextCase{
            kLongestSpan, 1,
            "9\u00A0223\u00A0372\u00A0036\u00A0854,776\u00A0ms, t. j. "
            "9\u00A0223\u00A0372\u00A0036\u00A0854\u00A0775\u00A0807,00\u00A0ns na jedno "
            "opakovanie"},
        ExactTimeTextCase{1ms, 3,
                          "1,000\u00A0ms, t. j. 333\u00A0333,33\u00A0ns na jedno opakovanie"},
        ExactTimeTextCase{2ms, 3,
                          "2,000\u00A0ms, t. j. 666\u00A0666,67\u00A0ns na jedno opakovanie"},
        // A clock that went back: no time, as in the box.
        ExactTimeTextCase{-5ms, kRuns, "0,000\u00A0ms, t. j. 0,00\u00A0ns na jedno opakovanie"}));

// Numbers as English writes them: a decimal point and commas between thousands.
class EnglishNumbers final : public std::numpunct<char> {
protected:
    char do_decimal_point() const override { return '.'; }
    char do_thousands_sep() const override { return ','; }
    // The string holds the character of value 3, not the digit: groups of three, repeated to the
    // left.
    std::string do_grouping() const override { return "\3"; }
};

TEST(ExactTimeText, StaysSlovakUnderAnotherLocale) {
    // The locale owns the new facet and deletes it with its last copy, so there is no delete here.
    // The call returns the former global locale, kept for restoring.
    const std::locale before =
        std::locale::global(std::locale(std::locale::classic(), new EnglishNumbers));
    // A stream takes the global locale when it is constructed, so the probe has to be made after
    // the switch.
    std::ostringstream probe;
    probe << 42449.5;
    const std::string text = report::ExactTimeText(42'449'123us, core::kTimedRunRepetitions);
    // Restored before the assertions, because ASSERT_EQ returns from the test on failure and would
    // leave English numbers in force for the tests after it.
    std::locale::global(before);

    // Without this proof that the switch worked, the comparison below could pass while showing
    // nothing about locales.
    ASSERT_EQ(probe.str(), "42,449.5") << "the English locale was not in force";
    EXPECT_EQ(text, "42\u00A0449,123\u00A0ms, t. j. 424\u00A0491,23\u00A0ns na jedno opakovanie");
}

}  // namespace
