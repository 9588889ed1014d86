#pragma once

#include <span>
#include <vector>

#include "comparison/RunHistory.h"
#include "core/TabSeparated.h"

namespace core {

// Every run, one row each, the header row first.
TableCells RunsCells(std::span<const RunRecord> runs);

// The columns of RunsCells that hold words (whether it was stopped), not figures.
inline const std::vector<int> kRunsWordColumns{7};

}  // namespace core
