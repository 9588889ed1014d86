#pragma once

#include <QString>
#include <optional>
#include <span>
#include <vector>

#include "chart/ChartQuantity.h"
#include "comparison/StepKind.h"
#include "report/ChartTitle.h"
#include "stats/MeasuredPoint.h"
#include "ui/chart/ChartSeries.h"

// The words of a cost chart, in Slovak number format, each in the words of its quantity.

using SeriesPoints = std::span<const stats::MeasuredPoint>;

// What a chart of the quantity calls a kind: the step it times, "krok s rekurziou", "réžia
// kroku"; or the method whose call takes the stack, "rekurzia", "cyklus".
QString KindName(chart::ChartQuantity quantity, comparison::StepKind kind);

// The accessible name: "Graf času podľa n", "Graf zásobníka podľa n".
QString ChartName(chart::ChartQuantity quantity);

// The title of the vertical axis: "čas jedného opakovania", "zásobník volania".
QString ValueAxisTitle(chart::ChartQuantity quantity);

// One label per tick of the vertical axis: "500 ns", "1 600 B".
std::vector<QString> ValueTickLabels(chart::ChartQuantity quantity, std::span<const double> ticks,
                                     bool logarithmic);

// The kind's name and the slope of its fitted line: "krok s rekurziou: 2,0 ns na každé ďalšie
// n", "rekurzia: 16 B na úroveň", "réžia kroku: nerastie"; the name alone while there are too
// few points for a line.
QString LegendLabel(chart::ChartQuantity quantity, comparison::StepKind kind, SeriesPoints points);

// The mark of a stopped chart, in its legend and its description: "neúplný: 7 z 20 hodnôt n".
QString IncompleteMark(const report::ChartReach& reach);

// The chart's lesson in one sentence, from the lines of the recursion and the loop
// (report/ChartLesson.h).
QString LessonOf(chart::ChartQuantity quantity, const ChartSeries& series);

// What the tooltip of a point says: the kind, n and the figure; a time with its 95 % interval,
// the stack, which is exact, alone.
QString PointText(chart::ChartQuantity quantity, comparison::StepKind kind,
                  const stats::MeasuredPoint& point);

// Shown where the chart would be while nothing is measured.
QString EmptyChartText();
