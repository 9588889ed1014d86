/*
 * Joins the column headers and the rows into one grid, which is also what the tab-separated text
 * is made from.
 */
#include "report/Table.h"

namespace report {

core::TableCells Table::Cells() const {
    // Starts with one empty row, because front() needs a row to fill.
    core::TableCells cells{{}};
    for (const Column& column : columns) cells.front().push_back(column.header);
    cells.insert(cells.end(), rows.begin(), rows.end());
    return cells;
}

std::string TabSeparated(const Table& table) { return core::TabSeparated(table.Cells()); }

}  // namespace report
