/*
 * Turns the summary of a comparison into Slovak sentences. VerdictSentences first asks
 * summary.Enough(); with too few rounds it returns just the sentence saying so, plus the count of
 * repeated samples if there were some. Otherwise it puts together the stop note, the ratio, what
 * its interval covers, the bare methods and the warnings, in that order. The helpers only read the
 * summary, and a warning that does not apply comes back as an empty string, which the caller
 * drops. VerdictText joins the same sentences into one text.
 */
#include "report/Verdict.h"

#include <algorithm>
#include <cmath>

#include "comparison/Decision.h"
#include "core/SlovakNumber.h"
#include "report/FigureWords.h"
#include "report/Joined.h"
#include "report/StepKindName.h"
#include "report/Terms.h"
#include "report/TimeLabels.h"

namespace report {
namespace {

// Above this, the samples of a kind, or the ratio from one batch to the next, scatter too
// much to be trusted.
constexpr double kNoisySpread = 0.05;

std::string AtN(const comparison::ComparisonSummary& summary) {
    return std::string("Pri ") + NText(summary.n);
}

// Which step is faster, or that neither is; the ratio, which is the same way round whichever
// is, follows.
std::string StepsClaim(comparison::Decision decision) {
    const std::string recursive = StepKindName(comparison::StepKind::Recursive);
    const std::string iterative = StepKindName(comparison::StepKind::Iterative);
    switch (decision) {
        case comparison::Decision::IterativeFaster:
            return "je " + iterative + " rýchlejší ako " + recursive;
        case comparison::Decision::RecursiveFaster:
            return "je " + recursive + " rýchlejší ako " + iterative;
        case comparison::Decision::PracticallyEqual:
            return "sú " + recursive + " a " + iterative + " prakticky rovnako rýchle";
        // Both leave the switch for the sentence below it, so having no data reads the same as a
        // difference lost in the noise.
        case comparison::Decision::Indistinguishable:
        case comparison::Decision::NoData:
            break;
    }
    // The Slovak preposition "medzi" governs the instrumental case, so the names are asked for in
    // that form here, unlike in the claims above.
    return "sa rozdiel medzi " +
           StepKindName(comparison::StepKind::Recursive, &Term::instrumental) + " a " +
           StepKindName(comparison::StepKind::Iterative, &Term::instrumental) +
           " nedá odlíšiť od šumu merania";
}

// The claim and the figures come from the same estimate, summary.stepRatio, so the words cannot
// disagree with the ratio printed after them.
std::string RatioSentence(const comparison::ComparisonSummary& summary) {
    const stats::Estimate& ratio = summary.stepRatio;
    const comparison::Decision decision = comparison::Decide(ratio);
    std::string sentence = AtN(summary) + " " + StepsClaim(decision) + " (" +
                           RoundsText(summary.rounds) + "): " + std::string(kRatioOfSteps) +
                           " je " + RatioText(ratio);
    // Only this verdict rests on the band, so only here are its limits spelled out. The text goes
    // between the ratio and the full stop, which is why the stop is added last.
    if (decision == comparison::Decision::PracticallyEqual) {
        sentence += ", celý v pásme " +
                    core::SlovakNumber(comparison::kPracticallyEqualBand.low, 2) + "\u2013" +
                    core::SlovakNumber(comparison::kPracticallyEqualBand.high, 2) + "\u00D7";
    }
    return sentence + ".";
}

// What the methods cost bare, and why the whole steps' ratio is closer to 1: the step's own
// cost is in both.
std::string BareSentence(const comparison::ComparisonSummary& summary) {
    // The caller makes sure that both bare kinds were sampled, because their times are printed
    // here without a further check.
    const stats::Estimate& bare = summary.bareRatio;
    std::string sentence =
        "Bez " + std::string(kStepCost.genitive) + " trvá " +
        StepKindName(comparison::StepKind::BareRecursion) + " " +
        TimeText(summary.kinds[comparison::StepKind::BareRecursion].nanoseconds.value) + " a " +
        StepKindName(comparison::StepKind::BareLoop) + " " +
        TimeText(summary.kinds[comparison::StepKind::BareLoop].nanoseconds.value) +
        " na opakovanie; ";
    // Decided on the bare ratio alone, apart from the decision in RatioSentence, so the two
    // sentences may reach different verdicts from one summary.
    const comparison::Decision decision = comparison::Decide(bare);
    switch (decision) {
        case comparison::Decision::IterativeFaster:
            sentence += StepKindName(comparison::StepKind::BareLoop) + " je rýchlejší";
            break;
        case comparison::Decision::RecursiveFaster:
            sentence += StepKindName(comparison::StepKind::BareRecursion) + " je rýchlejší";
            break;
        case comparison::Decision::PracticallyEqual:
            sentence += "sú prakticky rovnako rýchle";
            break;
        case comparison::Decision::Indistinguishable:
        case comparison::Decision::NoData:
            sentence += "ich rozdiel sa nedá odlíšiť od šumu";
            break;
    }
    sentence += ": " + std::string(kRatioOfComputations) + " je " + RatioText(bare) + ".";
    // Starts with a space and has no closing mark, since it follows a finished sentence and is
    // continued in one of two ways below.
    const std::string stepCost =
        " Na " + std::string(kStepCost.accusative) + " pripadá " +
        TimeText(summary.kinds[comparison::StepKind::LookedUp].nanoseconds.value) +
        " na opakovanie";
    // A cost shared by both methods pulls their ratio towards 1: bare times of 10 and 20 ns differ
    // by a factor of 2, but with 100 ns added to each, 120 / 110 is only about 1.09. The
    // explanation is given only where the two ratios bear it out; otherwise the cost stands alone,
    // provided it was sampled.
    if (comparison::StepCostThinsTheDifference(summary.stepRatio, bare)) {
        sentence += stepCost + ", s " + std::string(kRecursion.instrumental) + " aj s " +
                    std::string(kLoop.instrumental) + " rovnako, preto je " +
                    std::string(kRatioOfSteps) + ", " +
                    TimesText(summary.stepRatio.value, summary.stepRatio.interval) +
                    ", bližšie k 1 ako " + std::string(kRatioOfComputations) + ".";
    } else if (summary.Sampled(comparison::StepKind::LookedUp)) {
        sentence += stepCost + ".";
    }
    return sentence;
}

// What the ratio's interval covers: this run, with the processor as it was, or, measured long
// enough to meet the processor's states, where the ratio lies on this computer.
std::string ScopeNote(const comparison::ComparisonSummary& summary) {
    const std::string run(kRun.nominative);
    // An ordinary run returns here without touching stepRatioRange or the duration; its text
    // limits the interval to this run and points to the thorough measurement.
    if (!summary.thorough) {
        return "Interval hovorí, ako presne sa zmeral tento " + run +
               " s procesorom v stave, v akom bol počas neho. Procesor však sám mení svoj stav na "
               "desiatky sekúnd a s ním aj tento pomer, preto ďalší " +
               run +
               " môže dať pomer mimo tohto intervalu; kde sa pomer na tomto počítači drží, ukáže "
               "dôkladné meranie (asi minútu).";
    }
    const stats::Interval& range = summary.stepRatioRange;
    return std::string("Dôkladné meranie trvalo ") + SecondsText(summary.seconds) +
           ", aby zastihlo viac stavov procesora: " + std::string(kRatioOfSteps) +
           " sa počas neho pohyboval od " + TimesText(range.low, range) + " do " +
           TimesText(range.high, range) +
           ". Interval hovorí, kde leží tento pomer na tomto počítači za ten čas, aj s tým, ako sa "
           "stav procesora menil.";
}

// Empty when the samples can be trusted: a robust spread of each kind, and how far the
// ratio moved from one batch of rounds to the next.
std::string NoiseWarning(const comparison::ComparisonSummary& summary) {
    double spread = 0.0;
    for (const comparison::KindSummary& kind : summary.kinds.values) {
        // Takes the worst kind, not an average, so one unsteady kind is enough for a warning.
        // Kinds without samples are passed over, and so is a spread that is not finite, as an
        // infinite one would win the maximum.
        if (kind.samples > 0 && std::isfinite(kind.spread)) spread = std::max(spread, kind.spread);
    }
    // The batch spread is in logarithms, and expm1 turns it into a relative change that can be
    // held against the same limit as the samples' spread: 0.048 becomes about 0.0492 and passes,
    // 0.05 becomes about 0.0513 and brings the warning.
    const double batches = std::expm1(summary.logStepRatio.batchSpread);
    std::string reasons;
    if (spread > kNoisySpread) reasons = std::string("rozptyl meraní až ") + PercentText(spread);
    if (std::isfinite(batches) && batches > kNoisySpread) {
        // Either reason can stand alone, so the separator is added only when the first one is
        // already there.
        if (!reasons.empty()) reasons += "; ";
        reasons += std::string(kRatioOfSteps) + " sa medzi dávkami " +
                   std::string(kRound.pluralGenitive) + " líšil o " + PercentText(batches);
    }
    if (reasons.empty()) return {};
    return std::string("Merania sú rozkolísané (") + reasons +
           "): počítač pravdepodobne robil aj inú prácu; zatvorte iné programy a merajte znova.";
}

std::string DisturbedNote(const comparison::ComparisonSummary& summary) {
    int disturbed = 0;
    // The counts are added up over the kinds, so the note gives one total and not which kind was
    // hit.
    for (const comparison::KindSummary& kind : summary.kinds.values) disturbed += kind.disturbed;
    if (disturbed == 0) return {};
    return std::string("Merania, počas ktorých sa v hlavnom okne počítalo, sa zopakovali: ") +
           core::SlovakNumber(disturbed, 0) + ".";
}

// Says outright that the run was stopped, so it may be called only when summary.Stopped() holds.
std::string StoppedNote(const comparison::ComparisonSummary& summary) {
    return std::string("Meranie bolo zastavené po ") + SecondsText(summary.seconds, 1) +
           "; údaje stoja len na tom, čo sa dovtedy zmeralo.";
}

}  // namespace

// Reads only n, the round counts and whether the run was stopped. It keeps away from the
// estimates, so it can be called for a summary that has too few rounds to support them.
std::string TooFewRoundsSentence(const comparison::ComparisonSummary& summary) {
    const std::string how = summary.Stopped() ? "bolo zastavené" : "skončilo";
    return std::string("Meranie pri ") + NText(summary.n) + " " + how + ", keď malo " +
           RoundsText(summary.rounds) + " (v každom jedno meranie každého druhu); " +
           "verdikt potrebuje aspoň " + RoundsText(summary.minimumRounds) +
           ", preto neuvádza pomer, čas ani interval.";
}

std::vector<std::string> VerdictSentences(const comparison::ComparisonSummary& summary) {
    // This check has to come before the sentences with figures. StoppedNote is not needed on this
    // path, because TooFewRoundsSentence itself tells a stopped run from one that ended.
    if (!summary.Enough()) {
        std::vector<std::string> sentences{TooFewRoundsSentence(summary)};
        if (std::string note = DisturbedNote(summary); !note.empty()) {
            sentences.push_back(std::move(note));
        }
        return sentences;
    }
    std::vector<std::string> sentences;
    if (summary.Stopped()) sentences.push_back(StoppedNote(summary));
    sentences.push_back(RatioSentence(summary));
    sentences.push_back(ScopeNote(summary));
    // The sentence compares the two bare kinds, so one of them without samples leaves it out
    // altogether.
    if (summary.Sampled(comparison::StepKind::BareRecursion) &&
        summary.Sampled(comparison::StepKind::BareLoop)) {
        sentences.push_back(BareSentence(summary));
    }
    // The elements of an initializer list are const, so the loop takes each note by value; that
    // copy is what can then be moved into the result.
    for (std::string note : {NoiseWarning(summary), DisturbedNote(summary)}) {
        if (!note.empty()) sentences.push_back(std::move(note));
    }
    return sentences;
}

std::string VerdictText(const comparison::ComparisonSummary& summary) {
    return Joined(VerdictSentences(summary), "\n");
}

}  // namespace report
