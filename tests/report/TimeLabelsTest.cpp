/*
 * Checks how times in nanoseconds are written for readers: in sentences, on the ticks of a chart's
 * axis, and as a slope per further n. What the cases pin down is the choice of unit among ns, µs
 * and ms and the number of decimal places, which differ between these uses. The unit lookup also
 * has a test of its own.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "report/TimeLabels.h"

namespace {

// The ticks must not be empty, since the printer below reads the first and the last.
struct LabelCase {
    bool logarithmic;
    std::vector<double> ticks;
    std::vector<std::string> labels;
};

void PrintTo(const LabelCase& tested, std::ostream* out) {
    *out << (tested.logarithmic ? "log" : "linear") << " ticks from " << tested.ticks.front()
         << " ns to " << tested.ticks.back() << " ns";
}

struct TimeCase {
    double nanoseconds;
    std::string text;
};

void PrintTo(const TimeCase& tested, std::ostream* out) { *out << tested.nanoseconds << " ns"; }

class TimesInSentences : public testing::TestWithParam<TimeCase> {};

TEST_P(TimesInSentences, TakeTheUnitTheirFigureNeedsToOnePlace) {
    EXPECT_EQ(report::TimeText(GetParam().nanoseconds), GetParam().text);
}

// The unit is chosen after rounding to one place: 999.94 stays 999,9 ns, while 999.96 moves up to
// 1,0 µs. The same happens between µs and ms.
INSTANTIATE_TEST_SUITE_P(
    Table, TimesInSentences,
    testing::Values(TimeCase{0, "0,0\u00A0ns"}, TimeCase{3.44, "3,4\u00A0ns"},
                    TimeCase{19.57, "19,6\u00A0ns"}, TimeCase{950, "950,0\u00A0ns"},
                    TimeCase{999.94, "999,9\u00A0ns"},
                    // Rounded, it would read 1 000,0 ns.
                    TimeCase{999.96, "1,0\u00A0\u00B5s"}, TimeCase{58'013.1, "58,0\u00A0\u00B5s"},
                    TimeCase{999'940, "999,9\u00A0\u00B5s"}, TimeCase{999'960, "1,0\u00A0ms"},
                    TimeCase{2.5e6, "2,5\u00A0ms"},
                    // ms is the largest unit.
                    TimeCase{1.23449e9, "1\u00A0234,5\u00A0ms"}));

class TimeTickLabels : public testing::TestWithParam<LabelCase> {};

TEST_P(TimeTickLabels, NameTheUnitInSlovakNumberFormat) {
    EXPECT_EQ(report::TimeTickLabels(GetParam().ticks, GetParam().logarithmic), GetParam().labels);
}

// A linear axis shares one unit and one number of places: a step of 500 ns on an axis reaching
// 1500 is 0,5 µs, so even zero reads 0,0 µs. The tick 0.6000000000000001 carries the usual error
// of binary fractions and must still read 0,6. On a logarithmic axis the places are also chosen
// per tick, as 0,1 ns beside 10 ns shows.
INSTANTIATE_TEST_SUITE_P(
    Table, TimeTickLabels,
    testing::Values(
        LabelCase{false, {0, 20, 40}, {"0\u00A0ns", "20\u00A0ns", "40\u00A0ns"}},
        LabelCase{false, {0, 0.5, 1}, {"0,0\u00A0ns", "0,5\u00A0ns", "1,0\u00A0ns"}},
        // A whole axis in the unit of its largest tick, with the places its step needs.
        LabelCase{false,
                  {0, 500, 1000, 1500},
                  {"0,0\u00A0\u00B5s", "0,5\u00A0\u00B5s", "1,0\u00A0\u00B5s", "1,5\u00A0\u00B5s"}},
        LabelCase{false,
                  {0, 0.2, 0.4, 0.6000000000000001},
                  {"0,0\u00A0ns", "0,2\u00A0ns", "0,4\u00A0ns", "0,6\u00A0ns"}},
        LabelCase{false, {0, 5000, 10000}, {"0\u00A0\u00B5s", "5\u00A0\u00B5s", "10\u00A0\u00B5s"}},
        LabelCase{false, {0, 2e6, 4e6}, {"0\u00A0ms", "2\u00A0ms", "4\u00A0ms"}},
        LabelCase{false, {1e9, 2e9}, {"1\u00A0000\u00A0ms", "2\u00A0000\u00A0ms"}},
        // Each tick of a logarithmic axis in its own unit.
        LabelCase{true,
                  {200, 500, 1000, 2000},
                  {"200\u00A0ns", "500\u00A0ns", "1\u00A0\u00B5s", "2\u00A0\u00B5s"}},
        LabelCase{
            true,
            {0.1, 10, 1000, 1e5, 1e7},
            {"0,1\u00A0ns", "10\u00A0ns", "1\u00A0\u00B5s", "100\u00A0\u00B5s", "10\u00A0ms"}},
        LabelCase{true, {0.02, 0.05}, {"0,02\u00A0ns", "0,05\u00A0ns"}}));

// The size decides and not the sign, so -2500 takes µs. Nothing is rounded here: 999'999 stays in
// µs, although a text to one place would show it as 1,0 ms. Zero takes the smallest unit.
TEST(TimeUnitFor, TakesTheLargestUnitOfWhichTheValueMakesOne) {
    EXPECT_EQ(report::TimeUnitFor(0).symbol, "ns");
    EXPECT_EQ(report::TimeUnitFor(999.9).symbol, "ns");
    EXPECT_EQ(report::TimeUnitFor(1000).symbol, "\u00B5s");
    EXPECT_EQ(report::TimeUnitFor(-2500).symbol, "\u00B5s");
    EXPECT_EQ(report::TimeUnitFor(999'999).symbol, "\u00B5s");
    EXPECT_EQ(report::TimeUnitFor(1e6).symbol, "ms");
    EXPECT_EQ(report::TimeUnitFor(5e9).symbol, "ms");
}

TEST(PerOneMoreNText, ShowsAFigureEvenForASlopeBelowATenthInTheSlopesOwnUnit) {
    const std::vector<std::pair<double, std::string>> table = {
        {2.0, "2,0\u00A0ns na každé ďalšie n"},
        {0.94, "0,9\u00A0ns na každé ďalšie n"},
        {12.345, "12,3\u00A0ns na každé ďalšie n"},
        {0.04, "0,04\u00A0ns na každé ďalšie n"},
        {-0.031, "\u22120,03\u00A0ns na každé ďalšie n"},
        {0.0004, "0,000\u00A0ns na každé ďalšie n"},
        {1234.5, "1,2\u00A0\u00B5s na každé ďalšie n"},
        {58'013.1, "58,0\u00A0\u00B5s na každé ďalšie n"},
        {2.5e6, "2,5\u00A0ms na každé ďalšie n"}};
    for (const auto& [slope, text] : table) {
        // The slope is added to the message because the loop would not otherwise tell which row
        // failed.
        EXPECT_EQ(report::PerOneMoreNText(slope), text) << slope;
    }
}

}  // namespace
