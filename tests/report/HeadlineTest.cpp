/*
 * Checks the sentences that open a comparison's answer and those that explain why a step's time
 * differs from the sum of its parts. The table of cases starts from one summary at n = 13, changes
 * a few figures in it and compares whole sentences, so the figures show which wording a ratio and
 * its interval lead to. Further tests hold the headline to the rounding of the comparison table
 * and to a unit that suits long times. Tildes in expected text stand for no-break spaces.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "report/ComparisonTable.h"
#include "report/Headline.h"
#include "testing/NoBreakSpaces.h"
#include "tests/report/ComparisonFixture.h"

namespace {

using comparison::StepKind;

using fake::AtThirteen;
using fake::Kind;

// Times of tens of microseconds, as at the largest n: 58,0 µs recursion, 25,1 µs loop.
comparison::ComparisonSummary AtTwentyThousand() {
    comparison::ComparisonSummary summary = AtThirteen();
    summary.n = 20'000;
    // Chosen for the breakdown as well: the loop's step is 312,4 ns above 25 100,0 + 7,96, which
    // shows as 0,3 µs and gets a sentence. The recursion's step is about 15 ns above its parts,
    // 0,0 µs as shown, and gets none.
    summary.kinds.values = {Kind(58'013.1), Kind(25'420.4), Kind(7.96), Kind(57'990.0),
                            Kind(25'100.0)};
    summary.stepRatio = {2.28, {2.26, 2.30}};
    summary.bareRatio = {2.31, {2.29, 2.33}};
    return summary;
}

// The 192 B are 12 levels of 16 B. The n has to equal the summary's for the headline to mention
// the stack; the case that moves the summary to 14 loses that clause.
const comparison::MethodStacks kStacks{
    .n = 13, .recursion = 192, .loop = 0, .recursionStack = {.perLevel = 16, .deepestCall = 0}};

// Shared by the cases that leave the step figures of AtThirteen alone: 19,57 reads 19,6, 10,36
// reads 10,4 and 7,96 reads 8,0.
const std::string kButtons = fake::NoBreakSpaces(
    "Tlačidlá merajú celý krok, teda aj čítanie n a zápis výsledku (réžia kroku, 8,0~ns), ktoré "
    "majú obe rovnaké; preto krok s rekurziou (19,6~ns) trvá len 1,89× dlhšie ako krok s cyklom "
    "(10,4~ns).");

struct HeadlineCase {
    const char* name;
    // Edits a fresh AtThirteen in place, so a case states what differs and no case sees another's
    // changes.
    std::function<void(comparison::ComparisonSummary&)> change;
    bool withStacks;
    std::vector<std::string> sentences;
};

void PrintTo(const HeadlineCase& tested, std::ostream* out) { *out << tested.name; }

class Headlines : public testing::TestWithParam<HeadlineCase> {};

TEST_P(Headlines, AnswerFirstInPlainWords) {
    comparison::ComparisonSummary summary = AtThirteen();
    GetParam().change(summary);
    EXPECT_EQ(report::HeadlineSentences(summary, GetParam().withStacks ? &kStacks : nullptr),
              GetParam().sentences);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Headlines,
    testing::Values(
        HeadlineCase{"loop_faster",
                     [](auto&) {},
                     true,
                     {fake::NoBreakSpaces(
                          "Pri n~=~13 vypočíta cyklus n! asi 4,7× rýchlejšie ako rekurzia: za "
                          "3,4~ns oproti 16,0~ns; rekurzia pritom potrebuje 192~B zásobníka, "
                          "cyklus 0~B."),
                      kButtons}},
        HeadlineCase{"stack_of_another_n_left_out",
                     [](comparison::ComparisonSummary& s) { s.n = 14; },
                     true,
                     {fake::NoBreakSpaces(
                          "Pri n~=~14 vypočíta cyklus n! asi 4,7× rýchlejšie ako rekurzia: za "
                          "3,4~ns oproti 16,0~ns."),
                      kButtons}},
        HeadlineCase{"recursion_faster",
                     [](comparison::ComparisonSummary& s) {
                         s.kinds[StepKind::BareRecursion] = Kind(3.0);
                         s.kinds[StepKind::Recursive] = Kind(10.0);
                         // Ratios are recursion over loop, and 3,0 / 3,4 is 0,882. With the whole
                         // interval below 1 the recursion is the faster, and the sentence turns
                         // the ratio round: 1 / 0,882 gives 1,13×. The step's 0,965 becomes 1,04×
                         // in the same way.
                         s.bareRatio = {0.882, {0.85, 0.91}};
                         s.stepRatio = {0.965, {0.95, 0.98}};
                     },
                     false,
                     {fake::NoBreakSpaces(
                          "Pri n~=~13 vypočíta rekurzia n! asi 1,13× rýchlejšie ako cyklus: za "
                          "3,0~ns oproti 3,4~ns."),
                      fake::NoBreakSpaces(
                          "Tlačidlá merajú celý krok, teda aj čítanie n a zápis výsledku "
                          "(réžia kroku, 8,0~ns), ktoré majú obe rovnaké; preto krok s cyklom "
                          "(10,4~ns) trvá len 1,04× dlhšie ako krok s rekurziou (10,0~ns).")}},
        HeadlineCase{
            "practically_equal",
            [](comparison::ComparisonSummary& s) {
                s.kinds[StepKind::BareRecursion] = Kind(3.41);
                // The interval holds 1 and stays within a hundredth of it, which reads as equally
                // fast. Both times also show as 3,4 ns, since 3,41 loses its last digit.
                s.bareRatio = {1.003, {0.99, 1.01}};
                s.stepRatio = {1.001, {0.995, 1.007}};
                s.kinds[StepKind::Recursive] = Kind(10.37);
            },
            false,
            {fake::NoBreakSpaces("Pri n~=~13 vypočítajú rekurzia aj cyklus n! prakticky rovnako "
                                 "rýchlo: za 3,4~ns a 3,4~ns."),
             fake::NoBreakSpaces(
                 "Tlačidlá merajú celý krok, teda aj čítanie n a zápis výsledku "
                 "(réžia kroku, 8,0~ns): krok s rekurziou trvá 10,4~ns, krok s cyklom "
                 "10,4~ns.")}},
        HeadlineCase{"cannot_tell_apart",
                     [](comparison::ComparisonSummary& s) {
                         s.kinds[StepKind::BareRecursion] = Kind(3.5);
                         // This interval holds 1 too but reaches from 0,97 to 1,09, too wide to
                         // call the methods equal. The step ratio is still 1,89, yet the second
                         // sentence leaves it out and gives bare times: its wording follows the
                         // verdict on the computations.
                         s.bareRatio = {1.03, {0.97, 1.09}};
                     },
                     false,
                     {fake::NoBreakSpaces(
                          "Pri n~=~13 sa nedá rozlíšiť, či n! vypočíta rýchlejšie rekurzia, "
                          "alebo cyklus: 3,5~ns a 3,4~ns sa líšia menej, ako meranie kolíše."),
                      fake::NoBreakSpaces(
                          "Tlačidlá merajú celý krok, teda aj čítanie n a zápis výsledku "
                          "(réžia kroku, 8,0~ns): krok s rekurziou trvá 19,6~ns, krok s cyklom "
                          "10,4~ns.")}},
        // Stopped before the rounds a figure needs: no figure, only how far it got.
        HeadlineCase{"too_few_rounds",
                     [](comparison::ComparisonSummary& s) {
                         // Seven rounds are below the summary's minimum of 20. The kinds still
                         // hold figures and the stacks are passed in, but the single sentence must
                         // use neither.
                         s.rounds = 7;
                         s.end = comparison::SamplingEnd::Stopped;
                     },
                     true,
                     {fake::NoBreakSpaces(
                         "Meranie pri n~=~13 bolo zastavené, keď malo 7~kôl (v každom jedno "
                         "meranie každého druhu); verdikt potrebuje aspoň 20~kôl, preto "
                         "neuvádza pomer, čas ani interval.")}}),
    [](const testing::TestParamInfo<HeadlineCase>& tested) {
        // The name becomes part of the test's name, where GoogleTest takes letters, digits and
        // underscores and wants no duplicates.
        return std::string(tested.param.name);
    });

// "19,57" -> "19,6": a figure of the table to the one place the headline gives.
std::string ToOnePlace(const std::string& cell) {
    std::string decimal = cell;
    std::replace(decimal.begin(), decimal.end(), ',', '.');
    // std::to_string writes six decimals, so 19,57 goes through 195,7, 196 and 19.600000, and the
    // cut one place after the point leaves 19.6. The cell must be below a thousand, as std::stod
    // would stop at the no-break space between groups.
    std::string text = std::to_string(std::round(std::stod(decimal) * 10.0) / 10.0);
    text = text.substr(0, text.find('.') + 2);
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

TEST(Headline, GivesTheTimesOfTheTableItStandsAbove) {
    const comparison::ComparisonSummary summary = AtThirteen();
    const core::TableCells table = report::ComparisonCells(summary).Cells();
    std::string headline;
    for (const std::string& sentence : report::HeadlineSentences(summary, &kStacks)) {
        headline += sentence;
    }
    ASSERT_EQ(table.size(), 6u);  // the header and the five kinds
    // Row 0 is the head, and column 3 holds the time of one repetition. Searching the joined
    // sentences lets a time stand in either of them.
    for (std::size_t row = 1; row < table.size(); ++row) {
        const std::string time = ToOnePlace(table[row][3]) + "\u00A0ns";
        EXPECT_NE(headline.find(time), std::string::npos) << table[row][0] << ": " << time;
    }
}

TEST(Headline, GivesLongTimesInTheUnitTheirFiguresNeed) {
    // The step's cost stays in nanoseconds beside times in microseconds. Ratios of 2,31 and 2,28
    // both read 2,3×, where 1,89 kept two places. A null pointer for the stacks leaves their
    // clause out.
    EXPECT_EQ(report::HeadlineSentences(AtTwentyThousand(), nullptr),
              (std::vector<std::string>{
                  fake::NoBreakSpaces(
                      "Pri n~=~20~000 vypočíta cyklus n! asi 2,3× rýchlejšie ako rekurzia: "
                      "za 25,1~µs oproti 58,0~µs."),
                  fake::NoBreakSpaces(
                      "Tlačidlá merajú celý krok, teda aj čítanie n a zápis výsledku (réžia "
                      "kroku, 8,0~ns), ktoré majú obe rovnaké; preto krok s rekurziou "
                      "(58,0~µs) trvá len 2,3× dlhšie ako krok s cyklom (25,4~µs).")}));
}

TEST(Breakdown, SaysWhyAStepIsNotItsPartsAddedUp) {
    // 16,0 + 8,0 = 24,0 ns of work in a 19,6 ns step; 3,4 + 8,0 = 11,4 ns in 10,4 ns.
    EXPECT_EQ(
        report::BreakdownSentences(AtThirteen()),
        (std::vector<std::string>{
            fake::NoBreakSpaces(
                "Krok s rekurziou trvá 19,6~ns, menej ako výpočet rekurziou a "
                "réžia kroku spolu (16,0 + 8,0 = 24,0~ns): 4,4~ns z réžie kroku urobí "
                "procesor popri výpočte."),
            fake::NoBreakSpaces("Krok s cyklom trvá 10,4~ns, menej ako výpočet cyklom a réžia "
                                "kroku spolu (3,4 + 8,0 = 11,4~ns): 1,0~ns z réžie kroku urobí "
                                "procesor popri výpočte.")}));
    comparison::ComparisonSummary slower = AtThirteen();
    // Now the step exceeds its parts, 12,0 against 3,4 + 7,96 = 11,36, so the sentence says how
    // much more it takes: 0,64, shown as 0,6 ns.
    slower.kinds[StepKind::Iterative] = Kind(12.0);
    // The parts make 16,0 + 7,96 = 23,96, which shows as the same 24,0 ns. With no visible
    // difference to explain, the recursion gets no sentence.
    slower.kinds[StepKind::Recursive] = Kind(24.0);
    EXPECT_EQ(report::BreakdownSentences(slower),
              (std::vector<std::string>{fake::NoBreakSpaces(
                  "Krok s cyklom trvá 12,0~ns, o 0,6~ns viac ako výpočet cyklom a réžia kroku "
                  "spolu (3,4 + 8,0 = 11,4~ns).")}));
    // Every figure of the arithmetic in the unit of the step: the cost of 8 ns is 0,0 µs, and the
    // recursion's step is its computation to the figures shown.
    EXPECT_EQ(report::BreakdownSentences(AtTwentyThousand()),
              (std::vector<std::string>{fake::NoBreakSpaces(
                  "Krok s cyklom trvá 25,4~µs, o 0,3~µs viac ako výpočet cyklom a réžia kroku "
                  "spolu (25,1 + 0,0 = 25,1~µs).")}));
}

}  // namespace
