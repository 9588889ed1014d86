#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "chart/ChartQuantity.h"
#include "comparison/ComparisonSampler.h"
#include "comparison/ComparisonSummary.h"
#include "comparison/KindPoint.h"
#include "comparison/MethodStacks.h"
#include "comparison/RunHistory.h"
#include "report/ChartTitle.h"

namespace report {

// What a comparison has measured so far and what its n box holds: the last verdict's summary,
// every run, each method's stack, the charts' points and whether a chart was stopped short, and
// the notice the window says above the verdict. What is shown and copied of it comes from
// report/ComparisonReport.h; the window only passes on what happens.
class ComparisonSession {
public:
    // How Merať samples, and how it samples when thorough: the words before the first verdict
    // say how long each takes.
    ComparisonSession(const comparison::SamplerSettings& verdict,
                      const comparison::SamplerSettings& thorough)
        : verdict_(verdict), thorough_(thorough) {}

    // A measurement starts: the notice goes. A verdict's measurement draws no chart.
    void StartVerdict();
    // A chart at `plannedN` values of n starts, both quantities empty and whole again.
    void StartChart(int plannedN);
    void AddSummary(const comparison::ComparisonSummary& summary, std::string timeOfDay);
    // Each method's stack, with the room the main thread holds for the recursion as it came.
    void SetStacks(const comparison::MethodStacks& stacks, std::size_t mainThreadRoom);
    void AddPoint(chart::ChartQuantity quantity, const comparison::KindPoint& point);
    // The measurement ended, stopped or not: a chart stopped before its last n is incomplete,
    // and the notice says it was the chart that was stopped.
    void Ended(bool completed);
    void SetNotice(std::string notice) { notice_ = std::move(notice); }
    // What the n box holds: its text as typed, and its number where it takes it.
    void SetBoxN(std::string typed, std::optional<std::int32_t> taken);

    const comparison::SamplerSettings& VerdictSettings() const { return verdict_; }
    const comparison::SamplerSettings& ThoroughSettings() const { return thorough_; }
    const std::optional<comparison::ComparisonSummary>& Summary() const { return summary_; }
    const comparison::MethodStacks* Stacks() const { return stacks_ ? &*stacks_ : nullptr; }
    std::size_t MainThreadRoom() const { return mainThreadRoom_; }
    std::span<const comparison::RunRecord> Runs() const { return runs_; }
    std::span<const comparison::KindPoint> Points(chart::ChartQuantity quantity) const;
    std::optional<ChartReach> Incomplete(chart::ChartQuantity quantity) const;
    // The n of the chart being drawn or last drawn; 0 since a verdict's measurement started.
    int PlannedN() const { return plannedN_; }
    // Whether a chart was ever started, points or none.
    bool Charted() const { return charted_; }
    const std::string& Notice() const { return notice_; }
    const std::string& TypedN() const { return typed_; }
    std::optional<std::int32_t> TakenN() const { return taken_; }
    // Whether anything was measured that can be copied.
    bool HasFigures() const;

private:
    comparison::SamplerSettings verdict_;
    comparison::SamplerSettings thorough_;
    std::optional<comparison::ComparisonSummary> summary_;
    std::optional<comparison::MethodStacks> stacks_;
    std::size_t mainThreadRoom_ = 0;
    std::vector<comparison::RunRecord> runs_;
    std::vector<comparison::KindPoint> timePoints_;
    std::vector<comparison::KindPoint> stackPoints_;
    std::optional<ChartReach> timeIncomplete_;
    std::optional<ChartReach> stackIncomplete_;
    int plannedN_ = 0;
    bool charted_ = false;
    std::string notice_;
    std::string typed_;
    std::optional<std::int32_t> taken_;
};

}  // namespace report
