/*
 * Checks the sentences that turn a summary of measured step times into a verdict. Most tests start
 * from one typical summary, change a few of its fields and compare the whole list of sentences, so
 * one too many or out of order fails as well. The ratios and the times are separate fields, and
 * changing one does not recompute the other; a case may hold a ratio that its times would not
 * give. Too few rounds replace the entire verdict with one sentence, and the last test joins the
 * list into a text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "report/Verdict.h"
#include "testing/NoBreakSpaces.h"

namespace {

using comparison::StepKind;

// The interval is 1 % to each side of the time. The spread is set apart from it, and its default
// of 0,01 is low enough to bring no remark about noise.
comparison::KindSummary KindWithinAPercent(double nanoseconds, double spread = 0.01) {
    return {.samples = 60,
            .disturbed = 0,
            .nanoseconds = {nanoseconds, {nanoseconds * 0.99, nanoseconds * 1.01}},
            .spread = spread};
}

// The figures of n = 13 on a quiet machine: the loop twice as fast, three times bare.
comparison::ComparisonSummary Typical() {
    comparison::ComparisonSummary summary;
    summary.n = 13;
    summary.rounds = 60;
    summary.minimumRounds = 20;
    summary.end = comparison::SamplingEnd::BudgetSpent;
    summary.seconds = 1.5;
    // The places in this list decide which kind each time belongs to: the sentences below read the
    // third as the step's overhead, 8,2 ns, and the last two as the bare recursion and the bare
    // loop. 20,4 / 10,0 gives the 2,04 and 12,3 / 3,9 the 3,15 set further down.
    summary.kinds.values = {KindWithinAPercent(20.4), KindWithinAPercent(10.0),
                            KindWithinAPercent(8.2), KindWithinAPercent(12.3),
                            KindWithinAPercent(3.9)};
    summary.logStepRatio = {.estimate = {std::log(2.04), {std::log(2.03), std::log(2.05)}},
                            .standardError = 0.002,
                            .batchSpread = 0.006,
                            .degreesOfFreedom = 9};
    summary.stepRatio = {2.04, {2.03, 2.05}};
    summary.bareRatio = {3.15, {3.05, 3.25}};
    return summary;
}

const std::string kFaster = fake::NoBreakSpaces(
    "Pri n~=~13 je krok s cyklom rýchlejší ako krok s rekurziou (60~kôl): čas kroku s "
    "rekurziou ÷ čas kroku s cyklom je 2,04× (95~% interval 2,03–2,05×).");
const std::string kThisRun = fake::NoBreakSpaces(
    "Interval hovorí, ako presne sa zmeral tento beh s procesorom v stave, v akom bol počas "
    "neho. Procesor však sám mení svoj stav na desiatky sekúnd a s ním aj tento pomer, preto ďalší "
    "beh môže dať pomer mimo tohto intervalu; kde sa pomer na tomto počítači drží, ukáže "
    "dôkladné meranie (asi minútu).");
// This and the next string keep their '~', because each is joined with other words first and
// converted as a whole.
const std::string kBareTimes =
    "Bez réžie kroku trvá výpočet rekurziou 12,3~ns a výpočet cyklom 3,9~ns na opakovanie; ";
const std::string kBareFaster =
    "výpočet cyklom je rýchlejší: čas rekurzie ÷ čas cyklu je 3,15× (95~% interval 3,05–3,25×).";
// Put together from the two strings above, so it must stay below them: objects in one file are
// initialized in the order they are defined. Its last clause explains why 2,04× is smaller than
// 3,15×: the same 8,2 ns on both sides draws the ratio towards 1.
const std::string kBare = fake::NoBreakSpaces(
    kBareTimes + kBareFaster +
    " Na réžiu kroku pripadá 8,2~ns na opakovanie, s rekurziou aj s cyklom rovnako, preto je čas "
    "kroku s rekurziou ÷ čas kroku s cyklom, 2,04×, bližšie k 1 ako čas rekurzie ÷ čas cyklu.");

struct VerdictCase {
    const char* name;
    // Edits a fresh copy of the typical summary, so the cases do not affect each other.
    std::function<void(comparison::ComparisonSummary&)> change;
    std::vector<std::string> sentences;
};

// These names hold spaces and colons, which a GoogleTest test name may not, so they only appear as
// the printed parameter.
void PrintTo(const VerdictCase& tested, std::ostream* out) { *out << tested.name; }

class Verdicts : public testing::TestWithParam<VerdictCase> {};

TEST_P(Verdicts, SayWhatTheFiguresAllow) {
    comparison::ComparisonSummary summary = Typical();
    GetParam().change(summary);
    EXPECT_EQ(report::VerdictSentences(summary), GetParam().sentences);
}

// Remarks about how the run went have fixed places: a stop is told before the verdict, noise and
// repeated measurements after everything else.
INSTANTIATE_TEST_SUITE_P(
    Table, Verdicts,
    testing::Values(
        VerdictCase{"iterative faster", [](auto&) {}, {kFaster, kThisRun, kBare}},
        VerdictCase{
            "recursive faster",
            [](comparison::ComparisonSummary& s) {
                // The step ratio now favours the recursion while the bare ratio still favours the
                // loop. Shared overhead cannot explain that, so the clause about being nearer to 1
                // is dropped and only the 8,2 ns remain.
                s.stepRatio = {0.5, {0.4, 0.63}};
            },
            {fake::NoBreakSpaces(
                 "Pri n~=~13 je krok s rekurziou rýchlejší ako krok s cyklom (60~kôl): čas kroku "
                 "s rekurziou ÷ čas kroku s cyklom je 0,50× (95~% interval 0,40–0,63×)."),
             kThisRun,
             fake::NoBreakSpaces(kBareTimes + kBareFaster +
                                 " Na réžiu kroku pripadá 8,2~ns na opakovanie.")}},
        VerdictCase{
            "practically equal though above 1: decided on the unrounded ends",
            [](comparison::ComparisonSummary& s) {
                // The whole interval lies above 1 and would pass for a faster loop, but it also
                // lies within 0,98–1,02, and that decides. Two places would show 1,008 as 1,01 and
                // the lower end as 1,00, so three are written.
                s.stepRatio = {1.008, {1.002, 1.014}};
            },
            {fake::NoBreakSpaces(
                 "Pri n~=~13 sú krok s rekurziou a krok s cyklom prakticky rovnako rýchle "
                 "(60~kôl): čas kroku s rekurziou ÷ čas kroku s cyklom je 1,008× (95~% interval "
                 "1,002–1,014×), celý v pásme 0,98–1,02×."),
             kThisRun,
             fake::NoBreakSpaces(
                 kBareTimes + kBareFaster +
                 " Na réžiu kroku pripadá 8,2~ns na opakovanie, s rekurziou aj s "
                 "cyklom rovnako, preto je čas kroku s rekurziou ÷ čas kroku s cyklom, "
                 "1,008×, bližšie k 1 ako čas rekurzie ÷ čas cyklu.")}},
        VerdictCase{
            "indistinguishable, its interval's ends to three places where two show 1,00",
            [](comparison::ComparisonSummary& s) {
                // The interval holds 1 and its upper end passes 1,02, so the steps are neither
                // different nor practically equal. The lower end would round to 1,00, which brings
                // three places to all three figures.
                s.stepRatio = {1.01, {0.996, 1.024}};
                // This interval holds 1 too, so the bare sentence names no winner. Its ends are
                // plain at two places, 0,97 and 1,14, and stay so: each ratio gets its own number
                // of places.
                s.bareRatio = {1.05, {0.97, 1.14}};
            },
            {fake::NoBreakSpaces(
                 "Pri n~=~13 sa rozdiel medzi krokom s rekurziou a krokom s cyklom nedá odlíšiť "
                 "od šumu merania (60~kôl): čas kroku s rekurziou ÷ čas kroku s cyklom je 1,010× "
                 "(95~% interval 0,996–1,024×)."),
             kThisRun,
             fake::NoBreakSpaces(
                 kBareTimes + "ich rozdiel sa nedá odlíšiť od šumu: čas rekurzie ÷ čas cyklu je "
                              "1,05× (95~% interval 0,97–1,14×). Na réžiu kroku pripadá 8,2~ns na "
                              "opakovanie.")}},
        VerdictCase{
            "stopped with enough rounds: said first",
            [](comparison::ComparisonSummary& s) { s.end = comparison::SamplingEnd::Stopped; },
            {fake::NoBreakSpaces(
                 "Meranie bolo zastavené po 1,5~s; údaje stoja len na tom, čo sa dovtedy "
                 "zmeralo."),
             kFaster, kThisRun, kBare}},
        VerdictCase{
            "noisy samples and batches that disagree",
            [](comparison::ComparisonSummary& s) {
                // One noisy kind is enough, and the sentence quotes its spread as the largest.
                s.kinds[StepKind::LookedUp].spread = 0.12;
                // The batch spread is on the logarithm, so it is turned back before it is written:
                // e^0,0534 - 1 = 5,5 %, not 5,3 %.
                s.logStepRatio.batchSpread = 0.0534;
            },
            {kFaster, kThisRun, kBare,
             fake::NoBreakSpaces(
                 "Merania sú rozkolísané (rozptyl meraní až 12~%; čas kroku s rekurziou ÷ čas "
                 "kroku s cyklom sa medzi dávkami kôl líšil o 5,5~%): počítač pravdepodobne "
                 "robil aj inú prácu; zatvorte iné programy a merajte znova.")}},
        VerdictCase{"quiet enough",
                    [](comparison::ComparisonSummary& s) {
                        // Close to the limit but still quiet: 4,9 % here, and e^0,048 - 1 = 4,9 %
                        // between the batches.
                        s.kinds[StepKind::Iterative].spread = 0.049;
                        s.logStepRatio.batchSpread = 0.048;
                    },
                    {kFaster, kThisRun, kBare}},
        VerdictCase{"disturbed by main-window runs",
                    [](comparison::ComparisonSummary& s) {
                        // The sentence gives one sum over the kinds, 2 + 1 = 3.
                        s.kinds[StepKind::Recursive].disturbed = 2;
                        s.kinds[StepKind::BareLoop].disturbed = 1;
                    },
                    {kFaster, kThisRun, kBare,
                     "Merania, počas ktorých sa v hlavnom okne počítalo, sa zopakovali: 3."}},
        VerdictCase{"a chart's whole steps: no bare sentence",
                    [](comparison::ComparisonSummary& s) {
                        // The bare times and the bare ratio keep their values; having no samples
                        // is what silences the sentence about them.
                        s.kinds[StepKind::BareRecursion].samples = 0;
                        s.kinds[StepKind::BareLoop].samples = 0;
                    },
                    {kFaster, kThisRun}},
        VerdictCase{
            "thorough: the interval is of the computer, and the range the ratio took",
            [](comparison::ComparisonSummary& s) {
                // A thorough run swaps the sentence about a single run's interval for one with the
                // time taken, 60,2 s written as 60, and the range of the ratio. The sentences
                // around it stay as they were.
                s.thorough = true;
                s.seconds = 60.2;
                s.stepRatioRange = {1.83, 1.93};
            },
            {kFaster,
             fake::NoBreakSpaces(
                 "Dôkladné meranie trvalo 60~s, aby zastihlo viac stavov procesora: čas kroku s "
                 "rekurziou ÷ čas kroku s cyklom sa počas neho pohyboval od 1,83× do 1,93×. "
                 "Interval hovorí, kde leží tento pomer na tomto počítači za ten čas, aj s tým, "
                 "ako sa stav procesora menil."),
             kBare}}));

// The parameter is the number of rounds finished before the stop.
class TooFewRounds : public testing::TestWithParam<int> {};

// No ratio, no time, no interval: only how far it got and what a verdict needs.
TEST_P(TooFewRounds, GiveNoFigure) {
    // All the typical ratios and times are still in the summary, so leaving them out has to follow
    // from the rounds being fewer than minimumRounds, 20.
    comparison::ComparisonSummary summary = Typical();
    summary.rounds = GetParam();
    summary.end = comparison::SamplingEnd::Stopped;
    // The last branch is a fixed "19~kôl", so a new count in the table below needs a branch of its
    // own. The three counts cover the forms "0 kôl" and "1 kolo" and the last count before a
    // verdict.
    const char* rounds = GetParam() == 1 ? "1~kolo" : (GetParam() == 0 ? "0~kôl" : "19~kôl");
    // A list of exactly one sentence: the usual remark about a stop after 1,5 s is not added
    // either.
    EXPECT_EQ(report::VerdictSentences(summary),
              std::vector<std::string>{fake::NoBreakSpaces(
                  std::string("Meranie pri n~=~13 bolo zastavené, keď malo ") + rounds +
                  " (v každom jedno meranie každého druhu); verdikt "
                  "potrebuje aspoň 20~kôl, preto neuvádza pomer, čas ani "
                  "interval.")});
}

INSTANTIATE_TEST_SUITE_P(Table, TooFewRounds, testing::Values(0, 1, 19));

TEST(VerdictText, IsTheSentencesALineEach) {
    // The line breaks stand between the sentences, with none after the last.
    EXPECT_EQ(report::VerdictText(Typical()), kFaster + "\n" + kThisRun + "\n" + kBare);
}

}  // namespace
