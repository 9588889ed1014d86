#include "report/CostTable.h"

#include "core/SlovakNumber.h"
#include "report/FigureWords.h"
#include "report/StepKindName.h"

namespace core {

TableCells CostCells(std::span<const KindPoint> points) {
    const std::string confidence = ConfidenceText();
    TableCells cells{{"n", "druh", "medián (ns)", confidence + " interval od (ns)",
                      confidence + " interval do (ns)"}};
    for (const auto& [kind, point] : points) {
        cells.push_back({SlovakNumber(point.n, 0), StepKindName(kind), SlovakNumber(point.value, 2),
                         SlovakNumber(point.interval.low, 2),
                         SlovakNumber(point.interval.high, 2)});
    }
    return cells;
}

}  // namespace core
