#pragma once

#include <span>

#include "comparison/KindTimingPoint.h"
#include "core/TabSeparated.h"

namespace core {

// A chart's figures as a table, a row per n and kind in the order measured, the header first:
// what the window shows beside the chart and what the clipboard gets.
TableCells CostCells(std::span<const KindTimingPoint> points);

}  // namespace core
