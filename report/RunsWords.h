#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "comparison/RunHistory.h"

namespace report {

// What the runs at n say together (core::PoolRuns), which runs it leaves out and why, and
// where runs disagree, with the likelier reason and what to do; nothing below two runs with a
// ratio at n.
std::vector<std::string> RunsSentences(std::span<const comparison::RunRecord> runs, std::int32_t n);

}  // namespace report
