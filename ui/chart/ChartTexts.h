#pragma once

#include <QString>
#include <span>

#include "chart/ChartPoint.h"
#include "comparison/StepKind.h"
#include "ui/chart/ChartSeries.h"

// The words of the timing chart, in Slovak number format.

using SeriesPoints = std::span<const core::ChartPoint>;

// "rekurzívna", "nerekurzívna", "prázdny krok".
QString KindName(core::StepKind kind);

// The kind's name and the slope of its fitted line: "rekurzívna: 2,0 ns na krok"; the name
// alone while there is no line yet.
QString LegendLabel(core::StepKind kind, SeriesPoints points);

// What the tooltip of a point says: the kind, n, the median and its 95 % interval.
QString PointText(core::StepKind kind, const core::ChartPoint& point);

// The accessible description: what the chart shows, the range of n and of the medians, and the
// slopes in words.
QString ChartDescription(const ChartSeries& series);

// Shown where the chart would be while nothing is measured.
QString EmptyChartText();
