#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "chart/ChartPoint.h"
#include "chart/ChartQuantity.h"
#include "comparison/KindPoint.h"
#include "report/ChartTitle.h"

namespace report {

// A kind's points among `points`, by ascending n.
std::vector<chart::ChartPoint> PointsOf(std::span<const comparison::KindPoint> points,
                                        comparison::StepKind kind);

// How far a chart stopped before its `plannedN` values of n got: the n at which every kind it
// shows has its figure, as a kind's points come n by n; none where it got them all.
std::optional<ChartReach> ReachOf(chart::ChartQuantity quantity,
                                  std::span<const comparison::KindPoint> points, int plannedN);

// What a chart says to a screen reader and above its copied figures (UTF-8): what it shows,
// the range of n and of the figures, whether it is incomplete, the slopes in words of the kinds
// it shows, and its lesson (report/ChartLesson.h). "Zatiaľ nie je nič zmerané." while empty.
std::string ChartDescription(chart::ChartQuantity quantity,
                             std::span<const comparison::KindPoint> points,
                             const std::optional<ChartReach>& incomplete);

// Shown where the chart would be while nothing is measured.
inline constexpr const char* kNothingMeasured = "Zatiaľ nie je nič zmerané.";

}  // namespace report
