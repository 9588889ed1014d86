#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "report/ChartTitle.h"
#include "testing/NoBreakSpaces.h"

namespace {

using chart::ChartQuantity;

struct Title {
    ChartQuantity quantity;
    std::int32_t firstN;
    std::int32_t lastN;
    std::optional<report::ChartReach> incomplete;
    std::string text;  // ~ for a no-break space
};

void PrintTo(const Title& title, std::ostream* out) { *out << title.text; }

class ChartTitle : public testing::TestWithParam<Title> {};

TEST_P(ChartTitle, SaysWhatTheChartShowsWhenInWhichBuildAndWhetherItIsWhole) {
    EXPECT_EQ(report::ChartTitle(GetParam().quantity, GetParam().firstN, GetParam().lastN,
                                 "16. 12. 2026", "amd64, optimalizované", GetParam().incomplete),
              fake::NoBreakSpaces(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(
    Table, ChartTitle,
    testing::Values(
        Title{ChartQuantity::Time, 1, 20, std::nullopt,
              "Čas kroku podľa n od n~=~1 do n~=~20 · 16. 12. 2026 · amd64, optimalizované"},
        Title{ChartQuantity::Stack, 1, 20'000, std::nullopt,
              "Zásobník volania podľa n od n~=~1 do n~=~20~000 · 16. 12. 2026 · amd64, "
              "optimalizované"},
        Title{ChartQuantity::Time, 1, 6, report::ChartReach{3, 20},
              "Čas kroku podľa n od n~=~1 do n~=~6 · 16. 12. 2026 · amd64, optimalizované · "
              "neúplný: 3 z 20 hodnôt n"},
        Title{ChartQuantity::Stack, 1, 1, report::ChartReach{1, 20},
              "Zásobník volania podľa n pri n~=~1 · 16. 12. 2026 · amd64, optimalizované · "
              "neúplný: 1 z 20 hodnôt n"}));

TEST(ChartStoppedSentence, NamesTheChartsLeftIncompleteNotAMeasurement) {
    EXPECT_EQ(report::ChartStoppedSentence({7, 20}, {20, 20}),
              "Kreslenie grafu bolo zastavené; neúplný je graf času (7 z 20 hodnôt n).");
    EXPECT_EQ(report::ChartStoppedSentence({0, 20}, {3, 20}),
              "Kreslenie grafu bolo zastavené; neúplné sú graf pamäte (3 z 20 hodnôt n) a graf "
              "času (0 z 20 hodnôt n).");
    EXPECT_EQ(report::ChartStoppedSentence({20, 20}, {20, 20}),
              "Kreslenie grafu bolo zastavené, keď už mal všetky hodnoty n.");
}

}  // namespace
