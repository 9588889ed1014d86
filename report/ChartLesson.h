#pragma once

#include <span>
#include <string>

#include "chart/ChartQuantity.h"
#include "stats/MeasuredPoint.h"

namespace report {

// What a chart teaches, in one plain sentence (UTF-8) from its own fitted lines (chart/CostLine)
// of the recursion and the loop: whether each grows with n, and by how many times more steeply
// one does, only where the slopes' intervals lie apart. "Čas kroku s rekurziou aj s cyklom
// rastie s n, s rekurziou asi 2,2-krát strmšie (podľa intervalov sklonov 1,9- až 2,6-krát).",
// "Zásobník rekurzie rastie s n, zásobník cyklu nerastie." Where a line has too few points, it
// says how many a slope needs; nothing while there is no point.
std::string ChartLesson(chart::ChartQuantity quantity,
                        std::span<const stats::MeasuredPoint> recursion,
                        std::span<const stats::MeasuredPoint> loop);

}  // namespace report
