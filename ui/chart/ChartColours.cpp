#include "ui/chart/ChartColours.h"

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

struct Shades {
    QRgb onLight = 0;
    QRgb onDark = 0;
};

// The kinds a chart draws: vermillion or orange, blue or sky blue, bluish green.
const comparison::PerKind<Shades> kShades = [] {
    comparison::PerKind<Shades> shades;
    shades[comparison::StepKind::Recursive] = {.onLight = 0xD55E00, .onDark = 0xE69F00};
    shades[comparison::StepKind::Iterative] = {.onLight = 0x0072B2, .onDark = 0x56B4E9};
    shades[comparison::StepKind::LookedUp] = {.onLight = 0x008A64, .onDark = 0x00B386};
    return shades;
}();

}  // namespace

QColor SeriesColour(comparison::StepKind kind, const QPalette& palette) {
    // Below 0.18 a background contrasts more with white than with black.
    const bool darkBackground = Luminance(palette.color(QPalette::Base)) < 0.18;
    const Shades& shades = kShades[kind];
    return QColor::fromRgb(darkBackground ? shades.onDark : shades.onLight);
}
