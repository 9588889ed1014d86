#pragma once

#include <string>

#include "chart/ChartQuantity.h"
#include "chart/CostLine.h"

namespace report {

// What one more n adds by a fitted line, as the legend and the chart's description say it:
// "2,0 ns na každé ďalšie n", "16 B na úroveň"; "nerastie" where the slope's interval holds 0,
// so that noise about nothing does not read as a figure, "−0,05 ns" as a fall.
std::string SlopeText(chart::ChartQuantity quantity, const stats::LineFit& fit);

// Said of a line whose slope's interval holds 0.
inline constexpr const char* kFlat = "nerastie";

}  // namespace report
