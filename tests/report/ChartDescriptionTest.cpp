#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "report/ChartDescription.h"
#include "testing/NoBreakSpaces.h"

namespace {

using chart::ChartQuantity;
using comparison::StepKind;

struct Tip {
    const char* name;
    ChartQuantity quantity;
    StepKind kind;
    stats::MeasuredPoint point;
    std::string says;  // ~ for a no-break space
};

void PrintTo(const Tip& tip, std::ostream* out) { *out << tip.name; }

class PointText : public testing::TestWithParam<Tip> {};

// A time gives its interval in the median's unit and places, three significant digits of the
// median: 1 512,3 ns is 1,51 µs, and so its ends 1,50 and 1,53; 45,26 ns keeps one place in ns.
// The stack, exact, gives its bytes alone.
TEST_P(PointText, SaysTheKindNTheFigureAndATimesInterval) {
    const Tip& tip = GetParam();
    EXPECT_EQ(report::PointText(tip.quantity, tip.kind, tip.point), fake::NoBreakSpaces(tip.says));
}

INSTANTIATE_TEST_SUITE_P(
    Table, PointText,
    testing::Values(Tip{"MicrosecondsToThreeDigits",
                        ChartQuantity::Time,
                        StepKind::Recursive,
                        {60, 1512.3, {1498.04, 1530}},
                        "krok s rekurziou, n = 60\nmedián 1,51~µs\n95~% interval 1,50 – 1,53~µs"},
                    Tip{"NanosecondsToOnePlace",
                        ChartQuantity::Time,
                        StepKind::LookedUp,
                        {13, 45.26, {44.1, 46.04}},
                        "réžia kroku, n = 13\nmedián 45,3~ns\n95~% interval 44,1 – 46,0~ns"},
                    Tip{"StackExactAlone",
                        ChartQuantity::Stack,
                        StepKind::Recursive,
                        {1000, 15984, {15984, 15984}},
                        "rekurzia, n = 1~000\nzásobník 15~984~B"},
                    Tip{"LoopsStack",
                        ChartQuantity::Stack,
                        StepKind::Iterative,
                        {13, 0, {0, 0}},
                        "cyklus, n = 13\nzásobník 0~B"}),
    [](const auto& test) { return std::string(test.param.name); });

// Five points on 3 + 2n from n = 2: the legend adds the slope to the name; with four the name
// stands alone, as no line is fitted through so few.
TEST(LegendText, AddsTheSlopeOnceThereIsALine) {
    std::vector<stats::MeasuredPoint> points;
    for (const std::int32_t n : {2, 4, 6, 8}) {
        const double value = 3 + 2.0 * n;
        points.push_back({n, value, {value - 0.1, value + 0.1}});
    }
    EXPECT_EQ(report::LegendText(ChartQuantity::Time, StepKind::Iterative, points),
              "krok s cyklom");
    points.push_back({10, 23, {22.9, 23.1}});
    EXPECT_EQ(report::LegendText(ChartQuantity::Time, StepKind::Iterative, points),
              fake::NoBreakSpaces("krok s cyklom: 2,0~ns na každé ďalšie n"));
}

}  // namespace
