#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/Verdict.h"

namespace {

using core::StepKind;

// Expected texts are written with '~' for the no-break space.
std::string Nb(std::string text) {
    std::string result;
    for (const char c : text) {
        if (c == '~') {
            result += "\u00A0";
        } else {
            result += c;
        }
    }
    return result;
}

core::KindSummary Kind(double median, double variation = 0.01, int outliers = 0) {
    return {.samples = 30,
            .disturbed = 0,
            .outliers = outliers,
            .median = median,
            .medianInterval = {median * 0.99, median * 1.01},
            .variation = variation};
}

// The figures of n = 13 on a quiet machine: the loop twice as fast, both additions clear.
core::ComparisonSummary Typical() {
    core::ComparisonSummary summary;
    summary.n = 13;
    summary.kinds = {Kind(18.5), Kind(9.5), Kind(8.2)};
    summary.ratio = {2.04, {1.98, 2.10}};
    summary.test = {.u = 900.0, .z = 6.65, .p = 3e-11};
    summary.recursiveAddition = {10.3, {9.8, 10.9}};
    summary.iterativeAddition = {1.3, {1.1, 1.5}};
    return summary;
}

core::KindSummary& Of(core::ComparisonSummary& summary, StepKind kind) {
    return summary.kinds[static_cast<std::size_t>(kind)];
}

const std::string kFaster =
    Nb("Nerekurzívna verzia je 2,04× rýchlejšia ako rekurzívna (95~% interval 1,98–2,10×; "
       "30 + 30~meraní).");
const std::string kAdditions =
    Nb("Réžia kroku je 8,2~ns na opakovanie; rekurzívny výpočet k nej pridá 10,3~ns, nerekurzívny "
       "1,3~ns.");
const std::string kIndistinguishable =
    Nb("Rozdiel medzi verziami sa nedá odlíšiť od šumu merania (30 + 30~meraní).");

struct Case {
    const char* name;
    std::function<void(core::ComparisonSummary&)> change;
    std::vector<std::string> sentences;
};

void PrintTo(const Case& tested, std::ostream* out) { *out << tested.name; }

class Verdicts : public testing::TestWithParam<Case> {};

TEST_P(Verdicts, SayWhatTheFiguresAllow) {
    core::ComparisonSummary summary = Typical();
    GetParam().change(summary);
    EXPECT_EQ(core::VerdictSentences(summary), GetParam().sentences);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Verdicts,
    testing::Values(
        Case{"iterative faster", [](auto&) {}, {kFaster, kAdditions}},
        Case{"recursive faster",
             [](core::ComparisonSummary& s) {
                 s.ratio = {0.5, {0.4, 0.625}};
                 Of(s, StepKind::Recursive).samples = 25;
                 Of(s, StepKind::Iterative).samples = 31;
             },
             {Nb("Rekurzívna verzia je 2,00× rýchlejšia ako nerekurzívna (95~% interval "
                 "1,60–2,50×; 25 + 31~meraní)."),
              kAdditions}},
        Case{"counts in the order the methods are named",
             [](core::ComparisonSummary& s) {
                 Of(s, StepKind::Recursive).samples = 22;
                 Of(s, StepKind::Iterative).samples = 1;
             },
             {Nb("Nerekurzívna verzia je 2,04× rýchlejšia ako rekurzívna (95~% interval "
                 "1,98–2,10×; 1 + 22~meraní)."),
              kAdditions}},
        Case{"test does not reject",
             [](core::ComparisonSummary& s) {
                 s.ratio = {1.10, {1.05, 1.15}};
                 s.test.p = 0.2;
             },
             {kIndistinguishable, kAdditions}},
        Case{"interval holds 1",
             [](core::ComparisonSummary& s) {
                 s.ratio = {1.03, {0.99, 1.08}};
             },
             {kIndistinguishable, kAdditions}},
        Case{"interval shown from 1,00",
             [](core::ComparisonSummary& s) {
                 s.ratio = {1.03, {1.004, 1.06}};
             },
             {kIndistinguishable, kAdditions}},
        Case{"no iterative samples",
             [](core::ComparisonSummary& s) {
                 Of(s, StepKind::Iterative).samples = 0;
                 s.ratio = {std::nan(""), {std::nan(""), std::nan("")}};
                 s.test.p = 1.0;
             },
             {Nb("Rozdiel medzi verziami sa nedá odlíšiť od šumu merania (30 + 0~meraní)."),
              kAdditions}},
        Case{"practically equal, though the test rejects",
             [](core::ComparisonSummary& s) {
                 s.ratio = {1.004, {0.99, 1.014}};
             },
             {Nb("Obe verzie sú prakticky rovnako rýchle (95~% interval 0,99–1,01×; 30 + "
                 "30~meraní)."),
              kAdditions}},
        Case{"practically equal, recursive ahead",
             [](core::ComparisonSummary& s) {
                 s.ratio = {0.99, {0.985, 0.995}};
             },
             {Nb("Obe verzie sú prakticky rovnako rýchle (95~% interval 1,01–1,02×; 30 + "
                 "30~meraní)."),
              kAdditions}},
        Case{"iterative addition hidden",
             [](core::ComparisonSummary& s) {
                 s.iterativeAddition = {0.1, {-0.2, 0.4}};
             },
             {kFaster, Nb("Réžia kroku je 8,2~ns na opakovanie; rekurzívny výpočet k nej pridá "
                          "10,3~ns, nerekurzívny sa pri tomto n v nej stratí.")}},
        Case{"recursive addition hidden",
             [](core::ComparisonSummary& s) {
                 s.recursiveAddition = {0.2, {0.04, 0.5}};
             },
             {kFaster, Nb("Réžia kroku je 8,2~ns na opakovanie; nerekurzívny výpočet k nej pridá "
                          "1,3~ns, rekurzívny sa pri tomto n v nej stratí.")}},
        Case{"both additions hidden",
             [](core::ComparisonSummary& s) {
                 s.recursiveAddition = {0.1, {-0.1, 0.3}};
                 s.iterativeAddition = {-0.1, {-0.4, 0.2}};
             },
             {kFaster, Nb("Réžia kroku je 8,2~ns na opakovanie; pri tomto n sa v nej výpočet "
                          "oboch verzií stratí.")}},
        Case{"no empty-step samples",
             [](core::ComparisonSummary& s) { Of(s, StepKind::Empty).samples = 0; },
             {kFaster}},
        Case{"noisy",
             [](core::ComparisonSummary& s) { Of(s, StepKind::Empty).variation = 0.12; },
             {kFaster, kAdditions,
              Nb("Merania sú rozkolísané (variačný koeficient 12~%); zatvorte iné programy a "
                 "merajte znova.")}},
        Case{"slightly noisy",
             [](core::ComparisonSummary& s) { Of(s, StepKind::Iterative).variation = 0.0534; },
             {kFaster, kAdditions,
              Nb("Merania sú rozkolísané (variačný koeficient 5,3~%); zatvorte iné programy a "
                 "merajte znova.")}},
        Case{"quiet enough, shown as 5,0 %",
             [](core::ComparisonSummary& s) { Of(s, StepKind::Iterative).variation = 0.0504; },
             {kFaster, kAdditions}},
        Case{"many outliers",
             [](core::ComparisonSummary& s) { Of(s, StepKind::Recursive).outliers = 5; },
             {kFaster, kAdditions,
              Nb("Merania sú rozkolísané (17~% odľahlých meraní); zatvorte iné programy a "
                 "merajte znova.")}},
        Case{"few outliers",
             [](core::ComparisonSummary& s) { Of(s, StepKind::Empty).outliers = 3; },
             {kFaster, kAdditions}},
        Case{"noisy in both ways",
             [](core::ComparisonSummary& s) {
                 Of(s, StepKind::Recursive).variation = 0.2;
                 Of(s, StepKind::Empty).outliers = 4;
             },
             {kFaster, kAdditions,
              Nb("Merania sú rozkolísané (variačný koeficient 20~%, 13~% odľahlých meraní); "
                 "zatvorte iné programy a merajte znova.")}},
        Case{"disturbed by main-window runs",
             [](core::ComparisonSummary& s) {
                 Of(s, StepKind::Recursive).disturbed = 2;
                 Of(s, StepKind::Empty).disturbed = 1;
             },
             {kFaster, kAdditions, "Merania prekryté behom v hlavnom okne sa vynechali: 3."}}));

TEST(VerdictText, IsTheSentencesALineEach) {
    core::ComparisonSummary summary = Typical();
    Of(summary, StepKind::Recursive).disturbed = 1;
    EXPECT_EQ(
        core::VerdictText(summary),
        kFaster + "\n" + kAdditions + "\nMerania prekryté behom v hlavnom okne sa vynechali: 1.");
}

}  // namespace
