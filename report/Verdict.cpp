#include "report/Verdict.h"

#include <algorithm>
#include <cmath>

#include "comparison/Decision.h"
#include "core/SlovakNumber.h"
#include "report/FigureWords.h"

namespace core {
namespace {

// Above this, the samples of a kind, or the ratio from one batch to the next, scatter too
// much to be trusted.
constexpr double kNoisySpread = 0.05;

std::string AtN(const ComparisonSummary& summary) { return std::string("Pri ") + NText(summary.n); }

Estimate Inverted(const Estimate& ratio) {
    return {1.0 / ratio.value, {1.0 / ratio.interval.high, 1.0 / ratio.interval.low}};
}

std::string RoundsOfSamples(const ComparisonSummary& summary) {
    std::string text = "(";
    text += RoundsText(summary.rounds);
    text += " meraní)";
    return text;
}

std::string RatioSentence(const ComparisonSummary& summary) {
    const Estimate& ratio = summary.stepRatio;
    switch (Decide(ratio)) {
        case Decision::IterativeFaster:
            return AtN(summary) + " je nerekurzívna verzia " + RatioText(ratio) +
                   " rýchlejšia ako rekurzívna " + RoundsOfSamples(summary) + ".";
        case Decision::RecursiveFaster:
            return AtN(summary) + " je rekurzívna verzia " + RatioText(Inverted(ratio)) +
                   " rýchlejšia ako nerekurzívna " + RoundsOfSamples(summary) + ".";
        case Decision::PracticallyEqual:
            return AtN(summary) +
                   " sú obe verzie prakticky rovnako rýchle: čas rekurzívnej delený časom "
                   "nerekurzívnej je " +
                   RatioText(ratio) + ", celý v pásme " +
                   SlovakNumber(kPracticallyEqualBand.low, 2) + "\u2013" +
                   SlovakNumber(kPracticallyEqualBand.high, 2) + "\u00D7 " +
                   RoundsOfSamples(summary) + ".";
        case Decision::Indistinguishable:
        case Decision::NoData:
            break;
    }
    return AtN(summary) +
           " sa rozdiel medzi verziami nedá odlíšiť od šumu merania: čas rekurzívnej delený "
           "časom nerekurzívnej je " +
           RatioText(ratio) + " " + RoundsOfSamples(summary) + ".";
}

// What the methods cost bare, and why the whole steps' ratio is closer to 1: the step's own
// cost is in both.
std::string BareSentence(const ComparisonSummary& summary) {
    const Estimate& bare = summary.bareRatio;
    std::string sentence =
        std::string("Samotný výpočet bez kroku: rekurzia ") +
        NanosecondsText(summary.kinds[StepKind::BareRecursion].nanoseconds.value) + ", cyklus " +
        NanosecondsText(summary.kinds[StepKind::BareLoop].nanoseconds.value) + " na opakovanie; ";
    const Decision decision = Decide(bare);
    switch (decision) {
        case Decision::IterativeFaster:
            sentence += std::string("cyklus je ") + RatioText(bare) + " rýchlejší.";
            break;
        case Decision::RecursiveFaster:
            sentence += std::string("rekurzia je ") + RatioText(Inverted(bare)) + " rýchlejšia.";
            break;
        case Decision::PracticallyEqual:
            sentence += std::string("sú prakticky rovnako rýchle (") + RatioText(bare) + ").";
            break;
        case Decision::Indistinguishable:
        case Decision::NoData:
            sentence +=
                std::string("ich rozdiel sa nedá odlíšiť od šumu (") + RatioText(bare) + ").";
            break;
    }
    const double step = std::log(summary.stepRatio.value);
    const double alone = std::log(bare.value);
    const std::string stepCost = NanosecondsText(summary.kinds[StepKind::Empty].nanoseconds.value);
    const bool diluted =
        (decision == Decision::IterativeFaster || decision == Decision::RecursiveFaster) &&
        step * alone > 0.0 && std::fabs(step) < std::fabs(alone);
    if (diluted) {
        sentence += std::string(" Réžia kroku, ") + stepCost +
                    " na opakovanie, je v oboch celých krokoch tá istá, preto je ich pomer "
                    "bližšie k 1: " +
                    TimesText(summary.stepRatio.value, summary.stepRatio.interval) + ".";
    } else if (summary.Sampled(StepKind::Empty)) {
        sentence += std::string(" Réžia kroku je ") + stepCost + " na opakovanie.";
    }
    return sentence;
}

// What the ratio's interval covers: this run, with the processor as it was, or, measured long
// enough to meet the processor's states, where the ratio lies on this computer.
std::string ScopeNote(const ComparisonSummary& summary) {
    if (!summary.thorough) {
        return "Interval hovorí, ako presne sa zmeral tento beh s procesorom v stave, v akom bol "
               "počas neho. Procesor však sám mení svoj stav na desiatky sekúnd a s ním aj "
               "pomer, preto ďalší beh môže dať pomer mimo tohto intervalu; kde sa pomer na "
               "tomto počítači drží, ukáže dôkladné meranie (asi minútu).";
    }
    const Interval& range = summary.stepRatioRange;
    return std::string("Dôkladné meranie trvalo ") + SlovakNumber(summary.seconds, 0) + kNoBreak +
           "s, aby zastihlo viac stavov procesora: pomer sa počas neho pohyboval od " +
           TimesText(range.low, range) + " do " + TimesText(range.high, range) +
           ". Interval hovorí, kde leží pomer tohto počítača za ten čas, aj s tým, ako sa "
           "stav procesora menil.";
}

// Empty when the samples can be trusted: a robust spread of each kind, and how far the
// ratio moved from one batch of rounds to the next.
std::string NoiseWarning(const ComparisonSummary& summary) {
    double spread = 0.0;
    for (const KindSummary& kind : summary.kinds.values) {
        if (kind.samples > 0 && std::isfinite(kind.spread)) spread = std::max(spread, kind.spread);
    }
    const double batches = std::expm1(summary.logStepRatio.batchSpread);
    std::string reasons;
    if (spread > kNoisySpread) reasons = std::string("rozptyl meraní až ") + PercentText(spread);
    if (std::isfinite(batches) && batches > kNoisySpread) {
        if (!reasons.empty()) reasons += "; ";
        reasons += std::string("pomer sa medzi dávkami kôl líšil o ") + PercentText(batches);
    }
    if (reasons.empty()) return {};
    return std::string("Merania sú rozkolísané (") + reasons +
           "): počítač pravdepodobne robil aj inú prácu; zatvorte iné programy a merajte znova.";
}

std::string DisturbedNote(const ComparisonSummary& summary) {
    int disturbed = 0;
    for (const KindSummary& kind : summary.kinds.values) disturbed += kind.disturbed;
    if (disturbed == 0) return {};
    return std::string("Merania prekryté behom v hlavnom okne sa zopakovali: ") +
           SlovakNumber(disturbed, 0) + ".";
}

std::string StoppedNote(const ComparisonSummary& summary) {
    return std::string("Meranie bolo zastavené po ") + SlovakNumber(summary.seconds, 1) + kNoBreak +
           "s; údaje stoja len na tom, čo sa dovtedy zmeralo.";
}

}  // namespace

std::string TooFewRoundsSentence(const ComparisonSummary& summary) {
    const std::string how = summary.Stopped() ? "bolo zastavené po " : "skončilo po ";
    return std::string("Meranie pri ") + NText(summary.n) + " " + how +
           SlovakNumber(summary.rounds, 0) + kNoBreak + (summary.rounds == 1 ? "kole" : "kolách") +
           " (v každom jedno meranie každého druhu); " + "verdikt potrebuje aspoň " +
           RoundsText(summary.minimumRounds) + ", preto neuvádza pomer, čas ani interval.";
}

std::vector<std::string> VerdictSentences(const ComparisonSummary& summary) {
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
    if (summary.Sampled(StepKind::BareRecursion) && summary.Sampled(StepKind::BareLoop)) {
        sentences.push_back(BareSentence(summary));
    }
    for (std::string note : {NoiseWarning(summary), DisturbedNote(summary)}) {
        if (!note.empty()) sentences.push_back(std::move(note));
    }
    return sentences;
}

std::string VerdictText(const ComparisonSummary& summary) {
    std::string text;
    for (const std::string& sentence : VerdictSentences(summary)) {
        if (!text.empty()) text += '\n';
        text += sentence;
    }
    return text;
}

}  // namespace core
