#pragma once

#include <span>

#include "chart/ChartQuantity.h"
#include "comparison/StepKind.h"
#include "report/ChartKinds.h"

// What a chart of each quantity draws, apart from its words (ChartTexts).
struct QuantityDrawing {
    // The kinds drawn, hovered and described, in the legend's order.
    std::span<const comparison::StepKind> kinds;
    // Each point carries the interval of a measured spread, drawn as an error bar. An exact
    // figure has none: its interval is the point, and a bar with caps would read as a spread.
    bool errorBars = false;
    // The ticks of a linear value axis step by at least this: 1 keeps whole bytes whole.
    double smallestTickStep = 0;
};

constexpr QuantityDrawing DrawingOf(chart::ChartQuantity quantity) {
    return chart::ForQuantity(
        quantity,
        QuantityDrawing{
            .kinds = report::ChartedKinds(quantity), .errorBars = true, .smallestTickStep = 0},
        QuantityDrawing{
            .kinds = report::ChartedKinds(quantity), .errorBars = false, .smallestTickStep = 1});
}
