#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "comparison/ComparisonSummary.h"
#include "core/TabSeparated.h"
#include "stats/BatchMeans.h"
#include "stats/Interval.h"

namespace core {

// One comparison as the list of runs keeps it: the whole steps' ratio, in logarithms, with
// its standard error (NaN without enough rounds).
struct RunRecord {
    std::int32_t n = 0;
    std::string timeOfDay;  // "14:05:31"
    int rounds = 0;
    bool stopped = false;
    BatchEstimate logRatio;

    bool HasRatio() const;
    Estimate Ratio() const;  // exponentiated
};

RunRecord RecordOf(const ComparisonSummary& summary, std::string timeOfDay);

// What several runs at one n say together: a random-effects pooling of their log ratios
// (DerSimonian and Laird's between-run variance, 1986) with the Hartung-Knapp-Sidik-Jonkman
// interval on k - 1 degrees of freedom, its scale factor held at 1 or more (Röver, Knapp and
// Friede 2015), so that the interval widens with the spread between the runs and never
// claims more than the runs' own intervals do. Exponentiated.
struct PooledRatio {
    Estimate ratio;
    int runs = 0;
};

// The runs at n that have a ratio, pooled; nothing below two such runs.
std::optional<PooledRatio> PoolRuns(std::span<const RunRecord> runs, std::int32_t n);

// Pairs of runs at n (1-based places in `runs`) whose intervals do not overlap.
std::vector<std::pair<int, int>> DisagreeingRuns(std::span<const RunRecord> runs, std::int32_t n);

// What the runs at n say together, and where they disagree; nothing below two runs with a
// ratio at n.
std::vector<std::string> RunsSentences(std::span<const RunRecord> runs, std::int32_t n);

// Every run, one row each, the header row first.
TableCells RunsCells(std::span<const RunRecord> runs);

// The columns of RunsCells that hold words (whether it was stopped), not figures.
inline const std::vector<int> kRunsWordColumns{7};

}  // namespace core
