#pragma once

#include <span>
#include <vector>

#include "comparison/KindPoint.h"
#include "core/TabSeparated.h"

namespace core {

// A chart's figures as a table, a row per n and kind in the order measured, the header first:
// what the window shows beside the chart and what the clipboard gets.
TableCells CostCells(std::span<const KindPoint> points);

// The columns of CostCells that hold words (the kind), not figures.
inline const std::vector<int> kCostWordColumns{1};

}  // namespace core
