/*
 * Converts between values and pixels through the share of the axis covered, linearly or in
 * logarithms.
 */
#include "chart/AxisScale.h"

#include <cmath>

namespace chart {

double AxisScale::ToPixel(double value) const {
    const double length = highPixel - lowPixel;
    if (!logarithmic) {
        return lowPixel + (value - lowValue) / (highValue - lowValue) * length;
    }
    // length carries the direction: with lowPixel 300 and highPixel 100 it is -200, so the value
    // lands at 500.
    if (value <= 0) return lowPixel - length;
    return lowPixel + std::log(value / lowValue) / std::log(highValue / lowValue) * length;
}

double AxisScale::ToValue(double pixel) const {
    const double share = (pixel - lowPixel) / (highPixel - lowPixel);
    if (!logarithmic) return lowValue + share * (highValue - lowValue);
    return lowValue * std::pow(highValue / lowValue, share);
}

}  // namespace chart
