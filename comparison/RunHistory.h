#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "comparison/ComparisonSummary.h"
#include "stats/BatchMeans.h"
#include "stats/Interval.h"

namespace comparison {

// One comparison as the list of runs keeps it: the whole steps' ratio, in logarithms, with
// its standard error (NaN without enough rounds), and when it ran and what else did.
struct RunRecord {
    std::int32_t n = 0;
    std::string timeOfDay;  // "14:05:31"
    int rounds = 0;
    bool stopped = false;
    stats::BatchEstimate logRatio;
    double startSeconds = 0.0;                                    // as ComparisonSummary
    double seconds = 0.0;                                         // its length
    double otherWork = std::numeric_limits<double>::quiet_NaN();  // as ComparisonSummary
    bool thorough = false;                                        // as ComparisonSummary

    bool HasRatio() const;
    stats::Estimate Ratio() const;  // exponentiated
};

RunRecord RecordOf(const ComparisonSummary& summary, std::string timeOfDay);

// The processor has states that change not only its speed but the methods' ratio itself; they
// were seen to last 10 to 60 s, and runs in a row share one. A run that starts within this
// many seconds of the previous one's end may still be in the same state, so it is no new
// evidence of its own; one that starts later has given the state time to change.
inline constexpr double kSameStateGapSeconds = 60.0;

// What several runs at one n say together. Runs are taken in groups, one after another: a
// run starting more than the gap after the previous one's end begins a new group, and a
// thorough run, long enough to meet several states, is a group of its own. A group's
// log ratio is the mean of its runs', its variance the mean of theirs over their number;
// the groups are pooled with core::RandomEffectsPool, so that the interval includes the
// spread between them. With fewer than two groups there is nothing to tell the processor's
// state from the methods, and no interval.
struct PooledRatio {
    int runs = 0;           // with a ratio at n
    int groups = 0;         // of runs close together in time
    stats::Interval range;  // the lowest and highest of the runs' ratios
    // The runs' log ratios' standard deviation: how far a run moves from another here.
    double runSpread = 0.0;
    std::optional<stats::Estimate> ratio;  // exponentiated; none below two groups
};

// The runs at n that have a ratio, in the order they ran, pooled; nothing below two such runs.
std::optional<PooledRatio> PoolRuns(std::span<const RunRecord> runs, std::int32_t n,
                                    double sameStateGapSeconds = kSameStateGapSeconds);

// Pairs of runs at n (1-based places in `runs`) whose intervals do not overlap.
std::vector<std::pair<int, int>> DisagreeingRuns(std::span<const RunRecord> runs, std::int32_t n);

}  // namespace comparison
