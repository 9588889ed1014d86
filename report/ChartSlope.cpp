#include "report/ChartSlope.h"

#include "report/ByteLabels.h"
#include "report/TimeLabels.h"

namespace core {

std::string SlopeText(ChartQuantity quantity, const CostFit& fit) {
    if (IsFlat(fit)) return kFlat;
    switch (quantity) {
        case ChartQuantity::Time:
            return PerOneMoreNText(fit.line.slope);
        case ChartQuantity::Stack:
            break;
    }
    return PerLevelText(fit.line.slope);
}

}  // namespace core
