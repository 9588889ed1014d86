#include "ui/chart/ChartColours.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// WCAG's relative luminance of an sRGB colour.
double Luminance(const QColor& colour) {
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

// Per kind, in StepKind's order: vermillion or orange, blue or sky blue, bluish green.
constexpr std::array<QRgb, 3> kOnLight = {0xD55E00, 0x0072B2, 0x008A64};
constexpr std::array<QRgb, 3> kOnDark = {0xE69F00, 0x56B4E9, 0x00B386};

}  // namespace

QColor SeriesColour(core::StepKind kind, const QPalette& palette) {
    // Below 0.18 a background contrasts more with white than with black.
    const bool darkBackground = Luminance(palette.color(QPalette::Base)) < 0.18;
    const auto index = static_cast<std::size_t>(kind);
    return QColor::fromRgb(darkBackground ? kOnDark.at(index) : kOnLight.at(index));
}
