#pragma once

#include <string>
#include <vector>

namespace core {

// Rows of cells, the header row first.
using TableCells = std::vector<std::vector<std::string>>;

// The rows as a spreadsheet pastes them: cells separated by tabs, a line each.
std::string TabSeparated(const TableCells& rows);

}  // namespace core
