/*
 * Turns measured points into rows of text under a Slovak header, keeping the order of the points.
 * Without points the table is the header alone.
 */
#include "comparison/CostTable.h"

#include "comparison/FigureWords.h"
#include "comparison/StepKindName.h"
#include "core/SlovakNumber.h"

namespace core {

TableCells CostCells(std::span<const KindTimingPoint> points) {
    const std::string confidence = ConfidenceText();
    TableCells cells{{"n", "metóda", "medián (ns)", confidence + " interval od (ns)",
                      confidence + " interval do (ns)"}};
    for (const auto& [kind, point] : points) {
        // The cells must keep the header's column order: n, method, median, then the low and high
        // ends of the interval.
        cells.push_back({SlovakNumber(point.n, 0), std::string(StepKindName(kind)),
                         SlovakNumber(point.medianNs, 2), SlovakNumber(point.intervalNs.low, 2),
                         SlovakNumber(point.intervalNs.high, 2)});
    }
    return cells;
}

}  // namespace core
