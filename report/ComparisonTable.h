#pragma once

#include <string>
#include <vector>

#include "comparison/ComparisonSummary.h"
#include "report/Table.h"

namespace report {

// The comparison for the clipboard, to paste into a spreadsheet: a header row and a row per
// kind of step, columns separated by tabs, numbers as core::SlovakNumber writes them; then,
// after an empty line, the verdict's sentences, a line each.
std::string ComparisonTable(const comparison::ComparisonSummary& summary);

// The table, for the window to show as the clipboard gets it.
Table ComparisonCells(const comparison::ComparisonSummary& summary);

}  // namespace report
