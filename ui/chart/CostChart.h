#pragma once

#include <QWidget>
#include <cstdint>
#include <optional>

#include "chart/ChartQuantity.h"
#include "comparison/KindPoint.h"
#include "comparison/StepKind.h"
#include "report/ChartTitle.h"
#include "stats/MeasuredPoint.h"
#include "ui/chart/ChartLayout.h"

// A chart of the comparison, of one quantity against n: the median time of one repetition of
// each whole step, with its 95 % interval as an error bar, or the stack a call of each method
// takes, exact and so without one. For each kind, the least-squares line over n from 2 and a
// legend that names its slope, "krok s rekurziou: 2,0 ns na každé ďalšie n", "rekurzia: 16 B na
// úroveň"; below it, the chart's lesson in a sentence. It fills in as points arrive; a chart
// stopped before its last n says so in its legend. Drawn with QPainter in the palette's colours,
// scaled to the widget's size and font; every measured figure is drawn inside the plot and
// clipped to it.
//
// Assistive technology reads the range, the slopes and the lesson from its accessible
// description; each point's figures are its tooltip.
class CostChart final : public QWidget {
    Q_OBJECT

public:
    explicit CostChart(chart::ChartQuantity quantity = chart::ChartQuantity::Time,
                       QWidget* parent = nullptr);

    // A point of a kind; one at an n the kind already has takes its place. A point of a kind
    // that the chart's quantity does not draw is left out.
    void AddPoint(comparison::StepKind kind, const stats::MeasuredPoint& point);
    // Empties it, whole again.
    void Clear();
    // Its measurement was stopped, meant for `plannedN` values of n: where it has fewer, it is
    // marked as incomplete, with how many it has, until it is cleared.
    void MarkStopped(int plannedN);
    std::optional<report::ChartReach> Incomplete() const { return incomplete_; }

    // What a saved picture of it says above it: what it shows, its n, the day (as the user
    // reads dates) and the build, and whether it is incomplete (report/ChartTitle.h).
    QString Title(const QString& date) const;

    // The n axis reaches at least this far, so that it stays put while the points arrive.
    void SetLargestN(std::int32_t largestN);
    void SetLogarithmicN(bool logarithmic);
    void SetLogarithmicValue(bool logarithmic);

    chart::ChartQuantity Quantity() const { return quantity_; }

    // A kind's points, by ascending n.
    const std::vector<stats::MeasuredPoint>& Points(comparison::StepKind kind) const;

    // Every kind's points, kind by kind.
    std::vector<comparison::KindPoint> AllPoints() const;

    // Where everything goes at the present size, font and figures.
    ChartLayout Layout() const;

    // The tooltip of the point under `position`, or an empty text where there is none.
    QString ToolTipAt(QPointF position) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct PointTip {
        QString text;
        QRectF area;  // where the pointer may move with the tooltip staying
    };
    std::optional<PointTip> TipAt(QPointF position) const;
    void Changed();

    chart::ChartQuantity quantity_;
    ChartSeries series_;
    std::int32_t largestN_ = 0;
    bool logarithmicN_ = false;
    bool logarithmicValue_ = false;
    std::optional<report::ChartReach> incomplete_;
};
