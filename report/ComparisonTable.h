#pragma once

#include "comparison/ComparisonSummary.h"
#include "report/Table.h"

namespace report {

// The last verdict's figures: a header row and a row per kind of step measured, numbers as
// core::SlovakNumber writes them; the window shows it as the clipboard gets it.
Table ComparisonCells(const comparison::ComparisonSummary& summary);

}  // namespace report
