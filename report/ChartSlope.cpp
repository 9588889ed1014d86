#include "report/ChartSlope.h"

#include "report/ByteLabels.h"
#include "report/TimeLabels.h"

namespace report {

std::string SlopeText(chart::ChartQuantity quantity, const chart::CostFit& fit) {
    if (chart::IsFlat(fit)) return kFlat;
    switch (quantity) {
        case chart::ChartQuantity::Time:
            return PerOneMoreNText(fit.line.slope);
        case chart::ChartQuantity::Stack:
            break;
    }
    return PerLevelText(fit.line.slope);
}

}  // namespace report
