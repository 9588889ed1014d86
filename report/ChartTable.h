#pragma once

#include <span>

#include "chart/ChartQuantity.h"
#include "comparison/KindPoint.h"
#include "report/Table.h"

namespace report {

// A chart's figures as a table, every column of figures: a row per n by ascending n with the
// kinds the chart shows side by side (report/ChartKinds.h): what the window shows beside the
// chart and what the clipboard gets. Of time, each kind's median with its 95 % interval, all in
// the one unit of the largest (ns, µs or ms, named in the header) so that a spreadsheet takes
// them as numbers; of stack, each method's bytes. A kind not measured at an n has "–" there.
Table ChartCells(chart::ChartQuantity quantity, std::span<const comparison::KindPoint> points);

}  // namespace report
