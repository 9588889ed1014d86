#include "core/TabSeparated.h"

namespace core {

std::string TabSeparated(const TableCells& rows) {
    std::string text;
    for (const std::vector<std::string>& row : rows) {
        for (std::size_t column = 0; column < row.size(); ++column) {
            if (column > 0) text += '\t';
            text += row[column];
        }
        text += '\n';
    }
    return text;
}

}  // namespace core
