/*
 * Turns a made-up summary at n = 1000 into cells and compares the whole tab-separated text, then
 * one row of a stopped run. This fixes the order of rows and columns, the decimal comma, the
 * no-break space between thousands and the dash for a figure that is not there.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "report/ComparisonTable.h"

namespace {

comparison::KindSummary Kind(double value, double low, double high, double spread) {
    return {.samples = 21, .disturbed = 0, .nanoseconds = {value, {low, high}}, .spread = spread};
}

comparison::ComparisonSummary AtThousand() {
    comparison::ComparisonSummary summary;
    summary.n = 1000;
    summary.rounds = 21;
    summary.minimumRounds = 20;
    summary.end = comparison::SamplingEnd::BudgetSpent;
    // The order here is the order of the rows: step with recursion, step with the loop, the step's
    // cost, then the two bare computations.
    summary.kinds.values = {Kind(2468.25, 2460.0, 2475.5, 0.0123),
                            Kind(1234.5, 1230.0, 1240.0, 0.0234), Kind(8.25, 8.2, 8.3, 0.0345),
                            Kind(2400.0, 2390.0, 2410.0, 0.01), Kind(1200.0, 1195.0, 1205.0, 0.01)};
    summary.stepRatio = {2468.25 / 1234.5, {1.98, 2.02}};
    summary.bareRatio = {2.0, {1.99, 2.01}};
    return summary;
}

TEST(ComparisonTable, HoldsARowPerKindWithSlovakNumbers) {
    // The column for 100 000 repetitions is derived from the time: 2468,25 ns × 100 000 is 246,825
    // ms, and 8,25 ns gives 0,825 ms. The spread is a fraction shown as a percentage, 0,0123 as
    // 1,2.
    const std::string table = report::TabSeparated(report::ComparisonCells(AtThousand()));
    const std::string head =
        "druh\tn\tmeraní\tčas opakovania (ns)\t95\u00A0% interval od (ns)\t95\u00A0% interval "
        "do (ns)\tms na 100\u00A0000 opakovaní\trozptyl (%)\tmeranie\n"
        "krok s "
        "rekurziou\t1\u00A0000\t21\t2\u00A0468,25\t2\u00A0460,00\t2\u00A0475,50\t246,825\t1,2\t"
        "dokončené\n"
        "krok s cyklom\t1\u00A0000\t21\t1\u00A0234,50\t1\u00A0230,00\t1\u00A0240,00\t123,450\t2,3"
        "\tdokončené\n"
        "réžia kroku\t1\u00A0000\t21\t8,25\t8,20\t8,30\t0,825\t3,5\tdokončené\n"
        "výpočet rekurziou\t1\u00A0000\t21\t2\u00A0400,00\t2\u00A0390,00\t2\u00A0410,00\t240,000"
        "\t1,0\tdokončené\n"
        "výpočet cyklom\t1\u00A0000\t21\t1\u00A0200,00\t1\u00A0195,00\t1\u00A0205,00\t120,000\t"
        "1,0\tdokončené\n";
    EXPECT_EQ(table, head);
}

TEST(ComparisonTable, MarksAStoppedRunAndLeavesOutFiguresItHasNot) {
    comparison::ComparisonSummary summary = AtThousand();
    summary.end = comparison::SamplingEnd::Stopped;
    summary.rounds = 3;
    const double none = std::nan("");
    for (comparison::KindSummary& kind : summary.kinds.values) {
        // NaN marks a figure that could not be given. The five cells that rest on it, the derived
        // milliseconds included, must be dashes, while the count of 3 and the word for a stopped
        // run stay.
        kind = {.samples = 3, .disturbed = 0, .nanoseconds = {none, {none, none}}, .spread = none};
    }
    const core::TableCells cells = report::ComparisonCells(summary).Cells();
    ASSERT_EQ(cells.size(), 6U);
    EXPECT_EQ(cells[1], (std::vector<std::string>{"krok s rekurziou", "1\u00A0000", "3", "–", "–",
                                                  "–", "–", "–", "zastavené"}));
}

}  // namespace
