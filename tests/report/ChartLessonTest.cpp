#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "report/ChartLesson.h"
#include "report/ChartSlope.h"
#include "stats/MeasuredPoint.h"
#include "testing/NoBreakSpaces.h"

namespace {

using chart::ChartQuantity;

// intercept + slope * n at n = 1 to `last`, each off the line by `scatter`, up at even n and down
// at odd ones: a scatter that leaves the slope as it is and widens its interval.
std::vector<stats::MeasuredPoint> Line(double intercept, double slope, double scatter,
                                       std::int32_t last = 20) {
    std::vector<stats::MeasuredPoint> points;
    for (std::int32_t n = 1; n <= last; ++n) {
        const double value = intercept + slope * n + (n % 2 == 0 ? scatter : -scatter);
        points.push_back({n, value, {value, value}});
    }
    return points;
}

struct Lesson {
    const char* name;
    ChartQuantity quantity;
    std::vector<stats::MeasuredPoint> recursion;
    std::vector<stats::MeasuredPoint> loop;
    std::string begins;  // ~ for a no-break space
    std::string ends;
};

void PrintTo(const Lesson& lesson, std::ostream* out) { *out << lesson.name; }

class ChartLesson : public testing::TestWithParam<Lesson> {};

TEST_P(ChartLesson, SaysOnlyWhatTheFittedLinesSupport) {
    const std::string lesson =
        report::ChartLesson(GetParam().quantity, GetParam().recursion, GetParam().loop);
    EXPECT_TRUE(lesson.starts_with(fake::NoBreakSpaces(GetParam().begins))) << lesson;
    EXPECT_TRUE(lesson.ends_with(fake::NoBreakSpaces(GetParam().ends))) << lesson;
}

INSTANTIATE_TEST_SUITE_P(
    Table, ChartLesson,
    testing::Values(
        Lesson{"BothRiseTheRecursionMoreSteeply", ChartQuantity::Time, Line(20, 2, 0.2),
               Line(18, 0.9, 0.2),
               "Čas kroku s rekurziou aj s cyklom rastie s n, s rekurziou asi 2,2-krát strmšie "
               "(podľa intervalov sklonov 2,",
               "-krát)."},
        // Slopes of 1 and 0,95 amid a scatter of 3: which one is steeper, the fit cannot tell.
        Lesson{"BothRiseAlike", ChartQuantity::Time, Line(20, 1, 3), Line(20, 0.95, 3),
               "Čas kroku s rekurziou aj s cyklom rastie s n; ktorý strmšie, sa z tohto merania "
               "nedá povedať: intervaly sklonov sa prekrývajú.",
               "."},
        Lesson{"OnlyTheRecursionRises", ChartQuantity::Time, Line(20, 2, 0.2), Line(30, 0, 0.2),
               "Čas kroku s rekurziou rastie s n, s cyklom nerastie.", "."},
        Lesson{"NeitherRises", ChartQuantity::Time, Line(20, 0, 0.5), Line(30, 0, 0.5),
               "Ani čas kroku s rekurziou, ani s cyklom s n nerastie: ani jeden sklon sa z tohto "
               "merania nedá odlíšiť od nuly.",
               "."},
        Lesson{"TheRecursionsStackGrowsTheLoopsStaysPut", ChartQuantity::Stack, Line(-16, 16, 0),
               Line(0, 0, 0), "Zásobník rekurzie rastie s n, zásobník cyklu nerastie.", "."},
        // A chart stopped at its fourth n has three from n = 2.
        Lesson{"TooFewPoints", ChartQuantity::Time, Line(20, 2, 0.2, 4), Line(18, 0.9, 0.2, 4),
               "Sklon priamky sa dá určiť až z 5 hodnôt n od n~=~2; graf ich zatiaľ má 3.", "."}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(ChartLesson, SaysNothingOfAChartWithoutPoints) {
    EXPECT_EQ(report::ChartLesson(ChartQuantity::Time, {}, {}), "");
}

struct Slope {
    ChartQuantity quantity;
    double slope;
    stats::Interval interval;
    std::string text;  // ~ for a no-break space
};

void PrintTo(const Slope& slope, std::ostream* out) {
    *out << slope.slope << " (" << slope.interval.low << " to " << slope.interval.high << ")";
}

class SlopeText : public testing::TestWithParam<Slope> {};

TEST_P(SlopeText, GivesTheFigureOnlyWhereItsIntervalLeavesOutZero) {
    const stats::LineFit fit{{GetParam().slope, 0}, GetParam().interval, 19};
    EXPECT_EQ(report::SlopeText(GetParam().quantity, fit), fake::NoBreakSpaces(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(
    Table, SlopeText,
    testing::Values(
        Slope{ChartQuantity::Time, 2.0, {1.9, 2.1}, "2,0\u00A0ns na každé ďalšie n"},
        Slope{ChartQuantity::Time, 1500, {1400, 1600}, "1,5\u00A0µs na každé ďalšie n"},
        Slope{ChartQuantity::Time, -0.05, {-0.12, 0.02}, "nerastie"},
        Slope{ChartQuantity::Time, -0.5, {-0.6, -0.4}, "\u22120,5\u00A0ns na každé ďalšie n"},
        Slope{ChartQuantity::Stack, 16, {16, 16}, "16~B na úroveň"},
        Slope{ChartQuantity::Stack, 0, {0, 0}, "nerastie"}));

}  // namespace
