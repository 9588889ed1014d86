#include "core/Verdict.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/SlovakNumber.h"

namespace core {
namespace {

constexpr double kSignificance = 0.05;
// A ratio whose whole interval lies within these bounds is too small to matter.
constexpr double kPracticallyEqualLow = 0.98;
constexpr double kPracticallyEqualHigh = 1.02;
// Above these the samples scatter too much to be trusted.
constexpr double kNoisyVariation = 0.05;
constexpr double kNoisyOutlierShare = 0.10;

constexpr const char* kNoBreak = "\u00A0";

// Decisions are taken on the figures as shown, rounded, so that a sentence never contradicts
// its own numbers (an interval shown as 1,00–1,05× is not called faster).
double Shown(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

// "30 + 30 meraní": the noun takes the form the last number asks for.
std::string Counts(int first, int second) {
    const char* noun =
        second == 1 ? "meranie" : (second >= 2 && second <= 4 ? "merania" : "meraní");
    return SlovakNumber(first, 0) + " + " + SlovakNumber(second, 0) + kNoBreak + noun;
}

std::string Times(double ratio) { return SlovakNumber(ratio, 2); }

std::string Nanoseconds(double value) { return SlovakNumber(value, 1) + kNoBreak + "ns"; }

// Two significant digits: 12 %, 5,3 %.
double ShownPercent(double share) { return Shown(share * 100.0, share >= 0.1 ? 0 : 1); }
std::string Percent(double share) {
    return SlovakNumber(ShownPercent(share), share >= 0.1 ? 0 : 1) + kNoBreak + "%";
}

std::string RatioSentence(const ComparisonSummary& summary) {
    const int recursiveSamples = summary.Of(StepKind::Recursive).samples;
    const int iterativeSamples = summary.Of(StepKind::Iterative).samples;
    // Slower over faster, the interval turned the same way.
    const bool iterativeFaster = summary.ratio.value >= 1.0;
    const double ratio = iterativeFaster ? summary.ratio.value : 1.0 / summary.ratio.value;
    const double low =
        Shown(iterativeFaster ? summary.ratio.interval.low : 1.0 / summary.ratio.interval.high, 2);
    const double high =
        Shown(iterativeFaster ? summary.ratio.interval.high : 1.0 / summary.ratio.interval.low, 2);
    const std::string interval = std::string("95") + kNoBreak + "% interval " + Times(low) +
                                 "\u2013" + Times(high) + "\u00D7";

    if (low >= kPracticallyEqualLow && high <= kPracticallyEqualHigh) {
        return "Obe verzie sú prakticky rovnako rýchle (" + interval + "; " +
               Counts(recursiveSamples, iterativeSamples) + ").";
    }
    if (!(summary.test.p < kSignificance) || !(low > 1.0)) {
        return "Rozdiel medzi verziami sa nedá odlíšiť od šumu merania (" +
               Counts(recursiveSamples, iterativeSamples) + ").";
    }
    if (iterativeFaster) {
        return "Nerekurzívna verzia je " + Times(ratio) + "\u00D7 rýchlejšia ako rekurzívna (" +
               interval + "; " + Counts(iterativeSamples, recursiveSamples) + ").";
    }
    return "Rekurzívna verzia je " + Times(ratio) + "\u00D7 rýchlejšia ako nerekurzívna (" +
           interval + "; " + Counts(recursiveSamples, iterativeSamples) + ").";
}

bool ClearlyAboveZero(const Estimate& addition) { return Shown(addition.interval.low, 1) > 0.0; }

// What the step costs around the computation, and what each method adds to it. The additions
// are not compared with each other: the processor overlaps a method's work with the step's,
// so each is what the method costs inside this step, not alone.
std::string AdditionsSentence(const ComparisonSummary& summary) {
    const std::string step =
        "Réžia kroku je " + Nanoseconds(summary.Of(StepKind::Empty).median) + " na opakovanie; ";
    const bool recursive = ClearlyAboveZero(summary.recursiveAddition);
    const bool iterative = ClearlyAboveZero(summary.iterativeAddition);
    if (recursive && iterative) {
        return step + "rekurzívny výpočet k nej pridá " +
               Nanoseconds(summary.recursiveAddition.value) + ", nerekurzívny " +
               Nanoseconds(summary.iterativeAddition.value) + ".";
    }
    if (recursive) {
        return step + "rekurzívny výpočet k nej pridá " +
               Nanoseconds(summary.recursiveAddition.value) +
               ", nerekurzívny sa pri tomto n v nej stratí.";
    }
    if (iterative) {
        return step + "nerekurzívny výpočet k nej pridá " +
               Nanoseconds(summary.iterativeAddition.value) +
               ", rekurzívny sa pri tomto n v nej stratí.";
    }
    return step + "pri tomto n sa v nej výpočet oboch verzií stratí.";
}

// Empty when the samples can be trusted. An outlier is as core::OutlierCount counts it.
std::string NoiseWarning(const ComparisonSummary& summary) {
    double variation = 0.0;
    double outlierShare = 0.0;
    for (const KindSummary& kind : summary.kinds) {
        if (std::isfinite(kind.variation)) variation = std::max(variation, kind.variation);
        if (kind.samples > 0) {
            outlierShare =
                std::max(outlierShare, static_cast<double>(kind.outliers) / kind.samples);
        }
    }
    std::string reasons;
    if (ShownPercent(variation) > kNoisyVariation * 100.0) {
        reasons = "variačný koeficient " + Percent(variation);
    }
    if (ShownPercent(outlierShare) > kNoisyOutlierShare * 100.0) {
        if (!reasons.empty()) reasons += ", ";
        reasons += Percent(outlierShare) + " odľahlých meraní";
    }
    if (reasons.empty()) return {};
    return "Merania sú rozkolísané (" + reasons + "); zatvorte iné programy a merajte znova.";
}

std::string DisturbedNote(const ComparisonSummary& summary) {
    int disturbed = 0;
    for (const KindSummary& kind : summary.kinds) disturbed += kind.disturbed;
    if (disturbed == 0) return {};
    return "Merania prekryté behom v hlavnom okne sa vynechali: " + SlovakNumber(disturbed, 0) +
           ".";
}

}  // namespace

std::vector<std::string> VerdictSentences(const ComparisonSummary& summary) {
    std::vector<std::string> sentences{RatioSentence(summary)};
    if (summary.Of(StepKind::Empty).samples > 0) sentences.push_back(AdditionsSentence(summary));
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
