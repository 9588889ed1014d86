#pragma once

#include <span>
#include <string>
#include <vector>

#include "comparison/RunHistory.h"
#include "report/Table.h"

namespace report {

// What the window calls the runs, "Behy", and their table, "Behy merania".
std::string RunsCaption();
std::string RunsTableName();

// Every run, one row each.
Table RunsCells(std::span<const comparison::RunRecord> runs);

}  // namespace report
