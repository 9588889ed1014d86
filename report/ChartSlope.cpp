#include "report/ChartSlope.h"

#include "report/ByteLabels.h"
#include "report/TimeLabels.h"

namespace report {

std::string SlopeText(chart::ChartQuantity quantity, const stats::LineFit& fit) {
    if (chart::IsFlat(fit)) return kFlat;
    return chart::ForQuantity(quantity, PerOneMoreNText, PerLevelText)(fit.line.slope);
}

}  // namespace report
