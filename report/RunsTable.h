#pragma once

#include <span>
#include <vector>

#include "comparison/RunHistory.h"
#include "report/Table.h"

namespace report {

// Every run, one row each.
Table RunsCells(std::span<const comparison::RunRecord> runs);

}  // namespace report
