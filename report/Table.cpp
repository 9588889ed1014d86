#include "report/Table.h"

namespace core {

TableCells Table::Cells() const {
    TableCells cells{{}};
    for (const Column& column : columns) cells.front().push_back(column.header);
    cells.insert(cells.end(), rows.begin(), rows.end());
    return cells;
}

std::string TabSeparated(const Table& table) { return TabSeparated(table.Cells()); }

}  // namespace core
