/*
 * Keeps finished comparisons as records and draws conclusions from several at the same n. Pooling
 * first gathers runs close in time into groups, then combines the group means, so that repeated
 * runs in one processor state do not pass for independent evidence. A separate check lists pairs
 * of runs whose intervals lie apart. Both work on logarithms, and both skip runs at another n or
 * without a ratio.
 */
#include "comparison/RunHistory.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "stats/MeanAndDeviation.h"
#include "stats/RandomEffects.h"
#include "stats/RoundRatio.h"

namespace comparison {
namespace {

// A run whose samples were all alike has no spread; it still weighs only so much.
constexpr double kSmallestVariance = 1e-12;

// A standard error of 0.02 gives 0.0004, and zero gives the floor. NaN would pass through
// std::max, so callers check HasRatio first.
double VarianceOf(const RunRecord& run) {
    return std::max(run.logRatio.standardError * run.logRatio.standardError, kSmallestVariance);
}

}  // namespace

bool RunRecord::HasRatio() const {
    return std::isfinite(logRatio.estimate.value) && std::isfinite(logRatio.standardError);
}

stats::Estimate RunRecord::Ratio() const { return stats::Exponentiated(logRatio); }

RunRecord RecordOf(const ComparisonSummary& summary, std::string timeOfDay) {
    return {.n = summary.n,
            .timeOfDay = std::move(timeOfDay),
            .rounds = summary.rounds,
            .stopped = summary.Stopped(),
            .logRatio = summary.logStepRatio,
            .startSeconds = summary.startSeconds,
            .seconds = summary.seconds,
            .otherWork = summary.otherWork,
            .thorough = summary.thorough};
}

std::optional<PooledRatio> PoolRuns(std::span<const RunRecord> runs, std::int32_t n,
                                    double sameStateGapSeconds) {
    // The list holds the runs in the order they ran, one measurement at a time.
    std::vector<std::vector<const RunRecord*>> groups;
    // The last run that counted: skipped runs neither join a group nor move the point the gap is
    // measured from.
    const RunRecord* previous = nullptr;
    for (const RunRecord& run : runs) {
        if (run.n != n || !run.HasRatio()) continue;
        // With a gap of 60 s, a run starting at 100 s and lasting 3 s keeps its group open to
        // starts up to 163 s. The gap is taken from the previous run, not the group's first, so a
        // chain of runs can span far longer. Testing both runs for thorough closes the group after
        // a thorough run as well as before it.
        if (previous == nullptr || previous->thorough || run.thorough ||
            run.startSeconds > previous->startSeconds + previous->seconds + sameStateGapSeconds) {
            groups.emplace_back();
        }
        groups.back().push_back(&run);
        previous = &run;
    }
    std::vector<double> logRatios;
    std::vector<double> groupValues;
    std::vector<double> groupVariances;
    for (const std::vector<const RunRecord*>& group : groups) {
        double sum = 0.0;
        double variances = 0.0;
        for (const RunRecord* run : group) {
            logRatios.push_back(run->logRatio.estimate.value);
            sum += run->logRatio.estimate.value;
            variances += VarianceOf(*run);
        }
        // The group's mean, and the variance that mean would have were its runs independent;
        // how far they are not is left to the spread between the groups.
        const auto count = static_cast<double>(group.size());
        groupValues.push_back(sum / count);
        // Two runs with variances 0.0004 and 0.0002 give 0.0006 / 4 = 0.00015.
        groupVariances.push_back(variances / count / count);
    }
    // Counts runs, not groups. Returning here also ensures that the iterators below point at
    // elements.
    if (logRatios.size() < 2) return std::nullopt;

    const auto [lowest, highest] = std::minmax_element(logRatios.begin(), logRatios.end());
    PooledRatio pooled{.runs = static_cast<int>(logRatios.size()),
                       .groups = static_cast<int>(groupValues.size()),
                       .range = {std::exp(*lowest), std::exp(*highest)},
                       .runSpread = stats::SampleMeanAndDeviation(logRatios).standardDeviation,
                       .ratio = std::nullopt};
    // Two runs in one group still give a range and a spread, but leave the ratio empty.
    if (pooled.groups >= 2) {
        pooled.ratio = stats::Exponentiated(
            {.estimate = stats::RandomEffectsPool(groupValues, groupVariances)});
    }
    return pooled;
}

std::vector<std::pair<int, int>> DisagreeingRuns(std::span<const RunRecord> runs, std::int32_t n) {
    std::vector<std::pair<int, int>> pairs;
    // Starting the second index after the first gives each pair once, the earlier run in front.
    for (std::size_t first = 0; first < runs.size(); ++first) {
        if (runs[first].n != n || !runs[first].HasRatio()) continue;
        const stats::Interval a = runs[first].logRatio.estimate.interval;
        for (std::size_t second = first + 1; second < runs.size(); ++second) {
            if (runs[second].n != n || !runs[second].HasRatio()) continue;
            const stats::Interval b = runs[second].logRatio.estimate.interval;
            // Intervals that merely touch count as overlapping.
            if (a.high < b.low || b.high < a.low) {
                // Places count the whole list, other ns included: if the second of three runs has
                // another n, the pair is 1 and 3.
                pairs.emplace_back(static_cast<int>(first) + 1, static_cast<int>(second) + 1);
            }
        }
    }
    return pairs;
}

}  // namespace comparison
