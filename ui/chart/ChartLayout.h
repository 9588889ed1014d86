#pragma once

#include <QFontMetricsF>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <cstdint>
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
    // Everything of the data is drawn inside, clipped to it; the scales keep a marker's
    // radius from its edges, so that a point on the axis's end is whole.
    QRectF plot;
    ChartAxis n;     // across
    ChartAxis time;  // up
    std::vector<LegendEntry> legend;
    QRectF timeTitle;
    QRectF nTitle;
    double markerRadius = 0;
    double tickLength = 0;

    QPointF Position(const core::TimingPoint& point) const {
        return {n.scale.ToPixel(point.n), time.scale.ToPixel(point.medianNs)};
    }
};

ChartLayout LayOutChart(const ChartContent& content, QSizeF size, const QFontMetricsF& metrics);

// The titles of the axes.
QString TimeAxisTitle();
QString NAxisTitle();
