#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "comparison/KindPoint.h"
#include "comparison/MethodStacks.h"
#include "core/TabSeparated.h"
#include "report/ChartTable.h"
#include "testing/NoBreakSpaces.h"

namespace {

using comparison::StepKind;

comparison::KindPoint At(StepKind kind, std::int32_t n, double value, double low, double high) {
    return {kind, {n, value, {low, high}}};
}

TEST(ChartCells, PutTheTimesOfTheKindsSideBySideAtEachNInTheUnitOfTheLargest) {
    // As measured: n by n, and within an n the kinds in any order.
    const std::vector<comparison::KindPoint> points{
        At(StepKind::Iterative, 10, 25.4, 25, 26),
        At(StepKind::Recursive, 10, 40, 39.6, 40.6),
        At(StepKind::LookedUp, 10, 20.2, 20, 20.6),
        At(StepKind::Recursive, 20000, 58013.1, 57900, 58100),
        At(StepKind::Iterative, 20000, 19000, 18950, 19060),
        At(StepKind::LookedUp, 20000, 21, 20.4, 21.6)};
    EXPECT_EQ(report::TabSeparated(report::ChartCells(chart::ChartQuantity::Time, points)),
              fake::NoBreakSpaces(
                  "n\tkrok s rekurziou, medián (µs)\tkrok s rekurziou, 95~% interval od (µs)\t"
                  "krok s rekurziou, 95~% interval do (µs)\tkrok s cyklom, medián (µs)\t"
                  "krok s cyklom, 95~% interval od (µs)\tkrok s cyklom, 95~% interval do "
                  "(µs)\tréžia kroku, medián (µs)\tréžia kroku, 95~% interval od "
                  "(µs)\tréžia kroku, 95~% interval do (µs)\n"
                  "10\t0,040\t0,040\t0,041\t0,025\t0,025\t0,026\t0,020\t0,020\t0,021\n"
                  "20~000\t58,013\t57,900\t58,100\t19,000\t18,950\t19,060\t0,021\t0,020\t"
                  "0,022\n"));
}

TEST(ChartCells, KeepNanosecondsWithThreeDigitsOfTheSmallestBelowAMicrosecond) {
    const std::vector<comparison::KindPoint> points{At(StepKind::Recursive, 2, 24.25, 24, 24.5),
                                                    At(StepKind::Iterative, 2, 9.5, 9.25, 9.75),
                                                    At(StepKind::LookedUp, 2, 8.125, 8, 8.25)};
    const core::TableCells cells = report::ChartCells(chart::ChartQuantity::Time, points).Cells();
    EXPECT_EQ(cells[0][1], "krok s rekurziou, medián (ns)");
    EXPECT_EQ(cells[1], (std::vector<std::string>{"2", "24,25", "24,00", "24,50", "9,50", "9,25",
                                                  "9,75", "8,13", "8,00", "8,25"}));
}

TEST(ChartCells, PutEachMethodsStackSideBySideWithoutTheStepsOwnCost) {
    const std::vector<comparison::KindPoint> points{
        comparison::StackPoint({.n = 1000, .recursion = 15'984, .loop = 0}, StepKind::Recursive),
        comparison::StackPoint({.n = 1000, .recursion = 15'984, .loop = 0}, StepKind::Iterative),
        comparison::StackPoint({.n = 1, .recursion = 0, .loop = 0}, StepKind::Recursive),
        comparison::StackPoint({.n = 1, .recursion = 0, .loop = 0}, StepKind::Iterative)};
    EXPECT_EQ(report::TabSeparated(report::ChartCells(chart::ChartQuantity::Stack, points)),
              fake::NoBreakSpaces("n\trekurzia (B)\tcyklus (B)\n"
                                  "1\t0\t0\n"
                                  "1~000\t15~984\t0\n"));
}

TEST(ChartCells, MarkAKindNotMeasuredAtAnNAsNoFigure) {
    // Stopped between the stack of the recursion and of the loop at n = 7.
    const std::vector<comparison::KindPoint> points{
        comparison::StackPoint({.n = 7, .recursion = 96, .loop = 0}, StepKind::Recursive)};
    EXPECT_EQ(report::ChartCells(chart::ChartQuantity::Stack, points).rows[0],
              (std::vector<std::string>{"7", "96", "\u2013"}));
    EXPECT_TRUE(report::ChartCells(chart::ChartQuantity::Time, {}).rows.empty());
}

}  // namespace
