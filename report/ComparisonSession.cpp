#include "report/ComparisonSession.h"

#include <utility>

#include "report/ChartDescription.h"

namespace core {

void ComparisonSession::StartVerdict() {
    notice_.clear();
    plannedN_ = 0;
}

void ComparisonSession::StartChart(int plannedN) {
    notice_.clear();
    plannedN_ = plannedN;
    timePoints_.clear();
    stackPoints_.clear();
    timeIncomplete_.reset();
    stackIncomplete_.reset();
}

void ComparisonSession::AddSummary(const ComparisonSummary& summary, std::string timeOfDay) {
    summary_ = summary;
    runs_.push_back(RecordOf(summary, std::move(timeOfDay)));
}

void ComparisonSession::SetStacks(const MethodStacks& stacks, std::size_t mainThreadRoom) {
    stacks_ = stacks;
    mainThreadRoom_ = mainThreadRoom;
}

void ComparisonSession::AddPoint(ChartQuantity quantity, const KindPoint& point) {
    (quantity == ChartQuantity::Time ? timePoints_ : stackPoints_).push_back(point);
}

void ComparisonSession::Ended(bool completed) {
    if (completed || plannedN_ == 0) return;
    timeIncomplete_ = ReachOf(ChartQuantity::Time, timePoints_, plannedN_);
    stackIncomplete_ = ReachOf(ChartQuantity::Stack, stackPoints_, plannedN_);
    // Said above the verdict, so that it is not taken for the verdict's measurement.
    const ChartReach whole{plannedN_, plannedN_};
    notice_ =
        ChartStoppedSentence(timeIncomplete_.value_or(whole), stackIncomplete_.value_or(whole));
}

void ComparisonSession::SetBoxN(std::string typed, std::optional<std::int32_t> taken) {
    typed_ = std::move(typed);
    taken_ = taken;
}

std::span<const KindPoint> ComparisonSession::Points(ChartQuantity quantity) const {
    return quantity == ChartQuantity::Time ? timePoints_ : stackPoints_;
}

std::optional<ChartReach> ComparisonSession::Incomplete(ChartQuantity quantity) const {
    return quantity == ChartQuantity::Time ? timeIncomplete_ : stackIncomplete_;
}

bool ComparisonSession::HasFigures() const {
    return summary_ || stacks_ || !timePoints_.empty() || !stackPoints_.empty();
}

}  // namespace core
