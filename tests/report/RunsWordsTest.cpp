/*
 * Feeds lists of made-up measuring runs to the functions that word them and compares the Slovak
 * sentences and table cells that come back. The sentences come in a fixed order: the runs taken
 * together, any runs left out, the pairs that disagree, the reasons, and last the advice to use
 * the common estimate where there is one. Tests that look at one sentence find it by its index, so
 * a sentence added or moved in that order shifts them. Spacing in time matters as much as the
 * ratios, because runs close together count as one group.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/RunsTable.h"
#include "report/RunsWords.h"
#include "testing/RunRecords.h"

namespace {

using fake::Apart;
using fake::At;
using fake::RunAt;
using fake::Thorough;
using fake::WithoutRatio;

TEST(RunsSentences, PoolTheRunsAtTheNAndSayPlainlyWhereTheyDisagree) {
    // ln 1,90, ln 1,81 and ln 1,89 are 0,64185, 0,59333 and 0,63658 about their mean 0,62392;
    // the squares of their deviations add up to 0,0014172, and sqrt(0,0014172 / 2) = 2,66 %.
    const std::vector<comparison::RunRecord> runs =
        Apart({RunAt(13, 1.90, 0.004), RunAt(13, 1.81, 0.006), RunAt(13, 1.89, 0.005)});
    EXPECT_EQ(report::RunsSentences(runs, 13),
              (std::vector<std::string>{
                  "Spolu 3\u00A0behy pri n\u00A0=\u00A013 z 3\u00A0skupín behov (behy s "
                  "prestávkami najviac 60\u00A0s tvoria jednu skupinu, lebo procesor mohol "
                  "zostať v jednom stave): čas kroku s rekurziou ÷ čas kroku s cyklom je 1,87× "
                  "(95\u00A0% interval 1,75–1,99×); interval zahŕňa aj rozdiely medzi skupinami. "
                  "Tento pomer sa tu z behu na beh mení typicky o 2,7\u00A0%.",
                  "Pri n\u00A0=\u00A013 sa behy nezhodujú: intervaly behov 1 a 2, 2 a 3 sa "
                  "neprekrývajú.",
                  "Pri nich počítač inú prácu takmer nerobil (najviac 1,0\u00A0% času "
                  "procesorov): procesor sám mení svoj stav, a s ním svoju rýchlosť, ba aj čas "
                  "kroku s rekurziou ÷ čas kroku s cyklom, v priebehu desiatok sekúnd. Zmerajte to "
                  "dôkladne (60\u00A0s), alebo "
                  "urobte viac behov s odstupom 60\u00A0s či dlhším.",
                  "Dovtedy berte spoločný odhad vyššie, nie jeden beh."}));
    // No run was made at this n, so there is nothing to say, not even a sentence about missing
    // runs.
    EXPECT_TRUE(report::RunsSentences(runs, 1000).empty());
    const std::vector<comparison::RunRecord> agreeing =
        Apart({RunAt(13, 1.90, 0.01), RunAt(13, 1.91, 0.01), RunAt(13, 1.89, 0.01),
               RunAt(13, 1.90, 0.01), RunAt(13, 1.90, 0.01)});
    const std::vector<std::string> sentences = report::RunsSentences(agreeing, 13);
    // Agreement leaves the common sentence alone: no pairs, no reason, no advice. The ASSERT stops
    // the test before an empty list is indexed.
    ASSERT_EQ(sentences.size(), 1U);
    // Five runs also check the plural: Slovak has "3 behy" but "5 behov".
    EXPECT_TRUE(
        sentences[0].starts_with("Spolu 5\u00A0behov pri n\u00A0=\u00A013 z "
                                 "5\u00A0skupín behov"));
}

// The runs with a ratio start 20 s apart, inside the 60 s that make one group, so the text gives
// only their range.
TEST(RunsSentences, GiveNoIntervalForRunsInARowAndNameTheRunsLeftOut) {
    // Five presses of Merať in a row at n = 13, the second and the fourth stopped early.
    const std::vector<comparison::RunRecord> runs{
        At(RunAt(13, 1.91, 0.004), 0.0), At(WithoutRatio(13), 10.0),
        At(RunAt(13, 1.85, 0.004), 20.0), At(WithoutRatio(13), 30.0),
        At(RunAt(13, 1.88, 0.004), 40.0)};
    // Runs keep their place in the whole list: the pair is "1 a 3", although run 3 is only the
    // second one with a ratio. Runs 3 and 5, 1,85 and 1,88, still overlap and are not named.
    // Without a common estimate the closing advice to use it is left out too, so the text ends
    // with the reason.
    EXPECT_EQ(report::RunsSentences(runs, 13),
              (std::vector<std::string>{
                  "Spolu 3\u00A0behy pri n\u00A0=\u00A013: čas kroku s rekurziou ÷ čas kroku "
                  "s cyklom bol od 1,85 do 1,91×. Merali sa tesne po sebe, s prestávkami "
                  "najviac 60\u00A0s, takže procesor mohol celý čas zostať v jednom stave a "
                  "spoločný interval by z nich sľuboval viac, než platí; viac povie meranie "
                  "znova po 60\u00A0s alebo neskôr.",
                  "Vynechané sú behy 2 a 4, ktoré skončili skôr, než mali dosť kôl na pomer.",
                  "Pri n\u00A0=\u00A013 sa behy nezhodujú: intervaly behov 1 a 3 sa "
                  "neprekrývajú.",
                  "Pri nich počítač inú prácu takmer nerobil (najviac 1,0\u00A0% času "
                  "procesorov): procesor sám mení svoj stav, a s ním svoju rýchlosť, ba aj čas "
                  "kroku s rekurziou ÷ čas kroku s cyklom, v priebehu desiatok sekúnd. Zmerajte to "
                  "dôkladne (60\u00A0s), alebo "
                  "urobte viac behov s odstupom 60\u00A0s či dlhším."}));
    const std::vector<comparison::RunRecord> oneLeftOut{At(RunAt(13, 1.91, 0.01), 0.0),
                                                        At(RunAt(13, 1.90, 0.01), 10.0),
                                                        At(WithoutRatio(13), 20.0)};
    // Index 1 is the sentence on left-out runs, here in the singular.
    EXPECT_EQ(report::RunsSentences(oneLeftOut, 13).at(1),
              "Vynechaný je beh 3, ktorý skončil skôr, než mal dosť kôl na pomer.");
}

// One division of other work among three runs at n = 13, as shares of processor time from 0 to 1.
struct ReasonCase {
    const char* name;
    double firstOtherWork;  // of the two disagreeing runs, and of a third that agrees
    double secondOtherWork;
    double thirdOtherWork;
    std::vector<std::string> reasons;  // what the sentences after the pairs begin with
};

void PrintTo(const ReasonCase& reasonCase, std::ostream* out) { *out << reasonCase.name; }

class DisagreementReason : public testing::TestWithParam<ReasonCase> {};

// The starts lie 600 s apart, so the runs at n = 13 form three groups and get a common estimate;
// that puts the closing advice at the end.
TEST_P(DisagreementReason, BlamesOtherWorkOnlyWhereThereWasSome) {
    const ReasonCase& expected = GetParam();
    // 1,90 and 1,81 apart, 1,86 between overlapping neither; plus a disagreeing pair at
    // another n whose other work must not count here.
    const std::vector<comparison::RunRecord> runs{
        At(RunAt(13, 1.90, 0.004), 0.0, expected.firstOtherWork),
        At(RunAt(13, 1.81, 0.004), 600.0, expected.secondOtherWork),
        At(RunAt(13, 1.855, 0.02), 1200.0, expected.thirdOtherWork),
        At(RunAt(100, 3.0, 0.004), 1800.0, 0.9), At(RunAt(100, 3.5, 0.004), 2400.0, 0.9)};
    std::vector<std::string> sentences = report::RunsSentences(runs, 13);
    // Three sentences surround the reasons: the common estimate, the pairs and the closing advice.
    // The exact size also catches a reason too many, which the loop would not see.
    ASSERT_EQ(sentences.size(), expected.reasons.size() + 3) << testing::PrintToString(sentences);
    for (std::size_t reason = 0; reason < expected.reasons.size(); ++reason) {
        // Reasons start at index 2, after the estimate and the pairs.
        EXPECT_TRUE(sentences[reason + 2].starts_with(expected.reasons[reason]))
            << sentences[reason + 2];
    }
}

// NaN stands for a share that could not be measured. It compares false with any limit, so a plain
// "greater than" test would take it for a quiet run.
constexpr double kUnknown = std::numeric_limits<double>::quiet_NaN();

// The share quoted is the largest among the disagreeing runs: 0,02 and 0,05 give 5,0 %, while the
// 0,9 of the agreeing third run in "both_quiet" is ignored. A share of exactly 0,10 still counts
// as quiet. One unknown share is enough to leave the question open, even beside a known 0,01.
INSTANTIATE_TEST_SUITE_P(
    Table, DisagreementReason,
    testing::Values(
        ReasonCase{"both_quiet",
                   0.02,
                   0.05,
                   0.9,
                   {"Pri nich počítač inú prácu takmer nerobil (najviac 5,0\u00A0% času "
                    "procesorov): procesor sám mení svoj stav"}},
        ReasonCase{"one_busy",
                   0.02,
                   0.35,
                   0.0,
                   {"Počas behu 2 počítač popri meraní robil aj inú prácu (až 35\u00A0% času "
                    "procesorov)"}},
        ReasonCase{"just_at_the_threshold_is_quiet",
                   0.10,
                   0.10,
                   0.0,
                   {"Pri nich počítač inú prácu takmer nerobil (najviac 10\u00A0%"}},
        ReasonCase{"both_busy", 0.5, 0.2, 0.0, {"Počas behov 1 a 2 počítač popri meraní robil"}},
        ReasonCase{"unknown",
                   kUnknown,
                   0.01,
                   0.0,
                   {"Či pri nich počítač robil aj inú prácu, sa tu nedá zistiť; ak nie, procesor "
                    "sám mení svoj stav"}}),
    [](const testing::TestParamInfo<ReasonCase>& tested) {
        // These names become part of the test's name, where GoogleTest takes only letters, digits
        // and underscores, and they must differ from each other.
        return std::string(tested.param.name);
    });

TEST(RunsSentences, NameBothReasonsWhereSomePairsHadOtherWorkAndOthersNot) {
    // 1,90 and 1,81 disagree, and so do 1,81 and 1,97; only the third run saw other work.
    const std::vector<comparison::RunRecord> runs{At(RunAt(13, 1.90, 0.004), 0.0, 0.01),
                                                  At(RunAt(13, 1.81, 0.004), 600.0, 0.02),
                                                  At(RunAt(13, 1.97, 0.004), 1200.0, 0.4)};
    const std::vector<std::string> sentences = report::RunsSentences(runs, 13);
    // The estimate, the pairs, one sentence for the busy run, one for the quiet ones, and the
    // closing advice.
    ASSERT_EQ(sentences.size(), 5U) << testing::PrintToString(sentences);
    // 1,90 and 1,97 do not overlap either, so all three pairs are listed.
    EXPECT_EQ(sentences[1],
              "Pri n\u00A0=\u00A013 sa behy nezhodujú: intervaly behov 1 a 2, 1 a 3, 2 a 3 sa "
              "neprekrývajú.");
    EXPECT_TRUE(
        sentences[2].starts_with("Počas behu 3 počítač popri meraní robil aj inú prácu (až "
                                 "40\u00A0% času procesorov)"))
        << sentences[2];
    // The 2,0 % is the larger share of runs 1 and 2; run 3 with its 40 % is already covered by the
    // sentence before.
    EXPECT_TRUE(
        sentences[3].starts_with("Pri ostatných počítač inú prácu takmer nerobil (najviac "
                                 "2,0\u00A0% času procesorov)"))
        << sentences[3];
}

TEST(RunsCells, ListEveryRunWithItsRatioAndWhetherItWasStopped) {
    const std::vector<comparison::RunRecord> runs{RunAt(13, 1.9, 0.0), WithoutRatio(20000)};
    // A third argument of 0,0 to RunAt gives an interval of no width, so both ends repeat 1,900. A
    // run without a ratio still gets its row, with dashes in place of the ratio and both ends.
    EXPECT_EQ(report::RunsCells(runs).Cells(),
              (core::TableCells{
                  {"beh", "začiatok", "n", "kolá", "čas kroku s rekurziou ÷ čas kroku s cyklom (×)",
                   "95\u00A0% interval od (×)", "95\u00A0% interval do (×)", "meranie"},
                  {"1", "10:00:00", "13", "60", "1,900", "1,900", "1,900", "dokončené"},
                  {"2", "10:00:00", "20\u00A0000", "60", "–", "–", "–", "zastavené"}}));
}

// The caption begins with a capital, the table's name with the caption.
TEST(RunsCells, AreCaptionedBehyInATableNamedBehyMerania) {
    EXPECT_EQ(report::RunsCaption(), "Behy");
    EXPECT_EQ(report::RunsTableName(), "Behy merania");
}

}  // namespace
