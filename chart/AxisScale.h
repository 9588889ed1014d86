#pragma once

namespace chart {

// Where a value lies along an axis, and back: lowValue at lowPixel, highValue at highPixel,
// evenly between them, or evenly in the logarithm. highPixel may be smaller than lowPixel, as on
// an axis that goes up the screen. lowValue < highValue, both above 0 on a logarithmic scale.
struct AxisScale {
    double lowValue = 0;
    double highValue = 1;
    double lowPixel = 0;
    double highPixel = 1;
    bool logarithmic = false;

    // A value at or below 0, which a logarithmic scale has no place for, lies one axis length
    // beyond the low end: outside the plot, which is clipped, and still a finite coordinate.
    double ToPixel(double value) const;
    double ToValue(double pixel) const;
};

}  // namespace chart
