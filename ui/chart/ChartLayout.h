#pragma once

#include <QFontMetricsF>
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <cstdint>
#include <span>
#include <vector>

#include "chart/AxisScale.h"
#include "ui/chart/ChartSeries.h"

// Where each part of the timing chart goes in a widget of a given size and font: computed
// apart from painting, so that tests can check the geometry itself.

struct ChartContent {
    const ChartSeries& series;
    std::int32_t largestN = 0;  // the n axis reaches at least this far
    bool logarithmicN = false;
    bool logarithmicTime = false;
};

struct ChartAxis {
    core::AxisScale scale;
    std::vector<double> ticks;
    std::vector<QString> labels;
    std::vector<QRectF> labelAreas;  // each label's text, beside its tick
};

struct LegendEntry {
    core::StepKind kind;
    QRectF sample;  // the line and marker of the kind
    QRectF label;
    QString text;
};

struct ChartLayout {
    // Everything of the data is drawn inside, clipped to it; the scales keep the reach of the
    // largest marker, its outline and the frame's line from its edges, so that a point on the
    // axis's end is whole.
    QRectF plot;
    ChartAxis n;     // across
    ChartAxis time;  // up
    std::vector<LegendEntry> legend;
    QRectF timeTitle;
    QRectF nTitle;
    double markerRadius = 0;
    double tickLength = 0;
    double lineWidth = 0;  // of the thin lines: the frame, ticks, error bars, outlines

    QPointF Position(const core::ChartPoint& point) const {
        return {n.scale.ToPixel(point.n), time.scale.ToPixel(point.value)};
    }
};

ChartLayout LayOutChart(const ChartContent& content, QSizeF size, const QFontMetricsF& metrics);

// A kind's marker: a circle, a square or a triangle, about as large as each other.
QPainterPath MarkerShape(core::StepKind kind, QPointF centre, double radius);

// The kind's least-squares line as it lies on the chosen axes, between its first n from 2 and
// its last: a point every few pixels, so that on a logarithmic axis it bends as a straight line
// there does. Only where it lies inside the plot and above 0, which a logarithmic axis has no
// place for. Empty where there is no line, or none of it is inside.
QPolygonF FittedCurve(const ChartLayout& layout, std::span<const core::ChartPoint> points);

// The titles of the axes.
QString TimeAxisTitle();
QString NAxisTitle();
