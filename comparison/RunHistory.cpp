#include "comparison/RunHistory.h"

#include <cmath>
#include <limits>
#include <numeric>

#include "comparison/FigureWords.h"
#include "core/SlovakNumber.h"
#include "stats/Confidence.h"
#include "stats/RoundRatio.h"
#include "stats/StudentT.h"

namespace core {
namespace {

// A run whose samples were all alike has no spread; it still weighs only so much.
constexpr double kSmallestVariance = 1e-12;

std::vector<const RunRecord*> WithRatioAt(std::span<const RunRecord> runs, std::int32_t n) {
    std::vector<const RunRecord*> found;
    for (const RunRecord& run : runs) {
        if (run.n == n && run.HasRatio()) found.push_back(&run);
    }
    return found;
}

}  // namespace

bool RunRecord::HasRatio() const {
    return std::isfinite(logRatio.estimate.value) && std::isfinite(logRatio.standardError);
}

Estimate RunRecord::Ratio() const { return Exponentiated(logRatio); }

RunRecord RecordOf(const ComparisonSummary& summary, std::string timeOfDay) {
    return {.n = summary.n,
            .timeOfDay = std::move(timeOfDay),
            .rounds = summary.rounds,
            .stopped = summary.Stopped(),
            .logRatio = summary.logStepRatio};
}

std::optional<PooledRatio> PoolRuns(std::span<const RunRecord> runs, std::int32_t n) {
    const std::vector<const RunRecord*> atN = WithRatioAt(runs, n);
    const auto count = static_cast<int>(atN.size());
    if (count < 2) return std::nullopt;
    std::vector<double> values;
    std::vector<double> variances;
    for (const RunRecord* run : atN) {
        values.push_back(run->logRatio.estimate.value);
        variances.push_back(
            std::max(run->logRatio.standardError * run->logRatio.standardError, kSmallestVariance));
    }
    // Fixed-effect weights give Cochran's Q, from which the between-run variance is moment-
    // estimated; then every run is weighted by its own and that variance together.
    double weights = 0.0;
    double squaredWeights = 0.0;
    double weightedSum = 0.0;
    for (std::size_t run = 0; run < values.size(); ++run) {
        const double weight = 1.0 / variances[run];
        weights += weight;
        squaredWeights += weight * weight;
        weightedSum += weight * values[run];
    }
    const double fixedMean = weightedSum / weights;
    double q = 0.0;
    for (std::size_t run = 0; run < values.size(); ++run) {
        q += (values[run] - fixedMean) * (values[run] - fixedMean) / variances[run];
    }
    const double betweenRuns =
        std::max(0.0, (q - (count - 1)) / (weights - squaredWeights / weights));
    double randomWeights = 0.0;
    double randomSum = 0.0;
    for (std::size_t run = 0; run < values.size(); ++run) {
        const double weight = 1.0 / (variances[run] + betweenRuns);
        randomWeights += weight;
        randomSum += weight * values[run];
    }
    const double mean = randomSum / randomWeights;
    double scale = 0.0;
    for (std::size_t run = 0; run < values.size(); ++run) {
        scale += (values[run] - mean) * (values[run] - mean) / (variances[run] + betweenRuns);
    }
    scale = std::max(1.0, scale / (count - 1));
    const double halfWidth = StudentTQuantile((1.0 + kConfidenceLevel) / 2.0, count - 1) *
                             std::sqrt(scale / randomWeights);
    return PooledRatio{
        .ratio = {std::exp(mean), {std::exp(mean - halfWidth), std::exp(mean + halfWidth)}},
        .runs = count};
}

std::vector<std::pair<int, int>> DisagreeingRuns(std::span<const RunRecord> runs, std::int32_t n) {
    std::vector<std::pair<int, int>> pairs;
    for (std::size_t first = 0; first < runs.size(); ++first) {
        if (runs[first].n != n || !runs[first].HasRatio()) continue;
        const Interval a = runs[first].logRatio.estimate.interval;
        for (std::size_t second = first + 1; second < runs.size(); ++second) {
            if (runs[second].n != n || !runs[second].HasRatio()) continue;
            const Interval b = runs[second].logRatio.estimate.interval;
            if (a.high < b.low || b.high < a.low) {
                pairs.emplace_back(static_cast<int>(first) + 1, static_cast<int>(second) + 1);
            }
        }
    }
    return pairs;
}

std::vector<std::string> RunsSentences(std::span<const RunRecord> runs, std::int32_t n) {
    const std::optional<PooledRatio> pooled = PoolRuns(runs, n);
    if (!pooled) return {};
    std::vector<std::string> sentences{
        std::string("Spolu ") + SlovakNumber(pooled->runs, 0) +
        (pooled->runs <= 4 ? " behy" : " behov") + " pri " + NText(n) +
        ": čas rekurzívnej delený časom nerekurzívnej je " + RatioText(pooled->ratio) +
        "; interval zahŕňa aj rozdiely medzi behmi."};
    const std::vector<std::pair<int, int>> disagreeing = DisagreeingRuns(runs, n);
    if (!disagreeing.empty()) {
        std::string pairs;
        for (const auto& [first, second] : disagreeing) {
            if (!pairs.empty()) pairs += ", ";
            pairs += SlovakNumber(first, 0) + " a " + SlovakNumber(second, 0);
        }
        sentences.push_back(
            std::string("Behy pri ") + NText(n) + " sa nezhodujú: intervaly behov " + pairs +
            " sa neprekrývajú. Rýchlosť počítača sa medzi nimi pravdepodobne zmenila pre inú "
            "prácu; zatvorte iné programy a merajte znova, a dovtedy berte spoločný odhad "
            "vyššie, nie jeden beh.");
    }
    return sentences;
}

TableCells RunsCells(std::span<const RunRecord> runs) {
    const std::string confidence = ConfidenceText();
    TableCells cells{{"beh", "čas", "n", "kolá", "pomer (×)", confidence + " interval od (×)",
                      confidence + " interval do (×)", "meranie"}};
    int place = 0;
    for (const RunRecord& run : runs) {
        const double none = std::numeric_limits<double>::quiet_NaN();
        const Estimate ratio = run.HasRatio() ? run.Ratio() : Estimate{none, {none, none}};
        cells.push_back({SlovakNumber(++place, 0), run.timeOfDay, SlovakNumber(run.n, 0),
                         SlovakNumber(run.rounds, 0), SlovakNumber(ratio.value, 3),
                         SlovakNumber(ratio.interval.low, 3), SlovakNumber(ratio.interval.high, 3),
                         run.stopped ? "zastavené" : "dokončené"});
    }
    return cells;
}

}  // namespace core
