#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/TabSeparated.h"

namespace report {

// Whether a column holds words (a kind, whether a run was stopped), which read from the left,
// or figures, which line up on the right.
enum class ColumnKind { Words, Figures };

struct Column {
    std::string header;
    ColumnKind kind;

    bool operator==(const Column&) const = default;
};

inline Column WordsColumn(std::string header) { return {std::move(header), ColumnKind::Words}; }
inline Column FiguresColumn(std::string header) { return {std::move(header), ColumnKind::Figures}; }

// A table as the window shows it and the clipboard gets it: each column's header beside what
// it holds, then the rows, a cell per column.
struct Table {
    std::vector<Column> columns;
    std::vector<std::vector<std::string>> rows = {};

    // The header row first, then the rows.
    core::TableCells Cells() const;

    bool operator==(const Table&) const = default;
};

// The cells as a spreadsheet pastes them, the header first.
std::string TabSeparated(const Table& table);

}  // namespace report
