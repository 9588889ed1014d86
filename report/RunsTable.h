#pragma once

#include <span>
#include <vector>

#include "comparison/RunHistory.h"
#include "report/Table.h"

namespace core {

// Every run, one row each.
Table RunsCells(std::span<const RunRecord> runs);

}  // namespace core
