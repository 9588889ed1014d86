#include "ui/chart/ChartLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "chart/ChartTicks.h"
#include "chart/CostLine.h"
#include "core/SlovakNumber.h"
#include "ui/chart/ChartTexts.h"
#include "ui/chart/QuantityDrawing.h"

namespace {

struct Range {
    double low;
    double high;
};

Range NRange(const ChartContent& content) {
    std::int32_t largest = std::max(content.largestN, 1);
    for (const auto& points : content.series) {
        for (const stats::MeasuredPoint& point : points) {
            largest = std::max(largest, point.n);
        }
    }
    // n starts at 1; a linear axis from 0 has rounder ticks.
    return {content.logarithmicN ? 1.0 : 0.0, static_cast<double>(largest)};
}

Range ValueRange(const ChartContent& content) {
    // A linear axis from 0, so that heights compare as the figures do.
    Range range{content.logarithmicValue ? std::numeric_limits<double>::infinity() : 0.0, 0.0};
    for (const auto& points : content.series) {
        for (const stats::MeasuredPoint& point : points) {
            for (const double value : {point.interval.low, point.value, point.interval.high}) {
                // No figure, rather than an axis without end.
                if (!std::isfinite(value)) continue;
                range.high = std::max(range.high, value);
                // A logarithmic axis has no place for 0 or less.
                if (value > 0) range.low = std::min(range.low, value);
            }
        }
    }
    if (range.low > range.high) return {1, 10};  // nothing above 0 yet
    return range;
}

double WidestOf(const std::vector<QString>& labels, const QFontMetricsF& metrics) {
    double widest = 0;
    for (const QString& label : labels) {
        widest = std::max(widest, metrics.horizontalAdvance(label));
    }
    return widest;
}

// About one interval for every `spacing` pixels of `length`, from 1 to 10.
int IntervalsFor(double length, double spacing) {
    return std::clamp(static_cast<int>(length / spacing), 1, 10);
}

}  // namespace

QString NAxisTitle() { return QStringLiteral("n"); }

ChartLayout LayOutChart(const ChartContent& content, QSizeF size, const QFontMetricsF& metrics) {
    ChartLayout layout;
    layout.quantity = content.quantity;
    const double em = metrics.height();
    const double pad = em / 2;
    const double gap = em / 4;
    layout.markerRadius = em / 4;
    layout.tickLength = em / 3;
    layout.lineWidth = std::max(1.0, em / 16);

    // The legend flows in rows across the top; a label wider than the chart wraps, so that a
    // narrow chart keeps it in view.
    const double sampleWidth = em * 2.5;
    const double labelRoom = std::max(size.width() - 2 * pad - sampleWidth - gap, em);
    QPointF place(pad, pad);
    double rowHeight = em;
    const QuantityDrawing drawing = DrawingOf(content.quantity);
    for (const comparison::StepKind kind : drawing.kinds) {
        const auto& points = content.series[comparison::IndexOf(kind)];
        if (points.empty()) continue;
        const QString text = LegendLabel(content.quantity, kind, points);
        const QSizeF label =
            metrics.boundingRect(QRectF(0, 0, labelRoom, 0), kLegendTextFlags, text).size();
        const double width = sampleWidth + gap + label.width();
        if (place.x() > pad && place.x() + width > size.width() - pad) {
            place = QPointF(pad, place.y() + rowHeight + em * 0.25);
            rowHeight = em;
        }
        rowHeight = std::max(rowHeight, label.height());
        layout.legend.push_back({kind, QRectF(place, QSizeF(sampleWidth, em)),
                                 QRectF(QPointF(place.x() + sampleWidth + gap, place.y()), label),
                                 text});
        place.rx() += width + em;
    }
    if (content.incomplete) {
        layout.noteText = IncompleteMark(*content.incomplete);
        const double width = metrics.horizontalAdvance(layout.noteText);
        if (place.x() > pad && place.x() + width > size.width() - pad) {
            place = QPointF(pad, place.y() + em * 1.25);
        }
        layout.note = QRectF(place, QSizeF(width, em));
    }
    const double legendBottom =
        layout.legend.empty() && layout.note.isNull() ? pad : place.y() + rowHeight + em * 0.5;

    // The lesson across the bottom, as many lines as it wraps to.
    layout.lessonText = LessonOf(content.quantity, content.series);
    const double lessonWidth = std::max(size.width() - 2 * pad, 1.0);
    const double lessonHeight = layout.lessonText.isEmpty()
                                    ? 0
                                    : metrics
                                          .boundingRect(QRectF(0, 0, lessonWidth, size.height()),
                                                        Qt::TextWordWrap, layout.lessonText)
                                          .height();
    layout.lesson = QRectF(pad, size.height() - pad - lessonHeight, lessonWidth, lessonHeight);
    const double lessonRoom = lessonHeight > 0 ? lessonHeight + gap : 0;
    layout.valueTitle =
        QRectF(pad, legendBottom, metrics.horizontalAdvance(ValueAxisTitle(content.quantity)), em);

    // Room above the plot for the top tick label's upper half, below it for the tick labels
    // of n and the title of n.
    const double top = layout.valueTitle.bottom() + em * 0.75;
    const double bottom = size.height() - pad - lessonRoom - em - gap - em - layout.tickLength;

    const Range values = ValueRange(content);
    const int valueIntervals = IntervalsFor(bottom - top, em * 2.5);
    layout.value.ticks =
        content.logarithmicValue
            ? chart::LogarithmicTicks(values.low, values.high, valueIntervals)
            : chart::LinearTicks(values.low, values.high, valueIntervals, drawing.smallestTickStep);
    layout.value.labels =
        ValueTickLabels(content.quantity, layout.value.ticks, content.logarithmicValue);
    const double left = pad + WidestOf(layout.value.labels, metrics) + gap + layout.tickLength;

    const Range ns = NRange(content);
    const double widestN =
        metrics.horizontalAdvance(QString::fromStdString(core::SlovakNumber(ns.high, 0)));
    const int nIntervals = IntervalsFor(size.width() - left - pad, widestN + em * 2);
    layout.n.ticks = content.logarithmicN ? chart::LogarithmicTicks(ns.low, ns.high, nIntervals)
                                          : chart::LinearTicks(ns.low, ns.high, nIntervals, 1);
    for (const double tick : layout.n.ticks) {
        layout.n.labels.push_back(QString::fromStdString(core::SlovakNumber(tick, 0)));
    }
    const double right = size.width() - pad - metrics.horizontalAdvance(layout.n.labels.back()) / 2;

    // However small the widget, a plot of at least a pixel, so that the scales stay finite.
    layout.plot =
        QRectF(QPointF(left, top), QPointF(std::max(right, left + 1), std::max(bottom, top + 1)));
    double markerReach = 0;
    for (const comparison::StepKind kind : drawing.kinds) {
        const QRectF shape = MarkerShape(kind, QPointF(), layout.markerRadius).boundingRect();
        markerReach =
            std::max({markerReach, -shape.left(), shape.right(), -shape.top(), shape.bottom()});
    }
    // The outline's half beyond the shape, then the frame's line, and half of one between.
    const double inset = std::min(
        {markerReach + 1.5 * layout.lineWidth, layout.plot.width() / 4, layout.plot.height() / 4});
    const QRectF inner = layout.plot.adjusted(inset, inset, -inset, -inset);
    layout.n.scale = {layout.n.ticks.front(), layout.n.ticks.back(), inner.left(), inner.right(),
                      content.logarithmicN};
    layout.value.scale = {layout.value.ticks.front(), layout.value.ticks.back(), inner.bottom(),
                          inner.top(), content.logarithmicValue};

    for (std::size_t index = 0; index < layout.value.ticks.size(); ++index) {
        const double width = metrics.horizontalAdvance(layout.value.labels[index]);
        const double y = layout.value.scale.ToPixel(layout.value.ticks[index]);
        layout.value.labelAreas.emplace_back(left - layout.tickLength - gap - width, y - em / 2,
                                             width, em);
    }
    for (std::size_t index = 0; index < layout.n.ticks.size(); ++index) {
        const double width = metrics.horizontalAdvance(layout.n.labels[index]);
        const double x = layout.n.scale.ToPixel(layout.n.ticks[index]);
        layout.n.labelAreas.emplace_back(x - width / 2, layout.plot.bottom() + layout.tickLength,
                                         width, em);
    }

    const double nTitleWidth = metrics.horizontalAdvance(NAxisTitle());
    layout.nTitle = QRectF(layout.plot.center().x() - nTitleWidth / 2,
                           size.height() - pad - lessonRoom - em, nTitleWidth, em);
    return layout;
}

std::optional<ErrorBar> ErrorBarOf(const ChartLayout& layout, const stats::MeasuredPoint& point) {
    if (!DrawingOf(layout.quantity).errorBars) return std::nullopt;
    const double x = layout.Position(point).x();
    const double low = layout.value.scale.ToPixel(point.interval.low);
    const double high = layout.value.scale.ToPixel(point.interval.high);
    const double cap = layout.markerRadius;
    return ErrorBar{.bar = QLineF(x, low, x, high),
                    .lowCap = QLineF(x - cap, low, x + cap, low),
                    .highCap = QLineF(x - cap, high, x + cap, high)};
}

QPainterPath MarkerShape(comparison::StepKind kind, QPointF centre, double radius) {
    QPainterPath shape;
    switch (kind) {
        case comparison::StepKind::Recursive:
            shape.addEllipse(centre, radius, radius);
            return shape;
        case comparison::StepKind::Iterative:
            shape.addRect(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius));
            return shape;
        case comparison::StepKind::LookedUp:
        case comparison::StepKind::BareRecursion:
        case comparison::StepKind::BareLoop:
            break;
    }
    const double size = radius * 1.3;
    shape.addPolygon(QPolygonF({centre + QPointF(0, -size), centre + QPointF(size, size * 0.8),
                                centre + QPointF(-size, size * 0.8)}));
    shape.closeSubpath();
    return shape;
}

QPolygonF FittedCurve(const ChartLayout& layout, std::span<const stats::MeasuredPoint> points) {
    const auto fit = chart::FitCostLine(points);
    if (!fit) return {};
    const stats::StraightLine& line = fit->line;
    const auto firstFitted = std::ranges::find_if(
        points, [](const stats::MeasuredPoint& point) { return point.n >= chart::kFirstFittedN; });
    const chart::AxisScale& value = layout.value.scale;
    const auto stretch = chart::StretchWithin(line, firstFitted->n, points.back().n,
                                              std::max(value.ToValue(layout.plot.bottom()), 0.0),
                                              value.ToValue(layout.plot.top()));
    if (!stretch) return {};
    const double from = layout.n.scale.ToPixel(stretch->from);
    const double to = layout.n.scale.ToPixel(stretch->to);
    QPolygonF curve;
    constexpr double kPixelsPerStep = 3;
    const int steps = std::max(1, static_cast<int>(std::ceil((to - from) / kPixelsPerStep)));
    for (int step = 0; step <= steps; ++step) {
        const double x = from + (to - from) * step / steps;
        const double n = layout.n.scale.ToValue(x);
        curve << QPointF(x, value.ToPixel(line.intercept + line.slope * n));
    }
    return curve;
}
