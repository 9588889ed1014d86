/*
 * Composes the headline and the breakdown of a step from one ComparisonSummary. The public
 * functions check first that there are enough rounds and that the kinds they need were sampled;
 * the helpers then read the figures without checking again. The decision on the bare ratio picks
 * the wording about the methods, while the step ratio shapes the sentence about the buttons. The
 * breakdown does its arithmetic on rounded figures, so that what is printed adds up.
 */
#include "report/Headline.h"

#include <algorithm>
#include <cmath>

#include "comparison/Decision.h"
#include "core/SlovakNumber.h"
#include "core/UnitText.h"
#include "report/FigureWords.h"
#include "report/Joined.h"
#include "report/StepKindName.h"
#include "report/Terms.h"
#include "report/TimeLabels.h"
#include "report/Verdict.h"

namespace report {
namespace {

std::string Word(std::string_view term) { return std::string(term); }

// A time in its unit as the headline shows it, to one place: the figure a learner redoes its
// arithmetic with.
double Shown(double inUnit) { return std::round(inUnit * 10.0) / 10.0; }

// "4,7×", how many times the longer time is the shorter: a ratio for reading, not for its
// interval; two places below 2, where one would make 1,04 and 1,4 alike.
std::string TimesLonger(double ratio) {
    // Turned over when below 1, so the caller must name the slower and the faster side itself:
    // 0.25 and 4 both read 4,0×.
    const double larger = ratio >= 1.0 ? ratio : 1.0 / ratio;
    return core::SlovakNumber(larger, larger < 2.0 ? 2 : 1) + "\u00D7";
}

// Does not look whether the kind was sampled; that is left to the callers' checks.
double Nanoseconds(const comparison::ComparisonSummary& summary, comparison::StepKind kind) {
    return summary.kinds[kind].nanoseconds.value;
}

// Names the faster method first and gives its time first. The ratio is that of the recursion to
// the loop, and TimesLonger brings it above 1 either way, so 0.5 under RecursiveFaster reads
// 2,00×. The sentence comes back without its full stop, as StackClause may still follow.
std::string MethodsSentence(const comparison::ComparisonSummary& summary) {
    const std::string recursion =
        TimeText(Nanoseconds(summary, comparison::StepKind::BareRecursion));
    const std::string loop = TimeText(Nanoseconds(summary, comparison::StepKind::BareLoop));
    const std::string atN = "Pri " + NText(summary.n);
    switch (comparison::Decide(summary.bareRatio)) {
        case comparison::Decision::IterativeFaster:
            return atN + " vypočíta " + Word(kLoop.nominative) + " n! " + "asi " +
                   TimesLonger(summary.bareRatio.value) + " rýchlejšie ako " +
                   Word(kRecursion.nominative) + ": za " + loop + " oproti " + recursion;
        case comparison::Decision::RecursiveFaster:
            return atN + " vypočíta " + Word(kRecursion.nominative) + " n! " + "asi " +
                   TimesLonger(summary.bareRatio.value) + " rýchlejšie ako " +
                   Word(kLoop.nominative) + ": za " + recursion + " oproti " + loop;
        case comparison::Decision::PracticallyEqual:
            return atN + " vypočítajú " + Word(kRecursion.nominative) + " aj " +
                   Word(kLoop.nominative) + " n! prakticky rovnako rýchlo: za " + recursion +
                   " a " + loop;
        // Both leave the switch for the sentence below it, which claims no winner and gives both
        // times.
        case comparison::Decision::Indistinguishable:
        case comparison::Decision::NoData:
            break;
    }
    return atN + " sa nedá rozlíšiť, či n! vypočíta rýchlejšie " + Word(kRecursion.nominative) +
           ", alebo " + Word(kLoop.nominative) + ": " + recursion + " a " + loop +
           " sa líšia menej, ako meranie kolíše";
}

// Starts with a semicolon because it continues the unfinished sentence of MethodsSentence, and
// leaves the full stop to the caller too.
std::string StackClause(const comparison::MethodStacks& stacks) {
    return "; " + Word(kRecursion.nominative) + " pritom potrebuje " +
           core::BytesText(static_cast<double>(stacks.recursion)) + " zásobníka, " +
           Word(kLoop.nominative) + " " + core::BytesText(static_cast<double>(stacks.loop));
}

// Opens with what a button measures and the cost of a step, then ends in one of two ways: the two
// step times side by side, or, where that shared cost thins the difference, an explanation of why
// the steps lie closer together than the methods do.
std::string ButtonsSentence(const comparison::ComparisonSummary& summary) {
    const std::string recursiveStep = StepKindName(comparison::StepKind::Recursive);
    const std::string iterativeStep = StepKindName(comparison::StepKind::Iterative);
    const std::string recursiveTime =
        TimeText(Nanoseconds(summary, comparison::StepKind::Recursive));
    const std::string iterativeTime =
        TimeText(Nanoseconds(summary, comparison::StepKind::Iterative));
    std::string sentence = "Tlačidlá merajú celý " + Word(kStep.accusative) +
                           ", teda aj čítanie n a zápis výsledku (" + Word(kStepCost.nominative) +
                           ", " + TimeText(Nanoseconds(summary, comparison::StepKind::LookedUp)) +
                           ")";
    if (!comparison::StepCostThinsTheDifference(summary.stepRatio, summary.bareRatio)) {
        return sentence + ": " + recursiveStep + " trvá " + recursiveTime + ", " + iterativeStep +
               " " + iterativeTime + ".";
    }
    // The slower step has to be the subject, since the text says it takes longer. A step ratio of
    // 0.8 puts the loop's step first, as 1,25× longer.
    const bool recursionSlower = summary.stepRatio.value > 1.0;
    sentence += ", ktoré majú obe rovnaké; preto ";
    sentence += recursionSlower ? recursiveStep + " (" + recursiveTime + ")"
                                : iterativeStep + " (" + iterativeTime + ")";
    sentence += " trvá len " + TimesLonger(summary.stepRatio.value) + " dlhšie ako ";
    sentence += recursionSlower ? iterativeStep + " (" + iterativeTime + ")"
                                : recursiveStep + " (" + recursiveTime + ")";
    return sentence + ".";
}

// Compares a method's whole step with its computation and the step cost added up. With 5260 ns for
// the step, 3140 ns for the computation and 1940 ns for the cost, the figures shown are 5,3, 3,1
// and 1,9 µs, the sum 5,0 and the difference 0,3 µs. Unrounded figures would give 0,2 µs, which a
// reader could not get from the numbers printed.
std::string BreakdownSentence(const comparison::ComparisonSummary& summary,
                              comparison::StepKind whole, comparison::StepKind alone) {
    // Every figure of the arithmetic in one unit, that of the larger of the step and the sum.
    const double stepNs = Nanoseconds(summary, whole);
    const double computationNs = Nanoseconds(summary, alone);
    const double costNs = Nanoseconds(summary, comparison::StepKind::LookedUp);
    const TimeUnit unit = TimeUnitToOnePlace(std::max(stepNs, computationNs + costNs));
    const double step = Shown(stepNs / unit.nanoseconds);
    const double computation = Shown(computationNs / unit.nanoseconds);
    const double cost = Shown(costNs / unit.nanoseconds);
    // Rounded again because tenths are not exact in binary: 0.1 + 0.2 is not quite 0.3. The
    // difference gets the same treatment, which lets the next test compare with zero exactly.
    const double sum = Shown(computation + cost);
    const double difference = Shown(std::fabs(sum - step));
    if (difference == 0.0) return {};
    // Multiplies back to nanoseconds because TimeText divides by the unit. Passing the unit keeps
    // a small difference in that of the other figures, 0,3 µs and not 300,0 ns.
    const auto time = [unit](double inUnit) {
        return TimeText(inUnit * unit.nanoseconds, unit, 1);
    };
    const std::string parts = StepKindName(alone) + " a " +
                              StepKindName(comparison::StepKind::LookedUp) + " spolu (" +
                              core::SlovakNumber(computation, 1) + " + " +
                              core::SlovakNumber(cost, 1) + " = " + time(sum) + ")";
    const std::string sentence = Capitalized(StepKindName(whole)) + " trvá " + time(step);
    // A step shorter than its parts is put down to the processor doing some of the step cost
    // alongside the computation; a longer one is only stated, with no reason given.
    if (step < sum) {
        return sentence + ", menej ako " + parts + ": " + time(difference) + " z " +
               StepKindName(comparison::StepKind::LookedUp, &Term::genitive) +
               " urobí procesor popri výpočte.";
    }
    return sentence + ", o " + time(difference) + " viac ako " + parts + ".";
}

}  // namespace

std::vector<std::string> HeadlineSentences(const comparison::ComparisonSummary& summary,
                                           const comparison::MethodStacks* stacks) {
    // Below the needed rounds this is the only sentence, so no time or ratio is shown.
    if (!summary.Enough()) return {TooFewRoundsSentence(summary)};
    // Every wording of the first sentence quotes both bare times, so without either there is no
    // headline at all.
    if (!summary.Sampled(comparison::StepKind::BareRecursion) ||
        !summary.Sampled(comparison::StepKind::BareLoop)) {
        return {};
    }
    std::string first = MethodsSentence(summary);
    // stacks may be null. Stacks taken at another n are left out, as the sentence speaks of
    // summary.n alone.
    if (stacks != nullptr && stacks->n == summary.n) first += StackClause(*stacks);
    std::vector<std::string> sentences{first + "."};
    // The ratio must be finite because ButtonsSentence may compare it with 1 and print it.
    if (summary.Sampled(comparison::StepKind::LookedUp) && std::isfinite(summary.stepRatio.value)) {
        sentences.push_back(ButtonsSentence(summary));
    }
    return sentences;
}

std::string HeadlineText(const comparison::ComparisonSummary& summary,
                         const comparison::MethodStacks* stacks) {
    return Joined(HeadlineSentences(summary, stacks), " ");
}

std::vector<std::string> BreakdownSentences(const comparison::ComparisonSummary& summary) {
    std::vector<std::string> sentences;
    if (!summary.Enough() || !summary.Sampled(comparison::StepKind::LookedUp)) return sentences;
    // Each pair is a whole step and the bare computation within it. A method with either kind
    // unsampled is skipped by itself, so the other can still have its sentence; an empty one means
    // the figures shown already agree.
    for (const auto& [whole, alone] : comparison::kMethodSteps) {
        if (!summary.Sampled(whole) || !summary.Sampled(alone)) continue;
        if (std::string sentence = BreakdownSentence(summary, whole, alone); !sentence.empty()) {
            sentences.push_back(std::move(sentence));
        }
    }
    return sentences;
}

}  // namespace report
