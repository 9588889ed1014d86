/*
 * Keeps the measured points of one quantity and draws them as a chart with axes, legend, fitted
 * lines and markers. A change to the points or to the incomplete mark goes through Changed(),
 * which renews the accessible description and asks for a repaint; a change of axis only repaints.
 * Painting and tooltips each compute a fresh layout from the same state, so a tooltip is looked up
 * where its marker is drawn. The points of each kind stay sorted by n with no n twice, which the
 * title's range relies on.
 */
#include "ui/chart/CostChart.h"

#include <QHelpEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTextOption>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <utility>

#include "chart/CostLine.h"
#include "core/CallStack.h"
#include "platform/FromUtf8.h"
#include "report/ChartDescription.h"
#include "ui/chart/ChartColours.h"
#include "ui/chart/ChartTexts.h"
#include "ui/chart/QuantityDrawing.h"

namespace {

const std::vector<stats::MeasuredPoint>& Of(const ChartSeries& series, comparison::StepKind kind) {
    return series[comparison::IndexOf(kind)];
}

// Each kind also has its own marker and line, so that it is told apart without colour.
Qt::PenStyle LineStyle(comparison::StepKind kind) {
    switch (kind) {
        case comparison::StepKind::Recursive:
            return Qt::SolidLine;
        case comparison::StepKind::Iterative:
            return Qt::DashLine;
        case comparison::StepKind::LookedUp:
        case comparison::StepKind::BareRecursion:
        case comparison::StepKind::BareLoop:
            break;
    }
    // The kinds without a style of their own share the dotted line. They are listed in the switch
    // without a default, so that a compiler can warn of a new kind left out.
    return Qt::DotLine;
}

// The pens of the axes.
struct Ink {
    Ink(const QPalette& palette, double lineWidth)
        : text(palette.color(QPalette::Text)), grid(text), thin(lineWidth) {
        // The grid is the text's colour at 15 % opacity, so it stays faint on light and dark
        // palettes alike.
        grid.setAlphaF(0.15f);
    }

    // Must stay declared before grid: members are initialised in this order, and grid is copied
    // from text.
    QColor text;
    QColor grid;
    double thin;
};

// Per tick: its grid line across the plot, its mark outside it and its label.
void DrawTicks(QPainter& painter, const ChartAxis& axis, const Ink& ink, Qt::Alignment alignment,
               const std::function<std::pair<QLineF, QLineF>(double pixel)>& lines) {
    // The axis's ticks, labels and label areas run in parallel, one of each per index. The
    // caller's function turns a tick's pixel into its two lines, so the same loop serves both the
    // horizontal and the vertical axis.
    for (std::size_t index = 0; index < axis.ticks.size(); ++index) {
        const auto [grid, mark] = lines(axis.scale.ToPixel(axis.ticks[index]));
        painter.setPen(QPen(ink.grid, ink.thin));
        painter.drawLine(grid);
        painter.setPen(QPen(ink.text, ink.thin));
        painter.drawLine(mark);
        painter.drawText(axis.labelAreas[index], axis.labels[index], QTextOption(alignment));
    }
}

void DrawAxes(QPainter& painter, const ChartLayout& layout, const Ink& ink) {
    const QRectF& plot = layout.plot;
    DrawTicks(painter, layout.value, ink, Qt::AlignRight | Qt::AlignVCenter, [&](double y) {
        return std::pair{QLineF(plot.left(), y, plot.right(), y),
                         QLineF(plot.left() - layout.tickLength, y, plot.left(), y)};
    });
    DrawTicks(painter, layout.n, ink, Qt::AlignHCenter | Qt::AlignTop, [&](double x) {
        return std::pair{QLineF(x, plot.top(), x, plot.bottom()),
                         QLineF(x, plot.bottom(), x, plot.bottom() + layout.tickLength)};
    });
    // The frame over the grid.
    painter.setPen(QPen(ink.text, ink.thin));
    // Without this a brush left in the painter would fill the frame and cover the grid.
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(plot);
    painter.drawText(layout.valueTitle, Qt::AlignLeft | Qt::AlignVCenter,
                     ValueAxisTitle(layout.quantity));
    painter.drawText(layout.nTitle, Qt::AlignCenter, NAxisTitle());
}

void DrawLegend(QPainter& painter, const ChartLayout& layout, const QPalette& palette,
                const Ink& ink) {
    for (const LegendEntry& entry : layout.legend) {
        const QColor colour = SeriesColour(entry.kind, palette);
        const double middle = entry.sample.center().y();
        // The sample repeats the fitted line's pen, twice the thin width in the kind's style. The
        // marker then gets a solid thin pen, or its outline would be dashed or dotted too.
        painter.setPen(QPen(colour, 2 * ink.thin, LineStyle(entry.kind)));
        painter.drawLine(QLineF(entry.sample.left(), middle, entry.sample.right(), middle));
        painter.setPen(QPen(colour, ink.thin));
        painter.setBrush(colour);
        painter.drawPath(MarkerShape(entry.kind, entry.sample.center(), layout.markerRadius));
        painter.setPen(ink.text);
        painter.drawText(entry.label, kLegendTextFlags, entry.text);
    }
    painter.setPen(ink.text);
    painter.drawText(layout.note, Qt::AlignLeft | Qt::AlignVCenter, layout.noteText);
}

// A kind's fitted line, each point's error bar where it has one, and its marker.
void DrawSeries(QPainter& painter, const ChartLayout& layout, comparison::StepKind kind,
                const std::vector<stats::MeasuredPoint>& points, const QColor& colour,
                double thin) {
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(colour, 2 * thin, LineStyle(kind)));
    painter.drawPolyline(FittedCurve(layout, points));
    // Back to a solid thin pen for the error bars and the marker outlines. All the bars are drawn
    // before the first marker, so that no bar of this kind crosses a marker of its own.
    painter.setPen(QPen(colour, thin));
    for (const stats::MeasuredPoint& point : points) {
        if (const auto bar = ErrorBarOf(layout, point)) {
            painter.drawLines({bar->bar, bar->lowCap, bar->highCap});
        }
    }
    painter.setBrush(colour);
    for (const stats::MeasuredPoint& point : points) {
        painter.drawPath(MarkerShape(kind, layout.Position(point), layout.markerRadius));
    }
}

}  // namespace

CostChart::CostChart(chart::ChartQuantity quantity, QWidget* parent)
    : QWidget(parent), quantity_(quantity) {
    setAccessibleName(ChartName(quantity_));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Qt no longer clears the background before a paint, so paintEvent must fill the whole widget
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Gives the still empty chart its accessible description.
    Changed();
}

void CostChart::AddPoint(comparison::StepKind kind, const stats::MeasuredPoint& point) {
    const auto drawn = DrawingOf(quantity_).kinds;
    if (std::ranges::find(drawn, kind) == drawn.end()) return;
    auto& points = series_[comparison::IndexOf(kind)];
    // The first point whose n is not below the new one: where the same n is replaced or a new one
    // goes in. With points at 2, 5 and 9, a point at 5 replaces the second, while one at 7 is
    // inserted before the 9.
    const auto place = std::ranges::lower_bound(points, point.n, {}, &stats::MeasuredPoint::n);
    if (place != points.end() && place->n == point.n) {
        *place = point;
    } else {
        points.insert(place, point);
    }
    Changed();
}

void CostChart::Clear() {
    for (auto& points : series_) {
        points.clear();
    }
    incomplete_.reset();
    Changed();
}

void CostChart::MarkStopped(int plannedN) {
    // The reach is taken from the points present now. Points added later do not change it; it
    // holds until Clear() or another call.
    incomplete_ = report::ReachOf(quantity_, AllPoints(), plannedN);
    Changed();
}

QString CostChart::Title(const QString& date) const {
    // Starts at the largest value so that the first kind with points lowers it. As each kind is
    // sorted, its ends are enough: kinds over 2 to 20 and 1 to 15 give 1 and 20.
    std::int32_t firstN = std::numeric_limits<std::int32_t>::max();
    std::int32_t lastN = 0;
    for (const auto& points : series_) {
        if (points.empty()) continue;
        firstN = std::min(firstN, points.front().n);
        lastN = std::max(lastN, points.back().n);
    }
    // With no points firstN would still be the largest integer; the empty chart's range is given
    // as 0 to 0.
    if (lastN == 0) firstN = 0;
    return FromUtf8(report::ChartTitle(quantity_, firstN, lastN, date.toStdString(),
                                       core::BuildName(), incomplete_));
}

// Like the two switches below, this only repaints: the accessible description is made from the
// points and the incomplete mark, not from the axes.
void CostChart::SetLargestN(std::int32_t largestN) {
    largestN_ = largestN;
    update();
}

void CostChart::SetLogarithmicN(bool logarithmic) {
    logarithmicN_ = logarithmic;
    update();
}

void CostChart::SetLogarithmicValue(bool logarithmic) {
    logarithmicValue_ = logarithmic;
    update();
}

// The reference is into the chart's own series, so a later AddPoint or Clear changes what it
// refers to.
const std::vector<stats::MeasuredPoint>& CostChart::Points(comparison::StepKind kind) const {
    return Of(series_, kind);
}

std::vector<comparison::KindPoint> CostChart::AllPoints() const {
    std::vector<comparison::KindPoint> points;
    for (const comparison::StepKind kind : DrawingOf(quantity_).kinds) {
        for (const stats::MeasuredPoint& point : Of(series_, kind)) points.push_back({kind, point});
    }
    return points;
}

ChartLayout CostChart::Layout() const {
    // The content only refers to series_ and lives until the end of this call.
    return LayOutChart(
        {quantity_, series_, largestN_, logarithmicN_, logarithmicValue_, incomplete_},
        QSizeF(size()), QFontMetricsF(font()));
}

QString CostChart::ToolTipAt(QPointF position) const {
    const auto tip = TipAt(position);
    return tip ? tip->text : QString();
}

std::optional<CostChart::PointTip> CostChart::TipAt(QPointF position) const {
    const ChartLayout layout = Layout();
    // The pointer may miss a marker by 3 pixels. With a radius of 4 the reach is 7: a point 6
    // pixels away is found, one 8 away is not.
    const double reach = layout.markerRadius + 3;
    std::optional<PointTip> nearest;
    double nearestDistance = reach;
    for (const comparison::StepKind kind : DrawingOf(quantity_).kinds) {
        for (const stats::MeasuredPoint& point : Of(series_, kind)) {
            const QPointF centre = layout.Position(point);
            const double distance =
                std::hypot(centre.x() - position.x(), centre.y() - position.y());
            // The bound shrinks to the nearest point so far. At equal distances the later point
            // wins, which is also the one painted on top, since DrawSeries runs through kinds and
            // points in the same order.
            if (distance <= nearestDistance) {
                nearestDistance = distance;
                nearest =
                    PointTip{PointText(quantity_, kind, point),
                             QRectF(centre - QPointF(reach, reach), QSizeF(2 * reach, 2 * reach))};
            }
        }
    }
    return nearest;
}

// Scales with the font: a font 20 pixels high gives 720 by 440.
QSize CostChart::sizeHint() const {
    const double em = QFontMetricsF(font()).height();
    return QSize(static_cast<int>(em * 36), static_cast<int>(em * 22));
}

// Wide enough for a legend's label on one line, "krok s rekurziou: 2,0 ns na každé ďalšie n",
// so that the legend stays three rows high above a plot that can still be read.
QSize CostChart::minimumSizeHint() const {
    // Wide enough for the longest legend entry, a kind's name and its slope in words; high
    // enough for the lesson's lines below the plot.
    const double em = QFontMetricsF(font()).height();
    return QSize(static_cast<int>(em * 24), static_cast<int>(em * 16));
}

bool CostChart::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        if (const auto tip = TipAt(help->pos())) {
            // The text is placed in screen coordinates, but the area is in the widget's own. Qt
            // hides the tooltip once the pointer leaves that area, so moving to another point can
            // bring up its own text.
            QToolTip::showText(help->globalPos(), tip->text, this, tip->area.toAlignedRect());
        } else {
            QToolTip::hideText();
            event->ignore();
        }
        return true;
    }
    return QWidget::event(event);
}

void CostChart::paintEvent(QPaintEvent* /*event*/) {
    const ChartLayout layout = Layout();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Covers every pixel, as the opaque paint attribute requires.
    painter.fillRect(rect(), palette().color(QPalette::Base));
    const Ink ink(palette(), layout.lineWidth);
    painter.setPen(QPen(ink.text, ink.thin));
    // With no points in any kind there is only a frame with the notice inside it; axes, legend and
    // lesson are left out.
    if (std::ranges::all_of(series_, [](const auto& points) { return points.empty(); })) {
        painter.drawRect(layout.plot);
        painter.drawText(layout.plot, Qt::AlignCenter | Qt::TextWordWrap, EmptyChartText());
        return;
    }
    DrawAxes(painter, layout, ink);
    DrawLegend(painter, layout, palette(), ink);
    painter.drawText(layout.lesson, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                     layout.lessonText);
    // Clipping starts only now, because the axis labels, legend and lesson lie outside the plot
    // and would be cut away.
    painter.setClipRect(layout.plot);
    for (const comparison::StepKind kind : DrawingOf(quantity_).kinds) {
        DrawSeries(painter, layout, kind, Of(series_, kind), SeriesColour(kind, palette()),
                   ink.thin);
    }
}

// To be called after every change to series_ or incomplete_, or assistive technology would go on
// reading the old figures.
void CostChart::Changed() {
    setAccessibleDescription(
        FromUtf8(report::ChartDescription(quantity_, AllPoints(), incomplete_)));
    update();
}
