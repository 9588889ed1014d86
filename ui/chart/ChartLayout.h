#pragma once

#include <QFontMetricsF>
#include <QLineF>
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "chart/AxisScale.h"
#include "chart/ChartQuantity.h"
#include "report/ChartTitle.h"
#include "ui/chart/ChartSeries.h"

// Where each part of a cost chart goes in a widget of a given size and font: computed
// apart from painting, so that tests can check the geometry itself.

struct ChartContent {
    chart::ChartQuantity quantity;
    const ChartSeries& series;
    std::int32_t largestN = 0;  // the n axis reaches at least this far
    bool logarithmicN = false;
    bool logarithmicValue = false;
    // Where the chart was stopped before its last n, how far it got.
    std::optional<report::ChartReach> incomplete = std::nullopt;
};

struct ChartAxis {
    chart::AxisScale scale;
    std::vector<double> ticks;
    std::vector<QString> labels;
    std::vector<QRectF> labelAreas;  // each label's text, beside its tick
};

// How a legend's label is laid out and drawn: from the top left, wrapped where it is wider than
// the chart.
inline constexpr int kLegendTextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

struct LegendEntry {
    comparison::StepKind kind;
    QRectF sample;  // the line and marker of the kind
    QRectF label;
    QString text;
};

struct ChartLayout {
    chart::ChartQuantity quantity = chart::ChartQuantity::Time;  // the content's
    // Everything of the data is drawn inside, clipped to it; the scales keep the reach of the
    // largest marker, its outline and the frame's line from its edges, so that a point on the
    // axis's end is whole.
    QRectF plot;
    ChartAxis n;      // across
    ChartAxis value;  // up
    std::vector<LegendEntry> legend;
    // After the legend's entries, the mark of an incomplete chart; empty where it is whole.
    QRectF note;
    QString noteText;
    // Across the bottom, below the title of n: the chart's lesson, wrapped.
    QRectF lesson;
    QString lessonText;
    QRectF valueTitle;
    QRectF nTitle;
    double markerRadius = 0;
    double tickLength = 0;
    double lineWidth = 0;  // of the thin lines: the frame, ticks, error bars, outlines

    QPointF Position(const stats::MeasuredPoint& point) const {
        return {n.scale.ToPixel(point.n), value.scale.ToPixel(point.value)};
    }
};

ChartLayout LayOutChart(const ChartContent& content, QSizeF size, const QFontMetricsF& metrics);

// A point's interval as drawn: a bar between its ends, each end capped.
struct ErrorBar {
    QLineF bar;
    QLineF lowCap;
    QLineF highCap;
};

// The error bar of a point, or none on a chart of exact figures.
std::optional<ErrorBar> ErrorBarOf(const ChartLayout& layout, const stats::MeasuredPoint& point);

// A kind's marker: a circle, a square or a triangle, about as large as each other.
QPainterPath MarkerShape(comparison::StepKind kind, QPointF centre, double radius);

// The kind's least-squares line as it lies on the chosen axes, between its first n from 2 and
// its last: a point every few pixels, so that on a logarithmic axis it bends as a straight line
// there does. Only where it lies inside the plot and above 0, which a logarithmic axis has no
// place for. Empty where there is no line, or none of it is inside.
QPolygonF FittedCurve(const ChartLayout& layout, std::span<const stats::MeasuredPoint> points);

// The title of the n axis; the vertical one's is its quantity's (ChartTexts).
QString NAxisTitle();
