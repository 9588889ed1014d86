#pragma once

#include <string>
#include <vector>

#include "comparison/ComparisonSummary.h"
#include "core/TabSeparated.h"

namespace core {

// The comparison for the clipboard, to paste into a spreadsheet: a header row and a row per
// kind of step, columns separated by tabs, numbers as core::SlovakNumber writes them; then,
// after an empty line, the verdict's sentences, a line each.
std::string ComparisonTable(const ComparisonSummary& summary);

// The table's cells, the header row first, for the window to show as the clipboard gets them.
TableCells ComparisonCells(const ComparisonSummary& summary);

// The columns of ComparisonCells that hold words (the kind, whether it was stopped), not figures.
inline const std::vector<int> kComparisonWordColumns{0, 8};

}  // namespace core
