/*
 * Says in Slovak what several runs at one n show together. RunsSentences pools them first and
 * returns nothing if that fails; then come the pooled result, the runs left out and, where
 * intervals do not overlap, the reasons and advice of DisagreementSentences. Runs are named by
 * their 1-based place in the whole span, not among those at n, so callers have to pass the same
 * span that fills the runs' table. The pairs from comparison::DisagreeingRuns are read as such
 * places too.
 */
#include "report/RunsWords.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <set>

#include "comparison/ComparisonSampler.h"
#include "core/SlovakNumber.h"
#include "report/FigureWords.h"
#include "report/Terms.h"

namespace report {
namespace {

// Above this share of the machine's processor time taken by other programs while a run
// measured, they, rather than the processor's own state, are the likelier reason it disagrees
// with another: one program busy on one processor takes 50 % of two and 12,5 % of eight,
// while a quiet desktop's background, in short bursts, stays well below. On our 2-core
// machine, shared with two builds, runs saw 67 % (comparison_bench RunsInARow).
constexpr double kOtherWorkThreshold = 0.10;

// A share of exactly 0.10 does not count. Neither does NaN, which compares false, so an unknown
// share lands among the quiet runs until DisagreementSentences tests for it.
bool OthersWorked(const comparison::RunRecord& run) { return run.otherWork > kOtherWorkThreshold; }

// The run at a 1-based place, as the runs' table numbers them.
const comparison::RunRecord& RunAtPlace(std::span<const comparison::RunRecord> runs, int place) {
    // The place has to lie between 1 and runs.size(); place 1 is element 0. The reference points
    // into the caller's span.
    return runs[static_cast<std::size_t>(place - 1)];
}

// "4", "4 a 5", "4, 5 a 7".
std::string PlacesText(const std::set<int>& places) {
    std::string text;
    std::size_t written = 0;
    for (const int place : places) {
        // The set yields places ascending and without repeats. For 4, 5 and 7, the second has
        // written + 1 = 2 of 3 and gets a comma, the third reaches 3 and gets " a ".
        if (written > 0) text += written + 1 == places.size() ? " a " : ", ";
        text += core::SlovakNumber(place, 0);
        ++written;
    }
    return text;
}

std::string GapText() { return SecondsText(comparison::kSameStateGapSeconds); }

std::string PooledSentence(const comparison::PooledRatio& pooled, std::int32_t n) {
    const std::string runs = "Spolu " + RunsText(pooled.runs) + " pri " + NText(n);
    const std::string ratio(kRatioOfSteps);
    // Without a pooled ratio the sentence gives only the range the ratios span and says why no
    // common interval is offered.
    if (!pooled.ratio) {
        return runs + ": " + ratio + " bol " + RangeText(pooled.range) +
               ". Merali sa tesne po sebe, s prestávkami najviac " + GapText() +
               ", takže procesor mohol celý čas zostať v jednom stave a spoločný interval by z "
               "nich sľuboval viac, než platí; viac povie meranie znova po " +
               GapText() + " alebo neskôr.";
    }
    // Names the number of groups beside the number of runs, because the interval also covers the
    // differences between groups.
    return runs + " z " + core::SlovakNumber(pooled.groups, 0) + kNoBreak + "skupín " +
           std::string(kRun.pluralGenitive) + " (" + std::string(kRun.plural) +
           " s prestávkami najviac " + GapText() +
           " tvoria jednu skupinu, lebo procesor mohol zostať v jednom stave): " + ratio + " je " +
           RatioText(*pooled.ratio) +
           "; interval zahŕňa aj rozdiely medzi skupinami. Tento pomer sa tu z " +
           std::string(kRun.genitive) + " na " + std::string(kRun.accusative) + " mení typicky o " +
           PercentText(pooled.runSpread) + ".";
}

// The runs at n without a ratio, which the pooling leaves out.
std::optional<std::string> LeftOutSentence(std::span<const comparison::RunRecord> runs,
                                           std::int32_t n) {
    // Places count every run, whatever its n: if only the first and fourth runs are at n and lack
    // a ratio, the text names 1 and 4, as the table does.
    std::set<int> places;
    for (std::size_t place = 0; place < runs.size(); ++place) {
        if (runs[place].n == n && !runs[place].HasRatio()) {
            places.insert(static_cast<int>(place) + 1);
        }
    }
    if (places.empty()) return std::nullopt;
    const std::string rounds(kRound.pluralGenitive);
    // Slovak needs the verb, the noun and the pronoun in the singular for one run.
    if (places.size() == 1) {
        return "Vynechaný je " + std::string(kRun.nominative) + " " + PlacesText(places) +
               ", ktorý skončil skôr, než mal dosť " + rounds + " na pomer.";
    }
    return "Vynechané sú " + std::string(kRun.plural) + " " + PlacesText(places) +
           ", ktoré skončili skôr, než mali dosť " + rounds + " na pomer.";
}

// Expects at least one pair, since its first sentence already states that runs disagree. A
// sentence on busy runs, one on the others and a closing hint follow where they apply.
std::vector<std::string> DisagreementSentences(std::span<const comparison::RunRecord> runs,
                                               std::int32_t n,
                                               const std::vector<std::pair<int, int>>& pairs,
                                               bool pooled) {
    std::string pairsText;
    std::set<int> busy;       // runs of a pair while other programs worked
    std::set<int> otherwise;  // runs of the pairs where neither did
    for (const auto& [first, second] : pairs) {
        if (!pairsText.empty()) pairsText += ", ";
        pairsText += core::SlovakNumber(first, 0) + " a " + core::SlovakNumber(second, 0);
        const comparison::RunRecord& a = RunAtPlace(runs, first);
        const comparison::RunRecord& b = RunAtPlace(runs, second);
        // From a pair with a busy run only the busy one is recorded; its quiet partner is not
        // blamed. With pairs 1–2 and 2–3 and only run 1 busy, busy holds 1 and otherwise holds 2
        // and 3.
        if (OthersWorked(a) || OthersWorked(b)) {
            for (const int place : {first, second}) {
                if (OthersWorked(RunAtPlace(runs, place))) busy.insert(place);
            }
        } else {
            otherwise.insert({first, second});
        }
    }
    // The order of the arguments matters: std::max returns its first when the comparison with NaN
    // is false, so unknown shares are passed over. If all are unknown, the result is 0.
    const auto mostOtherWork = [runs](const std::set<int>& places) {
        double most = 0.0;
        for (const int place : places) most = std::max(most, RunAtPlace(runs, place).otherWork);
        return most;
    };
    const std::string runsOf(kRun.pluralGenitive);
    std::vector<std::string> sentences{"Pri " + NText(n) + " sa " + std::string(kRun.plural) +
                                       " nezhodujú: intervaly " + runsOf + " " + pairsText +
                                       " sa neprekrývajú."};
    if (!busy.empty()) {
        sentences.push_back("Počas " + std::string(busy.size() == 1 ? kRun.genitive : runsOf) +
                            " " + PlacesText(busy) +
                            " počítač popri meraní robil aj inú prácu (až " +
                            PercentText(mostOtherWork(busy)) +
                            " času procesorov), ktorá metódy spomaľuje nerovnako; zatvorte iné "
                            "programy a merajte znova.");
    }
    if (!otherwise.empty()) {
        // "ostatných" (the others) makes sense only after the sentence about the busy runs.
        const char* which = busy.empty() ? "nich" : "ostatných";
        // One unknown share is enough to drop the claim "at most", which speaks for all these
        // runs. With 0.04 and 0.07 known, 0.07 is quoted; it cannot exceed kOtherWorkThreshold, or
        // the run would be in busy.
        const bool known = std::all_of(otherwise.begin(), otherwise.end(), [runs](int place) {
            return !std::isnan(RunAtPlace(runs, place).otherWork);
        });
        const std::string reason = "procesor sám mení svoj stav, a s ním svoju rýchlosť, ba aj " +
                                   std::string(kRatioOfSteps) + ", v priebehu desiatok sekúnd";
        sentences.push_back(
            (known ? std::string("Pri ") + which + " počítač inú prácu takmer nerobil (najviac " +
                         PercentText(mostOtherWork(otherwise)) + " času procesorov): " + reason
                   : std::string("Či pri ") + which +
                         " počítač robil aj inú prácu, sa tu nedá zistiť; ak nie, " + reason) +
            ". Zmerajte to dôkladne (" +
            SecondsText(
                std::chrono::duration<double>(comparison::kThoroughSettings.budget).count()) +
            "), alebo urobte viac " + runsOf + " s odstupom " + GapText() + " či dlhším.");
    }
    // The hint points back to the common estimate in PooledSentence, which is there only when a
    // ratio was pooled.
    if (pooled) {
        sentences.push_back("Dovtedy berte spoločný odhad vyššie, nie jeden " +
                            std::string(kRun.accusative) + ".");
    }
    return sentences;
}

}  // namespace

std::vector<std::string> RunsSentences(std::span<const comparison::RunRecord> runs,
                                       std::int32_t n) {
    const std::optional<comparison::PooledRatio> pooled = comparison::PoolRuns(runs, n);
    if (!pooled) return {};
    std::vector<std::string> sentences{PooledSentence(*pooled, n)};
    if (std::optional<std::string> leftOut = LeftOutSentence(runs, n)) {
        sentences.push_back(*std::move(leftOut));
    }
    const std::vector<std::pair<int, int>> pairs = comparison::DisagreeingRuns(runs, n);
    // Without this test an empty list would still produce the sentence that runs disagree.
    if (!pairs.empty()) {
        for (std::string& sentence :
             DisagreementSentences(runs, n, pairs, pooled->ratio.has_value())) {
            sentences.push_back(std::move(sentence));
        }
    }
    return sentences;
}

}  // namespace report
