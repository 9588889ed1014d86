#include "report/ComparisonSession.h"

#include <utility>

#include "report/ChartDescription.h"

namespace report {

void ComparisonSession::StartVerdict() {
    notice_.clear();
    plannedN_ = 0;
}

void ComparisonSession::StartChart(int plannedN) {
    notice_.clear();
    plannedN_ = plannedN;
    charted_ = true;
    timePoints_.clear();
    stackPoints_.clear();
    timeIncomplete_.reset();
    stackIncomplete_.reset();
}

void ComparisonSession::AddSummary(const comparison::ComparisonSummary& summary,
                                   std::string timeOfDay) {
    summary_ = summary;
    runs_.push_back(comparison::RecordOf(summary, std::move(timeOfDay)));
}

void ComparisonSession::SetStacks(const comparison::MethodStacks& stacks,
                                  std::size_t mainThreadRoom) {
    stacks_ = stacks;
    mainThreadRoom_ = mainThreadRoom;
}

void ComparisonSession::AddPoint(chart::ChartQuantity quantity,
                                 const comparison::KindPoint& point) {
    (quantity == chart::ChartQuantity::Time ? timePoints_ : stackPoints_).push_back(point);
}

void ComparisonSession::Ended(bool completed) {
    if (completed || plannedN_ == 0) return;
    timeIncomplete_ = ReachOf(chart::ChartQuantity::Time, timePoints_, plannedN_);
    stackIncomplete_ = ReachOf(chart::ChartQuantity::Stack, stackPoints_, plannedN_);
    // Said above the verdict, so that it is not taken for the verdict's measurement.
    const ChartReach whole{plannedN_, plannedN_};
    notice_ =
        ChartStoppedSentence(timeIncomplete_.value_or(whole), stackIncomplete_.value_or(whole));
}

void ComparisonSession::SetBoxN(std::string typed, std::optional<std::int32_t> taken) {
    typed_ = std::move(typed);
    taken_ = taken;
}

std::span<const comparison::KindPoint> ComparisonSession::Points(
    chart::ChartQuantity quantity) const {
    return quantity == chart::ChartQuantity::Time ? timePoints_ : stackPoints_;
}

std::optional<ChartReach> ComparisonSession::Incomplete(chart::ChartQuantity quantity) const {
    return quantity == chart::ChartQuantity::Time ? timeIncomplete_ : stackIncomplete_;
}

bool ComparisonSession::HasFigures() const {
    return summary_ || stacks_ || !timePoints_.empty() || !stackPoints_.empty();
}

}  // namespace report
