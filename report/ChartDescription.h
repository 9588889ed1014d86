#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "chart/ChartQuantity.h"
#include "comparison/KindPoint.h"
#include "report/ChartTitle.h"
#include "stats/MeasuredPoint.h"

namespace report {

// A kind's points among `points`, by ascending n.
std::vector<stats::MeasuredPoint> PointsOf(std::span<const comparison::KindPoint> points,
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

// A kind's label in the legend: its name and the slope of its fitted line, "krok s rekurziou:
// 2,0 ns na každé ďalšie n", "rekurzia: 16 B na úroveň", "réžia kroku: nerastie"; the name
// alone while there are too few points for a line.
std::string LegendText(chart::ChartQuantity quantity, comparison::StepKind kind,
                       std::span<const stats::MeasuredPoint> points);

// What a point's tooltip says (UTF-8), a line each: the kind and n, the figure, and a time's 95 %
// interval, in the median's unit and places; the stack, which is exact, has none:
// "krok s rekurziou, n = 60\nmedián 1,51 µs\n95 % interval 1,50 – 1,53 µs".
std::string PointText(chart::ChartQuantity quantity, comparison::StepKind kind,
                      const stats::MeasuredPoint& point);

// Shown where the chart would be while nothing is measured.
inline constexpr const char* kNothingMeasured = "Zatiaľ nie je nič zmerané.";

}  // namespace report
